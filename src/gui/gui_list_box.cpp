/*
 * Holds the rows of a list control and turns mouse input into selection, scrolling and, for chat
 * logs, a new chat target. Text rows, material rows and filtered material rows sit in separate
 * arrays that own their row objects but share one scroll bar, one selected index and one
 * selectionStart. HandleMouse turns a point into a row with LineAt, checks it with IsVisibleLine
 * and passes it to ButtonDown, DoubleClick or MaterialPress. UpdateRects has to run before that,
 * since it sets the rectangles and the page size they use. Render draws the text rows and the
 * scroll bar.
 */
#include "gui/gui_list_box.h"

#include <algorithm>
#include <cstring>
#include <cwctype>
#include <new>

#include "gui/chat_ids.h"
#include "gui/chat_target_port.h"
#include "gui/follow_window_port.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_services.h"
#include "gui/gui_state.h"
#include "gui/gui_static.h"
#include "gui/item_work_ids.h"
#include "gui/list_rows.h"
#include "gui/own_state_port.h"
#include "gui/parcel_search_ids.h"
#include "gui/quest_call_ids.h"
#include "gui/shop_window_ids.h"
#include "platform/system_info.h"
#include "platform/window_messages.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"

namespace vaelmoor {

// Both names refer to fields of g_GuiState, so their values are shared by all list boxes and are
// not kept per control.
uint8_t& ButtonHeldFlag = g_GuiState.buttonHeldFlag;
uint8_t& ListBoxPageSizedOnce = g_GuiState.listBoxPageSizedOnce;

namespace {

constexpr uint32_t kMaterialDialogId = kRecycleDialogId;
constexpr uint32_t kMaterialComboId = kRecycleCategoryCombo;
constexpr uint32_t kMaterialNameStaticId = kRecycleItemName;
constexpr uint32_t kUnpickableListId = kQuestCallList;
constexpr uint32_t kHighlight = 0xFFFFFF00;

// Cuts the text to kTextUnits - 1 units. The copy writes no terminator itself, so it relies on the
// new row's text being zeroed. The caller owns the row until an array takes it; null means no
// memory.
ListBoxTextItem* NewTextItem(const char16_t* text, uint32_t colour, uint32_t data) {
  auto* item = new (std::nothrow) ListBoxTextItem();
  if (item == nullptr) return nullptr;
  size_t n = 0;
  while (n + 1 < ListBoxTextItem::kTextUnits && text[n] != u'\0') ++n;
  std::copy_n(text, n, item->text);
  item->colour = colour;
  item->data = data;
  return item;
}

// Frees the rows before the array forgets them; the array holds plain pointers and would otherwise
// leak them.
template <typename T>
void DeleteAll(GrowableArray<T*>& array) {
  for (int32_t i = 0; i < array.GetSize(); ++i) delete array.GetAt(i);
  array.RemoveAll();
}

// HandleMouse reads the result as a choice of list: 0 picks the full material list, a larger value
// the filtered one. With -1, which is also the answer when the dialog or the combo box is absent,
// neither takes the click.
int32_t MaterialComboIndex() {
  CGUIDialog* d = FindDialog(kMaterialDialogId);
  CGUIControl* c = d != nullptr ? d->GetControl(kMaterialComboId, kGuiComboBox) : nullptr;
  return c != nullptr ? static_cast<CGUIComboBox*>(c)->selected : -1;
}

bool IsChatLog(uint32_t id) {
  return id >= kChatList && id <= 20007;
}

bool SameIgnoringCase(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) {
           return std::towlower(static_cast<wint_t>(x)) == std::towlower(static_cast<wint_t>(y));
         });
}

}  // namespace

// Splits at line feeds and keeps empty lines: "a\n\nb" gives "a", "" and "b". A final line feed
// adds no extra line, so "a\n" gives just "a", and an empty text gives no lines, which the callers
// report as E_FAIL.
std::vector<std::u16string> SplitTextLines(std::u16string_view text) {
  text = text.substr(0, CGUIListBox::kMultiLineMax);
  std::vector<std::u16string> lines;
  std::u16string line;
  for (char16_t c : text) {
    if (c == u'\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line.push_back(c);
    }
  }
  if (!text.empty() && text.back() != u'\n') lines.push_back(line);
  return lines;
}

