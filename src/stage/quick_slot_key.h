#pragma once

#include <cstdint>

namespace vaelmoor {

// What a quick-bar cell holds, by its content id.
enum class QuickSlotContent : uint8_t { kEmpty, kSkill, kQuickUse, kItem };

QuickSlotContent QuickSlotContentOf(int32_t contentId);

// The quick bar's cell of a quick-slot action: actions 14..19, 20..25 and 26..31 are rows 0..2,
// cells 0..5; action 59 is row 3, cell 2. False for any other action.
bool QuickSlotCellOf(int action, int32_t& row, int32_t& cell);

// The bar holds 4 rows of 6 cells.
inline constexpr int32_t kQuickBarRows = 4;
inline constexpr int32_t kQuickBarCells = 6;

}  // namespace vaelmoor
