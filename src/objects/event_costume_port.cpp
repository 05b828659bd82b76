/*
 * Keeps the installed costume port in one pointer that is never null: it starts at a static
 * do-nothing object.
 */
#include "objects/event_costume_port.h"

namespace vaelmoor {

namespace {

NullEventCostumePort null_port;
EventCostumePort* installed = &null_port;

}  // namespace

void SetEventCostumePort(EventCostumePort* port) {
  installed = port != nullptr ? port : &null_port;
}

EventCostumePort& GetEventCostumePort() {
  return *installed;
}

}  // namespace vaelmoor
