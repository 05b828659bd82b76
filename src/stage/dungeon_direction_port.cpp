/*
 * Keeps the current direction screens port; until one is set, a null port answers and its sprites
 * are null.
 */
#include "stage/dungeon_direction_port.h"

namespace vaelmoor {
namespace {

NullDungeonDirectionPort g_null;
DungeonDirectionPort* g_port = &g_null;

}  // namespace

void SetDungeonDirectionPort(DungeonDirectionPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

DungeonDirectionPort& GetDungeonDirectionPort() {
  return *g_port;
}

}  // namespace vaelmoor
