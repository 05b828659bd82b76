#pragma once

#include "gui/gui_dialog.h"
#include "gui/minimap_ids.h"

namespace vaelmoor {

// The minimap's ids are named in gui/minimap_ids.h (MinimapControlId), since gui's lists, the
// messenger's guild lists, the field and the stage reach them too.

// The minimap in the top-right corner with its zoom buttons, tabs and channel list, the three
// list popups under it (friends, guild members, players in the area) and the two name menus
// that a row of those lists opens. Only the minimap is shown when the build ends. Main thread.
struct MinimapDialogs {
  CGUIDialog MinimapDialog;            // kMinimapDialogId
  CGUIDialog MinimapFriendListDialog;  // kMinimapFriendListDialogId
  CGUIDialog MinimapGuildListDialog;   // kMinimapGuildListDialogId
  CGUIDialog MinimapAreaListDialog;    // kMinimapAreaListDialogId
  CGUIDialog MinimapFriendMenuDialog;  // kMinimapFriendMenuDialogId
  CGUIDialog MinimapAreaMenuDialog;    // kMinimapAreaMenuDialogId
};

MinimapDialogs& GetMinimapDialogs();

void BuildMinimapDialog();
void BuildMinimapFriendListDialog();
void BuildMinimapGuildListDialog();
void BuildMinimapAreaListDialog();
void BuildMinimapFriendMenuDialog();
void BuildMinimapAreaMenuDialog();

}  // namespace vaelmoor
