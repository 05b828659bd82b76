#pragma once

// Controls whose behaviour comes with the dialogs that use them (slots, combo boxes, sliders,
// edit boxes, the other list classes). The toolkit gives them their type codes, the members its
// factories and routing touch, and the base behaviour; their owners extend them. Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "gui/gui_button.h"
#include "gui/gui_list_box_base.h"
#include "gui/gui_scroll_bar.h"

namespace vaelmoor {

class CGUISlot : public CGUIControl {
 public:
  explicit CGUISlot(CGUIDialog* owner) : CGUIControl(owner) { type = kGuiSlot; }
  // [0] slot kind, [1] content id, [2] content value.
  uint32_t content[3] = {};
};

class CGUIComboBox : public CGUIButton {
 public:
  explicit CGUIComboBox(CGUIDialog* owner) : CGUIButton(owner), scrollBar(owner) {
    type = kGuiComboBox;
  }
  // Draws nothing while hidden; the dialog drawing relies on that for its late combo boxes.
  void Render() override {
    if (!visible) return;
    CGUIButton::Render();
  }
  virtual void OnInit();
  CGUIScrollBar scrollBar;
};

class CGUISlider : public CGUIControl {
 public:
  explicit CGUISlider(CGUIDialog* owner) : CGUIControl(owner) { type = kGuiSlider; }
  void SetRange(int32_t newMinimum, int32_t newMaximum);
  // Clamps into [minimum, maximum]; with raiseEvent an actual change sends 0x0501.
  void SetValue(int32_t newValue, uint8_t raiseEvent);
  int32_t minimum = 0;
  int32_t maximum = 100;
  int32_t current = 0;
};

class CGUISlider_Opacity : public CGUISlider {
 public:
  explicit CGUISlider_Opacity(CGUIDialog* owner) : CGUISlider(owner) {}
};

// The text holder of an edit box; it begins with the id of the control that owns it.
class CEditTextBuffer {
 public:
  void Clear() {
    text.clear();
    caret = 0;
    anchor = 0;
  }
  // Inserts at the caret and moves caret and anchor behind it.
  void InsertText(const char16_t* insert, int32_t length);
  uint32_t ownerId = 0;
  std::u16string text;
  int32_t caret = 0;
  int32_t anchor = 0;
  int32_t byteLimit = 0;
  int32_t widthLimit = 0;
};

class CGUIIMEEditBox : public CGUIControl {
 public:
  explicit CGUIIMEEditBox(CGUIDialog* owner) : CGUIControl(owner) { type = kGuiIMEEditBox; }
  int32_t byteLimit = 0;
  int32_t widthLimit = 0;
  int8_t lineStep = 0;
  CEditTextBuffer buffer;
};

class CGUIListBox : public CGUIControl {
 public:
  explicit CGUIListBox(CGUIDialog* owner) : CGUIControl(owner), scrollBar(owner) {
    type = kGuiListBox;
  }
  virtual void OnInit();
  uint32_t style = 0;
  int32_t rowHeight = 0;
  CGUIScrollBar scrollBar;
};

class CGUIListControl : public CGUIControl {
 public:
  explicit CGUIListControl(CGUIDialog* owner) : CGUIControl(owner), scrollBar(owner) {
    type = kGuiListControl;
  }
  virtual void OnInit();
  void SetColumnCount(int32_t count) { columnWidths.assign(count > 0 ? count : 0, 0); }
  uint32_t style = 0;
  int32_t columnCount = 0;
  std::vector<int32_t> columnWidths;
  int32_t selectedRow = -1;
  int32_t firstVisibleRow = 0;
  CGUIScrollBar scrollBar;
};

class CGUIInvenListBox : public CGUIControl {
 public:
  explicit CGUIInvenListBox(CGUIDialog* owner) : CGUIControl(owner), scrollBar(owner) {
    type = kGuiInvenListBox;
  }
  virtual void OnInit();
  int32_t cellWidth = 0;
  int32_t cellHeight = 0;
  int32_t columns = 0;
  int32_t rows = 0;
  CGUIScrollBar scrollBar;
};

class CGUIListBoxPShop : public CGUIListBoxBase {
 public:
  explicit CGUIListBoxPShop(CGUIDialog* owner) : CGUIListBoxBase(owner, kGuiListBoxPShop, false) {}
  int32_t GetSelectedIndex(int32_t previous) const { return previous < -1 ? -1 : selected; }
};

class CGUIListBoxMCol : public CGUIListBoxBase {
 public:
  explicit CGUIListBoxMCol(CGUIDialog* owner) : CGUIListBoxBase(owner, kGuiListBoxMCol, false) {}
  void OnMouseLeave() override {
    hoverColumn = -1;
    hoverCell = -1;
    CGUIListBoxBase::OnMouseLeave();
  }
  int32_t GetSelectedIndex(int32_t previous) const { return previous < -1 ? -1 : selected; }
  int32_t hoverColumn = -1;
  int8_t hoverCell = -1;
};

}  // namespace vaelmoor
