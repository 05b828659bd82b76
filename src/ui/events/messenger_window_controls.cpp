/*
 * Turns clicks in the messenger window and its side dialogs into control changes and outgoing
 * requests. A handler looks its controls up by id, reads their text or selection, and then either
 * shows a message box or fills a numbered request and sends it; name checks go to the field server
 * and the rest to the messenger server. What must outlast a click is kept outside the controls:
 * the letter draft, the sort choice and the chat-room flags in the window state, the wait between
 * room list requests in the stage state. A letter page hides the page lists and removes the
 * previous page's controls before it adds its own.
 */
#include "ui/events/messenger_window_controls.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "core/code_page_fonts.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gamedata/name_validation.h"
#include "gamedata/text_routines.h"
#include "gamedata/word_filter.h"
#include "gui/chat_room_ids.h"
#include "gui/create_chat_room_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/messenger_window_ids.h"
#include "gui/minimap_ids.h"
#include "net/chat_room_state.h"
#include "net/guild_marks.h"
#include "net/messenger_mentor_lists.h"
#include "net/messenger_records.h"
#include "net/messenger_request_records.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "objects/event_map_port.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "resources/job_growth_text.h"
#include "stage/chat_line.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_messenger.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/chat_room_dialogs.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/dialogs/messenger_window_state.h"
#include "ui/dialogs/minimap_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/messenger_request.h"
#include "ui/static/parcel_page_layout.h"
#include "world/scene_event_state_port.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kLetterTextColour = 0xFF32FF32;
// Set by a room search and by a refresh alike. While the counter is 1 or more neither button
// sends, so the two share one wait.
constexpr int16_t kRoomListCooldown = 120;
// The six page lists of the messenger window; a page shows its own and hides the others.
constexpr uint32_t kPageLists[] = {kMessengerFriendList,         kMessengerPartyList,
                                   kMessengerReceivedLetterList, kMessengerSentLetterList,
                                   kMessengerCheckedList,        kMessengerRoomList};

std::u16string Decimal(int32_t value) {
  return FormatW(u"%d", value);
}

CGUIDialog& Messenger() {
  return GetMessengerDialogs().MessengerDialog;
}
MessengerWindowState& State() {
  return GetMessengerWindowState();
}

// An id the dialog does not hold is skipped, so callers may name controls that another page has
// removed.
void ShowControl(CGUIDialog& d, uint32_t id, uint8_t visible) {
  if (CGUIControl* c = d.GetControlById(id)) c->visible = visible;
}
void HidePageLists(CGUIDialog& d) {
  for (uint32_t id : kPageLists) ShowControl(d, id, 0);
}

// An edit box's text read into a buffer of `units` characters: a longer text is not copied and
// reads as empty.
std::u16string EditBoxText(CGUIDialog& d, uint32_t id, size_t units) {
  // The limit leaves room for a terminator: with 20 units a 19-character text is returned and a
  // 20-character one reads as empty, as does a missing box.
  const CGUIIMEEditBox* edit = d.GetIMEEditBox(id);
  if (edit == nullptr || edit->buffer.text.size() >= units) return {};
  return edit->buffer.text;
}
void ClearEditBox(CGUIDialog& d, uint32_t id) {
  if (CGUIIMEEditBox* edit = d.GetIMEEditBox(id)) edit->buffer.Clear();
}

// A field may fill its whole width without a terminator, so the scan ends at the width or at the
// first zero byte, and only the bytes before that are decoded.
std::u16string NarrowFieldText(const uint8_t* field, size_t width) {
  size_t n = 0;
  while (n < width && field[n] != 0) ++n;
  return MultiByteToWide(ClientCodePage, std::string_view(reinterpret_cast<const char*>(field), n));
}

