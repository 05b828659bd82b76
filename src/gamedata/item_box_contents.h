#pragma once

#include <array>
#include <cstdint>

#include "gamedata/item_data.h"

namespace vaelmoor {

// The contents of the selection box item that dialog 50526 shows: up to 21 item records from the
// selection-box table's rows of one box id, and how many were filled. Main thread.
inline constexpr int32_t kItemBoxContentsSlots = 21;
using ItemBoxRecords = std::array<ItemData, kItemBoxContentsSlots>;

ItemBoxRecords& PocketItemRecords50526();
int32_t ItemBoxContentsCount();

// Empties the list, then fills it in table order from the rows whose column A is the box id:
// item id B, the byte E, the 16-bit values F and H (Progress, Count), the integers J and K
// (ValueA, ExpireTime). Rows past the 21st are left out; ids below 1 leave the list empty.
void FillItemBoxContents(int32_t boxItemId);

}  // namespace vaelmoor
