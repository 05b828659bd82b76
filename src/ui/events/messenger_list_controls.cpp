/*
 * Handles the buttons and question replies of the messenger's friend, mentor, room and block lists
 * and of the chat room's member list. A handler finds its row by selection, mark, menu or button,
 * takes the name from a cell and sends it in a request, or shows a text that says why it cannot.
 * The name is in cell 1, except in the block lists, which have it in cell 0. Questions do not keep
 * the name they showed: their replies look the row up again, so the selection must still stand
 * when the answer comes.
 */
#include "ui/events/messenger_list_controls.h"

#include <string>
#include <string_view>

#include "charselect/my_char_select.h"
#include "core/code_page_fonts.h"
#include "gui/chat_room_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/messenger_window_ids.h"
#include "net/messenger_request_adapter.h"
#include "net/messenger_request_records.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "stage/slash_command_port.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/chat_room_dialogs.h"
#include "ui/dialogs/list_popup_adapter.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/dialogs/messenger_window_state.h"
#include "ui/dialogs/user_info_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/chat_whisper_start.h"
#include "ui/events/messenger_request.h"

namespace vaelmoor {
namespace {

CGUIListControl* MessengerListOf(uint32_t id) {
  return GetMessengerDialogs().MessengerDialog.GetListControl(id);
}

CGUIListControl* RoomMemberList() {
  return GetChatRoomDialogs().ChatRoomDialog.GetListControl(kChatRoomMemberList);
}

// A missing list and an index without a row both come back as null, so callers need a single test.
const ListControlRow* ListRowAt(const CGUIListControl* list, int32_t index) {
  return list != nullptr ? list->GetRow(index) : nullptr;
}

// A row with too few cells reads as an empty text, which callers treat like an empty name.
std::u16string RowCellText(const ListControlRow& row, size_t cell) {
  return cell < row.cells.size() ? row.cells[cell] : std::u16string();
}

std::u16string OwnCharacterNameText() {
  if (g_pMyInfoState == nullptr) return {};
  return g_pMyInfoState->Character().Name();
}

// The room number of a list row: a decimal, 0 when empty; it stops at the first other character
// and cannot overflow.
int32_t RoomNumberOf(std::u16string_view text) {
  size_t k = 0;
  bool negative = false;
  if (k < text.size() && (text[k] == u'-' || text[k] == u'+')) negative = text[k++] == u'-';
  int64_t value = 0;
  // The limit is tested before each step, so the value is at most 2147483646 when multiplied and
  // the result fits easily in 64 bits. For "99999999999" the tenth digit gives 9999999999, the
  // eleventh is skipped, and the clamp below returns 2147483647. "12a" gives 12.
  for (; k < text.size() && text[k] >= u'0' && text[k] <= u'9'; ++k)
    if (value < 0x7FFFFFFF) value = value * 10 + (text[k] - u'0');
  if (value > 0x7FFFFFFF) value = 0x7FFFFFFF;
  return static_cast<int32_t>(negative ? -value : value);
}

// The name of the mentor list's selected row, or empty after its refusal box; nothing at all
// when the selection names no row.
bool SelectedMentorName(std::u16string& name) {
  const CGUIListControl* list = MessengerListOf(kMessengerFollowerList);
  // Having no list or no selection is answered with the same text as an empty name.
  if (list == nullptr || list->selected == -1) {
    ShowTextBox(1110073);
    return false;
  }
  const ListControlRow* row = ListRowAt(list, list->GetNextSelectedIndex(-1));
  if (row == nullptr) return false;
  name = RowCellText(*row, 1);
  if (name.empty()) {
    ShowTextBox(1110073);
    return false;
  }
  return true;
}

// The selected member of the room after the remembered one, when it is not the player.
const ListControlRow* SelectedOtherMember() {
  const CGUIListControl* list = RoomMemberList();
  if (list == nullptr) return nullptr;
  const ListControlRow* row =
      ListRowAt(list, list->GetNextSelectedIndex(GetMessengerWindowState().ChatRoomMemberIndex));
  // Names are compared without regard to case. The player's own row comes back as null, so the
  // callers end without a message.
  if (row == nullptr || SameNameIgnoringCase(RowCellText(*row, 1), OwnCharacterNameText()))
    return nullptr;
  return row;
}

// The friend list's row the row menu opened on, with the per-row values kept for it; null when
// the menu names no row of the list.
const ListControlRow* RowMenuRow(int32_t& channel, int32_t& value_b) {
  const int32_t row = ListPopupRow(kMessengerFriendList);
  const MessengerWindowState& state = GetMessengerWindowState();
  // The row comes from the menu, so it is checked against the size of the kept arrays before it
  // indexes them. Outside that range both values are -1, and they are set even when the returned
  // row is null.
  const bool kept = row >= 0 && static_cast<size_t>(row) < kFriendListRows;
  channel = kept ? state.MessengerRowChannel[static_cast<size_t>(row)] : -1;
  value_b = kept ? state.MessengerRowValueB[static_cast<size_t>(row)] : -1;
  return ListRowAt(MessengerListOf(kMessengerFriendList), row);
}

void HideRowMenu() {
  GetMessengerDialogs().FriendMenuDialog.SetVisible(0);
}

// Counts by selectedFlag, so that the friend buttons can tell no selection and several from
// exactly one.
int32_t CountMarkedRows(const CGUIListControl& list) {
  int32_t marked = 0;
  for (int32_t k = 0; k < list.GetRowCount(); ++k)
    if (list.GetRow(k)->selectedFlag != 0) ++marked;
  return marked;
}

}  // namespace

void OnMessengerRowButton(uint32_t controlId) {
  if (controlId < kMessengerFeeReceiveFirst || controlId > kMessengerFeeReceiveLast) {
    ShowTextBox(1110073);
    return;
  }
  // The button's offset in its range is the row itself: the first button plus 2 means row 2. The
  // range check above keeps the unsigned subtraction from wrapping.
  const ListControlRow* row =
      ListRowAt(MessengerListOf(kMessengerFollowerList),
                static_cast<int32_t>(controlId - kMessengerFeeReceiveFirst));
  if (row == nullptr) return;
  const std::u16string name = RowCellText(*row, 1);
  if (name.empty()) {
    ShowTextBox(1110073);
    return;
  }
  auto m = NewMessengerRequest<3928>();
  // A name the field cannot hold whole is not sent cut.
  if (!PutCodePageField(m.data() + 2, 20, ClientCodePage, name)) return;
  SendMessengerRequest<3928>(m);
}

void OnNameListConfirmButton() {
  std::u16string name;
  if (!SelectedMentorName(name)) return;
  ShowReadyTextBox(FormatW(StringText(1050962), name), kMessengerFollowerConfirmQuestion);
}

// The request names the row that is selected when the reply arrives. If the selection is gone by
// then, SelectedMentorName stops the request.
void OnNameListConfirmReply() {
  std::u16string name;
  if (!SelectedMentorName(name)) return;
  auto m = NewMessengerRequest<3930>();
  if (!PutCodePageField(m.data() + 2, 20, ClientCodePage, name)) return;
  // The word follows the name field directly (2 + 20 = 22). That offset is not a multiple of four,
  // so the value is written bytewise and not through an integer pointer.
  PutLe32(m.data() + 22, 1);
  SendMessengerRequest<3930>(m);
}

void OnListEntryReply() {
  const CGUIListControl* list = MessengerListOf(kMessengerRoomList);
  if (list == nullptr || list->selected == -1) return;
  const ListControlRow* row = list->GetRow(list->selected);
  if (row == nullptr) return;
  MessengerMsg3204 m;
  MessengerMsg3204::Init(m);
  // The request carries the listed number less one: "12" leaves as 11, and an empty cell, read as
  // 0, leaves as -1. The subtraction is unsigned, so it cannot overflow as a signed one could.
  m.row = static_cast<int32_t>(static_cast<uint32_t>(RoomNumberOf(RowCellText(*row, 0))) - 1u);
  PutCodePageField(reinterpret_cast<uint8_t*>(m.text), sizeof(m.text), ClientCodePage,
                   RowCellText(*row, 1));
  GetMessengerServer().SendCopyMsg<3204>(m.bytes());
}

// Only asks the question. OnMemberListReply finds the member again through SelectedOtherMember and
// sends the name, so the player's own row is refused at both steps.
void OnMemberListButton() {
  if (GetChatRoomDialogs().ChatRoomDialog.visible == 0) return;
  const ListControlRow* row = SelectedOtherMember();
  if (row == nullptr) return;
  ShowReadyTextBox(FormatW(StringText(1043003), RowCellText(*row, 1)), 71522);
}

void OnMemberListReply() {
  const ListControlRow* row = SelectedOtherMember();
  if (row == nullptr) return;
  SendNameRequest<3218>(RowCellText(*row, 1));
}

void OnMemberListReplyB() {
  // The slot question kept its index as a signed byte.
  const auto slot = static_cast<int8_t>(GetMessengerWindowState().ChatRoomSlotIndex);
  // This reply goes by the kept slot and not by the selection, and it does not compare the name
  // with the player's own. A slot without a row ends it silently.
  const ListControlRow* row = ListRowAt(RoomMemberList(), slot);
  if (row == nullptr) return;
  SendNameRequest<3220>(RowCellText(*row, 1));
}

void OnFriendSingleButton() {
  CGUIListControl* list = MessengerListOf(kMessengerFriendList);
  // A missing list counts as no marks, so the pointer is known to be valid after the first test.
  const int32_t marked = list != nullptr ? CountMarkedRows(*list) : 0;
  if (marked == 0) {
    ShowTextBox(1044034);
    return;
  }
  if (marked > 1) {
    ShowTextBox(1044033);
    for (int32_t k = 0; k < list->GetRowCount(); ++k) list->GetRow(k)->value = 0;
    return;
  }
  const ListControlRow* row = list->GetRow(list->GetNextSelectedIndex(-1));
  if (row == nullptr) {
    AddTextNotice(1044014, 255, 0, 0, 1600);
    return;
  }
  const std::u16string name = RowCellText(*row, 1);
  // A row with an empty name sends nothing.
  if (!name.empty()) SendNameRequest<3606>(name);
}

void OnFriendWhisperButton() {
  CGUIListControl* list = MessengerListOf(kMessengerFriendList);
  const int32_t marked = list != nullptr ? CountMarkedRows(*list) : 0;
  if (marked == 0) {
    ShowTextBox(1043033);
    return;
  }
  if (marked > 1) {
    ShowTextBox(1043032);
    // With the marks dropped, the player has to choose again: the next press finds none marked
    // until a single friend is selected.
    for (int32_t k = 0; k < list->GetRowCount(); ++k) list->GetRow(k)->selectedFlag = 0;
    return;
  }
  const ListControlRow* row = list->GetRow(list->GetNextSelectedIndex(-1));
  // The size test guards the direct access to cell 1 below.
  if (row == nullptr || row->cells.size() < 2 || g_pMyStage == nullptr) return;
  StartWhisperToName(*g_pMyStage, row->cells[1]);
}

void OnRowMenuFirstButton() {
  HideRowMenu();
  CGUIDialog& user_info = GetUserInfoDialogs().UserInfoDialog;
  // A user info window left open from an earlier request is closed and emptied before a new one is
  // asked for.
  if (user_info.visible != 0) {
    user_info.SetVisible(0);
    CGUIDialog::ClearFocus();
    user_info.RemoveNonFixedControls();
    // Closed this way, the window's request is no longer awaited.
    if (g_pMyStage != nullptr) g_pMyStage->WindowsData().UserInfoPending = 0;
  }
  int32_t channel = -1, value_b = -1;
  const ListControlRow* row = RowMenuRow(channel, value_b);
  // The channel is also -1 when the menu's row lies outside the kept values, so that case gets the
  // same text. The test comes before the one for the row.
  if (channel < 0) {
    ShowTextBox(1044018);
    return;
  }
  if (row == nullptr) return;
  // The number is stored before the request leaves, so it is in place when the answer comes.
  GetMessengerWindowState().MessengerPendingNumber = RoomNumberOf(RowCellText(*row, 0));
  SendNameRequest<3010>(RowCellText(*row, 1));
}

void OnRowMenuSlashButton() {
  HideRowMenu();
  int32_t channel = -1, value_b = -1;
  const ListControlRow* row = RowMenuRow(channel, value_b);
  // Only a positive channel other than the player's own is refused. With the player on channel 3,
  // a friend on 5 gets the text box, while values of 0 and -1 pass on to the row test.
  if (channel > 0 && channel != GetMyCharSelect().GetChannelIndex()) {
    ShowTextBox(1150094);
    return;
  }
  if (row == nullptr) return;
  // The menu entry acts as if the player had typed the command: the command word from the string
  // table, a space and the friend's name.
  GetSlashCommandPort().ProcessSlashCommand(
      FormatW(u"%s %s", StringText(1015905), RowCellText(*row, 1)));
}

void OnRowMenuThirdButton() {
  // In this theme the handler ends before it hides the menu, so the menu stays open.
  if (GetStageState().CurrentTheme == 101) return;
  HideRowMenu();
  int32_t channel = -1, value_b = -1;
  const ListControlRow* row = RowMenuRow(channel, value_b);
  // A menu row outside the kept values also gives -1 and ends here.
  if (value_b == -1) {
    ShowTextBox(1051069);
    return;
  }
  // The guild request leaves marked as awaited, with its name cut on a whole character.
  if (row != nullptr) MessengerRequestAdapter().RequestCharacterInfo(RowCellText(*row, 1));
}

void OnPairedListRemoveButton() {
  // Each marked row of either list sends its own request. The rows themselves stay, as nothing
  // here takes them out of the lists.
  for (uint32_t id : {kMessengerBlockList, kMessengerBlockSecondList}) {
    const CGUIListControl* list = MessengerListOf(id);
    if (list == nullptr) continue;
    for (int32_t k = 0; k < list->GetRowCount(); ++k)
      if (const ListControlRow* row = list->GetRow(k); row->selectedFlag != 0)
        SendNameRequest<3054>(RowCellText(*row, 0));
  }
}

void OnPairedListAddReply() {
  const CGUIListControl* first = MessengerListOf(kMessengerBlockList);
  const CGUIListControl* second = MessengerListOf(kMessengerBlockSecondList);
  // The text appears only when both lists hold ten rows. With ten in one and nine in the other the
  // requests still go out.
  if (first != nullptr && second != nullptr && first->GetRowCount() == 10 &&
      second->GetRowCount() == 10) {
    ShowTextBox(1090128);
    return;
  }
  const CGUIListControl* friends = MessengerListOf(kMessengerFriendList);
  if (friends == nullptr || friends->GetRowCount() == 0) {
    ShowTextBox(1022088);
    return;
  }
  // Several friends can be marked at once and each gets its own request. The count serves only to
  // tell the player when none was marked.
  int32_t sent = 0;
  for (int32_t k = 0; k < friends->GetRowCount(); ++k)
    if (const ListControlRow* row = friends->GetRow(k); row->selectedFlag != 0) {
      SendNameRequest<3052>(RowCellText(*row, 1));
      ++sent;
    }
  if (sent == 0) ShowTextBox(1022087);
}

}  // namespace vaelmoor