// Fills enough[] from what the character holds now. A need of 3 with 2 held gives 0, with 3 held
// gives 1, and a slot with item id 0 stays 0. The return value is 1 whatever the outcome, so read
// enough[].
int32_t CheckMaterialCounts(MaterialListItem& entry) {
  for (int32_t k = 0; k < MaterialListItem::kMaterials; ++k) {
    entry.enough[k] = 0;
    if (entry.itemIds[k] == 0) continue;
    const int32_t held = GetOwnStatePort().CountHeldItems(static_cast<int32_t>(entry.itemIds[k]));
    if (held >= static_cast<int32_t>(entry.counts[k])) entry.enough[k] = 1;
  }
  return 1;
}

CGUIListBox::CGUIListBox(CGUIDialog* owner) : CGUIControl(owner), scrollBar(owner) {
  type = kGuiListBox;
}

// The arrays own their rows, and a filtered row is a copy of its own, so no row is deleted twice.
CGUIListBox::~CGUIListBox() {
  DeleteAll(items);
  DeleteAll(MaterialLists);
  DeleteAll(FilteredMaterialLists);
}

void CGUIListBox::OnInit() {
  if (dialog != nullptr) dialog->InitControl(&scrollBar);
}

HRESULT CGUIListBox::AddItem(const char16_t* text, uint32_t colour, uint32_t data) {
  if (text == nullptr) return E_FAIL;
  // Tested before the new row is added, so a growing log settles at kLogLines + 1 rows, with the
  // oldest dropped first.
  if (items.GetSize() > kLogLines) {
    --selected;
    RemoveItem(0);
  }
  ListBoxTextItem* item = NewTextItem(text, colour, data);
  if (item == nullptr) return E_OUTOFMEMORY;
  return AppendOwnedRow(items, item, scrollBar);
}

HRESULT CGUIListBox::InsertItem(int32_t at, const char16_t* text, uint32_t colour, uint32_t data) {
  if (text == nullptr) return E_FAIL;
  // A position equal to the row count is allowed and adds the row at the end.
  if (at < 0 || at > items.GetSize()) return E_INVALIDARG;
  ListBoxTextItem* item = NewTextItem(text, colour, data);
  if (item == nullptr) return E_OUTOFMEMORY;
  return InsertOwnedRow(items, at, item, scrollBar);
}

HRESULT CGUIListBox::AddMultiLineItem(const char16_t* text, uint32_t colour, uint32_t data) {
  if (text == nullptr) return E_FAIL;
  const std::vector<std::u16string> lines = SplitTextLines(text);
  if (lines.empty()) return E_FAIL;
  HRESULT hr = S_OK;
  for (const std::u16string& line : lines) hr = AddItem(line.c_str(), colour, data);
  return hr;
}

HRESULT CGUIListBox::InsertMultiLineItem(int32_t at, const char16_t* text, uint32_t colour,
                                         uint32_t data) {
  if (text == nullptr) return E_FAIL;
  const std::vector<std::u16string> lines = SplitTextLines(text);
  if (lines.empty()) return E_FAIL;
  HRESULT hr = S_OK;
  for (const std::u16string& line : lines) {
    // Advancing the position keeps the lines in reading order: three lines inserted at 4 land at
    // 4, 5 and 6. If one fails, those before it stay in the list.
    hr = InsertItem(at++, line.c_str(), colour, data);
    if (Failed(hr)) break;
  }
  return hr;
}

void CGUIListBox::RemoveItem(int32_t at) {
  RemoveOwnedRow(items, at, scrollBar, selected);
}

// Empties the text rows and, through RemoveAllItemsB, the material rows. Filtered rows stay until
// RemoveAllItemsC.
void CGUIListBox::RemoveAllItems() {
  DeleteAll(items);
  scrollBar.SetTrackRange(0, 1);
  RemoveAllItemsB();
}

// With multiple selection this is a step of a walk: pass -1 first, then the last answer. With rows
// 2 and 5 selected the answers are 2, 5 and -1. With single selection previous is not used, unless
// it is below -1.
int32_t CGUIListBox::GetSelectedIndex(int32_t previous) const {
  if (previous < -1) return -1;
  if ((style & 1) == 0) return selected;
  for (int32_t i = previous + 1; i < items.GetSize(); ++i)
    if (const ListBoxTextItem* item = items.GetAt(i); item != nullptr && item->selected) return i;
  return -1;
}

