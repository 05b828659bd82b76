#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUISlot;

// The slot cell's mouse handling: the message switch, the auction guard and the case of the
// cell's id. Always false: a cell never consumes a message. Main thread.
bool HandleSlotMouse(CGUISlot& slot, uint32_t message, int32_t x, int32_t y, uint64_t wParam,
                     int64_t lParam);

}  // namespace vaelmoor
