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
// 37918: for every row of the chosen entry button, the ticket question (kind 49120) about the
// row's ticket item, or the entry request 679 with the row's dungeon value. Box 1100156 while no
// entry is chosen, 1073115 for a missing ticket, 1010181 when the own player's mode refuses.
void OnHellDungeonEnter();
// 37917: for every row of the chosen entry button, the paid map move to the row's target with
// its fee and the NPC menu's warp value; box 1100156 while no entry is chosen, 1100031 when the
// money is short of the fee.
void OnHellDungeonWarp();

}  // namespace vaelmoor
