/*
 * Runs the single-column lists, with special handling chosen by control id for the skill, soul
 * skill, cash shop, gift cart, limited edition and tutorial lists. Rows are owned ListBoxSColItem
 * objects whose data and numbered values are read according to the list. HandleMouse updates hover
 * and selection, and on the skill list fills HoverContent or HeldSlotContent through SkillHover
 * and PickSkill. Render walks the rows from the scroll position and lets DrawSpecialRow draw each
 * one and move the rectangle on. Skill rows without an icon take no space, so drawing and hit
 * testing must count them alike.
 */
#include "gui/gui_list_box_scol.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <utility>

#include "core/app_globals.h"
#include "device/render_device.h"
#include "gui/button_drawing.h"
#include "gui/card_album_port.h"
#include "gui/cash_buy_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_services.h"
#include "gui/gui_state.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/item_rules_port.h"
#include "gui/list_rows.h"
#include "gui/local_player_port.h"
#include "gui/musa_window_ids.h"
#include "gui/musa_window_port.h"
#include "gui/own_state_port.h"
#include "gui/tooltip_state.h"
#include "gui/tutorial_window_ids.h"
#include "platform/format.h"
#include "platform/system_info.h"
#include "platform/window_messages.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kSkillList = kSkillWindowList;
constexpr uint32_t kShopList = kCashBuyItemList;

// The start is the right edge less the text width: right 210 and width 60 begin at 150. Callers
// select the font slot first, so that measuring and drawing use the same font.
void DrawRightAligned(CTextRenderer& renderer, int32_t right, int32_t y, const std::u16string& text,
                      uint32_t flags, uint32_t colour, uint32_t outline = 0xFF000000) {
  renderer.DrawText(right - renderer.GetTextWidth(text), y, text, flags, 1.0f, colour, 255,
                    outline);
}

// Copies at most kTextUnits - 1 units and always writes the terminator; null text gives an empty
// string.
void CopyItemText(ListBoxSColItem& item, const char16_t* text) {
  int32_t n = 0;
  if (text != nullptr)
    while (n < ListBoxSColItem::kTextUnits - 1 && text[n] != 0) {
      item.text[n] = text[n];
      ++n;
    }
  item.text[n] = 0;
}
}  // namespace

CGUIListBoxSCol::CGUIListBoxSCol(CGUIDialog* owner)
    : CGUIListBoxBase(owner, kGuiListBoxSCol, true) {}

CGUIListBoxSCol::~CGUIListBoxSCol() {
  RemoveAllItems();
}

// A null item stands for a failed allocation in the caller, which lets AddItem and AddTextItem
// share one error path.
HRESULT CGUIListBoxSCol::Append(ListBoxSColItem* item) {
  if (item == nullptr) return E_OUTOFMEMORY;
  return AppendOwnedRow(items, item, scrollBar);
}

HRESULT CGUIListBoxSCol::AddItem(uint32_t data) {
  auto* item = new (std::nothrow) ListBoxSColItem();
  if (item != nullptr) item->data = data;
  return Append(item);
}

// The numbered values have no fixed meaning here. For shop rows, DrawShopRow shows value1 as the
// price, value2 as the second price when it differs, and count or value3 as the amount, while
// DecideShopTooltip passes on value1 and value4 to value7.
HRESULT CGUIListBoxSCol::AddTextItem(uint32_t data, const char16_t* text, int32_t value1,
                                     int32_t value2, uint16_t badge, int32_t count, int32_t value3,
                                     int32_t value4, int32_t value5, int32_t value6,
                                     int32_t value7) {
  auto* item = new (std::nothrow) ListBoxSColItem();
  if (item != nullptr) {
    item->data = data;
    CopyItemText(*item, text);
    item->value1 = value1;
    item->value2 = value2;
    item->badge = badge;
    item->count = count;
    item->value3 = value3;
    item->value4 = value4;
    item->value5 = value5;
    item->value6 = value6;
    item->value7 = value7;
  }
  return Append(item);
}

HRESULT CGUIListBoxSCol::InsertItem(int32_t at, uint32_t data) {
  // An index equal to the size is allowed and inserts at the end. Checking before the allocation
  // means a bad index has nothing to free.
  if (at < 0 || at > items.GetSize()) return E_INVALIDARG;
  auto* item = new (std::nothrow) ListBoxSColItem();
  if (item == nullptr) return E_OUTOFMEMORY;
  item->data = data;
  return InsertOwnedRow(items, at, item, scrollBar);
}

