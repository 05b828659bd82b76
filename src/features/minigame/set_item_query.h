#pragma once

#include <cstdint>

namespace vaelmoor {

// Whether an item belongs to an item set, the set's name and how many pieces the set has, read
// from the two set tables (loaded at start-up). Without the tables no item is a set item.
class SetItemQuery {
 public:
  static bool IsSetItem(int32_t itemId);
  // "NonData" for an item of no set or a set without a text record.
  static const char16_t* GetSetName(int32_t itemId);
  static uint32_t CountSetPieces(int32_t itemId);
};

}  // namespace vaelmoor
