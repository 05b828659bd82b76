/*
 * Holds the pool port in use behind a pointer that is never null, so callers need no check.
 */
#include "objects/object_pool_port.h"

namespace vaelmoor {

namespace {

NullObjectPoolPort null_port;
ObjectPoolPort* installed = &null_port;

}  // namespace

void SetObjectPoolPort(ObjectPoolPort* port) {
  installed = port != nullptr ? port : &null_port;
}

ObjectPoolPort& GetObjectPoolPort() {
  return *installed;
}

}  // namespace vaelmoor
