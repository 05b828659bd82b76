#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gui/energy_orb_panel_ids.h"
#include "gui/gui_dialog.h"
#include "resources/sprite.h"

namespace vaelmoor {

// The control ids of the hell-dungeon entry window: the close, enter and warp buttons, the four
// mode tabs, the five level radios, the five text lines (the first the mode's) and the two item
// cells; the table's buttons carry the ids their records give.
enum HellDungeonControlId {
  kHellDungeonDialogId = 37899,
  kHellDungeonCloseButton = 37900,
  kHellDungeonScenarioTab = 37901,
  kHellDungeonNormalTab = 37902,
  kHellDungeonSpecialTab = 37903,
  kHellDungeonStageWarpTab = 37904,
  kHellDungeonLevel1Radio = 37905,
  kHellDungeonLevel2Radio = 37906,
  kHellDungeonLevel3Radio = 37907,
  kHellDungeonLevel4Radio = 37908,
  kHellDungeonLevel5Radio = 37909,
  kHellDungeonText1 = 37910,
  kHellDungeonText2 = 37911,
  kHellDungeonText3 = 37912,
  kHellDungeonText4 = 37913,
  kHellDungeonText5 = 37914,
  kHellDungeonFirstCell = 37915,
  kHellDungeonSecondCell = 37916,
  kHellDungeonWarpButton = 37917,
  kHellDungeonEnterButton = 37918,
};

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
