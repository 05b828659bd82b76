#pragma once

#include <cstdint>

namespace vaelmoor::test {

// An open shop for the tooltip's view of it, set up in a unit that sees the shop's own records.
void OpenTooltipShop();
void CloseTooltipShop();
void PutStorageSlot(int32_t slot, int32_t itemId, uint16_t count, uint8_t marked, int8_t flag);
void PutStorageLevels(int32_t slot, const int8_t (&levels)[10]);
void HoverStorageCell(int32_t tab, int32_t row, int32_t cell, int32_t itemId);
void PutListEntry(int32_t sub, int32_t index, int32_t itemId, int32_t count, int32_t days);
void HoverGridEntry(int32_t sub, int32_t index, int32_t itemId);
void PutPackageRecord(int32_t sub, int32_t index, uint16_t count, int32_t firstItem);

}  // namespace vaelmoor::test