// The member count of the room form's static 71492 (2 to 10).
int32_t RoomCount(CGUIDialog& form) {
  const CGUIStatic* count = form.GetStatic(kCreateChatRoomMemberCount);
  if (count == nullptr) return 2;
  // The count is kept as the static's text and parsed back on each read. The first character that
  // is not a digit ends the parse, so "7" gives 7 and an empty text gives 0.
  int32_t value = 0;
  for (char16_t c : std::u16string(count->text)) {
    if (c < u'0' || c > u'9') break;
    // Capping at each step keeps a long run of digits from overflowing: the largest value ever
    // computed is 1000 * 10 + 9.
    value = std::min(value * 10 + (c - u'0'), 1000);
  }
  return value;
}
void SetRoomCount(CGUIDialog& form, int32_t value) {
  if (CGUIStatic* count = form.GetStatic(kCreateChatRoomMemberCount)) {
    const std::u16string text = Decimal(value);
    count->SetTextNoResize(text.c_str());
  }
}

// The letter pages' list page: request 3900 when the list was not shown, then the list and its
// row buttons.
void ShowLetterList(uint32_t list, uint8_t box, int32_t page, uint32_t first_row_button,
                    bool with_buttons) {
  CGUIDialog& d = Messenger();
  CGUIControl* shown = d.GetControlById(list);
  // The visible flag has to be read before HidePageLists clears it. A click on the tab whose list
  // is already shown therefore sends no new request.
  if (shown != nullptr && shown->visible == 0) {
    auto m = NewMessengerRequest<3900>();
    // The box byte is 0 for received letters and 1 for sent ones.
    m[2] = box;
    SendMessengerRequest<3900>(m);
  }
  // Focus is dropped before the removal below, so that it does not stay on a control that goes
  // away.
  CGUIDialog::ClearFocus();
  State().LetterBody.fill(0);
  // The letter last chosen belongs to the list that is going.
  LetterText.clear();
  LetterSender.clear();
  MessengerPage(d) = page;
  HidePageLists(d);
  ShowControl(d, list, 1);
  // Only the three letter tabs are spared. Without this removal each visit would add the text
  // static and the buttons below once more under the same ids.
  d.RemoveNonFixedControlsExcept(kMessengerLetterWriteTab, kMessengerReceivedLettersTab,
                                 kMessengerSentLettersTab, 0, 0);
  d.AddStatic(kMessengerLetterText, 30, 150, nullptr, 0, 0, nullptr);
  if (with_buttons) {
    d.AddButton(kMessengerLetterDeleteAllButton, 65, 346, GuiSprite(u"btn_SelectAll.spr"), 0, 0,
                nullptr);
    d.AddButton(kMessengerLetterDeleteButton, 179, 346, GuiSprite(u"btn_msg_del.spr"), 0, 0,
                nullptr);
    d.AddButton(kMessengerLetterReplyButton, 293, 346, GuiSprite(u"btn_msg_answer.spr"), 0, 0,
                nullptr);
  }
  // Row k sits at y = 107 + 22 * k, so the ten buttons run from 107 to 305. They are added hidden
  // and stay so until a row's button is shown elsewhere.
  for (uint32_t k = 0; k < 10; ++k) {
    d.AddButton(first_row_button + k, 391, 107 + 22 * static_cast<int32_t>(k),
                GuiSprite(u"btn_msg_checkpost.spr"), 0, 0, nullptr);
    ShowControl(d, first_row_button + k, 0);
  }
}

// Kind 1 searches for the text, kind 0 goes out with an empty one. The wait starts here, after the
// send, so a caller must test the counter before calling.
void SendSearchRequest(uint32_t kind, std::u16string_view text) {
  auto m = NewMessengerRequest<3214>();
  PutLe32(m.data() + 4, kind);
  PutCodePageField(m.data() + 8, 64, ClientCodePage, text);
  SendMessengerRequest<3214>(m);
  GetStageState().ChatRoomListCooldown = kRoomListCooldown;
}

