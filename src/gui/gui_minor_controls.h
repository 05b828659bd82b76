#pragma once

// Controls whose behaviour comes with the dialogs that use them (slots, combo boxes, sliders,
// edit boxes, the other list classes). The toolkit gives them their type codes, the members its
// factories and routing touch, and the base behaviour; their owners extend them. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gui/gui_button.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_box_base.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_scroll_bar.h"
#include "gui/gui_slider.h"
#include "platform/rect.h"

namespace vaelmoor {

class CGUISlot : public CGUIControl {
 public:
  explicit CGUISlot(CGUIDialog* owner) : CGUIControl(owner) { type = kGuiSlot; }
  // [0] slot kind, [1] content id, [2] content value.
  uint32_t content[3] = {};
};

// One row of a list control: its cell texts, the caller's values and the user data its dialog
// attached (the skill learning list keeps an id in the first four bytes).
struct ListControlRow {
  std::vector<std::u16string> cells;
  uint32_t value = 0;
  uint32_t colour = 0xFFFFFFFF;
  uint8_t selectedFlag = 0;
  uint32_t checkFlag = 0;
  std::vector<uint8_t> userData;
};

class CGUIListControl : public CGUIControl {
 public:
  explicit CGUIListControl(CGUIDialog* owner) : CGUIControl(owner), scrollBar(owner) {
    type = kGuiListControl;
  }
  virtual void OnInit();
  void SetColumnCount(int32_t count) { columnWidths.assign(count > 0 ? count : 0, 0); }
  // A new row with `text` as its first cell, padded with empty cells to the column count; the
  // scroll range becomes (0, row count). Returns 0.
  int32_t AddRow(const std::u16string& text, uint32_t colour, uint32_t value, uint8_t checkFlag);
  // Null outside [0, row count).
  ListControlRow* GetRow(int32_t index);
  // -1 for `previous` below -1; the selected row in single style; in multiple style (bit 0) the
  // first row after `previous` whose selected flag is set, else -1.
  int32_t GetNextSelectedIndex(int32_t previous) const;
  uint32_t style = 0;
  int32_t columnCount = 0;
  std::vector<int32_t> columnWidths;
  int32_t selectedRow = -1;
  int32_t firstVisibleRow = 0;
  std::vector<std::unique_ptr<ListControlRow>> rows;
  CGUIScrollBar scrollBar;
};

class CGUIInvenListBox : public CGUIControl {
 public:
  explicit CGUIInvenListBox(CGUIDialog* owner) : CGUIControl(owner), scrollBar(owner) {
    type = kGuiInvenListBox;
  }
  virtual void OnInit();
  // The checked bag tab (radio buttons 11001 to 11005 of the owner dialog) 0..4, 255 when none.
  uint8_t GetSelectedBagTab() const;
  // The extension level kept for a bag tab; -1 for a tab outside 0..8.
  int8_t GetTabLevel(int32_t tab) const;
  int32_t cellWidth = 0;
  int32_t cellHeight = 0;
  int32_t columns = 0;
  int32_t rows = 0;
  int32_t scrollBarWidth = 0;
  int8_t pageHeightAdjust = 0;  // added to the visible height when the page size is computed
  int8_t tabLevels[9] = {};
  CGUIScrollBar scrollBar;
};

}  // namespace vaelmoor
