#pragma once

#include <cstdint>

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The control ids of the quick-slot bar: eighteen cells, the first six and the last three in the
// bottom row, the nine between them in the top row.
enum QuickSlotControlId {
  kQuickSlotDialogId = 19000,
  kQuickSlotFirstCell = 19001,
  kQuickSlotTopRowFirstCell = 19007,
  kQuickSlotBottomRowTailFirstCell = 19016,
  kQuickSlotLastCell = 19018,
};

// The permanent pieces of the game screen: the skill-buff, icon and buff bars, the skill-icon
// strip with its fold toggle, the quick-slot bar, the experience bar and the character panel.
// All but the character panel are HUD dialogs, drawn under every window. Main thread.
struct HudDialogs {
  CGUIDialog SkillBuffBarDialog;    // 32100
  CGUIDialog IconBarDialog;         // 32000
  CGUIDialog SkillIconStripDialog;  // 18609
  CGUIDialog BuffBarDialog;         // 18621
  CGUIDialog QuickSlotDialog;       // kQuickSlotDialogId
  CGUIDialog ExpBarDialog;          // 20150
  CGUIDialog CharacterInfoDialog;   // 18000
};

HudDialogs& GetHudDialogs();

void BuildSkillBuffBarDialog();
void BuildIconBarDialog();
void BuildSkillIconStripDialog();
void BuildBuffBarDialog();
void BuildQuickSlotDialog();
void BuildExpBarDialog();
void BuildCharacterInfoDialog();

}  // namespace vaelmoor