void CGUIListBox::SelectItem(int32_t at) {
  const int32_t n = items.GetSize();
  if (n == 0) return;
  const int32_t old = selected;
  // An index outside the list goes to the nearest end: 50 in a list of 10 rows selects row 9. An
  // empty list is left alone above, because the clamp would have no valid range.
  selected = std::clamp(at, 0, n - 1);
  if (selected == old) return;
  // With multiple selection the row is added to those already selected; the other flags are not
  // cleared.
  if ((style & 1) != 0) items.GetAt(selected)->selected = 1;
  selectionStart = selected;
  scrollBar.ShowItem(selected);
}

// Unpacks a byte record into a new row. The last byte read is r[74], so the caller must supply at
// least 75 bytes.
HRESULT CGUIListBox::AddMaterialList(const uint8_t* r, uint32_t colour, uint32_t) {
  if (r == nullptr) return E_INVALIDARG;
  auto* e = new (std::nothrow) MaterialListItem();
  if (e == nullptr) return E_OUTOFMEMORY;
  std::memcpy(e->words, r, sizeof(e->words));
  e->byte1 = r[28];
  for (int32_t k = 0; k < MaterialListItem::kMaterials; ++k) {
    // Each material takes five bytes, a four-byte id and a one-byte count: entry 2 has its id at
    // 39 and its count at 43. The ids are not aligned, so they are copied with memcpy and not read
    // through a pointer.
    std::memcpy(&e->itemIds[k], r + 29 + 5 * k, 4);
    e->counts[k] = r[29 + 5 * k + 4];
  }
  e->word = r[74];
  e->colour = colour;
  const HRESULT hr = MaterialLists.Add(e);
  // No array took the row, so it has to be freed here.
  if (Failed(hr)) {
    delete e;
    return hr;
  }
  scrollBar.SetTrackRange(0, MaterialLists.GetSize());
  return S_OK;
}

HRESULT CGUIListBox::AddFilteredMaterialList(const MaterialListItem& entry, uint32_t colour,
                                             uint32_t) {
  // The filtered list gets its own copy of the row, so each array can delete its rows without
  // regard to the other.
  auto* e = new (std::nothrow) MaterialListItem(entry);
  if (e == nullptr) return E_OUTOFMEMORY;
  e->colour = colour;
  const HRESULT hr = FilteredMaterialLists.Add(e);
  if (Failed(hr)) {
    delete e;
    return hr;
  }
  // The bar is shared, so its range follows whichever list was filled or emptied last.
  scrollBar.SetTrackRange(0, FilteredMaterialLists.GetSize());
  return S_OK;
}

namespace {

// The same walk as GetSelectedIndex, for an array of material rows.
int32_t SelectedOf(const GrowableArray<MaterialListItem*>& lists, uint32_t style, int32_t selected,
                   int32_t previous) {
  if ((style & 1) == 0) return selected;
  for (int32_t i = previous + 1; i < lists.GetSize(); ++i)
    if (const MaterialListItem* e = lists.GetAt(i); e != nullptr && e->selected) return i;
  return -1;
}

}  // namespace

int32_t CGUIListBox::GetSelectedIndexB(int32_t previous) {
  // Unlike GetSelectedIndex, a value below -1 also clears the current selection.
  if (previous < -1) {
    selected = -1;
    return -1;
  }
  return SelectedOf(MaterialLists, style, selected, previous);
}

int32_t CGUIListBox::GetSelectedIndexC(int32_t previous) {
  if (previous < -1) {
    selected = -1;
    return -1;
  }
  return SelectedOf(FilteredMaterialLists, style, selected, previous);
}

void CGUIListBox::RemoveAllItemsB() {
  DeleteAll(MaterialLists);
  scrollBar.SetTrackRange(0, 1);
}

void CGUIListBox::RemoveAllItemsC() {
  DeleteAll(FilteredMaterialLists);
  scrollBar.SetTrackRange(0, 1);
}

