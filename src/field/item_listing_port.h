#pragma once

namespace vaelmoor {

// What the item listing replies (801 to 922) ask of the GUI handlers and the inventory.
// Main thread, inside a receive step.
// Implemented by: ui/
class ItemListingPort {
 public:
  virtual ~ItemListingPort() = default;
  // OnInvenExpandDialog: refills the controls of dialog 70712 (the auction sell window) after
  // new listing dates.
  virtual void OnInvenExpandDialog() = 0;
  // Empties InventoryMarkedItems, the inventory's list of marked item entries.
  virtual void ClearInventoryMarkedItems() = 0;
};

// Without the GUI handlers: nothing refilled, nothing emptied.
class NullItemListingPort final : public ItemListingPort {
 public:
  void OnInvenExpandDialog() override {}
  void ClearInventoryMarkedItems() override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetItemListingPort(ItemListingPort* port);
ItemListingPort& GetItemListingPort();

}  // namespace vaelmoor
