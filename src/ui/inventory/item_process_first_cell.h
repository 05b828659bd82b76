#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// What the first cell's rules keep for the window's buttons: the exchange of modes 500002 and
// 500069 (its state and value are the own state's captionProcessState and captionProcessValue,
// which the caption of record 500002 shows), the equipment item of the grade-stage modes and the
// window's pocket field.
struct ItemProcessExchange {
  // Mode 500069's exchanges today (set by its field handler).
  int32_t dailyTotal = 0;
};

struct ItemProcessFirstCellState {
  ItemProcessExchange exchange;
  // ProcessItemPos: (pocket, slot index) of the item of modes 500052 to 500056.
  int32_t ProcessItemPocket = -1;
  int32_t ProcessItemIndex = -1;
  // The pocket of the item taken in modes 500018, 500022, 500023 and 500070.
  int32_t windowPocket = 0;
  // The look-change confirm flag the window's confirm button tests.
  uint8_t lookConfirm = 0;
};

// The grade texts and fees of the level-fee modes; an index outside a table gives 0 and no
// text.
int32_t GetLevelGradeFee(int32_t grade, int32_t level);
int32_t GetGradeFee(int32_t grade);

}  // namespace vaelmoor
