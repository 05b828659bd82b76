/*
 * Holds the installed target search, falling back to a null port so callers get a valid reference.
 */
#include "objects/nearest_target_port.h"

namespace vaelmoor {

namespace {

NullNearestTargetPort null_port;
NearestTargetPort* installed = &null_port;

}  // namespace

void SetNearestTargetPort(NearestTargetPort* port) {
  installed = port != nullptr ? port : &null_port;
}

NearestTargetPort& GetNearestTargetPort() {
  return *installed;
}

}  // namespace vaelmoor
