#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// What the first cell's rules keep for the window's buttons beside the own state's registration
// values (the exchange of modes 500002 and 500069) and the dialog's user value (the pocket of the
// item taken in modes 500018, 500022, 500023 and 500070): the equipment item of the grade-stage
// modes and the look change's confirm flag.
struct ItemProcessFirstCellState {
  // ProcessItemPos: (pocket, slot index) of the item of modes 500052 to 500056.
  int32_t ProcessItemPocket = -1;
  int32_t ProcessItemIndex = -1;
  // The look-change confirm flag the window's confirm button tests.
  uint8_t lookConfirm = 0;
};

// The grade texts and fees of the level-fee modes; an index outside a table gives 0 and no
// text.
int32_t GetLevelGradeFee(int32_t grade, int32_t level);
int32_t GetGradeFee(int32_t grade);

}  // namespace vaelmoor
