/*
 * Holds one pointer that starts at the null port and is never null, so callers need no check.
 */
#include "world/select_fade_port.h"

namespace vaelmoor {

namespace {

NullSelectFadePort null_port;
SelectFadePort* installed = &null_port;

}  // namespace

void SetSelectFadePort(SelectFadePort* port) {
  installed = port != nullptr ? port : &null_port;
}

SelectFadePort& GetSelectFadePort() {
  return *installed;
}

}  // namespace vaelmoor
