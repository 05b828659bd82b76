/*
 * Turns the server's shop replies into result boxes, state changes and follow-up requests. Except
 * for the catalogue tables, which are stored from the bytes as they came, a handler first takes a
 * fixed-size local record of its message and reads only that. Plain results sit right behind the
 * 12-byte header; lists and balances are copied into their typed records and handed to the
 * CashShop object, which stores them.
 */
#include "features/cash_shop/cash_shop_messages.h"

#include <memory>
#include <string>
#include <vector>

#include "core/code_page_fonts.h"
#include "device/sound_front_ends.h"
#include "features/cash_shop/cash_shop.h"
#include "features/cash_shop/cash_shop_catalogue.h"
#include "features/cash_shop/cash_shop_state.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_own_state_port.h"
#include "field/field_server.h"
#include "field/notice_chat_port.h"
#include "field/storage_courier_port.h"
#include "gui/captions_window_ids.h"
#include "gui/cash_buy_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "net/messenger_letters.h"
#include "net/messenger_server.h"
#include "net/net_services.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "tables/map_location_port.h"

namespace vaelmoor {

namespace {

// The value is read as signed, so codes such as -2 come out negative. The default size of 16 is
// the header plus this one number.
int32_t Result(uint16_t id, const uint8_t* message, size_t available, size_t size = 16) {
  const std::vector<uint8_t> record = LocalFieldRecord(id, size, message, available);
  return static_cast<int32_t>(GetLe32(record.data() + 12));
}

// A result box: beside the shop's window while it is shown, else centred.
void ShopBox(int32_t text, int32_t kind = kPlainNoticeKind) {
  const bool beside = GetOpenCashShop() != nullptr;
  ShowSystemMessage(NetString(text).c_str(), kind, 1, beside ? 565 : 0, beside ? 120 : 0, 0, 0,
                    8.0f, 53.0f, 0xFFFFFFFFu);
}

void CentredBox(int32_t text) {
  ShowSystemMessage(NetString(text).c_str(), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                    0xFFFFFFFFu);
}

void RequestBalances() {
  auto refresh = BuildFieldMsg587();
  GetFieldServer().SendFixed12(refresh.data());
}

// The gift's letter to its receiver (the memo's 3902 record on the messenger link).
void SendGiftMemo(int32_t result) {
  // The memo is put together from the gift dialog's controls, so they must still hold what was
  // sent. If the dialog or one of the three controls is missing, neither the box nor the letter
  // appears.
  CGUIDialog* gift = FindDialog(kCashGiftDialogId);
  if (gift == nullptr) return;
  auto* list = static_cast<CGUIListBoxSCol*>(gift->GetControl(kCashGiftCartList, kGuiListBoxSCol));
  auto* to_box =
      static_cast<CGUIIMEEditBox*>(gift->GetControl(kCashGiftRecipientEdit, kGuiIMEEditBox));
  auto* note_box =
      static_cast<CGUIIMEEditBox*>(gift->GetControl(kCashGiftMessageEdit, kGuiIMEEditBox));
  if (list == nullptr || to_box == nullptr || note_box == nullptr) return;
  ShopBox(1130073);
  // The first row with a positive value supplies the item, so a gift of several items names one.
  // Without such a row the item stays 0.
  int32_t item = 0;
  for (int32_t i = 0; i < list->GetItemCount(); ++i) {
    const ListBoxSColItem* entry = list->GetItem(i);
    if (entry != nullptr && static_cast<int32_t>(entry->data) > 0) {
      item = static_cast<int32_t>(entry->data);
      break;
    }
  }
  // Clipped to 40 and 512 units; starting at 0, substr also accepts shorter and empty texts.
  const std::u16string to = to_box->buffer.text.substr(0, 40);
  const std::u16string note = note_box->buffer.text.substr(0, 512);
  const std::u16string memo =
      FormatW(NetString(result == 1 ? 1130006 : 1130007), GetNoticeChatPort().OwnPlayerName(),
              GetFieldOwnStatePort().ItemInfoText(item, note));
  auto record = NewLetterRequest(1, to, memo);
  GetMessengerServer().SendLetter(record.data());
  // Both texts were copied above, so clearing the boxes does not touch the letter and leaves them
  // empty for the next gift.
  to_box->buffer.Clear();
  note_box->buffer.Clear();
}

}  // namespace

// Without a shop object the list is dropped, not kept for later.
void OnCashShopSessionData(const uint8_t* message, size_t available) {
  CashShop* shop = GetCashShop();
  if (shop == nullptr) return;
  // On the heap: the list is 5 KB.
  auto list = std::make_unique<CashStorageList>(
      CopiedShopRecord<CashStorageList>(LocalFieldRecord(230, 5056, message, available).data()));
  shop->OnCashStorageList(*list);
}

// Codes 11 to 14, 20 and 21 show their box centred even while the shop is open; 1, 0 and unknown
// codes go beside its window.
void OnCashShopPurchaseResult(const uint8_t* message, size_t available) {
  const int32_t result = Result(232, message, available);
  switch (result) {
    case 1: {
      ShopBox(1130071);
      RequestBalances();
      // After a purchase the first cell of the captions dialog is emptied, provided the dialog is
      // visible and the theme is not 77. The cast gives null for a control that is no slot.
      CGUIDialog* processing = FindDialog(kCaptionsDialogId);
      if (processing != nullptr && processing->visible != 0 && CurrentTheme() != 77)
        if (auto* slot = dynamic_cast<CGUISlot*>(processing->GetControlById(kCaptionsCell1)))
          slot->SetContent(-1, -1, -1);
      return;
    }
    case 11:
      CentredBox(1130086);
      return;
    case 12:
      CentredBox(1130087);
      return;
    case 13:
      CentredBox(1130085);
      return;
    case 14:
      CentredBox(1130084);
      return;
    case 20:
      CentredBox(1130099);
      return;
    case 21:
      CentredBox(1130100);
      return;
    case 0:
      ShopBox(1130075);
      return;
    default:
      ShopBox(1010171, kLowNoticeKind);
      return;
  }
}

void OnCashShopGiftResult(const uint8_t* message, size_t available) {
  const int32_t result = Result(234, message, available);
  // Both codes count as success and differ in the memo's text alone. The memo comes last because
  // it clears the gift dialog's boxes. Of the other codes 3 has its own text and the rest share
  // one.
  if (result == 1 || result == 2) {
    RequestBalances();
    GetStorageCourierPort().Restart();
    SendGiftMemo(result);
    return;
  }
  ShopBox(result == 3 ? 1130052 : 1130051);
}

void OnCashShopResult240(const uint8_t* message, size_t available) {
  const int32_t result = Result(240, message, available);
  // Result 2 is silent; codes other than 0, 1 and 2 share the text 1016080.
  if (result == 2) return;
  ShopBox(result == 1 ? 1016081 : result == 0 ? 110021 : 1016080);
}

// The letter differs from the state's: this balance ends up in CashBalanceC, while message 243
// below fills CashBalanceA and CashBalanceB.
void OnCashShopBalanceA(const uint8_t* message, size_t available) {
  if (CashShop* shop = GetCashShop())
    shop->OnMileageBalance(
        CopiedShopRecord<MileageBalance>(LocalFieldRecord(242, 16, message, available).data()));
}

void OnCashShopBalanceB(const uint8_t* message, size_t available) {
  if (CashShop* shop = GetCashShop())
    shop->OnCashBalances(
        CopiedShopRecord<CashBalances>(LocalFieldRecord(243, 20, message, available).data()));
}

// Always centred, also while the shop's window is shown.
void OnCashShopResult245(const uint8_t* message, size_t available) {
  const int32_t result = Result(245, message, available);
  CentredBox(result == 1 ? 1130081 : result == 0 ? 1130077 : result == -1 ? 1130080 : 1130079);
}

// Result 1 sets m_bReceiverChecked and the default case clears it; -1, -2 and -3 show their box
// and leave it as it was.
void OnCashShopResult253(const uint8_t* message, size_t available) {
  switch (Result(253, message, available)) {
    case 1:
      ShopBox(1022057);
      GetCashShopState().shop.m_bReceiverChecked = 1;
      return;
    case -2:
      ShopBox(1042036);
      return;
    case -3:
      ShopBox(1130026);
      return;
    case -1:
      ShopBox(1130044);
      return;
    default:
      ShopBox(1022056);
      GetCashShopState().shop.m_bReceiverChecked = 0;
      return;
  }
}

// Holds two numbers: the result at byte 12 and the new balance at byte 16, which is read only when
// the result is 1.
void OnCashShopResult255(const uint8_t* message, size_t available) {
  const std::vector<uint8_t> record = LocalFieldRecord(255, 20, message, available);
  if (static_cast<int32_t>(GetLe32(record.data() + 12)) != 1) {
    ShopBox(1130029);
    return;
  }
  ShopBox(1130030);
  // The value kept on success is the third balance, as message 242 gives it.
  if (CashShop* shop = GetCashShop()) {
    // Init comes first because the shop stores the whole record, so the header has to be that of a
    // real message 242.
    MileageBalance balance;
    balance.Init();
    balance.m_nMileage = static_cast<int32_t>(GetLe32(record.data() + 16));
    shop->OnMileageBalance(balance);
  }
}

// This result is a 16-bit number, unlike the 32-bit ones above; 0 plays the click.
void OnButtonAcknowledge(const uint8_t* message, size_t available) {
  const std::vector<uint8_t> record = LocalFieldRecord(303, 16, message, available);
  if (GetLe16(record.data() + 12) == 0)
    PlaySound2D(401, "sound/Ui_Effect/UI_buttonselect.wav", 0, 0);
}

// The id comes from the template argument of OnCashShopCatalogue, so one function serves the
// handlers of all the tables.
void OnCashShopCatalogueMessage(uint32_t id, const uint8_t* message, size_t available) {
  GetCashShopCatalogue().Store(id, message, available);
}

}  // namespace vaelmoor
