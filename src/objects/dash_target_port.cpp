/*
 * Routes air dash aiming through one replaceable port; the pointer falls back to the null twin and
 * is never null.
 */
#include "objects/dash_target_port.h"

namespace vaelmoor {

namespace {

NullDashTargetPort null_port;
DashTargetPort* installed = &null_port;

}  // namespace

void SetDashTargetPort(DashTargetPort* port) {
  installed = port != nullptr ? port : &null_port;
}

DashTargetPort& GetDashTargetPort() {
  return *installed;
}

}  // namespace vaelmoor
