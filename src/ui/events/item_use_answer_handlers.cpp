/*
 * Turns a message box answer into network messages: item-use answers go to the field server,
 * messenger answers to the messenger server. Most handlers take their item, cell or name from what
 * the asking code left in the inventory state, the message box reply state or the messenger
 * questions, so that must be stored before the box opens. The guild master answer instead reads
 * the list selection at the moment of the answer. A kept name that is to be emptied is cleared
 * only after it has been copied into the message.
 */
#include "ui/events/item_use_answer_handlers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "charselect/character_list_port.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gamedata/item_gates.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/guild_messenger_ids.h"
#include "gui/system_message.h"
#include "net/messenger_name_request.h"
#include "net/messenger_server.h"
#include "net/net_state.h"
#include "net/wire_bytes.h"
#include "stage/item_use_sends.h"
#include "stage/stage_state.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "ui/events/case_helpers.h"
#include "ui/events/message_box_reply_case.h"
#include "ui/events/number_entry_case.h"
#include "ui/feature_replies_port.h"
#include "ui/inventory/bag_use_answers.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"

namespace vaelmoor {
namespace {

// Both name helpers pass one less than this, 19 bytes, as their copy limit.
constexpr size_t kMessengerNameBytes = 20;

int32_t UsePocket() {
  return Inventory().RightClickPocket;
}

// Pet and riding items need room in their pocket first.
bool RoomForConfirmedItem(int32_t itemId) {
  // The two ranges meet, so ids 9010000 to 9209999 need room: 9110000 is tested, 9210000 passes
  // without a look at the inventory.
  const bool guarded =
      (itemId >= 9110000 && itemId <= 9209999) || (itemId >= 9010000 && itemId <= 9109999);
  return !guarded || HasInventoryRoomForItem(7);
}

// An index past the end gives 0, which lies outside the guarded ranges, so the room test then lets
// the message go.
int32_t ListEntry(const std::vector<int32_t>& list, uint32_t index) {
  return index < list.size() ? list[index] : 0;
}

// The send works on a copy, so the bytes kept in the reply state stay as they were prepared.
void SendPreparedMessage(const std::array<uint8_t, 16>& message) {
  std::array<uint8_t, 16> copy = message;
  GetFieldServer().SendPacket(copy.data(), static_cast<int32_t>(copy.size()));
}

// A name into a 20-byte field: at most 19 bytes of the code page, cut on a whole character.
void PutMessengerName(uint8_t* field, const std::u16string& name) {
  CopyCodePageBounded(name, reinterpret_cast<char*>(field), kMessengerNameBytes - 1);
}

MessengerQuestionNames& Questions() {
  return g_NetState.messengerQuestions;
}

// The id is a template argument, so the message built and the message sent have the same number.
// The narrow name is passed with its byte count and needs no terminator.
template <uint16_t Id>
void SendAnswerWithName(uint32_t answer, const std::u16string& name) {
  char narrow[kMessengerNameBytes - 1];
  const size_t bytes = CopyCodePageBounded(name, narrow, sizeof(narrow));
  GetMessengerServer().SendMsg<Id>(
      NewNamedAnswer<Id>(answer, std::string_view(narrow, bytes)).data());
}

}  // namespace

// The mask keeps the low byte of the cell, so -1 would go out as 255.
void OnItemUseReplyInvCell() {
  SendItemUseDirect(UsePocket(), Inventory().BagDialogCell & 0xFF);
}

// The cell is the first game value of the box that owns the pressed control; without a control or
// its dialog nothing is sent.
void OnItemUseReplyByBox(const CGUIControl* control) {
  if (control == nullptr || control->dialog == nullptr) return;
  SendItemUseRequest(UsePocket(), control->dialog->gameValues[0] & 0xFF);
}

void OnConfirmedItemReplyA() {
  MessageBoxReplyState& st = GetMessageBoxReplyState();
  if (!RoomForConfirmedItem(ListEntry(st.ConfirmItemListA, st.ConfirmItemIndexA))) return;
  SendPreparedMessage(st.PreparedMessage16A);
}

void OnConfirmedItemReplyB() {
  MessageBoxReplyState& st = GetMessageBoxReplyState();
  // Outside the special map the pop-up's own list would name the item; without the pop-up the
  // message goes at once.
  if (GetStageState().CurrentTheme == 77 &&
      !RoomForConfirmedItem(ListEntry(st.ConfirmItemListB, st.ConfirmItemIndexB)))
    return;
  SendPreparedMessage(st.PreparedMessage16B);
}

// The album is marked as mixing before the message leaves. The cell goes as a full 32-bit value,
// without the byte mask of the direct use.
void OnCardMixReply() {
  GetFeatureRepliesPort().SetCardAlbumMixing();
  auto m = NewUnnumberedFieldMessage<FieldMsg574>();
  m.SetPocket(static_cast<uint32_t>(UsePocket()));
  m.SetCell(static_cast<uint32_t>(Inventory().BagDialogCell));
  GetFieldServer().SendPacket(m.data(), FieldMsg574::kSize);
}

void OnCardMixShowReply() {
  FeatureRepliesPort& features = GetFeatureRepliesPort();
  features.ClearCardAlbumSelection();
  features.SendCardAlbumRequest();
}

// The name starts at offset 2 of the message. It is copied before the clear, and the pending mark
// is set last.
void OnMessengerNameReply() {
  auto m = NewMessengerRequest<3100>();
  PutMessengerName(m.data() + 2, Questions().guildName);
  GetMessengerServer().SendMsg<3100>(m.data());
  Questions().guildName.clear();
  Questions().guildNamePending = 1;
}

void OnMessengerSelfReply() {
  if (g_pMyInfoState == nullptr) return;
  const std::u16string own = g_pMyInfoState->Character().Name();
  // Without the empty test an empty own name would match a question that kept no name.
  if (Questions().leaveName.empty() || Questions().leaveName != own) return;
  GetMessengerServer().SendMsg<3142>();
}

// The answer lies at offset 4 and the 20-byte name field fills 8 to 27, so the value follows at
// 28. The kept name and value are not cleared here.
void OnMessengerRequestAnswer(uint32_t answer) {
  auto m = NewMessengerRequest<3159>();
  PutLe32(m.data() + 4, answer);
  PutMessengerName(m.data() + 8, Questions().requestName);
  PutLe32(m.data() + 28, Questions().requestValue);
  GetMessengerServer().SendMsg<3159>(m.data());
}

void OnMessengerInviteAnswer(uint32_t answer) {
  SendAnswerWithName<3604>(answer, Questions().inviteName);
  // The clear must follow the send, because the helper reads this same string by reference.
  Questions().inviteName.clear();
}

void OnMessengerInviteAnswerB(uint32_t answer) {
  SendAnswerWithName<3207>(answer, GetMessengerServer().pendingInviterName);
}

// A missing own state is refused with the same box as a level below 80.
void OnLevelRequestReply() {
  if (g_pMyInfoState == nullptr || g_pMyInfoState->Character().level < 80)
    return ShowTextBox(1010122);
  GetMessengerServer().SendMsg<3504>();
}

// A missing window, list or row all end in the box. A selected row whose third column is empty
// shows no box and sends no 3156, but 3102 still follows.
void OnGuildMasterQuestionReply() {
  CGUIDialog* guild = FindDialog(kGuildMessengerDialogId);
  const CGUIListControl* list =
      guild != nullptr ? guild->GetListControl(kGuildMessengerMemberList) : nullptr;
  const ListControlRow* row = list != nullptr ? list->GetRow(list->selected) : nullptr;
  // The guild data is asked for again whether or not a member was still selected.
  if (row == nullptr) {
    ShowTextBox(1051041);
  } else if (row->cells.size() > 2 && !row->cells[2].empty()) {
    auto m = NewMessengerRequest<3156>();
    PutMessengerName(m.data() + 2, row->cells[2]);
    GetMessengerServer().SendMsg<3156>(m.data());
  }
  GetMessengerServer().SendMsg<3102>();
}

}  // namespace vaelmoor
