#pragma once

namespace vaelmoor {

// The buttons and replies of the windows that act on one item in a slot: the soul reset and its
// replies, the chestnut exchange and the repair-enchant request. Each checks its slot and the
// pockets, asks or refuses with the message box or a red line, and sends one message. Main
// thread.
void OnSoulInitButton();
void OnSoulInitReply();
void OnCaptionSlotReplyC();
void OnChestnutButton();
void OnRepairEnchantButton();

}  // namespace vaelmoor
