#pragma once

#include <cstdint>

#include "field/item_listing_port.h"

namespace vaelmoor::test {

// Counts the refills and the emptyings. Installs itself while it lives.
class ItemListingPortFake final : public ItemListingPort {
 public:
  ItemListingPortFake() { SetItemListingPort(this); }
  ~ItemListingPortFake() override { SetItemListingPort(nullptr); }
  ItemListingPortFake(const ItemListingPortFake&) = delete;
  ItemListingPortFake& operator=(const ItemListingPortFake&) = delete;

  void OnInvenExpandDialog() override { ++refills; }
  void ClearInventoryMarkedItems() override { ++marked_cleared; }

  int32_t refills = 0;
  int32_t marked_cleared = 0;
};

}  // namespace vaelmoor::test
