#pragma once

#include <cstdint>

#include "gui/growable_array.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_scroll_bar.h"
#include "platform/rect.h"

namespace vaelmoor {

// One entry of a combo box; the box owns it.
struct ComboBoxItem {
  static constexpr int32_t kTextUnits = 256;
  uint32_t key = 0;
  char16_t text[kTextUnits] = {};  // at most 255 characters kept, NUL-terminated
  uint32_t data = 0;
  Rect activeRect;      // the row's screen rect as last drawn
  uint8_t visible = 0;  // the row was laid out in the open list
};

// The drop-down selection control (type 5): the selected text with a drop button at its right,
// a list below it while open. Choosing an entry raises 0x0201. Main thread.
class CGUIComboBox : public CGUIButton {
 public:
  // Sprite slots of the drop buttons' groups A to G (frames 0 normal, 1 over, 2 pressed).
  static constexpr int32_t kButtonSpriteSlots[7] = {1100, 1101, 1102, 1103, 1104, 1105, 1106};

  explicit CGUIComboBox(CGUIDialog* owner);
  ~CGUIComboBox() override;

  bool HandleMouse(uint32_t message, int32_t px, int32_t py, uint64_t wParam,
                   int64_t lParam) override;
  void UpdateRects() override;
  void OnFocusOut() override;
  void Render() override;
  virtual bool OnInit();

  HRESULT AddItem(int32_t key, const char16_t* text, uint32_t ignored);
  HRESULT AddItemWithData(const char16_t* text, uint32_t data);
  HRESULT AddItemById(int32_t itemId);
  void RemoveItem(int32_t index);
  void RemoveAllItems();
  int32_t FindItem(const char16_t* text, int32_t start) const;
  bool ContainsItem(const char16_t* text, int32_t start) const;
  ComboBoxItem* GetSelectedItem() const;
  uint32_t GetSelectedData() const;
  uint32_t GetItemData(const char16_t* text) const;
  HRESULT SetSelectedByIndex(uint32_t index);
  HRESULT SetSelectedByText(const char16_t* text);
  HRESULT SetSelectedByData(uint32_t data);
  ComboBoxItem* GetItem(int32_t index) const { return items.GetAt(index); }
  int32_t GetItemCount() const { return items.GetSize(); }

  int32_t selected = -1;  // the entry shown in the text area, -1 for none
  int32_t focused = -1;   // the entry highlighted in the open list
  int32_t dropHeight = 110;
  CGUIScrollBar scrollBar;
  int32_t scrollBarWidth = 16;
  uint8_t opened = 0;
  Rect textRect;
  Rect buttonRect;
  Rect dropdownRect;
  Rect dropdownTextRect;
  GrowableArray<ComboBoxItem*> items;

 private:
  HRESULT Append(ComboBoxItem* item);
};

// Set once the first combo box of the process has sized its list's page.
extern uint8_t& ComboPageSizedOnce;

}  // namespace vaelmoor
