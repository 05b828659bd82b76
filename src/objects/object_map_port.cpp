/*
 * Keeps a non-owning pointer to the current port, so an installed port must stay alive until it is
 * replaced.
 */
#include "objects/object_map_port.h"

namespace vaelmoor {

namespace {

NullObjectMapPort null_port;
ObjectMapPort* installed = &null_port;

}  // namespace

void SetObjectMapPort(ObjectMapPort* port) {
  installed = port != nullptr ? port : &null_port;
}

ObjectMapPort& GetObjectMapPort() {
  return *installed;
}

}  // namespace vaelmoor