// The selection and scroll bar go along because both depend on which rows remain.
void CGUIListBoxSCol::RemoveItem(int32_t at) {
  RemoveOwnedRow(items, at, scrollBar, selected);
}

// Frees the rows first, then the pointers to them, and takes back the selection, which would
// otherwise name a deleted row.
void CGUIListBoxSCol::RemoveAllItems() {
  for (int32_t i = 0; i < items.GetSize(); ++i) delete items.GetAt(i);
  items.RemoveAll();
  selected = -1;
  scrollBar.SetTrackRange(0, 1);
}

// Out-of-range indexes are clamped: with 5 rows, -1 gives 0 and 7 gives 4. Only the index changes;
// no skill is picked up and no row is marked as picked.
void CGUIListBoxSCol::SelectItem(int32_t at) {
  const int32_t n = items.GetSize();
  if (n == 0) return;
  selected = at < 0 ? 0 : (at >= n ? n - 1 : at);
}

ListBoxSColItem* CGUIListBoxSCol::GetItem(int32_t at) const {
  return items.GetAt(at);
}

// The shared first steps may settle a message completely, in which case their answer is returned.
// What remains is handled by row, and only the skill list and the two cash lists have hit areas of
// their own.
bool CGUIListBoxSCol::HandleMouse(uint32_t message, int32_t px, int32_t py, uint64_t wParam,
                                  int64_t lParam) {
  bool answer = false;
  // The soul skill page takes its press before the scroll bar.
  if (id == kSoulSkillList && visible && message == WM_LBUTTONDOWN && ContainsPoint(px, py))
    GetMusaWindowPort().MusaListPressed(px, py);
  if (ListMouseFirstSteps(*this, scrollBar, message, px, py, wParam, lParam, &answer))
    return answer;
  const int32_t count = items.GetSize();
  switch (message) {
    case WM_MOUSEWHEEL: {
      ScrollListByWheel(scrollBar, wParam);
      return true;
    }
    case WM_LBUTTONUP:
      // Marks the row selected by the earlier press, wherever the pointer is now. With selected at
      // -1 the code relies on GetAt giving null.
      if (ListBoxSColItem* item = items.GetAt(selected)) item->picked = 1;
      return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      if (count == 0 || !PtInRect(selectionRect, px, py)) return false;
      const int32_t row = RowAtPoint(py);
      if (!RowIsValid(row, count)) return false;
      // A double click on a valid row is consumed here, before selection and pick-up.
      if (message == WM_LBUTTONDBLCLK) return true;
      Rect r = RowRect(row);
      // The skill list takes presses only on a row's icon square.
      if (id == kSkillList) r = Rect{r.left, r.top, r.left + 34, r.top + 34};
      if (!PtInRect(r, px, py)) return true;
      if (HeldItemRef.itemId > 0) HeldItemRef.Clear();
      // Must come before PickSkill, which stores selected in the drag reference.
      selected = row;
      if (id == kSkillList) PickSkill(row);
      return true;
    }
    case WM_MOUSEMOVE: {
      if (ContainsPoint(px, py)) OnMouseEnter();
      // The bar gets the move before the row tests can return, so moves outside the rows reach it
      // as well.
      scrollBar.HandleMouse(message, px, py, wParam, lParam);
      if (count == 0 || !PtInRect(selectionRect, px, py)) return false;
      const int32_t row = RowAtPoint(py);
      if (!RowIsValid(row, count)) {
        hover = -1;
        RowTooltipTarget.Clear();
        return false;
      }
      if (id == kCashBuyItemList || id == kCashGiftCartList) {
        const Rect r = RowRect(row);
        // Hover is only set here, on the 68-pixel icon area. DecideShopTooltip takes it back at
        // the next drawing when the pointer has left that area.
        if (px >= r.left + 7 && px < r.left + 75 && py >= r.top + 6 && py < r.top + 74) hover = row;
        return true;
      }
      if (id == kSkillList) return SkillHover(row, px, py);
      RowTooltipTarget.Clear();
      return true;
    }
    default:
      return false;
  }
}

