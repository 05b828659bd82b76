#pragma once

#include <cstdint>

#include "core/five_slot_record.h"

namespace vaelmoor {

// What the item tooltip reads of the open shop. Packages reach it as the shared FiveSlotRecord;
// the shop converts its own typed view (CashShopPackage) at this edge.

// The count of the hovered storage cell `slot` (kind 23) or grid entry `slot` (kind 24) when it
// holds `itemId`; false otherwise.
bool CashShopListedCount(int32_t kind, int32_t itemId, int32_t slot, int32_t& count);
// The grid entry under the cursor (0 none) and the shop's price of an item.
int32_t CashShopHoveredItemId();
int32_t CashShopPriceOf(int32_t itemId);
// The hovered storage cell's lock byte and option record; false when no cell is hovered.
bool CashShopHoveredStorageBytes(uint8_t& locked, int8_t (&options)[20]);
// The hovered cash-storage slot's level bonus (CashShop::StorageItemBonus); 0 without one.
int32_t CashShopHoveredStorageBonus();
// Package record `index` (0..299) of package list `list` (0..4).
bool CashShopPackageRecord(int32_t list, int32_t index, FiveSlotRecord& out);
bool CashShopPackageUsable(const FiveSlotRecord& record);
// CashShop::IsCountInDaysItem.
bool CashShopIsCountInDaysItem(int32_t itemId);

}  // namespace vaelmoor
