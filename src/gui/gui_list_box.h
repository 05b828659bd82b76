#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gui/growable_array.h"
#include "gui/gui_control.h"
#include "gui/gui_scroll_bar.h"
#include "platform/rect.h"

namespace vaelmoor {

// One line of the text list.
struct ListBoxTextItem {
  static constexpr int32_t kTextUnits = 256;  // at most 255 characters and the terminator
  char16_t text[kTextUnits] = {};
  uint32_t data = 0;
  uint32_t colour = 0;
  Rect activeRect;
  uint8_t selected = 0;
};

// A material list of the material dialog: nine materials and their needed counts.
struct MaterialListItem {
  static constexpr int32_t kMaterials = 9;
  uint32_t words[7] = {};          // [1] the category the filter compares
  const char16_t* name = nullptr;  // owned elsewhere; words[5] of the record on Windows
  uint8_t byte1 = 0;
  uint32_t itemIds[kMaterials] = {};
  uint32_t counts[kMaterials] = {};
  uint32_t word = 0;
  Rect activeRect;
  uint8_t selected = 0;
  uint32_t colour = 0;
  uint8_t enough[kMaterials] = {};
};

// The 75-byte packed table record AddMaterialList copies from.
inline constexpr int32_t kMaterialRecordSize = 75;

// The toolkit's text list (type code 9): chat windows, logs and simple pick lists. A log keeps
// at most 101 lines. Owns its items. Main thread.
class CGUIListBox : public CGUIControl {
 public:
  static constexpr int32_t kLogLines = 100;
  static constexpr int32_t kMultiLineMax = 1023;
  static constexpr int32_t kChatNameMax = 19;

  explicit CGUIListBox(CGUIDialog* owner);
  ~CGUIListBox() override;

  bool HandleMouse(uint32_t message, int32_t px, int32_t py, uint64_t wParam,
                   int64_t lParam) override;
  void UpdateRects() override;
  void OnMouseLeave() override;
  void Render() override;
  virtual void OnInit();

  HRESULT AddItem(const char16_t* text, uint32_t colour, uint32_t data);
  HRESULT InsertItem(int32_t at, const char16_t* text, uint32_t colour, uint32_t data);
  HRESULT AddMultiLineItem(const char16_t* text, uint32_t colour, uint32_t data);
  HRESULT InsertMultiLineItem(int32_t at, const char16_t* text, uint32_t colour, uint32_t data);
  void RemoveItem(int32_t at);
  void RemoveAllItems();
  ListBoxTextItem* GetItem(int32_t at) const { return items.GetAt(at); }
  int32_t GetItemCount() const { return items.GetSize(); }
  int32_t GetSelectedIndex(int32_t previous) const;
  void SelectItem(int32_t at);

  HRESULT AddMaterialList(const uint8_t* record75, uint32_t colour, uint32_t ignored);
  HRESULT AddFilteredMaterialList(const MaterialListItem& entry, uint32_t colour, uint32_t ignored);
  MaterialListItem* GetItemB(int32_t at) const { return MaterialLists.GetAt(at); }
  MaterialListItem* GetItemC(int32_t at) const { return FilteredMaterialLists.GetAt(at); }
  int32_t GetSelectedIndexB(int32_t previous);
  int32_t GetSelectedIndexC(int32_t previous);
  void RemoveAllItemsB();
  void RemoveAllItemsC();

  Rect textRect;
  Rect selectionRect;
  CGUIScrollBar scrollBar;
  int32_t scrollBarWidth = 0;
  int32_t border = 0;
  int32_t margin = 0;
  int32_t rowHeight = 0;
  uint32_t style = 0;  // bit 0: multiple selection
  int32_t selected = -1;
  int32_t selectionStart = 0;
  uint8_t dragging = 0;
  int8_t textOffsetX = 0;
  int8_t textOffsetY = 0;
  GrowableArray<ListBoxTextItem*> items;
  GrowableArray<MaterialListItem*> MaterialLists;
  GrowableArray<MaterialListItem*> FilteredMaterialLists;

 private:
  int32_t LineAt(int32_t py) const;
  bool IsVisibleLine(int32_t line, int32_t count) const;
  bool ButtonDown(int32_t line, uint64_t wParam);
  bool DoubleClick(int32_t line);
  bool MaterialPress(GrowableArray<MaterialListItem*>& lists, int32_t line, uint64_t wParam,
                     bool showName);
};

// Set by the stage while a button is held down over the world: a list's drag selection pauses.
extern uint8_t& ButtonHeldFlag;
// The first text list drawn with lines fixes its page size once per process.
extern uint8_t& ListBoxPageSizedOnce;

// Splits a text (at most 1,023 characters) at line feeds; an empty text gives no line.
std::vector<std::u16string> SplitTextLines(std::u16string_view text);

// Sets every material's enough-flag from the held stack counts; 1.
int32_t CheckMaterialCounts(MaterialListItem& entry);

}  // namespace vaelmoor
