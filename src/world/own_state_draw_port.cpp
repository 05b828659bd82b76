/*
 * Keeps the current draw port; the null port stands in until another is set, so callers need no
 * check.
 */
#include "world/own_state_draw_port.h"

namespace vaelmoor {

namespace {

NullOwnStateDrawPort null_port;
OwnStateDrawPort* installed = &null_port;

}  // namespace

void SetOwnStateDrawPort(OwnStateDrawPort* port) {
  installed = port != nullptr ? port : &null_port;
}

OwnStateDrawPort& GetOwnStateDrawPort() {
  return *installed;
}

}  // namespace vaelmoor
