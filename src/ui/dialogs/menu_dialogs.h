#pragma once

#include <cstdint>

#include "gui/gui_dialog.h"
#include "gui/menu_ids.h"

namespace vaelmoor {

// The main menu's ids are named in gui/menu_ids.h (MenuControlId), since gui's routing and
// buttons and the stage's keys and overlays reach them too.

// The main menu in the bottom-right corner: the information window (a column of window
// buttons with their hot-key captions), the menu bar and its four submenus. Main thread.
struct MenuDialogs {
  CGUIDialog InformationWindowDialog;  // kInformationWindowDialogId
  CGUIDialog MainMenuBarDialog;        // kMainMenuBarDialogId
  CGUIDialog CharacterSubmenuDialog;   // kCharacterSubmenuDialogId
  CGUIDialog CommunitySubmenuDialog;   // kCommunitySubmenuDialogId
  CGUIDialog DictionarySubmenuDialog;  // kDictionarySubmenuDialogId
  CGUIDialog SettingSubmenuDialog;     // kSettingSubmenuDialogId
};

MenuDialogs& GetMenuDialogs();

void BuildInformationWindowDialog();
void BuildMainMenuBarDialog();
void BuildCharacterSubmenuDialog();
void BuildCommunitySubmenuDialog();
void BuildDictionarySubmenuDialog();
// Builds the last submenu, then hides all four again.
void BuildSettingSubmenuDialog();

}  // namespace vaelmoor
