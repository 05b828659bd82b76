#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// What the item tooltip reads of the open shop, in bytes: the shop's package record and the
// tooltip's are two record types of one 164-byte layout that no unit may see together.
inline constexpr size_t kShopPackageBytes = 164;

// The count of the hovered storage cell `slot` (kind 23) or grid entry `slot` (kind 24) when it
// holds `itemId`; false otherwise.
bool CashShopListedCount(int32_t kind, int32_t itemId, int32_t slot, int32_t& count);
// The grid entry under the cursor (0 none) and the shop's price of an item.
int32_t CashShopHoveredItemId();
int32_t CashShopPriceOf(int32_t itemId);
// The hovered storage cell's lock byte and option record; false when no cell is hovered.
bool CashShopHoveredStorageBytes(uint8_t& locked, int8_t (&options)[20]);
// Package record `index` (0..299) of package list `list` (0..4).
bool CashShopPackageBytes(int32_t list, int32_t index, uint8_t (&out)[kShopPackageBytes]);
bool CashShopPackageUsable(const uint8_t (&record)[kShopPackageBytes]);
// CashShop::IsCountInDaysItem.
bool CashShopIsCountInDaysItem(int32_t itemId);

// Installs the item tooltip's view of the shop (TooltipCashShopAdapter).
void InstallTooltipCashShop();

}  // namespace vaelmoor
