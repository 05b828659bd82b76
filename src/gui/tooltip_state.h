#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// The hover state of the tooltips that controls and list rows show. Owned by the tooltip code;
// the toolkit only resets it when the mouse leaves a control or empty dialog space. Main thread.
struct TooltipIndexPair {
  int32_t first = -1;
  int32_t second = -1;
};

struct ItemTooltipTargetState {
  TooltipIndexPair index;
  int32_t controlId = -1;
  void Clear() { *this = ItemTooltipTargetState{}; }
};

struct RowTooltipTargetState {
  TooltipIndexPair index;
  int32_t row = -1;
  void Clear() { *this = RowTooltipTargetState{}; }
};

// The shop row under the mouse for the shop tooltip: item id, the row's first value, its values
// 5 to 7 and its fourth value; every field -1 when no icon square is under the mouse.
struct ShopTooltipRecordState {
  std::array<int32_t, 6> fields{-1, -1, -1, -1, -1, -1};
  void Clear() { *this = ShopTooltipRecordState{}; }
};

extern ItemTooltipTargetState& ItemTooltipTarget;
extern ShopTooltipRecordState& ShopTooltipRecord;
extern RowTooltipTargetState& RowTooltipTarget;
extern std::array<uint8_t, 6>& TooltipShownFlags;
extern uint16_t& TooltipSlotIndex;

}  // namespace vaelmoor