// The rectangle is both input and output: a case that uses up a line moves it down by rowHeight
// for the next call.
void CGUIListBoxSCol::DrawSpecialRow(int32_t index, const ListBoxSColItem& item, Rect& row) {
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  switch (id) {
    // Index 3 is drawn 162 pixels below the rectangle's top. Since the rectangle never moves,
    // Render's loop ends for this list at the item count, not at the bottom edge.
    case kLimitedEditionContentsList: {
      // Placed by the item's own index, whatever the scroll: the rectangle stays.
      const int32_t y = row.top + 54 * index;
      if (jSprite* icon = GetItemIconSprite(static_cast<int32_t>(item.data)))
        icon->DrawFrameCentered(0, row.left + 23, y + 26);
      SelectGuiFontSlot(0);
      if (renderer != nullptr) {
        const std::u16string name = GetItemRulesPort().GetItemName(item.data);
        renderer->DrawText(row.left + 132, y + 20,
                           FormatW(u"%s \u00D7 %d", std::u16string_view(name), item.count), 0x11011,
                           1.0f, 0xFFFFFFFF, 255, 0xFF000000);
      }
      return;
    }
    case kShopList:
    case kCashGiftCartList:
      DrawShopRow(item, row);
      return;
    case kSkillList:
      DrawSkillRow(index, item, row);
      return;
    case kSoulSkillList:
      DrawMusaCell(index, item, row);
      return;
    case kTutorialSkillList:
      // An item without an id or icon leaves a gap, because the rectangle moves on regardless.
      if (static_cast<int32_t>(item.data) >= 1)
        if (jSpriteFrame* frame =
                GetItemRulesPort().BuiltinIconFrame(static_cast<int32_t>(item.data)))
          frame->Draw(row.left, row.top);
      OffsetRect(row, 0, rowHeight);
      return;
    default:
      OffsetRect(row, 0, rowHeight);
      return;
  }
}

namespace {

// The tab code of the skill window's checked tab radio for the hovered skill, the last checked
// one winning; the soul window's two tabs count as 5 and 6.
uint16_t HoveredSkillTab() {
  struct TabRadio {
    uint32_t dialog;
    uint32_t radio;
    uint16_t tab;
  };
  static constexpr TabRadio kTabs[] = {{kSkillDialogId, kSkillTab0Radio, 0},
                                       {kSkillDialogId, kSkillTab1Radio, 1},
                                       {kSkillDialogId, kSkillTab2Radio, 2},
                                       {kSkillDialogId, kSkillTab3Radio, 3},
                                       {kSkillDialogId, kSkillTab4Radio, 4},
                                       {kSoulWindowDialogId, kSkillSoulTab6Button, 5},
                                       {kSoulWindowDialogId, kSkillSoulTab5Button, 6},
                                       {kSkillDialogId, kSkillTab11Radio, 11},
                                       {kSkillDialogId, kSkillTab12Radio, 12}};
  // Stays 0xFFFF when no listed radio is checked. The loop does not stop at a match, so with tabs
  // 2 and 11 both checked the answer is 11; the table order therefore matters.
  uint16_t tab = 0xFFFF;
  for (const TabRadio& t : kTabs)
    if (CGUIDialog* d = FindDialog(t.dialog))
      if (const CGUIRadioButton* radio = d->GetRadioButton(t.radio);
          radio != nullptr && radio->checked != 0)
        tab = t.tab;
  return tab;
}

// The tab code a picked skill carries: the skill window's checked tab radio, the last checked
// one winning; the soul window's two tabs count as 5 (12016) and 6 (12015) here.
uint16_t PickedSkillTab() {
  struct TabRadio {
    uint32_t dialog;
    uint32_t radio;
    uint16_t tab;
  };
  // The codes 5 and 6 sit on the opposite soul buttons from the table in HoveredSkillTab, so
  // merging the two tables would change one of the results.
  static constexpr TabRadio kTabs[] = {{kSkillDialogId, kSkillTab0Radio, 0},
                                       {kSkillDialogId, kSkillTab1Radio, 1},
                                       {kSkillDialogId, kSkillTab2Radio, 2},
                                       {kSkillDialogId, kSkillTab3Radio, 3},
                                       {kSkillDialogId, kSkillTab4Radio, 4},
                                       {kSoulWindowDialogId, kSkillSoulTab5Button, 5},
                                       {kSoulWindowDialogId, kSkillSoulTab6Button, 6},
                                       {kSkillDialogId, kSkillTab11Radio, 11},
                                       {kSkillDialogId, kSkillTab12Radio, 12}};
  uint16_t tab = 0xFFFF;
  for (const TabRadio& t : kTabs)
    if (CGUIDialog* d = FindDialog(t.dialog))
      if (const CGUIRadioButton* radio = d->GetRadioButton(t.radio);
          radio != nullptr && radio->checked != 0)
        tab = t.tab;
  return tab;
}

// The skills a press on the skill list does not pick up: the basic actions, the class and soul
// steps listed here, and the card skills 90000-99999.
bool IsUnplaceableSkill(int32_t skill) {
  static constexpr int32_t kListed[] = {
      2,     5,     101,   102,   104,   107,   109,   110,   113,   10101, 10102, 10201, 10202,
      10301, 10302, 10401, 10402, 10501, 10502, 10601, 10602, 11101, 11102, 11201, 11202, 11301,
      11302, 11401, 11402, 11501, 11502, 31001, 31002, 32001, 32002, 33001, 33002, 41102, 41202,
      41302, 41402, 41502, 41602, 42102, 42202, 42302, 42402, 42502, 42602, 43102, 43202, 43302,
      43402, 43502, 61102, 61104, 61202, 61204, 61302, 61304, 61402, 61404, 61502, 61504, 61602,
      61604, 62102, 62104, 62202, 62204, 62302, 62304, 62402, 62404, 62502, 62504, 62602, 62604,
      63102, 63104, 63202, 63204, 63302, 63304, 63402, 63404, 63502, 63504};
  // Stops the build when an entry is added or lost without the count being changed on purpose.
  static_assert(std::size(kListed) == 88);
  // Both ends belong to the range, so card skills need no entries in the list.
  if (skill >= 90000 && skill <= 99999) return true;
  for (int32_t listed : kListed)
    if (listed == skill) return true;
  return false;
}

}  // namespace

