/*
 * Holds the installed board game port; g_port always points at an object, so callers need no null
 * check.
 */
#include "field/board_game_port.h"

namespace vaelmoor {
namespace {

NullBoardGamePort g_null;
BoardGamePort* g_port = &g_null;

}  // namespace

void SetBoardGamePort(BoardGamePort* port) {
  g_port = port != nullptr ? port : &g_null;
}

BoardGamePort& GetBoardGamePort() {
  return *g_port;
}

}  // namespace vaelmoor
