#include "objects/event_map_port.h"

namespace vaelmoor {

namespace {

NullEventMapPort null_port;
EventMapPort* installed = &null_port;

}  // namespace

void SetEventMapPort(EventMapPort* port) {
  installed = port != nullptr ? port : &null_port;
}

EventMapPort& GetEventMapPort() {
  return *installed;
}

}  // namespace vaelmoor
