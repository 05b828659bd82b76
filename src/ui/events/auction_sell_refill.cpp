#include "ui/events/auction_sell_refill.h"

#include "ui/events/auction_tab_handlers.h"

namespace vaelmoor {

void AuctionSellRefill::OnInvenExpandDialog() {
  RefillAuctionSellOptions();
}

// Waits for: InventoryMarkedItems, the inventory's list of marked entries; nothing says what
// an entry holds or what adds one, so there is no list to empty.
void AuctionSellRefill::ClearInventoryMarkedItems() {}

}  // namespace vaelmoor
