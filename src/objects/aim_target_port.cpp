/*
 * Stores the installed aim target port, falling back to one that finds nobody, so lookups always
 * have a port.
 */
#include "objects/aim_target_port.h"

namespace vaelmoor {

namespace {

NullAimTargetPort null_port;
AimTargetPort* installed = &null_port;

}  // namespace

void SetAimTargetPort(AimTargetPort* port) {
  installed = port != nullptr ? port : &null_port;
}

AimTargetPort& GetAimTargetPort() {
  return *installed;
}

}  // namespace vaelmoor
