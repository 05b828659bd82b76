/*
 * Until a port is set, and after null is set, calls reach the static null object.
 */
#include "gamedata/server_choice_port.h"

namespace vaelmoor {

namespace {

NullServerChoicePort null_port;
ServerChoicePort* installed = &null_port;

}  // namespace

void SetServerChoicePort(ServerChoicePort* port) {
  installed = port != nullptr ? port : &null_port;
}

ServerChoicePort& GetServerChoicePort() {
  return *installed;
}

}  // namespace vaelmoor
