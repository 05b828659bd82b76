#pragma once

#include <cstdint>

namespace vaelmoor {

// The questions item code asks of the five bag pockets. A pocket's usable cells are its first
// GetPocketSlotCount cells (never more than the 72 it has); none of them changes any state.
// They read the own state (g_pMyInfoState) and answer as for empty pockets without it. Main
// thread.

// (12 + 3 x extension) x 2 for pockets 1 to 9, the extension read as the low byte of the
// inventory's count; 18 for any other pocket.
int32_t GetPocketSlotCount(int32_t pocket);
// The total count of the item over the usable cells of pockets 1 to 5.
int32_t CountItemInPockets(int32_t itemId);
// An item's stacks over the usable cells of one pocket 1 to 5: the summed count and the first and
// last cell holding it (-1 none). Item 0 (an empty cell) has no stacks.
struct PocketStacks {
  int32_t total = 0;
  int32_t firstCell = -1;
  int32_t lastCell = -1;
};
PocketStacks CountItemStacksInPocket(int32_t pocket, int32_t itemId);
// Whether a usable cell of pocket 1 to 5 holds the item.
bool HasItemInPocket(int32_t pocket, int32_t itemId);
// The first usable cell of pocket 1 to 5 whose item id is 0 (pocket 5 passes over its reserved
// pet cell); 1 for pocket 99; -1 when none.
int32_t FindFreeSlotInPocket(int32_t pocket);
// The lowest rate of the rate items in pocket 4, 100 without one.
int32_t GetPriceRatePercent();

}  // namespace vaelmoor