// Narrows the control's rectangle in steps. With left 100, right 300, a bar 16 wide, border 6 and
// margin 5, clicks count from 106 to 278 and text runs from 111 to 273. The scroll bar takes the
// strip from 284 to 300.
void CGUIListBox::UpdateRects() {
  CGUIControl::UpdateRects();
  const Rect rc = rcScreen;
  selectionRect = rc;
  selectionRect.right -= scrollBarWidth;
  InflateRect(selectionRect, -border, -border);
  textRect = selectionRect;
  InflateRect(textRect, -margin, 0);
  scrollBar.SetLocation(rc.right - scrollBarWidth, rc.top);
  scrollBar.SetSize(scrollBarWidth, height);
  scrollBar.UpdateRects();
  // Guards the division; without a row height the page size stays as it was. Height 200,
  // textOffsetY 4 and rows of 20 give a page of 10.
  if (rowHeight >= 1) {
    scrollBar.pageSize = (rc.bottom - rc.top + textOffsetY) / rowHeight;
    scrollBar.Cap();
    scrollBar.UpdateThumbRect();
  }
}

void CGUIListBox::OnMouseLeave() {
  mouseOver = 0;
  GUIHoverControl = nullptr;
  scrollBar.OnMouseLeave();
}

// With textRect.top 100, rows of 20 and scroll position 5, y 147 gives 47 / 20 = 2, so row 7.
// Integer division rounds toward zero, so a point less than one row above the text still counts as
// the first shown row. The answer can lie past the last row; check it with IsVisibleLine.
int32_t CGUIListBox::LineAt(int32_t py) const {
  if (rowHeight == 0) return -1;
  return (py - textRect.top) / rowHeight + scrollBar.position;
}

bool CGUIListBox::IsVisibleLine(int32_t line, int32_t count) const {
  const int32_t position = scrollBar.position;
  // Takes one line more than a full page: at position 5 with page size 10, rows 5 to 15 pass, as
  // long as they exist.
  return line >= position && line < count && line <= position + scrollBar.pageSize;
}

// The line must already be checked against the row count, since its row is used without a null
// test. selectionStart is the fixed end of a range: it moves with a click without Shift and stays
// put while Shift is held.
bool CGUIListBox::ButtonDown(int32_t line, uint64_t wParam) {
  const bool shift = (wParam & MK_SHIFT) != 0;
  const bool control = (wParam & MK_CONTROL) != 0;
  selected = line;
  if (!shift) selectionStart = line;
  if ((style & 1) != 0) {
    const int32_t lo = std::min(selectionStart, line);
    const int32_t hi = std::max(selectionStart, line);
    const int32_t n = items.GetSize();
    if (control && !shift) {
      ListBoxTextItem* item = items.GetAt(line);
      item->selected = item->selected ? 0 : 1;
    } else if (shift && !control) {
      // Shift alone selects exactly the range and clears the rest: with selectionStart 2 and a
      // click on 5, rows 2 to 5 are selected.
      for (int32_t i = 0; i < n; ++i) items.GetAt(i)->selected = (i >= lo && i <= hi) ? 1 : 0;
    } else if (shift && control) {
      // Shift with Control gives the rows between the two ends the state of the starting row,
      // selects the clicked row and leaves the rows outside alone.
      const ListBoxTextItem* start = items.GetAt(selectionStart);
      const uint8_t flag = start != nullptr ? start->selected : 0;
      for (int32_t i = lo + 1; i < hi; ++i) items.GetAt(i)->selected = flag;
      items.GetAt(line)->selected = 1;
      selected = selectionStart;
    } else {
      for (int32_t i = 0; i < n; ++i) items.GetAt(i)->selected = 0;
      items.GetAt(line)->selected = 1;
    }
  }
  return true;
}

