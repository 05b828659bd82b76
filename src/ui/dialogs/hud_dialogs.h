#pragma once

#include <cstdint>

#include "gui/character_hud_ids.h"
#include "gui/gui_dialog.h"
#include "gui/hud_bar_ids.h"

namespace vaelmoor {

// The HUD bars' ids are named in gui/hud_bar_ids.h (HudBarControlId), since gui, the skills and
// the stage reach them too.

// The character HUD's and the quick-slot bar's ids are named in gui/character_hud_ids.h, since
// gui's routing and buttons, the field's map change and the stage reach them too.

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
