/*
 * Holds a list box's rows of text cells, its selection and its scroll bar, and turns mouse
 * messages into selections, popups and requests. Added rows are appended and the scroll range is
 * updated; UpdateRects must then have set the rectangles and page size before a mouse point can be
 * mapped to a row. HandleMouse dispatches presses to HandleButtonDown and releases to
 * HandleButtonUp, which share selected, anchor and dragging. Much behaviour depends on the control
 * id, and the two guild messenger relation lists act as a pair that scrolls with one bar.
 */
#include "gui/gui_list_control.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "gui/cash_buy_ids.h"
#include "gui/channel_change_port.h"
#include "gui/chat_room_ids.h"
#include "gui/event_notice_ids.h"
#include "gui/event_page_ids.h"
#include "gui/event_window_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/gui_state.h"
#include "gui/gui_utilities.h"
#include "gui/guild_messenger_ids.h"
#include "gui/list_popup_port.h"
#include "gui/list_rows.h"
#include "gui/messenger_request_port.h"
#include "gui/messenger_window_ids.h"
#include "gui/minimap_ids.h"
#include "gui/parcel_search_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "gui/title_choice_port.h"
#include "gui/title_nickname_ids.h"
#include "gui/whisper_ids.h"
#include "gui/window_input_port.h"
#include "platform/format.h"
#include "platform/system_info.h"
#include "platform/virtual_keys.h"
#include "platform/window_messages.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

// A column past the last cell reads as empty text, so PublishLetter can ask for column 0 without
// checking the row.
std::u16string ListControlRow::GetColumn(size_t n) const {
  return n < cells.size() ? cells[n] : std::u16string();
}

// These four are references into g_GuiState, so an assignment here changes the shared state itself
// and not a local copy.
std::u16string& LetterText = g_GuiState.letterText;
std::u16string& LetterSender = g_GuiState.letterSender;
uint8_t& ListControlPageSizedOnce = g_GuiState.listControlPageSizedOnce;
int32_t& ListControlQuestionRow = g_GuiState.listControlQuestionRow;

namespace {

constexpr size_t kCellUnits = 255;  // a cell's 256-character field with its terminator

// Lists that only draw: their rows take no clicks.
bool DrawOnly(uint32_t id) {
  return IsOneOf(id, {70401, kEventList, kEventPageHList, kEventChoiceList, kEventPageJList,
                      kEventPageTList, kEventChoiceSecondList, 24178, 49224, 49237,
                      kWhisperResultList, kCashBuyChoiceList, 71991});
}

std::u16string CellText(const std::u16string& text) {
  return text.size() > kCellUnits ? text.substr(0, kCellUnits) : text;
}

}  // namespace

// The scroll bar is a member built with the same dialog, so it lives exactly as long as the list;
// OnInit still has to register it with that dialog.
CGUIListControl::CGUIListControl(CGUIDialog* owner) : CGUIControl(owner), scrollBar(owner) {
  type = kGuiListControl;
  scrollBar.visible = 1;
}

// The record lists hold raw pointers that this control owns and must delete. The rows need nothing
// here because they are held by unique_ptr.
CGUIListControl::~CGUIListControl() {
  RemoveAllRecords(recordsA);
  RemoveAllRecords(recordsB);
}

namespace {

// A chosen letter row gives the letter's body and its sender to the letter page.
void PublishLetter(const ListControlRow& row) {
  // The body is the first detail text, or empty for a row added without details. The sender is cut
  // to 20 characters.
  LetterText = row.details.empty() ? std::u16string() : row.details[0];
  LetterSender = row.GetColumn(0).substr(0, 20);
}

}  // namespace

bool CGUIListControl::OnInit() {
  return dialog != nullptr && dialog->InitControl(&scrollBar);
}

// Sets every width back to 0, so it has to run before SetColumnWidth, which refuses a column
// outside this count. A negative count gives no columns.
bool CGUIListControl::SetColumnCount(int32_t count) {
  columnWidths.assign(count > 0 ? static_cast<size_t>(count) : 0, 0);
  return true;
}

