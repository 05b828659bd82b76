/*
 * Answers the item tooltip's questions about the open shop by passing them on to the cash shop's
 * free functions. The adapter holds no state, so each answer reflects the shop at the moment of
 * the call. InstallTooltipCashShop registers it as the tooltip's port.
 */
#include "features/cash_shop/tooltip_cash_shop_adapter.h"

#include <cstring>

#include "features/cash_shop/cash_shop_tooltip_source.h"
#include "features/features_install.h"

namespace vaelmoor {

bool TooltipCashShopAdapter::ListedItemCount(int32_t containerKind, int32_t itemId, int32_t slot,
                                             int32_t& count) {
  return CashShopListedCount(containerKind, itemId, slot, count);
}

uint32_t TooltipCashShopAdapter::SelectedItemId() {
  return static_cast<uint32_t>(CashShopHoveredItemId());
}

int32_t TooltipCashShopAdapter::GetItemPrice(uint32_t itemId) {
  // The cast undoes the one in SelectedItemId, so an id of -1 travels as 4294967295 and arrives
  // here as -1 again.
  return CashShopPriceOf(static_cast<int32_t>(itemId));
}

bool TooltipCashShopAdapter::CurrentEntry(TooltipCashShopEntry& out) {
  uint8_t locked = 0;
  int8_t options[20] = {};
  // With no storage bytes to read, out keeps whatever the caller had in it, so its fields count
  // only after true.
  if (!CashShopHoveredStorageBytes(locked, options)) return false;
  out.headValue = 0;
  out.locked = locked;
  std::memcpy(out.options, options, sizeof options);
  return true;
}

bool TooltipCashShopAdapter::OptionBlock(int8_t (&out)[20]) {
  uint8_t locked = 0;
  return CashShopHoveredStorageBytes(locked, out);
}

bool TooltipCashShopAdapter::PackageRecord(int32_t list, int32_t index, FiveSlotRecord& out) {
  return CashShopPackageRecord(list, index, out);
}

bool TooltipCashShopAdapter::IsPackageUsable(const FiveSlotRecord& record) {
  return CashShopPackageUsable(record);
}

bool TooltipCashShopAdapter::IsAltCountItem(int32_t itemId) {
  return CashShopIsCountInDaysItem(itemId);
}

void InstallTooltipCashShop() {
  Install<TooltipCashShopAdapter>(&SetTooltipCashShopPort);
}

}  // namespace vaelmoor
