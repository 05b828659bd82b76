#include "ui/events/auction_sell_refill.h"

#include "ui/events/auction_tab_handlers.h"

namespace vaelmoor {

void AuctionSellRefill::OnInvenExpandDialog() {
  RefillAuctionSellOptions();
}

// Waits for: the inventory's marked item list (InventoryMarkedItems).
void AuctionSellRefill::ClearInventoryMarkedItems() {}

}  // namespace vaelmoor
