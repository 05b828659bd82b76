#pragma once

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The permanent pieces of the game screen: the skill-buff, icon and buff bars, the skill-icon
// strip with its fold toggle, the quick-slot bar, the experience bar and the character panel.
// All but the character panel are HUD dialogs, drawn under every window. Main thread.
struct HudDialogs {
  CGUIDialog SkillBuffBarDialog;    // 32100
  CGUIDialog IconBarDialog;         // 32000
  CGUIDialog SkillIconStripDialog;  // 18609
  CGUIDialog BuffBarDialog;         // 18621
  CGUIDialog QuickSlotDialog;       // 19000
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
