/*
 * Handles shop and parcel messages, and carries on with what the player started once a name check
 * is answered. Shop records are passed on to ports, while the parcel notice and list are copied
 * into shared state and shown in their dialogs. A name-check reply goes to whichever request is
 * pending: a parcel, a friend request or, failing both, the stage's memo check. For a parcel, the
 * form is read when the reply arrives, so what is sent is what the controls hold at that moment.
 */
#include "field/shop_parcel_messages.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/code_page_fonts.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_own_state_port.h"
#include "field/field_server.h"
#include "field/field_stage_port.h"
#include "field/field_state.h"
#include "field/notice_chat_port.h"
#include "field/parcel_dialog_port.h"
#include "field/shop_parcel_port.h"
#include "field/storage_courier_port.h"
#include "gamedata/item_data.h"
#include "gui/alliance_battle_ids.h"
#include "gui/cash_shop_port.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/messenger_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/parcel_service_ids.h"
#include "net/field_msg_header.h"
#include "net/login_state.h"
#include "net/messenger_server.h"
#include "net/net_services.h"
#include "platform/code_page.h"
#include "platform/wide_text.h"

namespace vaelmoor {

namespace {

// An amount of exactly 2000000000 still passes, since SendParcelByName refuses only what is
// greater.
constexpr int64_t kParcelMoneyLimit = 2000000000;
constexpr size_t kMemoBytes = 536;

void GmLine(const char16_t* text) {
  // The line is shown for account levels 1 to 3 and dropped for others.
  const int32_t level = AccountLevel.load();
  if (level >= 1 && level <= 3) MainNoticeLines.AddLine(text, 0, 255, 0, 3000);
}

void Box(int32_t text) {
  NetShowMessage(NetString(text));
}

template <class Control>
Control* ControlOf(CGUIDialog& dialog, uint32_t id, uint32_t type) {
  // The cast is unchecked, so the type code must be the one that belongs to Control. A missing
  // control comes back as null, which callers test.
  return static_cast<Control*>(dialog.GetControl(id, type));
}

// The name in the code page, at most 19 bytes cut on a character boundary, into the 20-byte
// field at `to`.
// The receiver's name as the parcel carries it: in the code page, at most 19 bytes.
std::string ParcelReceiverName(const std::u16string& name) {
  const std::string narrow = WideToMultiByte(ClientCodePage, name);
  return std::string(CutToByteLimit(ClientCodePage, narrow, 19));
}

void PutName(uint8_t* to, const std::u16string& name) {
  const std::string cut = ParcelReceiverName(name);
  // Copies no terminator, so the caller must pass a zeroed field of at least 20 bytes.
  std::memcpy(to, cut.data(), cut.size());
}

// Form 0: to a typed name, with money, an item or both. False when the handling ends here.
bool SendParcelByName(CGUIDialog& parcel) {
  auto* slot = ControlOf<CGUISlot>(parcel, kParcelSendCell, kGuiSlot);
  auto* with_money = ControlOf<CGUICheckBox>(parcel, kParcelSendCheck, kGuiCheckBox);
  auto* money_box = ControlOf<CGUIIMEEditBox>(parcel, kParcelSenderEdit, kGuiIMEEditBox);
  auto* name_box = ControlOf<CGUIIMEEditBox>(parcel, kParcelRecipientEdit, kGuiIMEEditBox);
  if (slot == nullptr || with_money == nullptr || money_box == nullptr || name_box == nullptr)
    return false;
  // With the box unticked, whatever is typed in the money field counts as 0.
  const int64_t money = with_money->checked != 0 ? ParcelMoneyAmount(money_box->buffer.text) : 0;
  // The message is built before the checks because they look at its bytes: a slot source of -1
  // becomes 0xFF when narrowed to uint8_t, which marks an empty slot.
  const FieldMsg719 m = BuildFieldMsg719(0, static_cast<uint8_t>(slot->SourceList),
                                         static_cast<uint8_t>(slot->SourceIndex),
                                         GetParcelDialogPort().ParcelItemCount(), money,
                                         ParcelReceiverName(name_box->buffer.text.substr(0, 48)));
  // Only the money field is emptied here; the item and the name stay for another try.
  if (money > kParcelMoneyLimit) {
    money_box->buffer.Clear();
    Box(1071024);
    return false;
  }
  // Refused only when there is neither money nor an item. Money 500 with an empty slot is sent,
  // and so is an item with money 0.
  if (money == 0 && m.Pocket() == 0xFF && m.Index() == 0xFF) {
    Box(1040021);
    return false;
  }
  GetFieldServer().SendPacket(m.data(), FieldMsg719::kSize);
  // The form is emptied after the send, so a refused parcel does not lose its item or name.
  slot->SetContent(-1, -1, -1);
  money_box->buffer.Clear();
  name_box->buffer.Clear();
  if (auto* fee = ControlOf<CGUIStatic>(parcel, kParcelSendText, kGuiStatic)) fee->SetText(u"");
  GetParcelDialogPort().ClearParcelItemCount();
  return true;
}

// Form 1: an item to a friend of the list.
void SendParcelToFriend(CGUIDialog& parcel) {
  auto* slot = ControlOf<CGUISlot>(parcel, kParcelPetCell, kGuiSlot);
  auto* friends = ControlOf<CGUIComboBox>(parcel, kParcelPetCombo, kGuiComboBox);
  auto* fee = ControlOf<CGUIStatic>(parcel, kParcelPetText, kGuiStatic);
  if (slot == nullptr || friends == nullptr || fee == nullptr) return;
  const ComboBoxItem* chosen = friends->GetSelectedItem();
  const std::u16string to = chosen != nullptr ? std::u16string(chosen->text) : std::u16string();
  // The comparison ignores case, so the player's own name is refused however it is written.
  if (WcsICmp(to, GetNoticeChatPort().OwnPlayerName()) == 0) {
    Box(1010212);
    return;
  }
  const int32_t pocket = slot->SourceList;
  const int32_t index = slot->SourceIndex;
  const ItemData record = GetFieldOwnStatePort().ItemRecord(pocket, index);
  // The price depends on the item's Locked value. With 1000000 in hand, an item with Locked other
  // than 0 can be sent (500000), while one with Locked 0 is refused (5000000).
  const int64_t needed = record.Locked != 0 ? 500000 : 5000000;
  if (GetFieldOwnStatePort().Money() < needed) {
    Box(1016101);
    return;
  }
  // Form 1 carries a fixed count of 1 and no money.
  const FieldMsg719 m = BuildFieldMsg719(1, static_cast<uint8_t>(pocket),
                                         static_cast<uint8_t>(index), 1, 0, ParcelReceiverName(to));
  // Unlike form 0, a single 0xFF is enough to refuse, because this form has nothing but the item
  // to send.
  if (m.Pocket() == 0xFF || m.Index() == 0xFF) {
    Box(1010213);
    return;
  }
  GetFieldServer().SendPacket(m.data(), FieldMsg719::kSize);
  slot->SetContent(-1, -1, -1);
  fee->SetText(u"");
  friends->SetSelectedByIndex(0);
}

bool RadioChecked(CGUIDialog& dialog, uint32_t id) {
  const auto* radio = ControlOf<CGUIRadioButton>(dialog, id, kGuiRadioButton);
  return radio != nullptr && radio->checked != 0;
}

void AnswerParcelCheck(uint8_t result) {
  if (result != 1) {
    Box(1040019);
    return;
  }
  CGUIDialog* parcel = FindDialog(kParcelServiceDialogId);
  if (parcel == nullptr) return;
  // A refusal in the first form ends the handling here; after a successful send the second tab is
  // still tested.
  if (RadioChecked(*parcel, kParcelSendTab) && !SendParcelByName(*parcel)) return;
  if (RadioChecked(*parcel, kParcelPetTab)) SendParcelToFriend(*parcel);
}

void AnswerFriendCheck(uint8_t result) {
  if (result != 1) {
    Box(1010204);
    return;
  }
  CGUIDialog* add = FindDialog(kBlockNameDialogId);
  auto* name_box =
      add != nullptr ? ControlOf<CGUIIMEEditBox>(*add, kBlockNameEdit, kGuiIMEEditBox) : nullptr;
  GetParcelDialogPort().ClearParcelNameCheckPending();
  // Two leading bytes are followed by a 20-byte name field. The zero fill provides the terminator
  // that PutName does not write.
  uint8_t request[22] = {};
  if (name_box != nullptr) PutName(request + 2, name_box->buffer.text);
  GetMessengerServer().SendCopyMsg<3052>(request);
  if (name_box != nullptr) name_box->buffer.Clear();
  if (add != nullptr) add->SetVisible(add->visible != 0 ? 0 : 1);
  CGUIDialog::ClearFocus();
}

}  // namespace

int64_t ParcelMoneyAmount(const std::u16string& text) {
  // 18 digits at most keep the sum below the int64_t limit of about 9.22e18, so the loop cannot
  // overflow.
  if (text.empty() || text.size() > 18) return 0;
  int64_t value = 0;
  for (const char16_t c : text) {
    // One character that is not a digit makes the whole amount 0: "120" runs through 1, 12 and
    // 120, while "1,000" gives 0.
    if (c < u'0' || c > u'9') return 0;
    value = value * 10 + (c - u'0');
  }
  return value;
}

void OnParcelNotice(const uint8_t* message, size_t available) {
  const std::vector<uint8_t> record = LocalFieldRecord(416, 256, message, available);
  // The notice is stored even when its dialog is missing or already open, so the shared copy is
  // the latest one. ParcelNotice must hold at least the 256 bytes copied.
  std::copy(record.begin(), record.end(), ParcelNotice.begin());
  CGUIDialog* notice = FindDialog(kSoulBoxRankingDialogId);
  if (notice == nullptr || notice->visible != 0) return;
  notice->SetVisible(1);
  // The top dialog is told that it loses the focus before the notice takes it.
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  notice->focus = 1;
}

void OnConsignmentShopMessage(uint32_t id, const uint8_t* message, size_t available) {
  // Each case passes the port a pointer into a temporary record that is freed by the end of the
  // case, so an implementation must copy what it wants to keep. The record sizes must match those
  // listed in ShopParcelPort. Ids not listed are ignored.
  ShopParcelPort& shop = GetShopParcelPort();
  switch (id) {
    case 426: {
      const auto record = LocalFieldRecord(426, 20, message, available);
      shop.OnFieldMsg426(record.data());
      // Read as a signed 16-bit value, so bytes FF FF give -1.
      ConsignmentShopValue = static_cast<int16_t>(GetLe16(record.data() + 14));
      GmLine(u"COMMITSHOP OPEN ACK \n");
      return;
    }
    case 428:
      shop.OnFieldMsg428(LocalFieldRecord(428, 92, message, available).data());
      GmLine(u"COMMITSHOP SELLSTART ACK \n");
      return;
    case 429:
      shop.OnFieldMsg429(LocalFieldRecord(429, 20, message, available).data());
      GmLine(u"COMMITSHOP SELLEND \n");
      return;
    case 430:
      shop.OnFieldMsg430(LocalFieldRecord(430, 1960, message, available).data());
      GmLine(u"COMMITSHOP SELL INFO ACK \n");
      return;
    case 432:
      shop.OnFieldMsg432(LocalFieldRecord(432, 1976, message, available).data());
      GmLine(u"COMMITSHOP INFO ACK \n");
      return;
    case 434:
      shop.OnFieldMsg434(LocalFieldRecord(434, 16, message, available).data());
      GmLine(u"COMMITSHOP BUY ACK \n");
      return;
    default:
      return;
  }
}

void OnCashShopEntryList(const uint8_t* message, size_t available) {
  const auto record = LocalFieldRecord(460, 1092, message, available);
  // Three receivers get the same record in turn: the cash shop's handler, its stored copy and the
  // courier. The pointer is valid only until this function returns.
  GetCashShopPort().OnEntryList(record.data());
  GetCashShopPort().StoreEntryListCopy(record.data());
  GetStorageCourierPort().OnEntryList(record.data());
}

void OnCashShopAvatar(const uint8_t* message, size_t available) {
  GetShopParcelPort().CreateCashShopAvatar(LocalFieldRecord(544, 52, message, available).data());
}

void OnFriendMemoRelay(const uint8_t* message, size_t available) {
  const auto received = LocalFieldRecord(602, kMemoBytes, message, available);
  auto letter = NewMessengerRequest<3902>();
  // Copies bytes 2 to 534, which is 533 bytes. The first two bytes keep what NewMessengerRequest
  // put there, and byte 535 is not taken over.
  std::copy(received.begin() + 2, received.begin() + 535, letter.begin() + 2);
  GetMessengerServer().SendLetter(letter.data());
}

void OnNameCheckReply(const uint8_t* message, size_t available) {
  const auto record = LocalFieldRecord(632, 16, message, available);
  const uint8_t result = record[12];
  ParcelDialogPort& dialogs = GetParcelDialogPort();
  // One reply message serves three kinds of request and does not say which, so the pending flags
  // decide. If both are set, the parcel gets the answer.
  if (dialogs.ParcelNameCheckPending()) {
    AnswerParcelCheck(result);
  } else if (dialogs.FriendNameCheckPending()) {
    AnswerFriendCheck(result);
  } else {
    // The stage receives the result as a signed byte, so 255 arrives as -1.
    GetFieldStagePort().OnFriendMemoNameCheck(static_cast<int8_t>(result));
  }
}

void OnParcelList(const uint8_t* message, size_t available) {
  const auto record = LocalFieldRecord(720, 2604, message, available);
  // The list is stored and the item dialog controls are refreshed whether or not the parcel window
  // exists; only the cells depend on it.
  std::copy(record.begin(), record.end(), ParcelList.begin());
  if (CGUIDialog* parcel = FindDialog(kParcelServiceDialogId))
    for (uint32_t i = 0; i < 12; ++i)
      if (auto* slot = ControlOf<CGUISlot>(*parcel, kParcelFirstReceivedCell + i, kGuiSlot))
        slot->SetContent(static_cast<int32_t>(GetLe32(record.data() + 12 + 216 * i)), -1, -1);
  GetParcelDialogPort().RefreshItemDialogControls(1);
}

}  // namespace vaelmoor
