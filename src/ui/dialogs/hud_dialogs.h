#pragma once

#include <cstdint>

#include "gui/gui_dialog.h"
#include "gui/hud_bar_ids.h"

namespace vaelmoor {

// The HUD bars' ids are named in gui/hud_bar_ids.h (HudBarControlId), since gui, the skills and
// the stage reach them too.

// The control ids of the character HUD: the hit-point, spirit-point and experience gauges with
// their value texts and hover areas, the level, and the Seance album's card cell, strip and page
// arrows. Its item picture is the inventory's equipment slot id 11015.
enum CharacterInfoControlId {
  kCharacterInfoDialogId = 18000,
  kCharacterInfoHpGauge = 18001,
  kCharacterInfoHpText = 18002,
  kCharacterInfoSpGauge = 18003,
  kCharacterInfoSpText = 18004,
  kCharacterInfoExpGauge = 18005,
  kCharacterInfoLevel = 18007,
  kCharacterInfoHpHover = 18010,
  kCharacterInfoSpHover = 18011,
  kCharacterInfoExpHover = 18012,
  kCharacterInfoCardCell = 18013,
  kCharacterInfoAlbumStrip = 18014,
  kCharacterInfoAlbumUpButton = 18015,
  kCharacterInfoAlbumDownButton = 18016,
};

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
  CGUIDialog SkillBuffBarDialog;    // kSkillBuffBarDialogId
  CGUIDialog IconBarDialog;         // kIconBarDialogId
  CGUIDialog SkillIconStripDialog;  // kSkillIconStripDialogId
  CGUIDialog BuffBarDialog;         // kBuffBarDialogId
  CGUIDialog QuickSlotDialog;       // kQuickSlotDialogId
  CGUIDialog ExpBarDialog;          // kExpBarDialogId
  CGUIDialog CharacterInfoDialog;   // kCharacterInfoDialogId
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
