#pragma once

#include <cstdint>

#include "core/five_slot_record.h"

namespace vaelmoor {

// One cell of the cash shop's item grid as the item tooltip reads it: the socket item and its
// value, the label kind for currency mode 0 and for mode 1, and the cell's option record.
struct TooltipCashShopCell {
  uint32_t socketItemId = 0;
  uint32_t socketValue = 0;
  uint8_t labelKind[2] = {};
  int8_t options[20] = {};
};

// The cash shop's current entry as the item source copies it: ItemData +0x04, +0x26 and, in the
// cash-shop map, the twenty option bytes.
struct TooltipCashShopEntry {
  int8_t headValue = 0;
  uint8_t locked = 0;
  int8_t options[20] = {};
};

// What the item tooltip reads of the cash shop: its item grid, currency mode, selected item and
// prices, and the count a kind-23 or kind-24 list keeps for the hovered entry (a charged item's
// charges left). Main thread.
// Implemented by: features/
class TooltipCashShopPort {
 public:
  virtual ~TooltipCashShopPort() = default;
  // The count of the list entry of container kind 23 or 24 at slot `slot` holding `itemId`;
  // false when the list has no such entry (the counter then stays).
  virtual bool ListedItemCount(int32_t containerKind, int32_t itemId, int32_t slot,
                               int32_t& count) = 0;
  // The first visible row of the item grid and the hovered cell's position 0-9 in it (-1 when
  // none); cell `index` (row x 5 + position) into `out`, false when the grid has no such cell.
  virtual int32_t FirstVisibleRow() = 0;
  virtual int32_t HoveredPosition() = 0;
  virtual bool CellAt(int32_t index, TooltipCashShopCell& out) = 0;
  // The currency mode (0 or 1), the selected item and CashShop::GetItemPrice.
  virtual uint32_t CurrencyMode() = 0;
  virtual uint32_t SelectedItemId() = 0;
  virtual int32_t GetItemPrice(uint32_t itemId) = 0;
  // The current entry; false when the shop has none.
  virtual bool CurrentEntry(TooltipCashShopEntry& out) = 0;
  // The option block the shop filled from the entry it shows; false when it holds none.
  virtual bool OptionBlock(int8_t (&out)[20]) = 0;
  // Package record `index` (0-299) of package list `list` (0-4); false when the shop has none.
  virtual bool PackageRecord(int32_t list, int32_t index, FiveSlotRecord& out) = 0;
  // CashShop::IsPackageUsable and CashShop::IsAltCountItem.
  virtual bool IsPackageUsable(const FiveSlotRecord& record) = 0;
  virtual bool IsAltCountItem(int32_t itemId) = 0;
};

// No cash shop: its lists and grid hold nothing.
class NullTooltipCashShopPort final : public TooltipCashShopPort {
 public:
  bool ListedItemCount(int32_t, int32_t, int32_t, int32_t&) override { return false; }
  int32_t FirstVisibleRow() override { return 0; }
  int32_t HoveredPosition() override { return -1; }
  bool CellAt(int32_t, TooltipCashShopCell&) override { return false; }
  uint32_t CurrencyMode() override { return 0; }
  uint32_t SelectedItemId() override { return 0; }
  int32_t GetItemPrice(uint32_t) override { return 0; }
  bool CurrentEntry(TooltipCashShopEntry&) override { return false; }
  bool OptionBlock(int8_t (&)[20]) override { return false; }
  bool PackageRecord(int32_t, int32_t, FiveSlotRecord&) override { return false; }
  bool IsPackageUsable(const FiveSlotRecord&) override { return false; }
  bool IsAltCountItem(int32_t) override { return false; }
};

// Not owned; null restores the null port.
void SetTooltipCashShopPort(TooltipCashShopPort* port);
TooltipCashShopPort& GetTooltipCashShopPort();

}  // namespace vaelmoor
