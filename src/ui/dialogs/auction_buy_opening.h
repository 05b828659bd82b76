#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIComboBox;
class CGUIDialog;

// The auction's buy window opened from the bag or an NPC, and its group combos. Main thread.

// The combo `id` of the auction dialog `d`; null when it has none.
CGUIComboBox* AuctionCombo(CGUIDialog& d, uint32_t id);
// The combo's first entry chosen, without the change event.
void SelectFirstAuctionEntry(CGUIDialog& d, uint32_t id);
// The item groups of the search table (11000, 12000, ... up to the first missing thousand) added
// to the combo, the data of each its key.
void FillAuctionGroupCombo(CGUIComboBox& combo);
// The buy window's group combo filled, both combos on their first entry, the window refreshed.
void FillAuctionBuyGroups(CGUIDialog& buy);
// OpenAuctionBuyDialog (49323): the bag and the top windows close, the sale fee total starts
// over, the search goes out with every field empty (802) and the buy window opens on its groups.
void OpenAuctionBuyDialog();
// OpenAuctionSearchDialog: the item search window (70773) opens in the bag's place, its group
// combo filled with the item groups and on the first of them.
void OpenAuctionSearchDialog();

}  // namespace vaelmoor
