#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gui/gui_dialog.h"
#include "resources/sprite.h"

namespace vaelmoor {

// The hell-dungeon entry window (finished by its table's buttons), the energy gauge panel and
// the orb slot panel of the game dialogs' build. Main thread.
struct HellDungeonDialogs {
  CGUIDialog HellDungeonDialog;  // 37899
  CGUIDialog EnergyBlastDialog;  // 70820
  CGUIDialog OrbSlotDialog;      // 18669
  // The table buttons' pictures, one per table record in key order; a new load replaces them.
  std::vector<std::unique_ptr<jSprite>> TableButtonSprites;
};

HellDungeonDialogs& GetHellDungeonDialogs();

// The entry window's fixed part, then LoadHellDungeonUI, which finishes and registers it.
void BuildHellDungeonDialog();
void BuildEnergyBlastDialog();
void BuildOrbSlotDialog();

}  // namespace vaelmoor