// The room form's digit text: empty, or digits only (else the box is emptied and refused).
bool ReadRoomDigits(CGUIDialog& form, std::u16string& digits) {
  // On refusal digits still holds the rejected text, so a caller must go by the return value.
  digits = EditBoxText(form, kCreateChatRoomPasswordBox, 16);
  if (!digits.empty() && !IsDigitsOnly(digits.c_str())) {
    ClearEditBox(form, kCreateChatRoomPasswordBox);
    ShowTextBox(1010087);
    return false;
  }
  return true;
}

void SendMessengerAnswer(uint32_t answer) {
  auto m = NewMessengerRequest<3921>();
  PutLe32(m.data() + 2, answer);
  // This is a reference to the server's pending name, so it may be cleared only once it has been
  // written into the request. After that no name is pending, and a second answer would carry an
  // empty one.
  std::u16string& name = GetMessengerServer().masterRequesterName;
  PutCodePageField(m.data() + 6, 20, ClientCodePage, name);
  SendMessengerRequest<3921>(m);
  name.clear();
}

}  // namespace

// Returned by reference so that a page is changed by assignment: the compose page sets 2, received
// letters 3 and sent letters 13.
int32_t& MessengerPage(CGUIDialog& messenger) {
  return messenger.gameValues[0];
}

// A null name is sent as an empty one. The message is built from the name alone, so the flags that
// tell what the answer is for must be set before the call.
void SendNameQuery631(const char16_t* name) {
  const FieldMsg631 m = BuildFieldMsg631(name != nullptr ? name : u"");
  GetFieldServer().SendPacket(m.data(), FieldMsg631::kSize);
}

void ClearLetterDraft() {
  State().LetterRecipient.fill(0);
  State().LetterTitle.fill(0);
  State().LetterBody.fill(0);
}

void OnChatRoomPageButton() {
  const StageState& s = GetStageState();
  SceneEventStatePort& events = GetSceneEventStatePort();
  // All three map tests must fail before the page opens; if one holds, the player gets the notice
  // instead. Without a stage the click ends silently.
  if (s.CurrentTheme != 102 && !events.IsWhisperOfMonsterMap() && !OnWhisperOfMonsterBattleMap()) {
    if (g_pMyStage != nullptr) OpenLetterPage(*g_pMyStage);
    return;
  }
  AddTextNotice(1010141, 255, 0, 0, 1600);
}