bool CGUIListControl::SetColumnWidth(int32_t column, int32_t width) {
  if (column < 0 || static_cast<size_t>(column) >= columnWidths.size()) return false;
  columnWidths[static_cast<size_t>(column)] = width;
  return true;
}

// Finds the other guild messenger relation list. Null is returned for every other id, which lets
// callers use the result as the test for a pair.
CGUIListControl* CGUIListControl::Partner() const {
  if (dialog == nullptr ||
      (id != kGuildMessengerRelationList && id != kGuildMessengerSecondRelationList))
    return nullptr;
  return dialog->GetListControl(id == kGuildMessengerRelationList
                                    ? kGuildMessengerSecondRelationList
                                    : kGuildMessengerRelationList);
}

// The first relation list reads its position from the second one's bar, so both lists show the
// same scroll offset. Without a partner it falls back to its own bar.
const CGUIScrollBar& CGUIListControl::PositionBar() const {
  if (id == kGuildMessengerRelationList)
    if (const CGUIListControl* b = Partner()) return b->scrollBar;
  return scrollBar;
}

// For the pair, only the second list's bar is given a range, and it covers the longer list: 12
// rows beside 30 give 0 to 30. If the first list is asked and the second does not exist, nothing
// changes.
void CGUIListControl::SyncSharedRange() {
  if (id != kGuildMessengerRelationList && id != kGuildMessengerSecondRelationList) {
    scrollBar.SetTrackRange(0, GetRowCount());
    return;
  }
  CGUIListControl* other = Partner();
  CGUIListControl* b = id == kGuildMessengerSecondRelationList ? this : other;
  if (b == nullptr) return;
  const int32_t larger = std::max(GetRowCount(), other != nullptr ? other->GetRowCount() : 0);
  b->scrollBar.SetTrackRange(0, larger);
}

