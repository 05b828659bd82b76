#pragma once

#include <cstdint>

namespace vaelmoor {

// The auction's two tab buttons, present in both the buy window (70692) and the sell window
// (70712): each hides the other window with its combos emptied before it shows its own. The buy
// tab fills the item groups; the sell tab asks for the listing dates (229), fills the five
// option combos from the sell-option table by the held options (the field's listing dates) and
// sends the sale request in its initial form (800). Main thread.
void OnAuctionBuyTab();
void OnAuctionSellTab();
// The sell window's five option combos emptied and filled again by the held options, each on its
// first entry: the sell tab's step, and the refill the listing dates' reply (806) asks for. It
// sends nothing, since the dates' request would bring the same reply again.
void RefillAuctionSellOptions();

// OpenRecycleDialog (49325): the recipes are asked for (766) and the recycle window opens at
// (300, 150) with nothing chosen, the bag folded and hidden, its category combo on the groups.
void OpenRecycleDialog();

// OnGroupComboChanged: the buy window's sub-group combo 70700 refilled with the rows just above
// the group chosen in 70699 (its key + 1 to + 101, at most 99 rows).
void OnGroupComboChanged();
// OnAuctionSellOptionCombo: the fee of the option now chosen in one of the five option combos is
// kept for its band, and the sale fee total becomes the sum of the five. Other ids change no fee.
void OnAuctionSellOptionCombo(uint32_t controlId);

}  // namespace vaelmoor
