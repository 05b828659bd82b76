/*
 * Stores the installed port, falling back to the null one, so the getter's reference never comes
 * from null.
 */
#include "objects/viewed_character_port.h"

namespace vaelmoor {

namespace {

NullViewedCharacterPort null_port;
ViewedCharacterPort* installed = &null_port;

}  // namespace

void SetViewedCharacterPort(ViewedCharacterPort* port) {
  installed = port != nullptr ? port : &null_port;
}

ViewedCharacterPort& GetViewedCharacterPort() {
  return *installed;
}

}  // namespace vaelmoor