// Rebuilds the rows from the friend records already kept and sends no request. A view other than 1
// is treated as view 2.
void ShowFriendListView(int32_t view) {
  CGUIDialog& d = Messenger();
  CGUIListControl* list = d.GetListControl(kMessengerFriendList);
  if (list == nullptr) return;
  // The last two sort buttons exist in view 1 alone, so the other view takes them out of the
  // dialog and does not just hide them.
  if (view == 1) {
    d.AddRadioButton(kMessengerSortRadio4, 2, 230, 63, GuiSprite(u"radio_sort_1e.spr"), 0, 0, 0,
                     nullptr);
    d.AddRadioButton(kMessengerSortRadio5, 2, 356, 63, GuiSprite(u"radio_sort_1f.spr"), 0, 0, 0,
                     nullptr);
  } else {
    for (uint32_t id : {kMessengerSortRadio4, kMessengerSortRadio5}) {
      ShowControl(d, id, 0);
      d.RemoveControl(id);
    }
  }
  list->RemoveAllRows();
  const std::vector<uint8_t>& table = GetMessengerServer().Records().friendList;
  constexpr size_t kEntry = 36;
  // The table is an 8-byte head followed by 36-byte entries. The size is tested first because the
  // subtraction is unsigned and would wrap on a short table. A table of 100 bytes gives (100 - 8)
  // / 36 = 2 entries with 20 bytes ignored, and at most 50 are read.
  const size_t entries = table.size() > 8 ? std::min<size_t>((table.size() - 8) / kEntry, 50) : 0;
  for (size_t i = 0; i < entries; ++i) {
    const uint8_t* r = table.data() + 8 + i * kEntry;
    if (r[0] == 0) continue;  // an empty record adds no row but keeps its index
    const uint32_t number = GetLe32(r + 20);
    const auto id = static_cast<int32_t>(GetLe32(r + 24));
    // The byte is read as signed: a negative state greys the row, while 0 and above leave it
    // white. View 2 counts from 1, so state 0 is shown as 1.
    const int32_t state = static_cast<int8_t>(r[28]);
    const uint32_t colour = state + 1 > 0 ? 0xFFFFFFFFu : 0xFF969696u;
    const std::u16string name = NarrowFieldText(r, 20);
    std::u16string first;
    std::u16string third;
    std::u16string fourth;
    if (view == 1) {
      first = Decimal(static_cast<int32_t>(number));
      FormatJobGrowthName(third, r[29], r[30], r[31], r[32]);
      const int8_t kind = static_cast<int8_t>(r[33]);
      // A kind outside 0 to 2, negative ones included, gets text 10178.
      const int32_t kind_text = kind == 0   ? 1021101
                                : kind == 1 ? 1021102
                                : kind == 2 ? 1021103
                                            : 10178;
      fourth = StringText(kind_text);
    } else {
      // View 2 leaves the cell blank for number 0, where view 1 prints the 0.
      if (number != 0) first = Decimal(static_cast<int32_t>(number));
      // The guild cell stays blank both for an id of -1 and for an id the directory does not hold.
      if (id != -1) {
        const std::vector<uint8_t>& directory = GetMessengerServer().Records().guildDirectory;
        if (const auto guild = FindGuildListEntry(directory, id))
          third = MultiByteToWide(
              ClientCodePage,
              std::string_view(guild->name).substr(0, std::min<size_t>(guild->name.size(), 20)));
      }
      fourth = state + 1 > 0 ? Decimal(state + 1) : StringText(1150097);
    }
    list->AddRow(first, colour, 0, 0);
    // The row index is taken from the list and not from i, because skipped empty records make the
    // two differ.
    const int32_t at = list->GetRowCount() - 1;
    list->SetCellText(at, 1, name);
    list->SetCellText(at, 2, third);
    list->SetCellText(at, 3, fourth);
  }
  list->UpdateRects();
  d.Refresh();
}

// A click on the index already chosen flips the repeat flag: three clicks on a new index leave it
// at 0, 1 and 0. The request goes out on every click without the index or the flag written into
// it; both stay in the window state.
void OnFriendListSortTab(int32_t index) {
  MessengerWindowState& s = State();
  if (index == s.FriendListSortIndex && s.FriendListSortRepeat == 0) {
    s.FriendListSortRepeat = 1;
  } else {
    s.FriendListSortRepeat = 0;
    s.FriendListSortIndex = index;
    // Relies on the sort buttons having consecutive ids from button 0 on.
    MessengerSelectedMenuId = static_cast<int32_t>(kMessengerSortRadio0) + index;
  }
  SendMessengerRequest<3600>(NewMessengerRequest<3600>());
}

LetterComposeBoxes AddLetterComposeControls(CGUIDialog& d) {
  LetterComposeBoxes boxes;
  d.AddIMEEditBox(kMessengerLetterToEdit, nullptr, 13, 117, 99, 94, 191, 81, 0, &boxes.to);
  // The result and the pointer are both tested before the box is set up. The addressee box is only
  // handed back, so the caller has to test it.
  if (d.AddIMEEditBox(kMessengerLetterTextEdit, nullptr, 180, 1620, 39, 115, 368, 165, 0,
                      &boxes.text) &&
      boxes.text != nullptr) {
    boxes.text->multiLine = 1;
    boxes.text->lineSpacing = 15;
  }
  d.AddButton(kMessengerLetterSendButton, 163, 346, GuiSprite(u"btn_msg_Send.spr"), 0, 0, nullptr);
  d.AddButton(kMessengerLetterCancelButton, 236, 346, GuiSprite(u"btn_msg_Cancel.spr"), 0, 0,
              nullptr);
  return boxes;
}

