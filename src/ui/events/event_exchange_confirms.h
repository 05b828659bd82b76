#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIDialog;

// The confirm buttons of the event dialog's token and reward menus: each counts its items,
// sends the exchange for the chosen row, or swaps the information static for the shortage
// static. They act on the instance of the event dialog that holds the clicked button. Main
// thread.
// 70402 and 70518: tokens 8890102 of pocket 3 for the NPC's row.
void OnNpcTokenExchangeConfirm(CGUIDialog& dialog, uint32_t controlId);
// kHolidayDressApplyButton: the reward of the chosen row for the four event items of pocket 4.
void OnEventRewardChoiceConfirm(CGUIDialog& dialog);
// kCandyPageApplyButton: the chosen amount of tokens 8890065 of pocket 3.
void OnEventTokenAmountConfirm(CGUIDialog& dialog);

}  // namespace vaelmoor
