/*
 * Keeps the inventory port in use; passing null to the setter brings back the twin.
 */
#include "objects/own_pocket_port.h"

namespace vaelmoor {

namespace {

NullOwnPocketPort null_port;
OwnPocketPort* installed = &null_port;

}  // namespace

void SetOwnPocketPort(OwnPocketPort* port) {
  installed = port != nullptr ? port : &null_port;
}

OwnPocketPort& GetOwnPocketPort() {
  return *installed;
}

}  // namespace vaelmoor