void HideMessengerPageLists(CGUIDialog& messenger) {
  HidePageLists(messenger);
}

void OnLetterWriteTab() {
  CGUIDialog& d = Messenger();
  MessengerPage(d) = 2;
  HidePageLists(d);
  d.RemoveNonFixedControlsExcept(kMessengerLetterWriteTab, kMessengerReceivedLettersTab,
                                 kMessengerSentLettersTab, 0, 0);
  const LetterComposeBoxes boxes = AddLetterComposeControls(d);
  if (boxes.to != nullptr) d.RequestFocus(boxes.to);
  State().LetterTextColour = kLetterTextColour;
  // The draft is cleared on every entry, so clicking the tab while it is open starts a new letter.
  ClearLetterDraft();
}

void OnReceivedLettersTab() {
  ShowLetterList(kMessengerReceivedLetterList, 0, 3, kMessengerReceivedItemRowFirst, true);
}

void OnSentLettersTab() {
  // No select-all, delete or reply button is added for sent letters.
  ShowLetterList(kMessengerSentLetterList, 1, 13, kMessengerSentItemRowFirst, false);
}

// Checks the text first and the addressee second, so when both are wrong the player hears about
// the text. A text of 512 or more characters reads as empty and gets the same box as an empty one.
void OnLetterSendButton() {
  CGUIDialog& d = Messenger();
  const std::u16string to = EditBoxText(d, kMessengerLetterToEdit, 20);
  const std::u16string text = EditBoxText(d, kMessengerLetterTextEdit, 512);
  if (text.empty()) return ShowTextBox(1010057);
  if (ContainsFilteredWord(text.c_str()) != 0) return ShowTextBox(1043030);
  // Only result 1 lets the name through; the other results select the refusal text shown at the
  // end.
  const int result = ValidateName2(to.c_str(), true);
  if (result == 1) {
    // Neither the parcel's nor the friend's check: the answer sends the letter.
    ParcelPageState& checks = GetParcelPageState();
    checks.ParcelNameCheckPending = 0;
    checks.FriendNameCheckPending = 0;
    SendNameQuery631(to.c_str());
    return;
  }
  ShowTextBox(NameRefusalText(result));
}

// Only the boxes are emptied: the compose page stays open with its controls, and the draft arrays
// are not touched.
void OnLetterCancelButton() {
  ClearEditBox(Messenger(), kMessengerLetterToEdit);
  ClearEditBox(Messenger(), kMessengerLetterTextEdit);
  State().LetterTextColour = kLetterTextColour;
}

void OnChatRoomSearchButton() {
  CGUIDialog& d = Messenger();
  const CGUIIMEEditBox* box = d.GetIMEEditBox(kMessengerRoomSearchEdit);
  if (box == nullptr) return ShowTextBox(1044010);
  // During the wait the click is dropped without a message. An empty search text is not refused
  // and still goes out as kind 1.
  if (GetStageState().ChatRoomListCooldown >= 1) return;
  SendSearchRequest(1, box->buffer.text);
}

void OnChatRoomRefreshButton() {
  if (GetStageState().ChatRoomListCooldown >= 1) return;
  Messenger().Refresh();
  SendSearchRequest(0, u"");
}

void OnChatRoomCountPlus() {
  CGUIDialog& form = GetChatRoomDialogs().CreateChatRoomDialog;
  if (form.visible == 0) return;
  // From 9 the count goes to 10 and further clicks leave it there. The minus handler stops at 2 in
  // the same way.
  SetRoomCount(form, std::min(RoomCount(form) + 1, 10));
}

void OnChatRoomCountMinus() {
  CGUIDialog& form = GetChatRoomDialogs().CreateChatRoomDialog;
  if (form.visible == 0) return;
  SetRoomCount(form, std::max(RoomCount(form) - 1, 2));
}

