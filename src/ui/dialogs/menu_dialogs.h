#pragma once

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The main menu in the bottom-right corner: the information window (a column of window
// buttons with their hot-key captions), the menu bar and its four submenus. Main thread.
struct MenuDialogs {
  CGUIDialog InformationWindowDialog;  // 29100
  CGUIDialog MainMenuBarDialog;        // 29000
  CGUIDialog CharacterSubmenuDialog;   // 29050
  CGUIDialog CommunitySubmenuDialog;   // 29051
  CGUIDialog DictionarySubmenuDialog;  // 29052
  CGUIDialog SettingSubmenuDialog;     // 29053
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
