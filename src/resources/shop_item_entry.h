#pragma once

#include <cstdint>

namespace vaelmoor {

// The cash shop's item entry in its constructed state; the shop classifies the item by its id
// range and decides what the other fields mean.
struct ShopItemEntry {
  uint32_t itemId = 0;
  uint32_t field02 = 1;
  uint32_t field03 = 0;
  int32_t field04 = -1;
  uint32_t field05 = 0;
  uint32_t field06 = 0;
  uint32_t field07 = 0;
  uint16_t field08 = 0;
};

}  // namespace vaelmoor