void OnCreateChatRoomOk() {
  CGUIDialog& form = GetChatRoomDialogs().CreateChatRoomDialog;
  if (form.visible == 0) return;
  const int32_t count = RoomCount(form);
  std::u16string digits;
  if (!ReadRoomDigits(form, digits)) return;
  // With the flag at 0 the form goes out as request 3216, otherwise as message 3204, and only the
  // second path tests the title. A refusal returns early, so the form stays open; it is hidden
  // only after a send.
  if (State().ChatRoomRequestFlag == 0) {
    auto m = NewMessengerRequest<3216>();
    PutLe32(m.data() + 4, static_cast<uint32_t>(count));
    PutCodePageField(m.data() + 8, 4, ClientCodePage, digits);
    PutCodePageField(m.data() + 12, 64, ClientCodePage,
                     EditBoxText(form, kCreateChatRoomTitleBox, 64));
    SendMessengerRequest<3216>(m);
  } else {
    MessengerMsg3204 m;
    MessengerMsg3204::Init(m);
    // The member count travels in kind, as the room's limit does in OnJoinChatRoomConfirm.
    m.kind = count;
    PutCodePageField(reinterpret_cast<uint8_t*>(m.number), sizeof(m.number), ClientCodePage,
                     digits);
    if (form.GetIMEEditBox(kCreateChatRoomTitleBox) != nullptr) {
      const std::u16string title = EditBoxText(form, kCreateChatRoomTitleBox, 64);
      if (ContainsFilteredWord(title.c_str()) != 0) return ShowTextBox(1030041);
      // The test is on the converted bytes because that is the form in which the title is sent. A
      // title of 64 or more characters has read as empty and is refused here too.
      if (WideToMultiByte(ClientCodePage, title).empty()) return ShowTextBox(1030043);
      PutCodePageField(reinterpret_cast<uint8_t*>(m.text), sizeof(m.text), ClientCodePage, title);
    }
    GetMessengerServer().SendCopyMsg<3204>(m.bytes());
  }
  form.SetVisible(0);
}

// No dialog is read: number, limit, password and title all come from the kept room block, so it
// must still describe the room to enter when the question is answered.
void OnJoinChatRoomConfirm() {
  State().KeptChatRoomName.fill(0);
  // The room the last room information (3201) described: the one the player was in.
  const ChatRoomBlock& room = g_ChatRoomState.room;
  MessengerMsg3204 m;
  MessengerMsg3204::Init(m);
  m.row = room.roomNumber;
  m.kind = room.roomLimit;
  // The room's four password characters fill their field whole (the title follows it), so a
  // four-digit password goes back as it came; the title within its field, terminated.
  for (size_t i = 0; i < sizeof(m.number) && room.password[i] != 0; ++i)
    m.number[i] = room.password[i];
  // No zero is written after the copy, so the terminator depends on the field being zeroed
  // beforehand; the last character is left out of the copy for it.
  for (size_t i = 0; i < sizeof(m.text) - 1 && room.title[i] != 0; ++i) m.text[i] = room.title[i];
  GetMessengerServer().SendCopyMsg<3204>(m.bytes());
}

void OnChatRoomCloseButton() {
  // Nothing is sent and the room stays open at this point; the click only puts the question under
  // 70364.
  ShowTextBox(1043020, 70364);
}

void OnChatRoomSlotButton(uint32_t controlId) {
  ShowTextBox(1044024, 71516);
  // The slot is kept for the reply to the box. The id must lie in the slot range, since the
  // difference is stored in one byte: the first slot gives 0, the next one 1.
  State().ChatRoomSlotIndex = static_cast<uint8_t>(controlId - kChatRoomSlotFirst);
}

void OnChatRoomMinimise() {
  CGUIDialog& room = GetChatRoomDialogs().ChatRoomDialog;
  // A room that is already hidden returns here, so the minimap button cannot appear for a room
  // that was not on screen. Minimising sends no request.
  if (room.visible == 0) return;
  room.SetVisible(0);
  ShowControl(GetMinimapDialogs().MinimapDialog, kMinimapChatRoomButton, 1);
  if (g_pMyStage != nullptr) g_pMyStage->Chat().ChatRoomFlags[0] = 1;
}