// Fills HoverContent for the skill under the pointer, or clears it when there is nothing to show.
// False is returned only while a skill is being dragged.
bool CGUIListBoxSCol::SkillHover(int32_t row, int32_t px, int32_t py) {
  const Rect r = RowRect(row);
  if (px < r.left || px >= r.left + 34 || py < r.top || py >= r.top + 34) {
    HoverContent.Clear();
    return true;
  }
  hover = row;
  // While something is held the hover content stays empty, though the hovered row is still
  // recorded.
  if (HeldSlotContent.id > 0) {
    HoverContent.Clear();
    return false;
  }
  const ListBoxSColItem* item = DrawnSkillItem(row);
  if (item == nullptr) {
    HoverContent.Clear();
    return true;
  }
  HoverContent.id = static_cast<int32_t>(item->data);
  HoverContent.first = HoveredSkillTab();
  // This is the row under the pointer, not the item's index; the two differ once a skill without
  // an icon has been skipped above it.
  HoverContent.second = static_cast<uint16_t>(row);
  return true;
}

// Repeats the counting of the drawing loop. With position 2, row 4 and no icon for item 3, drawn
// starts at 2; items 2 and 4 count it down to 0, and item 5 is returned. Null means fewer skills
// are drawn than the row asks for.
const ListBoxSColItem* CGUIListBoxSCol::DrawnSkillItem(int32_t row) const {
  // The rows draw only skills with an icon, each below the last drawn: the skill under the
  // pointer is the one drawn there, not the item of the row's number.
  int32_t drawn = scrollBar.position < 0 ? row : row - scrollBar.position;
  for (int32_t i = std::max(scrollBar.position, 0); i < items.GetSize(); ++i) {
    const ListBoxSColItem* at = items.GetAt(i);
    if (at == nullptr ||
        GetItemRulesPort().BuiltinIconFrame(static_cast<int32_t>(at->data)) == nullptr)
      continue;
    if (drawn-- == 0) return at;
  }
  return nullptr;
}

