#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIInvenListBox;

// The grid's mouse entry: dispatch by message, the hit test, the refusals every press passes,
// the hover reference for the tooltips and the wheel; a press then reaches its list's branch.
// True when the message was consumed. Main thread.
bool HandleInvenListBoxMouse(CGUIInvenListBox& list, uint32_t message, int32_t x, int32_t y,
                             uint64_t wParam, int64_t lParam);

// The cell under a screen point in content numbering, -1 on the spacing; y is moved into the
// content by the scroll position. Columns are clamped to 5 unless `clampColumn` is false.
int32_t HitTestCell(const CGUIInvenListBox& list, int32_t x, int32_t& y, bool clampColumn);

}  // namespace vaelmoor
