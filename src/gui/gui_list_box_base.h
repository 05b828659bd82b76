#pragma once

#include <cstdint>

#include "gui/growable_array.h"
#include "gui/gui_control.h"
#include "gui/gui_scroll_bar.h"
#include "platform/rect.h"

namespace vaelmoor {

// The layout that the single-column, private-shop, multi-column and tree list boxes share:
// selection and text rectangles, the embedded scroll bar, rows and selection. Main thread.
class CGUIListBoxBase : public CGUIControl {
 public:
  // `borderInsideText`: the single-column and tree lists take the text rectangle before the
  // border is removed; the other two after it.
  CGUIListBoxBase(CGUIDialog* owner, uint32_t typeCode, bool borderInsideText);
  ~CGUIListBoxBase() override;

  void UpdateRects() override;
  void OnMouseLeave() override;
  // Registers the embedded scroll bar's index with the owner dialog.
  virtual void OnInit();

  // The row under a screen point, -1 when the row height is 0.
  int32_t RowAtPoint(int32_t py) const;
  // position <= row < itemCount and row <= position + pageSize.
  bool RowIsValid(int32_t row, int32_t itemCount) const;
  // textRect moved down to the row (it keeps textRect's height).
  Rect RowRect(int32_t row) const;

  Rect textRect;
  Rect selectionRect;
  CGUIScrollBar scrollBar;
  int32_t border = 0;
  int32_t margin = 0;
  int32_t scrollBarWidth = 0;
  int32_t listWidth = 0;
  int32_t rowHeight = 0;
  int32_t rows = 0;
  int32_t selected = -1;
  int32_t hover = -1;
  int8_t inset = 0;

 private:
  bool borderInsideText_;
};

}  // namespace vaelmoor
