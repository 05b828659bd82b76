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
#include "platform/rect.h"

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

// The text holder of an edit box: the text, a caret and a selection anchor (both in
// characters), and the editing steps the keyboard applies to it. Main thread.
class CEditTextBuffer {
 public:
  CEditTextBuffer() { Clear(); }
  void Clear() {
    text.clear();
    caret = 0;
    anchor = 0;
    limitCount = 0;
  }
  // The text becomes those characters; caret and anchor behind it.
  void SetText(const char16_t* source, int32_t count);
  // Inserts at the caret and moves caret and anchor behind it.
  void InsertText(const char16_t* insert, int32_t length);
  // One typed character at the caret, unless the shared length limit refuses it.
  void InsertChar(char16_t c);
  void Backspace();
  void DeleteForward();
  void Left();
  void Right();
  void Home();
  void End();
  int32_t GetLength() const { return static_cast<int32_t>(text.size()); }
  bool HasSelection() const { return caret != anchor; }

  uint32_t ownerId = 0xFFFFFFFFu;  // the owning box's id once the factory stored it
  std::u16string text;
  int32_t caret = 0;
  int32_t anchor = 0;
  int32_t limitCount = 0;
  int32_t byteLimit = 0;
  int32_t widthLimit = 0;

 private:
  void ClampPositions();
  void RemoveSelection();
};

// The length limit shared by the focused box's key handling and the text buffer, and its
// over-limit flag (main thread).
extern int32_t& EditSharedLimit;
extern uint8_t& EditOverLimit;

// The buffer that typed characters go to: the focused edit box's, null when none has the focus.
// Not owned; a box that goes away detaches its own buffer.
extern CEditTextBuffer*& ActiveEditBuffer;
// Set while an edit box has the keyboard focus (the stage's key polling reads it).
extern uint8_t& EditBoxFocused;

// The window's text input is on only while an edit box has the focus (WindowInputPort).

// The single-line text-entry control (type code 8). Its text lives in `buffer`; typed
// characters reach the buffer only while the box has the focus. Password boxes draw one '*'
// per character.
class CGUIIMEEditBox : public CGUIControl {
 public:
  explicit CGUIIMEEditBox(CGUIDialog* owner) : CGUIControl(owner) { type = kGuiIMEEditBox; }
  ~CGUIIMEEditBox() override;

  bool MsgProc(uint32_t message, uint64_t wParam, int64_t lParam) override;
  bool HandleKeyboard(uint32_t message, uint64_t wParam, int64_t lParam) override;
  bool HandleMouse(uint32_t message, int32_t px, int32_t py, uint64_t wParam,
                   int64_t lParam) override;
  void OnFocusIn() override;
  void OnFocusOut() override;
  void Render() override;

  // What the box shows: the text, or one '*' per character for the password boxes.
  std::u16string ShownText() const;
  bool IsMasked() const;

  uint32_t blinkBase = 0;  // tick at which the current caret blink began
  int32_t firstVisible = 0;
  int32_t byteLimit = 0;
  int32_t widthLimit = 0;
  int8_t lineStep = 0;
  uint32_t textColour = 0xFFFFFFFF;
  uint32_t caretColour = 0x80010101;
  CEditTextBuffer buffer;

 private:
  // The editing the input method performs on the active buffer for one message.
  bool ApplyToBuffer(uint32_t message, uint64_t wParam);
  bool HandleLoginKeyboard(uint32_t message, uint64_t wParam);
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
  // Deletes every item and resets the selection and the scroll range.
  void RemoveAllItems() {
    itemValues.clear();
    selected = -1;
    hover = -1;
    scrollBar.SetTrackRange(0, 0);
  }
  // Appends one item made of two integers.
  void AddItemValue(int32_t key, int32_t value) {
    itemValues.push_back({key, value});
    scrollBar.SetTrackRange(0, static_cast<int32_t>(itemValues.size()));
  }
  struct ItemValue {
    int32_t key = 0;
    int32_t value = 0;
  };
  std::vector<ItemValue> itemValues;
  int32_t hoverColumn = -1;
  int8_t hoverCell = -1;
};

}  // namespace vaelmoor
