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
#include "gui/gui_list_control.h"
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
