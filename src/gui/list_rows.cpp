/*
 * Shared mouse and wheel handling for list boxes, working through their embedded scroll bar.
 */
#include "gui/list_rows.h"

#include "gui/gui_dialog.h"
#include "platform/system_info.h"
#include "platform/window_messages.h"

namespace vaelmoor {

bool ListMouseFirstSteps(CGUIControl& list, CGUIScrollBar& bar, uint32_t message, int32_t px,
                         int32_t py, uint64_t wParam, int64_t lParam, bool* answer) {
  *answer = false;
  if (!list.visible) return true;
  // Runs before the bar can consume the press, so clicking the bar focuses the list too.
  if (message == WM_LBUTTONDOWN && !list.focus && list.dialog != nullptr)
    list.dialog->RequestFocus(&list);
  if (!bar.HandleMouse(message, px, py, wParam, lParam)) return false;
  *answer = true;
  return true;
}

void ScrollListByWheel(CGUIScrollBar& bar, uint64_t wParam) {
  const auto lines = static_cast<int32_t>(GetWheelScrollLines());
  // Whole notches only: delta 240 at 3 lines gives -6.
  bar.Scroll(-(GetWheelDeltaWParam(wParam) / WHEEL_DELTA) * lines);
}

}  // namespace vaelmoor