// Takes ownership. A null row is how callers report a failed allocation, and a row that cannot be
// stored is freed when the parameter goes out of scope, so the caller has nothing to clean up.
HRESULT CGUIListControl::Append(std::unique_ptr<ListControlRow> row) {
  if (!row) return E_OUTOFMEMORY;
  try {
    rows.push_back(std::move(row));
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  return S_OK;
}

HRESULT CGUIListControl::AddRow(const std::u16string& text, uint32_t colour, uint32_t value,
                                uint8_t checkFlag) {
  std::unique_ptr<ListControlRow> row(new (std::nothrow) ListControlRow());
  if (row) {
    row->cells.push_back(CellText(text));
    // The text goes to column 0; the remaining columns start empty so that SetCellText can fill
    // them, since it never adds cells.
    if (columnCount > 1) row->cells.resize(static_cast<size_t>(columnCount));
    row->colour = colour;
    row->value = value;
    row->checkFlag = checkFlag;
  }
  const HRESULT hr = Append(std::move(row));
  if (Failed(hr)) return hr;
  SyncSharedRange();
  return S_OK;
}

// Works as AddRow does, but gives each cell a parallel detail text; PublishLetter later takes the
// first detail as the letter's body.
HRESULT CGUIListControl::AddRowWithDetail(const std::u16string& text, const std::u16string& detail,
                                          uint32_t key, uint32_t readFlag, uint32_t checkFlag,
                                          uint32_t colour, uint32_t value) {
  std::unique_ptr<ListControlRow> row(new (std::nothrow) ListControlRow());
  if (row) {
    row->cells.push_back(CellText(text));
    row->details.push_back(CellText(detail));
    if (columnCount > 1) {
      row->cells.resize(static_cast<size_t>(columnCount));
      row->details.resize(static_cast<size_t>(columnCount));
    }
    row->key = key;
    row->readFlag = readFlag;
    row->checkFlag = checkFlag;
    row->colour = colour;
    row->value = value;
  }
  const HRESULT hr = Append(std::move(row));
  if (Failed(hr)) return hr;
  scrollBar.SetTrackRange(0, GetRowCount());
  return S_OK;
}

// A row or column that does not exist also answers E_OUTOFMEMORY, so this code does not prove that
// memory ran out.
HRESULT CGUIListControl::SetCellText(int32_t row, int32_t column, const std::u16string& text) {
  ListControlRow* r = GetRow(row);
  if (r == nullptr || column < 0 || static_cast<size_t>(column) >= r->cells.size())
    return E_OUTOFMEMORY;
  r->cells[static_cast<size_t>(column)] = CellText(text);
  SetRectEmpty(r->rect);
  return S_OK;
}

// The range check makes null the answer for -1 and for an index left over from a longer list, and
// the mouse code relies on that for selected and anchor.
ListControlRow* CGUIListControl::GetRow(int32_t index) const {
  if (index < 0 || index >= GetRowCount()) return nullptr;
  return rows[static_cast<size_t>(index)].get();
}

void CGUIListControl::SelectRow(int32_t index) {
  if (rows.empty()) return;
  // An index out of range goes to the nearest row: 50 in a list of 10 rows selects row 9. If that
  // row is already selected the method returns early and does not scroll it into view.
  const int32_t clamped = std::clamp(index, 0, GetRowCount() - 1);
  if (clamped == selected) return;
  selected = clamped;
  // Style bit 1 means multiple selection, where the flags of the rows count. Only this row's flag
  // is set; flags on other rows stay.
  if (style & 1) rows[static_cast<size_t>(selected)]->selectedFlag = 1;
  anchor = selected;
  scrollBar.ShowItem(selected);
}

// Start with -1 and pass each result back to walk the flagged rows: with rows 1 and 3 flagged the
// answers are 1, 3, -1. Without style bit 1 the answer is selected for any previous value from -1
// up, so such a list is asked once and not walked.
int32_t CGUIListControl::GetNextSelectedIndex(int32_t previous) const {
  if (previous < -1) return -1;
  if ((style & 1) == 0) return selected;
  for (int32_t i = previous + 1; i < GetRowCount(); ++i)
    if (rows[static_cast<size_t>(i)]->selectedFlag != 0) return i;
  return -1;
}

// Later rows move up by one while selected keeps its number, so it may then mean the following
// row. It is lowered only when it would pass the end, and becomes -1 when the last row goes.
void CGUIListControl::RemoveRow(int32_t index) {
  if (index < 0 || index >= GetRowCount()) return;
  rows.erase(rows.begin() + index);
  scrollBar.SetTrackRange(0, GetRowCount());
  if (selected >= GetRowCount()) selected = GetRowCount() - 1;
}

// Only the rows and the range are reset. selected, anchor and clickedRow keep their values, so
// code that uses them afterwards must check them against the row count.
void CGUIListControl::RemoveAllRows() {
  rows.clear();
  scrollBar.SetTrackRange(0, 1);
}

// Unpacks a packed byte record: the number at offset 0, six texts of 20 bytes at 4, 24 and so on
// up to 104, and the values from 124. memcpy is used because the source need not be aligned. The
// list owns the record only once Add succeeds, so a failure deletes it here.
HRESULT CGUIListControl::AddRecord(GrowableArray<ListControlRecord*>& list, const uint8_t* source) {
  if (source == nullptr) return E_INVALIDARG;
  auto* record = new (std::nothrow) ListControlRecord();
  if (record == nullptr) return E_OUTOFMEMORY;
  std::memcpy(&record->number, source, 4);
  for (int t = 0; t < 6; ++t) {
    const auto* text = reinterpret_cast<const char*>(source + 4 + 20 * t);
    // At most 19 bytes are copied, without the terminator, so the text ends correctly only because
    // the new record's fields start as zeros.
    std::memcpy(record->texts[t], text, strnlen(text, 19));
  }
  std::memcpy(record->values, source + 124, sizeof(record->values));
  const HRESULT hr = list.Add(record);
  if (Failed(hr)) {
    delete record;
    return hr;
  }
  scrollBar.SetTrackRange(0, list.GetSize());
  return S_OK;
}

HRESULT CGUIListControl::AddRecordA(const uint8_t* record136) {
  return AddRecord(recordsA, record136);
}

HRESULT CGUIListControl::AddRecordB(const uint8_t* record136) {
  return AddRecord(recordsB, record136);
}

void CGUIListControl::RemoveAllRecords(GrowableArray<ListControlRecord*>& list) {
  // The records are deleted before the list is emptied, since the list holds plain pointers and
  // would otherwise lose them.
  for (int32_t i = 0; i < list.GetSize(); ++i) delete list.GetAt(i);
  list.RemoveAll();
  list.SetCapacity(0);
  scrollBar.SetTrackRange(0, 1);
}

void CGUIListControl::RemoveAllRecordsA() {
  RemoveAllRecords(recordsA);
}

void CGUIListControl::RemoveAllRecordsB() {
  RemoveAllRecords(recordsB);
}

// Works from the outside in: the selection area is the control less the scroll bar's width and the
// border, and the text area is that less the side margins. Both keep the same top, which
// RowAtPoint depends on.
void CGUIListControl::UpdateRects() {
  CGUIControl::UpdateRects();
  const Rect rc = rcScreen;
  selectionRect = rc;
  selectionRect.right -= scrollBarWidth;
  InflateRect(selectionRect, -border, -border);
  textRect = selectionRect;
  InflateRect(textRect, -margin, 0);
  // In screen coordinates: the scroll bar takes the dialog position off again.
  const int32_t ox = dialog != nullptr ? dialog->x : 0;
  const int32_t oy = dialog != nullptr ? dialog->y : 0;
  scrollBar.SetLocation(rc.right - scrollBarWidth - ox, rc.top - oy);
  scrollBar.SetSize(scrollBarWidth, height);
  scrollBar.UpdateRects();
  // Guards the division. A height of 200 with a text offset of 4 and rows of 20 gives a page of
  // 204 / 20 = 10 rows. The position is capped after the page size changes, and the thumb is
  // placed last because it follows from both.
  if (rowHeight > 0) {
    scrollBar.pageSize = (rc.Height() + textOffsetY) / rowHeight;
    scrollBar.Cap();
    scrollBar.UpdateThumbRect();
  }
}

void CGUIListControl::OnMouseLeave() {
  mouseOver = 0;
  GUIHoverControl = nullptr;
  scrollBar.OnMouseLeave();
}

// With the text area's top at 100, rows of 16 and position 3, a point at 135 gives 35 / 16 = 2,
// plus 3, so row 5. The result is not checked against the row count; callers do that.
int32_t CGUIListControl::RowAtPoint(int32_t py) const {
  if (rowHeight == 0) return -1;
  return (py - textRect.top) / rowHeight + PositionBar().position;
}

// The three messenger lists go by the row flags whatever the style, while other lists without
// style bit 1 compare with selected.
bool CGUIListControl::RowShowsSelected(int32_t row) const {
  const ListControlRow* r = GetRow(row);
  if (r == nullptr) return false;
  if (IsOneOf(id, {kMessengerFriendList, kMessengerBlockList, kMessengerBlockSecondList}))
    return r->selectedFlag != 0;
  if (id == 70817 && row == 0) return true;
  if ((style & 1) == 0) return row == selected;
  // During a drag the rows between anchor and selected are shown with the anchor's flag, although
  // their own flags are written only by HandleButtonUp. This previews the result of the release.
  if (dragging && selected != -1) {
    const int32_t lo = std::min(selected, anchor);
    const int32_t hi = std::max(selected, anchor);
    if (row >= lo && row <= hi)
      if (const ListControlRow* a = GetRow(anchor)) return a->selectedFlag != 0;
  }
  return r->selectedFlag != 0;
}

bool CGUIListControl::HandleButtonDown(uint32_t message, int32_t py) {
  const bool shared = id == kGuildMessengerRelationList || id == kGuildMessengerSecondRelationList;
  std::u16string remembered;
  bool hasRemembered = false;
  // The name in column 1 is read before the selection is cleared, because a double-click further
  // down still needs it. Clearing both lists leaves at most one selection in the pair, and also
  // means that a second click on a row here selects it again instead of deselecting it.
  if (shared) {
    if (const ListControlRow* row = GetRow(GetNextSelectedIndex(-1));
        row != nullptr && row->cells.size() > 1) {
      remembered = row->cells[1];
      hasRemembered = true;
    }
    selected = clickedRow = -1;
    if (CGUIListControl* other = Partner()) other->selected = other->clickedRow = -1;
  }
  int32_t r = RowAtPoint(py);
  const CGUIScrollBar& bar = PositionBar();
  // One row beyond the page is accepted, so a row partly visible at the bottom can be clicked:
  // position 3 with a page of 10 allows rows 3 to 13.
  if (r < bar.position || r >= GetRowCount() || r > bar.position + bar.pageSize) return false;
  if (id != kTitleNickNameList) dragging = 1;
  if (message == WM_LBUTTONDBLCLK) {
    if (id != kTitleNickNameList && shared && hasRemembered)
      GetMessengerRequestPort().RequestCharacterInfo(remembered);
    return true;
  }
  if (id == kMessengerFriendList) rows[static_cast<size_t>(r)]->selectedFlag ^= 1;
  // The two block lists share a single choice. All flags in both are cleared first, so the toggle
  // that follows always ends at 1.
  if (id == kMessengerBlockList || id == kMessengerBlockSecondList) {
    if (dialog != nullptr)
      if (CGUIListControl* other = dialog->GetListControl(
              id == kMessengerBlockList ? kMessengerBlockSecondList : kMessengerBlockList))
        for (auto& row : other->rows) row->selectedFlag = 0;
    for (auto& row : rows) row->selectedFlag = 0;
    rows[static_cast<size_t>(r)]->selectedFlag ^= 1;
  }
  // A click on the selected row deselects it, except in the listed ids, where a repeated click
  // keeps the row and can open its popup or letter again.
  if (r == selected && !IsOneOf(id, {kMinimapFriendList, kMinimapGuildList, kMinimapAreaList,
                                     kMessengerReceivedLetterList, kMessengerSentLetterList,
                                     kNpcSearchResultList, kTitleNickNameList}))
    selected = -1;
  else
    selected = r;

  WindowInputPort& keys = GetWindowInputPort();
  const bool shift = keys.KeyHeld(VK_SHIFT);
  const bool control = keys.KeyHeld(VK_CONTROL);
  // Without shift the clicked row becomes the new anchor. With shift the old anchor stays, as it
  // is the fixed end of the range built below.
  if (!shift) {
    if (selected == -1) {
      if (id == kMessengerRecruitFoundList) clickedRow = -1;
      return true;
    }
    anchor = clickedRow = selected;
    if (id == kMessengerReceivedLetterList || id == kMessengerSentLetterList) {
      ListControlRow& row = *rows[static_cast<size_t>(selected)];
      // The letter is requested only while its row is unread. HandleButtonUp marks it read, so
      // later clicks just publish the details already stored in the row.
      if (row.readFlag == 0)
        GetMessengerRequestPort().OpenLetter(row.key,
                                             id == kMessengerReceivedLetterList ? 0 : 0x100);
      PublishLetter(row);
    }
  }
  if (id == kTitleNickNameList && selected != -1) GetTitleChoicePort().ShowChosenTitle(selected);
  // Control toggles the row, shift flags exactly the range from the anchor, and a plain click
  // flags this row alone. With both keys the rows in between take the anchor's flag: anchor 2 and
  // a click on 6 change rows 3 to 5, then row 6 is flagged.
  if ((style & 1) != 0 && selected != -1) {
    ListControlRow& clicked = *rows[static_cast<size_t>(selected)];
    const ListControlRow* from = GetRow(anchor);
    if (control && !shift) {
      clicked.selectedFlag ^= 1;
    } else if (shift && !control) {
      const int32_t lo = std::min(anchor, selected);
      const int32_t hi = std::max(anchor, selected);
      for (int32_t i = 0; i < GetRowCount(); ++i)
        rows[static_cast<size_t>(i)]->selectedFlag = i >= lo && i <= hi ? 1 : 0;
    } else if (shift && control) {
      const uint8_t flag = from != nullptr ? from->selectedFlag : 0;
      for (int32_t i = std::min(anchor, selected) + 1; i < std::max(anchor, selected); ++i)
        if (ListControlRow* between = GetRow(i)) between->selectedFlag = flag;
      clicked.selectedFlag = 1;
      // Returning to the anchor keeps the range step of HandleButtonUp from changing these flags,
      // because anchor and selected are then equal.
      selected = anchor;
    } else {
      for (auto& row : rows) row->selectedFlag = 0;
      clicked.selectedFlag = 1;
    }
  }
  return true;
}

// Completes a drag by copying the anchor's flag to every row up to and including selected. After a
// click without a drag both are normally the same row and nothing changes. The steps after that
// depend on the id, and only the NPC search question returns true.
bool CGUIListControl::HandleButtonUp() {
  dragging = 0;
  const ListControlRow* from = GetRow(anchor);
  if (from != nullptr && selected != -1 && selected < GetRowCount()) {
    const uint8_t flag = from->selectedFlag;
    for (int32_t i = std::min(anchor, selected) + 1; i < std::max(anchor, selected); ++i)
      rows[static_cast<size_t>(i)]->selectedFlag = flag;
    rows[static_cast<size_t>(selected)]->selectedFlag = flag;
  }
  if ((id == kMessengerReceivedLetterList || id == kMessengerSentLetterList) &&
      GetRow(selected) != nullptr) {
    ListControlRow& row = *rows[static_cast<size_t>(selected)];
    row.readFlag = 1;
    PublishLetter(row);
  }
  const int32_t theme = CurrentTheme();
  if (id == kMinimapChannelList) AskChannelChange();
  if ((id == kMinimapFriendList || id == kMinimapGuildList) && theme != 102 &&
      GetRow(selected) != nullptr)
    OpenPopup(GuiMouse.x, GuiMouse.y, selected, false);
  if (id == kMinimapAreaList && GetRow(selected) != nullptr &&
      !(theme == 102 && CurrentStage() >= 51 && CurrentStage() <= 64))
    OpenPopup(GuiMouse.x, GuiMouse.y, selected, false);
  if (id == kChatRoomMemberList && theme != 102)
    if (const ListControlRow* row = GetRow(selected);
        row != nullptr &&
        GetListPopupPort().ListPopupAllowed(
            id, row->cells.size() > 1 ? row->cells[1] : std::u16string()) &&
        OpenPopup(GuiMouse.x, GuiMouse.y, selected, true))
      GetListPopupPort().SetListPopupValue(id, 400);
  if (id == kNpcSearchResultList && theme != 102) {
    // A release in the rightmost 16 pixels asks nothing. The row is stored in
    // ListControlQuestionRow so that it outlives later selection changes while the question is
    // open.
    Rect area = rcScreen;
    area.right -= 16;
    if (PtInRect(area, GuiMouse.x, GuiMouse.y)) {
      ShowSystemMessage(StringText(1100132), kNpcSearchRouteQuestion, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                        0xFFFFFFFF);
      ListControlQuestionRow = selected;
      return true;
    }
  }
  return false;
}

// Centres the popup on x, and on y too when asked. In the three long lists each row past 5 raises
// it by 16 pixels, so row 8 opens it 48 pixels higher. False means that the port has no popup for
// this list.
bool CGUIListControl::OpenPopup(int32_t x, int32_t y, int32_t row, bool centreVertically) {
  ListPopupPort& popups = GetListPopupPort();
  CGUIDialog* popup = popups.ListPopup(id);
  if (popup == nullptr) return false;
  int32_t top = centreVertically ? y - popup->height / 2 : y;
  // The long lists' lower rows open their popup higher up.
  if ((id == kMinimapFriendList || id == kMinimapGuildList || id == kMessengerFriendList) &&
      row > 5)
    top -= 16 * (row - 5);
  popup->SetLocation(x - popup->width / 2, top);
  popup->SetVisible(1);
  // The focus is given after OnFocusOut, so the popup ends up focused even if it is itself the top
  // dialog.
  if (CGUIDialog* last = GUIManager.TopDialog()) last->OnFocusOut();
  popup->focus = 1;
  popups.StoreListRow(id, row);
  return true;
}

// The checks run in order and the first that applies decides the message. Only a running auto hunt
// or a missing row ends without one. A channel with a load of 0.9 or more is refused with the same
// text as a closed one.
void CGUIListControl::AskChannelChange() {
  ChannelChangePort& channels = GetChannelChangePort();
  if (channels.AutoHuntRunning() || GetRow(selected) == nullptr) return;
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  const auto refuse = [](int32_t text) {
    ShowSystemMessage(StringText(text), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFF);
  };
  if (channels.WhisperOfMonsterMap()) return refuse(1065009);
  if (selected == channels.CurrentChannelIndex()) return refuse(150002);
  if (!channels.ChannelOpen(selected)) return refuse(150003);
  if ((theme == 100 && stage == 41) || theme == 104) return refuse(1150067);
  if ((theme == 10 || theme == 15) && stage >= 21 && stage <= 28) return refuse(1063026);
  if (channels.ChaosWarMap()) return refuse(1065197);
  if (channels.ChaosServerWar()) return refuse(1065207);
  if (channels.InfinityDungeonMap()) return refuse(1074285);
  if (theme == 102) return refuse(1065046);
  if (channels.ModeKeepsChannel()) return refuse(1074285);
  if (channels.ChannelLoad(selected) >= 0.9) return refuse(150003);
  // Rows count from 0 but channels from 1, so row 2 stores target 3 and the question names channel
  // 3. The target is stored before the question is shown.
  channels.SetChannelChangeTarget(selected + 1);
  ShowSystemMessage(FormatW(StringText(100035), selected + 1).c_str(), kMinimapChannelQuestion, 1,
                    0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFF);
}

// The popup needs exactly one flagged row; none or several give the notice instead. Only rows that
// both the port's entry count and this list cover are examined.
void CGUIListControl::HandleRightButtonUp() {
  if (id != kMessengerFriendList || CurrentTheme() == 102 || rows.empty()) return;
  const int32_t n = std::min(GetListPopupPort().ListEntryCount(id), GetRowCount());
  int32_t found = -1;
  int32_t flagged = 0;
  for (int32_t i = 0; i < n; ++i)
    if (rows[static_cast<size_t>(i)]->selectedFlag != 0) {
      found = i;
      ++flagged;
    }
  if (flagged == 1)
    OpenPopup(GuiMouse.x, GuiMouse.y, found, false);
  else
    ShowSystemMessage(StringText(1044061), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                      0xFFFFFFFF);
}

bool CGUIListControl::HandleMouse(uint32_t message, int32_t px, int32_t py, uint64_t wParam,
                                  int64_t lParam) {
  bool answer = false;
  // The shared first steps may consume the message and supply the answer, in which case nothing
  // below runs.
  if (ListMouseFirstSteps(*this, scrollBar, message, px, py, wParam, lParam, &answer))
    return answer;
  if (id == 70817) return false;
  switch (message) {
    case WM_MOUSEMOVE: {
      if (ContainsPoint(px, py)) OnMouseEnter();
      // While this list has a selection, each mouse move that gets here clears its partner's, so
      // the pair does not keep two.
      if (selected != -1)
        if (CGUIListControl* other = Partner()) other->selected = other->clickedRow = -1;
      scrollBar.HandleMouse(message, px, py, wParam, lParam);
      if (!dragging || ChatResizeDragActive) return false;
      // A drag beyond the page scrolls one line per mouse move and holds the selection at the
      // edge. p is read before the scroll: at position 0 with a page of 10 and 25 rows, dragging
      // below selects row 9. A drag over the blank space after the last row leaves the selection
      // alone.
      int32_t r = RowAtPoint(py);
      const int32_t p = scrollBar.position;
      if (r < p) {
        scrollBar.Scroll(-1);
        r = p;
      } else if (r >= p + scrollBar.pageSize) {
        scrollBar.Scroll(1);
        r = std::min(p + scrollBar.pageSize, GetRowCount()) - 1;
      } else if (r >= GetRowCount()) {
        return false;
      }
      selected = r;
      return false;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (rows.empty() || !PtInRect(selectionRect, px, py) || DrawOnly(id)) return false;
      return HandleButtonDown(message, py);
    case WM_LBUTTONUP:
      // List 71991 ignores presses like the other drawing lists but still handles the release.
      if (DrawOnly(id) && id != 71991) return false;
      return HandleButtonUp();
    case WM_RBUTTONUP:
      HandleRightButtonUp();
      return false;
    case WM_MOUSEWHEEL:
      ScrollListByWheel(scrollBar, wParam);
      return true;
    default:
      return false;
  }
}

}  // namespace vaelmoor
