#pragma once

#include <cstdint>

namespace vaelmoor {

// The recommended items panel's buy buttons (800028 to 800030) in mode 1 to 3 (the item service
// window's entries 500009, 500012, 500011): the recommended purchase window opens with the
// button's item of the mode when the item file knows it (800030 has one in mode 1 only), the
// balances and the price by the larger balance; then the item service window, the unification
// bar and the panel itself close. Other ids or modes do nothing. Main thread.
void OnCashOfferButton(uint32_t controlId, int32_t mode);
// The item service window's offer selection 1 or 2: the item-operation purchase window with
// 8849041 or 8849042, the balances, the price by the larger balance and, under the launch code
// 1012, the option note 1015535. Other selections do nothing. Main thread.
void OnCashDialogOfferSelect(int32_t selection);
// An option item of the auction sell window: the auction's cash purchase dialog opens with the
// item, its description and shop price, the two cash balances and the option note 1015535.
// Main thread.
void OfferAuctionOptionItem(int32_t item);

}  // namespace vaelmoor
