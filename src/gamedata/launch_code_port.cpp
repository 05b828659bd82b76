/*
 * Holds the installed port without owning it; null_port stands in so GetLaunchCodePort never
 * dereferences null.
 */
#include "gamedata/launch_code_port.h"

namespace vaelmoor {

namespace {

NullLaunchCodePort null_port;
LaunchCodePort* installed = &null_port;

}  // namespace

void SetLaunchCodePort(LaunchCodePort* port) {
  installed = port != nullptr ? port : &null_port;
}

LaunchCodePort& GetLaunchCodePort() {
  return *installed;
}

}  // namespace vaelmoor
