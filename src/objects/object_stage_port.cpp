/*
 * Keeps the stage port that game objects query, starting with the null twin.
 */
#include "objects/object_stage_port.h"

namespace vaelmoor {

namespace {

NullObjectStagePort null_port;
ObjectStagePort* installed = &null_port;

}  // namespace

void SetObjectStagePort(ObjectStagePort* port) {
  // Null selects the twin, so the getter can always dereference.
  installed = port != nullptr ? port : &null_port;
}

ObjectStagePort& GetObjectStagePort() {
  return *installed;
}

}  // namespace vaelmoor