void OnChatRoomInfoToggle() {
  MessengerWindowState& s = State();
  // The flag is passed on as the visibility of both the panel and the list, which keeps the two in
  // step.
  s.ChatRoomInfoShown = s.ChatRoomInfoShown != 0 ? 0 : 1;
  CGUIDialog& room = GetChatRoomDialogs().ChatRoomDialog;
  ShowControl(room, kChatRoomMemberPanel, s.ChatRoomInfoShown);
  ShowControl(room, kChatRoomMemberList, s.ChatRoomInfoShown);
}

void OnChatRoomMemberInfo() {
  ShowTextBox(100011);
}

void OnGraduateTab() {
  CGUIDialog& d = Messenger();
  if (CGUIListControl* followers = d.GetListControl(kMessengerFollowerList)) {
    followers->visible = 0;
    followers->RemoveAllRows();
  }
  for (uint32_t id = kMessengerFeeReceiveFirst; id <= kMessengerFeeReceiveLast; ++id)
    ShowControl(d, id, 0);
  auto m = NewMessengerRequest<3923>();
  PutLe32(m.data() + 2, 2);
  SendMessengerRequest<3923>(m);
  for (uint32_t id : {kMessengerFollowerInviteButton, kMessengerFollowerConfirmButton,
                      kMessengerFollowerLeaveButton})
    ShowControl(d, id, 0);
  // The list already kept is shown without waiting for an answer to the request above.
  ShowKeptGraduateList(GetMessengerServer().graduateList.data(), GetMessengerServer().followerRole);
  ShowControl(d, kMessengerGraduateList, 1);
  d.Refresh();
}

void OnFollowerTab() {
  CMessengerServer& link = GetMessengerServer();
  link.SendMsg3933(1);
  // The request has gone out in either case; the dialog is filled and switched to its follower
  // list only when byte 2 of the kept record is not zero.
  if (link.Records().masterDetail[2] != 0) {
    link.UpdateDialogB(link.Records().masterDetail.data());
    CGUIDialog& info = GetMessengerDialogs().MasterInfoDialog;
    if (CGUIListControl* graduates = info.GetListControl(kMasterInfoGraduateList)) {
      graduates->RemoveAllRows();
      graduates->visible = 0;
    }
    ShowControl(info, kMasterInfoFollowerList, 1);
  }
}

void OnChangeRatioConfirm() {
  CGUIDialog& ratio = GetMessengerDialogs().ChangeFeeRatioDialog;
  // The cast gives null for a missing control as well as for one of another type. The selection is
  // then sent as -1, which is 0xFFFFFFFF in the request, and the dialog closes all the same.
  const auto* combo =
      dynamic_cast<CGUIComboBox*>(ratio.GetControl(kChangeFeeRatioCombo, kGuiComboBox));
  auto m = NewMessengerRequest<3925>();
  PutLe32(m.data() + 2, static_cast<uint32_t>(combo != nullptr ? combo->selected : -1));
  SendMessengerRequest<3925>(m);
  ratio.SetVisible(0);
}

void ResetMessengerSearchResults() {
  if (g_pMyInfoState == nullptr) return;
  OwnMessenger& m = g_pMyInfoState->Messenger();
  // The four arrays are parallel, so entry k is reset in all of them together. The loop runs over
  // the size of records36, and the other three must be at least as long. Ids are reset to -1, the
  // values to 0.
  for (size_t k = 0; k < m.records36.size(); ++k) {
    m.records36[k] = Record36{};
    m.messengerIds[k] = -1;
    m.messengerValuesA[k] = 0;
    m.messengerValuesB[k] = 0;
  }
}

void OnMessengerRequestOk() {
  SendMessengerAnswer(0);
}

void OnMessengerRequestCancel() {
  SendMessengerAnswer(1);
}

}  // namespace vaelmoor