// Starts a drag by writing skill, tab and row to HeldSlotContent. Pressing a place with no drawn
// skill leaves the earlier content alone.
void CGUIListBoxSCol::PickSkill(int32_t row) {
  const ListBoxSColItem* item = DrawnSkillItem(row);
  if (item == nullptr) return;
  const auto skill = static_cast<int32_t>(item->data);
  if (IsUnplaceableSkill(skill)) {
    // Zeroes the reference so that a skill picked up before does not stay held after a press on
    // one that cannot be placed.
    HeldSlotContent = SlotDragRef{0, 0, 0};
    return;
  }
  HeldSlotContent = SlotDragRef{skill, PickedSkillTab(), static_cast<uint16_t>(selected)};
}

// Returning without an icon leaves the rectangle where it is, so the next skill takes the line.
// DrawnSkillItem depends on exactly this rule; change both together.
void CGUIListBoxSCol::DrawSkillRow(int32_t index, const ListBoxSColItem& item, Rect& row) {
  const auto skillId = static_cast<int32_t>(item.data);
  ItemRulesPort& rules = GetItemRulesPort();
  jSpriteFrame* icon = rules.BuiltinIconFrame(skillId);
  if (icon == nullptr) return;
  const int32_t left = row.left;
  const int32_t top = row.top;
  icon->Draw(left, top);
  std::u16string name;
  uint8_t maxLevel = 0;
  uint8_t referenceLevel = 0;
  const bool known = rules.FindBuiltinSkill(skillId, &name, &maxLevel, &referenceLevel);
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  if (renderer != nullptr && !GetLocalPlayerPort().LocalPlayerMusaForm())
    renderer->DrawText(left + 42, top + inset - 2, name, 0x10001, 0.66f, 0xFFFFFF9B, 255,
                       0xFF000000);
  CGUIDialog* window = FindDialog(kSkillDialogId);
  // Tab 0, which also stands for an absent skill window, gets the name but no level line.
  const int32_t tab = window != nullptr ? CheckedSkillTab(*window) : 0;
  OwnStatePort& own = GetOwnStatePort();
  if (renderer != nullptr && tab > 0) {
    const int32_t y = top + inset + 16;
    std::u16string line;
    int32_t bonus = 0;
    uint8_t received = 0;
    // A received skill view supplies its own levels. Bonus stays 0 on this path, so no plus figure
    // follows.
    if (own.SkillViewReceived()) {
      if (own.ReceivedSkillLevel(tab, index, &received))
        line = FormatW(u"%d / %d", static_cast<int32_t>(received), static_cast<int32_t>(maxLevel));
    } else {
      // The record is looked up by the item's list index, so the list must be filled in the same
      // order as the own skills of that tab, skills without an icon included.
      const OwnSkillRow record = own.SkillRow(tab, index);
      if (tab == 1 && skillId >= 90000 && skillId <= 99999) {
        int32_t first = 0;
        int32_t second = 0;
        // Both card values are shown one higher than stored: 2 and 4 print as "3 / 5" after the
        // label.
        GetCardAlbumPort().EquippedCardValues(&first, &second);
        line =
            FormatW(u"%s %d / %d", std::u16string_view(StringText(1015022)), first + 1, second + 1);
      } else if (known) {
        // Level 12 on base 10 with maximum 20 gives bonus 2: the line reads "12 / 20" with a
        // coloured 12, and "+2" is drawn beside it. A base equal to the reference level picks a
        // different colour, with or without a bonus.
        bonus = record.level - record.baseLevel;
        const bool reference = record.baseLevel == referenceLevel;
        const char16_t* format = bonus < 1 ? (reference ? u"{0xFFFF8040}%d{END} / %d" : u"%d / %d")
                                 : reference ? u"{0xFFFF3232}%d{END} / %d"
                                             : u"{0xFFFFFF00}%d{END} / %d";
        line = FormatW(format, static_cast<int32_t>(record.level), static_cast<int32_t>(maxLevel));
      }
    }
    if (!line.empty())
      renderer->DrawText(left + 42, y, line, 0x10001, 0.66f, 0xFFFFFFFF, 255, 0xFF000000);
    if (bonus > 0)
      renderer->DrawText(left + 87, y, FormatW(u"+%d", bonus), 0x10001, 0.66f, 0xFFFF3232, 255,
                         0xFF000000);
  }
  // Comes before the rectangle moves, since the gauge is placed against this row.
  if (tab == 2) DrawToggleGauge(index, row);
  OffsetRect(row, 0, rowHeight);
}

