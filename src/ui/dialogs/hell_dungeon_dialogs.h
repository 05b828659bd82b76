#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gui/energy_orb_panel_ids.h"
#include "gui/gui_dialog.h"
#include "gui/hell_dungeon_ids.h"
#include "resources/sprite.h"

namespace vaelmoor {

// The hell-dungeon entry window's ids are named in gui/hell_dungeon_ids.h (HellDungeonControlId),
// since the stage's Esc reaches it too.

// The energy gauge and orb slot panels name their ids in gui/energy_orb_panel_ids.h, since the
// skills, the own state and the stage reach them too.

// The hell-dungeon entry window (finished by its table's buttons), the energy gauge panel and
// the orb slot panel of the game dialogs' build. Main thread.
struct HellDungeonDialogs {
  CGUIDialog HellDungeonDialog;  // kHellDungeonDialogId
  CGUIDialog EnergyBlastDialog;  // kEnergyBlastDialogId
  CGUIDialog OrbSlotDialog;      // kOrbSlotDialogId
  // The table buttons' pictures, one per table record in key order; a new load replaces them.
  std::vector<std::unique_ptr<jSprite>> TableButtonSprites;
};

HellDungeonDialogs& GetHellDungeonDialogs();

// The entry window's fixed part, then LoadHellDungeonUI, which finishes and registers it.
void BuildHellDungeonDialog();
void BuildEnergyBlastDialog();
void BuildOrbSlotDialog();

}  // namespace vaelmoor