// Takes the speaker of a chat line as the new chat target. In "[Guild]Name : hi" the colon is at
// 12, the part before the space is "[Guild]Name", and cutting the bracketed tag leaves "Name".
bool CGUIListBox::DoubleClick(int32_t line) {
  if (!IsChatLog(id)) return true;
  const std::u16string_view text(items.GetAt(line)->text);
  const size_t colon = text.find(u':');
  // Lines without a colon, or with one in the first three places, are not treated as spoken by a
  // character.
  if (colon == std::u16string_view::npos || colon < 3) return true;
  // The part before ": " less its space; chat names are cut to what the chat name field holds.
  std::u16string name(text.substr(0, colon - 1));
  const std::u16string own = GetOwnStatePort().OwnCharacterName();
  if (SameIgnoringCase(name, own)) return true;
  if (!name.empty() && name[0] == u'[') {
    const size_t close = name.find(u']');
    if (close != std::u16string::npos) name.erase(0, close + 1);
  }
  if (static_cast<int32_t>(name.size()) > kChatNameMax) name.resize(kChatNameMax);
  // If the name is not taken, the input mode, the caption and the focus stay as they are.
  if (!GetChatTargetPort().TakeChatTarget(name)) return true;
  GetChatTargetPort().SetChatInputModes(3, 1);
  CGUIDialog* chat = FindDialog(kChatWindowDialogId);
  if (chat == nullptr) return true;
  if (CGUIStatic* shown = chat->GetStatic(kChatTargetCaption)) {
    std::u16string fitted = name;
    if (CTextRenderer* renderer = GetGuiServices().textRenderer)
      while (!fitted.empty() && renderer->GetTextWidth(fitted) > 76) fitted.pop_back();
    shown->SetTextNoResize(fitted.c_str());
  }
  chat->focus = 1;
  if (CGUIIMEEditBox* box = chat->GetIMEEditBox(kChatInputLine)) chat->RequestFocus(box);
  return true;
}

bool CGUIListBox::MaterialPress(GrowableArray<MaterialListItem*>& lists, int32_t line,
                                uint64_t wParam, bool showName) {
  if (!IsVisibleLine(line, lists.GetSize())) return false;
  dragging = 1;
  selected = line;
  if ((wParam & MK_SHIFT) == 0) selectionStart = line;
  MaterialListItem* entry = lists.GetAt(line);
  CGUIDialog* d = FindDialog(kMaterialDialogId);
  CGUIStatic* name = d != nullptr ? d->GetStatic(kMaterialNameStaticId) : nullptr;
  if (showName && name != nullptr && entry->name != nullptr) name->SetTextNoResize(entry->name);
  // Counted again at each press, because the items held can have changed since the row was added.
  CheckMaterialCounts(*entry);
  // Even with multiple selection a press leaves just this material row selected.
  if ((style & 1) != 0) {
    for (int32_t i = 0; i < lists.GetSize(); ++i) lists.GetAt(i)->selected = 0;
    entry->selected = 1;
  }
  return true;
}