// Borrows the sprite of the window's single gauge control and draws it once per row that
// qualifies. Hiding that control therefore hides the gauges of all rows.
void CGUIListBoxSCol::DrawToggleGauge(int32_t index, const Rect& row) {
  CGUIDialog* window = FindDialog(kSkillDialogId);
  auto* gauge = window != nullptr
                    ? static_cast<CGUIStatic*>(window->GetControl(kSkillToggleBar, kGuiStatic))
                    : nullptr;
  if (gauge == nullptr || !gauge->visible || gauge->sprite == nullptr) return;
  OwnStatePort& own = GetOwnStatePort();
  const OwnSkillRow record = own.SkillRow(2, index);
  uint8_t toggle = 0;
  // Needs a nonzero toggle flag, absence from the list ToggleListContains tests, and a successful
  // ToggleListLookup. The cheap flag test runs first and also rejects unknown skills.
  if (!GetItemRulesPort().FindSkillToggleFlag(record.skillId, &toggle) || toggle == 0 ||
      own.ToggleListContains(record.skillId) || !own.ToggleListLookup(record.skillId))
    return;
  // A gauge without a maximum shows empty rather than dividing by zero.
  const int32_t maximum = own.ToggleGaugeMaximum(record.skillId);
  // The cast comes before the division, so fractions survive: gauge 30 of 120 gives 25 percent.
  // The clamp below holds values under 0 or above the maximum inside the bar.
  const double share = maximum > 0 ? static_cast<double>(record.gauge) / maximum * 100.0 : 0.0;
  const auto percent = static_cast<int32_t>(std::clamp(share, 0.0, 100.0));
  const int32_t left = row.left;
  const int32_t top = row.top;
  int32_t frame = 1;
  if (index == own.SelectedToggleRow()) {
    frame = 0;
    if (jSprite* blink = GetGuiServices().toggleSprite) {
      // A 30-update cycle showing frames 0, 1 and 2 for ten updates each. It is drawn before the
      // gauge, which therefore lies on top.
      const int32_t phase = UpdateFrameCounter % 30;
      const int32_t f = phase < 10 ? 0 : phase < 20 ? 1 : 2;
      if (const jSpriteFrame* shown = SpriteSet::GetFrame(blink, f); shown && shown->image)
        blink->DrawFrameStretched(f, left - 3, top + inset - 6, shown->image->width + 20,
                                  shown->image->height, 0, 0xFFFFFFFF);
    }
  }
  gauge->sprite->DrawFrameClipped(frame, left + 38, top + inset - 3, 0.0f, 0.0f,
                                  static_cast<float>(percent), 100.0f, 0xFFFFFFFF);
}

// The cell's place comes from the port, relative to the soul window, and not from the rectangle.
// The rectangle still moves down because Render uses it to decide when to stop.
void CGUIListBoxSCol::DrawMusaCell(int32_t index, const ListBoxSColItem& item, Rect& row) {
  MusaWindowPort& musa = GetMusaWindowPort();
  const auto cellItem = static_cast<int32_t>(item.data);
  jSpriteFrame* icon = cellItem >= 1 ? GetItemRulesPort().BuiltinIconFrame(cellItem) : nullptr;
  int32_t cx = 0;
  int32_t cy = 0;
  CGUIDialog* window = FindDialog(kSoulWindowDialogId);
  if (icon != nullptr && window != nullptr && musa.MusaCellPosition(index, &cx, &cy)) {
    cx += window->x + 3;
    cy += window->y + 3;
    icon->DrawEx(cx, cy, 0, 1.0f, 0.0f, 0xFFFFFFFF, 0.0f, 0.0f);
    // Drawn after the icon at the same place, so a cell whose level is not reached appears
    // darkened.
    if (!musa.MusaCellLevelReached(index))
      if (jSprite* cover = GetGuiServices().darkCoverSprite)
        cover->DrawFrameEx(0, cx, cy, 0, 1.0f, 0.0f, 0xC81E1E1E, 0.0f, 0.0f);
  }
  OffsetRect(row, 0, rowHeight);
}

