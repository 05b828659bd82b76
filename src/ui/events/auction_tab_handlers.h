#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIComboBox;

// The auction's two tab buttons, present in both the buy window (70692) and the sell window
// (70712): each hides the other window with its combos emptied before it shows its own. The buy
// tab fills the item groups; the sell tab asks for the listing dates (229), fills the five
// option combos from the sell-option table by the held options (the field's listing dates) and
// sends the sale request in its initial form (800). Main thread.
void OnAuctionBuyTab();
void OnAuctionSellTab();

// The item groups of the search table (11000, 12000, ... up to the first missing thousand) added
// to the combo, the data of each its key.
void FillAuctionGroupCombo(CGUIComboBox& combo);

}  // namespace vaelmoor