bool CGUIListBox::HandleMouse(uint32_t message, int32_t px, int32_t py, uint64_t wParam,
                              int64_t lParam) {
  bool answer = false;
  // When the shared first steps settle the message, their answer is final and the cases below do
  // not run.
  if (ListMouseFirstSteps(*this, scrollBar, message, px, py, wParam, lParam, &answer))
    return answer;
  const int32_t count = items.GetSize();
  switch (message) {
    case WM_MOUSEMOVE: {
      if (ContainsPoint(px, py)) OnMouseEnter();
      scrollBar.HandleMouse(message, px, py, wParam, lParam);
      if (!dragging || ButtonHeldFlag) return false;
      int32_t line = LineAt(py);
      const int32_t position = scrollBar.position;
      // Dragging past an edge scrolls the list and selects the row at that edge. If scrolling down
      // brings the position to 6 with page size 10, the row is min(16, count) - 1, so 15 in a long
      // list.
      if (line < position) {
        scrollBar.Scroll(-1);
        line = scrollBar.position;
      } else if (line >= position + scrollBar.pageSize) {
        scrollBar.Scroll(1);
        line = std::min(scrollBar.position + scrollBar.pageSize, count) - 1;
      } else if (line >= count) {
        return false;
      }
      // While dragging, just the index moves; the rows' own flags are set when the button is
      // released.
      selected = line;
      return false;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      if (count > 0 && PtInRect(selectionRect, px, py)) {
        if (id == kUnpickableListId) return false;
        const int32_t line = LineAt(py);
        if (!IsVisibleLine(line, count)) return false;
        dragging = 1;
        if (message != WM_LBUTTONDOWN) return DoubleClick(line);
        const bool taken = ButtonDown(line, wParam);
        // A clicked line names the character for the follow window while it is open.
        if (const CGUIDialog* follow = FindDialog(kFollowingDialogId);
            follow != nullptr && follow->visible != 0)
          GetFollowWindowPort().FillFollowNameFromLine(items.GetAt(line)->text);
        return taken;
      }
      // A click inside selectionRect gets this far only when there are no text rows, so text rows
      // come before material rows.
      if (id == kUnpickableListId || !PtInRect(selectionRect, px, py)) return false;
      const int32_t combo = MaterialComboIndex();
      if (MaterialLists.GetSize() > 0 && combo == 0)
        return MaterialPress(MaterialLists, LineAt(py), wParam, true);
      if (FilteredMaterialLists.GetSize() > 0 && combo > 0)
        return MaterialPress(FilteredMaterialLists, LineAt(py), wParam, false);
      return false;
    }
    case WM_LBUTTONUP: {
      dragging = 0;
      // Gives the dragged rows the state of the row where the drag began. From row 2 to row 6, the
      // loop covers 3 to 5 and the line after it sets 6; dragging upward works the same way. With
      // no text rows count is 0, so material lists skip this.
      if (selected >= 0 && selectionStart < count && style == 1 && selectionStart >= 0) {
        const uint8_t flag = items.GetAt(selectionStart)->selected;
        const int32_t lo = std::min(selectionStart, selected);
        const int32_t hi = std::max(selectionStart, selected);
        for (int32_t i = lo + 1; i < hi; ++i) items.GetAt(i)->selected = flag;
        if (ListBoxTextItem* item = items.GetAt(selected)) item->selected = flag;
      }
      return true;
    }
    case WM_MOUSEWHEEL: {
      ScrollListByWheel(scrollBar, wParam);
      return true;
    }
    default:
      return false;
  }
}

void CGUIListBox::Render() {
  if (!visible) return;
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  const bool outlined =
      (id >= kChatList && id <= 20008) || id == kTradeChatList || id == kQuestCallList;
  const uint32_t mode = TextDrawFlags::kDraw | (outlined ? TextDrawFlags::kOutline : 0u);
  const int32_t count = items.GetSize();
  const bool multiple = (style & 1) != 0;
  if (count > 0) {
    if (!ListBoxPageSizedOnce) {
      ListBoxPageSizedOnce = 1;
      const int32_t h = rcScreen.bottom - rcScreen.top;
      scrollBar.pageSize = rowHeight > 0 ? h / rowHeight : h;
      scrollBar.Cap();
    }
    Rect line = textRect;
    line.bottom = line.top + rowHeight;
    const ListBoxTextItem* start = items.GetAt(selectionStart);
    for (int32_t i = scrollBar.position; i < count && rowHeight > 0; ++i) {
      // Stops at the first row that would not fit whole, with textOffsetY as extra room. With
      // offset 0, a text area from 100 to 200 and rows of 30, the bottoms are 130, 160, 190 and
      // 220, so three rows are drawn.
      if (line.bottom > textRect.bottom + textOffsetY) break;
      const ListBoxTextItem* item = items.GetAt(i);
      bool lit = false;
      if (!multiple)
        lit = i == selected;
      else if (dragging && start != nullptr && start->selected)
        lit = i >= std::min(selectionStart, selected) && i <= std::max(selectionStart, selected);
      else
        lit = item->selected != 0;
      // Drawn before the text, so it lies behind the row.
      if (sprite != nullptr && sprite->frameCount > 0) sprite->DrawFrame(0, line.left, line.top);
      if (renderer != nullptr)
        renderer->DrawText(line.left + textOffsetX, line.top + textOffsetY, item->text, mode, 1.0f,
                           lit ? kHighlight : item->colour, 0xFF, 0xFF000000);
      OffsetRect(line, 0, rowHeight);
    }
    if (renderer != nullptr) renderer->Flush();
  }
  // The bar is left out when its thumb is 7 high or less, or the bar itself 35 or less.
  if (scrollBar.thumbRect.bottom - scrollBar.thumbRect.top > 7 &&
      scrollBar.rcScreen.bottom - scrollBar.rcScreen.top > 35)
    scrollBar.Render();
}

}  // namespace vaelmoor
