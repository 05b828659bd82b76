/*
 * Works out the rectangles, page size and row lookup of a list box with an embedded scroll bar.
 * UpdateRects derives selectionRect and textRect from the control's screen rectangle and hands the
 * bar its place and page size. RowAtPoint and RowRect then read textRect and the scroll position,
 * so UpdateRects has to run first after a move or resize.
 */
#include "gui/gui_list_box_base.h"

#include "gui/gui_dialog.h"

namespace vaelmoor {

CGUIListBoxBase::CGUIListBoxBase(CGUIDialog* owner, uint32_t typeCode, bool borderInsideText)
    : CGUIControl(owner), scrollBar(owner), borderInsideText_(borderInsideText) {
  type = typeCode;
}

CGUIListBoxBase::~CGUIListBoxBase() = default;

void CGUIListBoxBase::OnInit() {
  if (dialog != nullptr) dialog->InitControl(&scrollBar);
}

void CGUIListBoxBase::UpdateRects() {
  CGUIControl::UpdateRects();
  const Rect rc = rcScreen;
  selectionRect = rc;
  selectionRect.right -= scrollBarWidth;
  if (borderInsideText_) {
    textRect = selectionRect;
    InflateRect(selectionRect, 0, -border);
  } else {
    InflateRect(selectionRect, 0, -border);
    textRect = selectionRect;
  }
  InflateRect(textRect, -margin, -inset);
  // In screen coordinates: the scroll bar's part rectangles take the dialog position off again.
  scrollBar.SetLocation(rc.right - scrollBarWidth, rc.top);
  scrollBar.SetSize(scrollBarWidth, height);
  scrollBar.UpdateRects();
  if (rowHeight > 0) {
    scrollBar.pageSize = (rc.bottom - rc.top + inset) / rowHeight;
    scrollBar.Cap();
    scrollBar.UpdateThumbRect();
  }
}

void CGUIListBoxBase::OnMouseLeave() {
  mouseOver = 0;
  GUIHoverControl = nullptr;
  scrollBar.OnMouseLeave();
}

int32_t CGUIListBoxBase::RowAtPoint(int32_t py) const {
  if (rowHeight == 0) return -1;
  // With a text top of 100, rows of 20, position 3 and no border or inset, py 145 gives 45 / 20 +
  // 3 = row 5. The result is not bounded; RowIsValid checks it.
  return (inset - textRect.top + border + py) / rowHeight + scrollBar.position;
}

bool CGUIListBoxBase::RowIsValid(int32_t row, int32_t itemCount) const {
  const int32_t position = scrollBar.position;
  return row >= position && row < itemCount && row <= position + scrollBar.pageSize;
}

Rect CGUIListBoxBase::RowRect(int32_t row) const {
  Rect r = textRect;
  OffsetRect(r, 0, (row - scrollBar.position) * rowHeight + border);
  return r;
}

}  // namespace vaelmoor
