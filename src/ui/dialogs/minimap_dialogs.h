#pragma once

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The control ids of the minimap window.
enum MinimapControlId {
  kMinimapDialogId = 28000,
  kMinimapEnlargeButton = 28001,
  kMinimapShrinkButton = 28002,
  kMinimapView = 28003,
  kMinimapWorldMapButton = 28005,
  kMinimapChannelLabel = 28006,
  kMinimapChannelList = 28007,
  kMinimapAreaTab = 28012,
  kMinimapQuestHelperTab = 28098,
  kMinimapNpcSearchTab = 28099,
};

// The minimap in the top-right corner with its zoom buttons, tabs and channel list, the three
// list popups under it (friends, guild members, players in the area) and the two name menus
// that a row of those lists opens. Only the minimap is shown when the build ends. Main thread.
struct MinimapDialogs {
  CGUIDialog MinimapDialog;            // kMinimapDialogId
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
