/*
 * Installs one function-local static adapter, so the pointer handed over outlives the call.
 */
#include "ui/dialogs/hell_dungeon_wiring.h"

#include "tables/dungeon_window_port.h"
#include "ui/dialogs/hell_dungeon_window_adapter.h"

namespace vaelmoor {

void InstallHellDungeonWindow() {
  static HellDungeonWindowAdapter window;
  SetDungeonWindowPort(&window);
}

}  // namespace vaelmoor