// Draws from back to front: row background, enlarged icon, name and amounts, then the badge.
// Several offsets include inset and others do not, so a change of inset moves only part of the
// row.
void CGUIListBoxSCol::DrawShopRow(const ListBoxSColItem& item, Rect& row) {
  const auto itemId = static_cast<int32_t>(item.data);
  jSprite* icon = itemId >= 1 ? GetItemIconSprite(itemId) : nullptr;
  if (icon == nullptr) return;
  const GuiServices& services = GetGuiServices();
  CTextRenderer* renderer = services.textRenderer;
  const int32_t left = row.left;
  const int32_t top = row.top;
  if (services.shopRowSprite != nullptr) services.shopRowSprite->DrawFrame(2, left, top + inset);
  // Point sampling keeps the icon's pixels sharp at double size. Linear filtering is set again
  // right after, so the drawing that follows is not affected.
  if (g_pRenderDevice != nullptr) g_pRenderDevice->SetTextureFilter(D3DTEXF_POINT);
  icon->DrawFrameEx2(0, left + 41, top + inset + 40, 0, 2.0f, 0.0f, 0xFFFFFFFF, 0.0f, 0.0f);
  if (g_pRenderDevice != nullptr) g_pRenderDevice->SetTextureFilter(D3DTEXF_LINEAR);
  if (renderer != nullptr) {
    SelectGuiFontSlot(0);
    const std::u16string name = GetItemRulesPort().GetItemName(item.data);
    const bool second = id == kCashGiftCartList;
    int32_t nameX = left + 152;
    uint32_t nameColour = second ? 0xFFFFFFFF : 0xFFA5FB29;
    int32_t shownCount = 0;
    // A count of 2 or more wins over value3. Count 5 shows "x 5", count 1 with value3 30 shows "x
    // 30", and count 1 with value3 0 shows no amount.
    if (item.count >= 2) {
      nameX = left + 146;
      nameColour = second ? 0xFF9BFF64 : 0xFFA5FB29;
      shownCount = item.count;
    } else if (item.value3 >= 1 && item.value3 <= 100) {
      nameX = left + 142;
      nameColour = 0xFFA5FB29;
      shownCount = item.value3;
    }
    renderer->DrawText(nameX, top + inset + 11, name, 0x11001, 1.0f, nameColour, 255, 0xFF000000);
    if (shownCount > 0) {
      SelectGuiFontSlot(5);
      DrawRightAligned(*renderer, left + (second ? 70 : 60), top + 53, FormatW(u"x %d", shownCount),
                       0x10001, 0xFF00FF18, 0xFF001EFF);
    }
    SelectGuiFontSlot(3);
    DrawRightAligned(*renderer, left + 210, top + inset + 32, FormatNumberWithCommas(item.value1),
                     0x1, 0xFFACFFDF);
    if (item.value2 != item.value1) {
      // The discounted price, outlined by hand, struck through, with the blinking sale mark.
      const std::u16string price = FormatNumberWithCommas(item.value2);
      // Right-aligned by hand because the same x serves the outline, the text and the line through
      // it: a price 40 wide starts at left + 115.
      const int32_t x = left + 155 - renderer->GetTextWidth(price);
      const int32_t y = top + 32;
      // The four diagonal copies go first, so the coloured price drawn afterwards covers their
      // middle.
      for (const auto& [dx, dy] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}})
        renderer->DrawText(x + dx, y + dy, price, 0x1, 1.0f, 0xFF212839, 255, 0xFF000000);
      renderer->DrawText(x, y, price, 0x1, 1.0f, 0xFFA5FB29, 255, 0xFF000000);
      // Puts out the queued text now; otherwise the strike line could end up beneath the price.
      renderer->Flush();
      if (services.fillSprite != nullptr)
        services.fillSprite->DrawFrameStretched(
            0, x - 2, top + 40, renderer->GetTextWidth(price) + 4, 2, 0, 0x96FF0000);
      if (services.markerSprite != nullptr) {
        // A 35-update cycle: frame 18 holds for 20 updates, then 19, 20 and 21 for five each.
        // Frame 18 sits two pixels lower than the others.
        const int32_t phase = UpdateFrameCounter % 35;
        const int32_t frame = phase < 20 ? 18 : phase < 25 ? 19 : phase < 30 ? 20 : 21;
        services.markerSprite->DrawFrame(frame, left + 41, frame == 18 ? top + 15 : top + 13);
      }
    }
  }
  if (services.markerSprite != nullptr && (item.badge == 1 || item.badge == 2)) {
    // Each badge alternates between its two frames every 30 updates; badge values other than 1 and
    // 2 draw nothing.
    const bool first = UpdateFrameCounter % 60 < 30;
    const int32_t frame = item.badge == 1 ? (first ? 22 : 23) : (first ? 24 : 25);
    services.markerSprite->DrawFrame(frame, left + 21, top + 13);
  }
  if (renderer != nullptr) renderer->Flush();
  // The row leaves font slot 1 selected, whichever slots its texts used.
  SelectGuiFontSlot(1);
  OffsetRect(row, 0, rowHeight);
}

