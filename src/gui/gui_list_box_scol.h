#pragma once

#include <cstdint>

#include "gui/gui_list_box_base.h"

namespace vaelmoor {

// One row of the single-column list box.
struct ListBoxSColItem {
  static constexpr int32_t kTextUnits = 50;  // at most 49 characters and the terminator

  uint32_t data = 0;
  uint8_t picked = 0;
  char16_t text[kTextUnits] = {};
  int32_t value1 = 0;
  int32_t value2 = 0;
  uint16_t badge = 0;
  int32_t count = 0;
  int32_t value3 = 0;
  int32_t value4 = 0;
  int32_t value5 = -1;
  int32_t value6 = -1;
  int32_t value7 = -1;
};

// The single-column list box (type 13). Selecting sends no event: dialogs read `selected`.
// Owns its items. Main thread.
class CGUIListBoxSCol : public CGUIListBoxBase {
 public:
  explicit CGUIListBoxSCol(CGUIDialog* owner);
  ~CGUIListBoxSCol() override;

  bool HandleMouse(uint32_t message, int32_t px, int32_t py, uint64_t wParam,
                   int64_t lParam) override;
  void Render() override;

  HRESULT AddItem(uint32_t data);
  // The text is cut to the item's 49 characters.
  HRESULT AddTextItem(uint32_t data, const char16_t* text, int32_t value1, int32_t value2,
                      uint16_t badge, int32_t count, int32_t value3, int32_t value4, int32_t value5,
                      int32_t value6, int32_t value7);
  HRESULT InsertItem(int32_t at, uint32_t data);
  void RemoveItem(int32_t at);
  void RemoveAllItems();
  void SelectItem(int32_t at);
  ListBoxSColItem* GetItem(int32_t at) const;
  int32_t GetItemCount() const { return items.GetSize(); }

  GrowableArray<ListBoxSColItem*> items;  // owning

 private:
  HRESULT Append(ListBoxSColItem* item);
  // The rows this list draws itself (items lists 70141 and 100102); moves `row` on as the list's
  // layout does.
  void DrawSpecialRow(int32_t index, const ListBoxSColItem& item, Rect& row);
  // The mouse over row `row` of the skill list 12012: its icon square names the skill whose
  // tooltip the hover pass draws (nothing while a picked skill is held).
  bool SkillHover(int32_t row, int32_t px, int32_t py);
  // The skill drawn on row `row` of the skill list (rows without an icon take no place); null
  // when none is drawn there.
  const ListBoxSColItem* DrawnSkillItem(int32_t row) const;
  // A press on row `row`'s icon square of the skill list: the skill is picked (SkillPickRecord,
  // the held slot content), or nothing is held for a skill that cannot be placed.
  void PickSkill(int32_t row);
  // A row of the skill list 12012; rows whose skill has no icon are skipped.
  void DrawSkillRow(int32_t index, const ListBoxSColItem& item, Rect& row);
  // The toggle-skill gauge of a row of the skill window's second tab.
  void DrawToggleGauge(int32_t index, const Rect& row);
  // A cell of the Musa cell list 18040, drawn at its cell of the soul-warrior window.
  void DrawMusaCell(int32_t index, const ListBoxSColItem& item, Rect& row);
  // A row of the shop item lists 70001 and 70101.
  void DrawShopRow(const ListBoxSColItem& item, Rect& row);
  // After the shop rows: the hovered row and the shop tooltip's record.
  void DecideShopTooltip();
};

}  // namespace vaelmoor
