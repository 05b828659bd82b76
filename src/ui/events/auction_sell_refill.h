#pragma once

#include "field/item_listing_port.h"

namespace vaelmoor {

// The item listing replies' side of the auction sell window (dialog 70712): new listing dates
// refill its option combos.
class AuctionSellRefill final : public ItemListingPort {
 public:
  void OnInvenExpandDialog() override;
  void ClearInventoryMarkedItems() override;
};

}  // namespace vaelmoor