// Runs at drawing time and tests the stored hover against the current mouse position. The tooltip
// thus disappears when the pointer leaves or the list scrolls, even if no mouse move reaches the
// list.
void CGUIListBoxSCol::DecideShopTooltip() {
  const ListBoxSColItem* item = items.GetAt(hover);
  const int32_t mx = GuiMouse.x;
  const int32_t my = GuiMouse.y;
  const int32_t row = RowAtPoint(my);
  if (item != nullptr && static_cast<int32_t>(item->data) >= 1 && PtInRect(selectionRect, mx, my) &&
      RowIsValid(row, items.GetSize())) {
    const Rect r = RowRect(hover);
    // The same icon area as in HandleMouse; the two must change together, or a hover set there
    // would be dropped here at once.
    if (PtInRect(Rect{r.left + 7, r.top + 6, r.left + 75, r.top + 74}, mx, my)) {
      // The order is positional: value4 comes last, after value5 to value7. Whatever reads
      // ShopTooltipRecord depends on it.
      ShopTooltipRecord.fields = {static_cast<int32_t>(item->data),
                                  item->value1,
                                  item->value5,
                                  item->value6,
                                  item->value7,
                                  item->value4};
      return;
    }
  }
  hover = -1;
  ShopTooltipRecord.Clear();
}

void CGUIListBoxSCol::Render() {
  if (!visible) return;
  // Called before the first index is asked for and before any cell is drawn, and also when the
  // list is empty.
  if (id == kSoulSkillList) GetMusaWindowPort().BeforeMusaListDraw();
  const int32_t count = items.GetSize();
  if (count > 0) {
    // The first single-column list that draws rows sets its page size once per process.
    if (!g_GuiState.sColPageSizedOnce) {
      g_GuiState.sColPageSizedOnce = 1;
      const int32_t h = rcScreen.bottom - rcScreen.top;
      // A list 300 high with rows of 30 gets a page of 10, and a zero row height falls back to the
      // height itself. Cap and the thumb rectangle use the new page size, so they follow it.
      scrollBar.pageSize = rowHeight > 0 ? h / rowHeight : h;
      scrollBar.Cap();
      scrollBar.UpdateThumbRect();
    }
    // The rows of particular lists are drawn here by list id; every other list's dialog draws
    // its own rows.
    Rect row{textRect.left, textRect.top, textRect.right, textRect.top + rowHeight};
    const bool shop = id == kShopList || id == kCashGiftCartList;
    // An index of -1 from the port keeps the soul skill cells from being drawn at all.
    const bool musa = id == kSoulSkillList && GetMusaWindowPort().MusaFirstIndex() != -1;
    const bool drawsRows = id == kLimitedEditionContentsList || id == kTutorialSkillList ||
                           id == kSkillList || shop || musa;
    // Item indexes start at the scroll position while the rectangle starts at the top of the text
    // area. A negative position counts as 0, and lists that draw no rows leave the loop at once.
    for (int32_t i = scrollBar.position < 0 ? 0 : scrollBar.position;
         drawsRows && i < count && row.bottom <= textRect.bottom + inset + rows; ++i) {
      const ListBoxSColItem* item = items.GetAt(i);
      if (item == nullptr) continue;
      DrawSpecialRow(i, *item, row);
    }
    // Left until the rows are drawn and skipped for an empty list, where the previous tooltip
    // record stays as it was.
    if (shop) DecideShopTooltip();
    if (CTextRenderer* renderer = GetGuiServices().textRenderer) renderer->Flush();
  }
  // Independent of the rows: the bar appears only if its thumb is at least 8 pixels high and the
  // bar itself at least 36.
  if (scrollBar.thumbRect.bottom - scrollBar.thumbRect.top >= 8 &&
      scrollBar.rcScreen.bottom - scrollBar.rcScreen.top >= 36)
    scrollBar.Render();
}

}  // namespace vaelmoor
