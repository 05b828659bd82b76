/*
 * Keeps a single port pointer that is never null, so callers of the getter need no null test.
 */
#include "objects/stall_board_port.h"

namespace vaelmoor {

namespace {

NullStallBoardPort null_port;
StallBoardPort* installed = &null_port;

}  // namespace

void SetStallBoardPort(StallBoardPort* port) {
  installed = port != nullptr ? port : &null_port;
}

StallBoardPort& GetStallBoardPort() {
  return *installed;
}

}  // namespace vaelmoor
