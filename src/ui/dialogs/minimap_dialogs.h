#pragma once

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The minimap in the top-right corner with its zoom buttons, tabs and channel list, the three
// list popups under it (friends, guild members, players in the area) and the two name menus
// that a row of those lists opens. Only the minimap is shown when the build ends. Main thread.
struct MinimapDialogs {
  CGUIDialog MinimapDialog;            // 28000
  CGUIDialog MinimapFriendListDialog;  // 28013
  CGUIDialog MinimapGuildListDialog;   // 28015
  CGUIDialog MinimapAreaListDialog;    // 28017
  CGUIDialog MinimapFriendMenuDialog;  // 28019
  CGUIDialog MinimapAreaMenuDialog;    // 28020
};

MinimapDialogs& GetMinimapDialogs();

void BuildMinimapDialog();
void BuildMinimapFriendListDialog();
void BuildMinimapGuildListDialog();
void BuildMinimapAreaListDialog();
void BuildMinimapFriendMenuDialog();
void BuildMinimapAreaMenuDialog();

}  // namespace vaelmoor
