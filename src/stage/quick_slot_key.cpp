// The quick bar's cells as the quick-slot keys see them.

#include "stage/quick_slot_key.h"

namespace vaelmoor {

// Ids between the skill and quick-use ranges fall through to items: 90001 and 7809999 are both
// kItem.
QuickSlotContent QuickSlotContentOf(int32_t id) {
  if (id <= 0) return QuickSlotContent::kEmpty;
  if (id <= 90000) return QuickSlotContent::kSkill;
  if (id >= 7810000 && id <= 7909999) return QuickSlotContent::kQuickUse;
  return QuickSlotContent::kItem;
}

// On false, row and cell keep the caller's values. Action 27 gives 27 - 14 = 13, so row 2, cell 1.
bool QuickSlotCellOf(int action, int32_t& row, int32_t& cell) {
  if (action >= 14 && action <= 31) {
    row = (action - 14) / kQuickBarCells;
    cell = (action - 14) % kQuickBarCells;
    return true;
  }
  if (action == 59) {
    row = 3;
    cell = 2;
    return true;
  }
  return false;
}

}  // namespace vaelmoor
