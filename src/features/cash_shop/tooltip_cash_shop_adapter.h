#pragma once

#include <cstdint>

#include "ui/tooltip_cash_shop_port.h"

namespace vaelmoor {

// What the item tooltip reads of the open shop: the hovered storage cell's and grid entry's
// counts, the hovered storage cell's lock and options, the prices and the package lists. The
// shop has no 80-cell grid or currency mode of its own: those answer as with no grid. Main
// thread.
class TooltipCashShopAdapter final : public TooltipCashShopPort {
 public:
  bool ListedItemCount(int32_t containerKind, int32_t itemId, int32_t slot,
                       int32_t& count) override;
  int32_t FirstVisibleRow() override { return 0; }
  int32_t HoveredPosition() override { return -1; }
  bool CellAt(int32_t, TooltipCashShopCell&) override { return false; }
  uint32_t CurrencyMode() override { return 0; }
  uint32_t SelectedItemId() override;
  int32_t GetItemPrice(uint32_t itemId) override;
  bool CurrentEntry(TooltipCashShopEntry& out) override;
  bool OptionBlock(int8_t (&out)[20]) override;
  bool PackageRecord(int32_t list, int32_t index, FiveSlotRecord& out) override;
  bool IsPackageUsable(const FiveSlotRecord& record) override;
  bool IsAltCountItem(int32_t itemId) override;
};

}  // namespace vaelmoor
