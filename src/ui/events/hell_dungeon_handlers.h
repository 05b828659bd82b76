#pragma once

#include <cstdint>

namespace vaelmoor {

// The hell-dungeon window's (37899) tab and page fills and its opening from the NPC dialog.
// The window's entry buttons come from IndunUiInfo; a tab shows its group's enabled rows four
// to a page. Main thread.

// Tab 37901..37904: that tab checked, its group's first page shown with one page radio per
// four rows, and the enter button of the tab (37917 for 37904, else 37918).
void UpdateHellDungeonDialog(uint32_t tab);
// Page 1..5 of the checked tab's group.
void OnHellDungeonPage(int32_t page);
// The NPC button 49313: the window on tab 37901, or from level 160 on tab 37904 with its second
// page raised, centred, in place of the NPC dialog.
void OpenHellDungeonDialog();
// Hidden when shown, then refilled for tab 37901.
void CloseHellDungeonDialog();

}  // namespace vaelmoor
