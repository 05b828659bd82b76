/*
 * Turns the auction's sell and buy buttons into a question first and a message to the field server
 * after the yes. Nothing is remembered here between the two steps: the second reads the dialogs
 * again, so the row, price and balance count as they stand at the yes. Selling goes from
 * OnAuctionSell to OnAuctionRegisterReply, buying from OnAuctionBuy to OnAuctionBuyConfirm. The
 * balance checks compare the player state with the amounts in the dialogs and take no money.
 */
#include "ui/events/auction_trade_handlers.h"

#include <cstring>
#include <string>

#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gamedata/item_database.h"
#include "gui/gui_codes.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"
#include "platform/format.h"
#include "resources/text_codec.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/own_trade.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/events/auction_list_handlers.h"
#include "ui/events/case_helpers.h"
#include "ui/events/number_entry_case.h"

namespace vaelmoor {
namespace {

// The lowest price accepted: 10 passes and 9 gives box 1046031.
constexpr int64_t kLowestAuctionPrice = 10;
// A number's text of this many characters or more is not read (it reads as 0).
constexpr size_t kAuctionNumberChars = 20;

// Without a player state the balance reads as 0, which refuses any fee above 0.
int64_t AuctionMoney() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Pockets().money : 0;
}

int64_t ReadAuctionNumber(std::u16string_view text) {
  // The largest int64_t has 19 digits. In OnAuctionSell a price of 20 characters becomes 0 and so
  // falls below the lowest price instead of reaching the parser.
  return text.size() >= kAuctionNumberChars ? 0 : ReadEnteredNumber(text);
}

// The buy list's record of the selected row on the shown page (ten rows a page).
const MColListingEntry* SelectedBuyRecord() {
  CGUIDialog& buy = GetAuctionDialogs().AuctionBuyDialog;
  CGUIListBoxMCol* list = buy.GetListBoxMCol(kAuctionBuyList);
  const int32_t row = list != nullptr ? list->GetSelectedIndex(-1) : -1;
  // Covers a missing list as well as no selection, so list is not null below.
  if (row < 0) return nullptr;
  // Pages count from 1: row 4 of page 3 is record (3 - 1) * 10 + 4 = 24. The index runs through
  // the whole list, not the page.
  return list->GetItemB((ShownAuctionPage(buy, kAuctionBuyPage) - 1) * 10 + row);
}

void SendAuctionTrade(const uint8_t* m, size_t size) {
  GetFieldServer().SendPacket(m, static_cast<int32_t>(size));
}

CGUIComboBox* SellOptionCombo(CGUIDialog& sell, uint32_t id) {
  return dynamic_cast<CGUIComboBox*>(sell.GetControl(id, kGuiComboBox));
}

uint16_t SellOptionChoice(CGUIDialog& sell, uint32_t id) {
  const CGUIComboBox* combo = SellOptionCombo(sell, id);
  // The choice is the option id given to the combo as entry data; a missing combo yields 0.
  return combo != nullptr ? static_cast<uint16_t>(combo->GetSelectedData()) : 0;
}

void EmptyAuctionPrice(CGUIDialog& sell) {
  if (CGUIIMEEditBox* price = sell.GetIMEEditBox(kAuctionSellPriceEdit)) price->buffer.Clear();
}

void EmptyAuctionSellSlot(CGUISlot& slot) {
  slot.SetContentEx(-1, -1, -1, -1);
}

}  // namespace

void OnAuctionSell() {
  CGUIDialog& sell = GetAuctionDialogs().AuctionSellDialog;
  const CGUIIMEEditBox* priceEdit = sell.GetIMEEditBox(kAuctionSellPriceEdit);
  const int64_t price = priceEdit != nullptr ? ReadAuctionNumber(priceEdit->buffer.text) : 0;
  const CGUIStatic* feeText = sell.GetStatic(kAuctionSellFee);
  const int64_t fee = feeText != nullptr ? ReadAuctionNumber(feeText->text) : 0;
  // The first failed check ends the click, in the order fee, price, slot; a fee equal to the
  // balance passes.
  if (AuctionMoney() < fee) return ShowTextBox(1071016);
  if (price < kLowestAuctionPrice) return ShowTextBox(1046031);
  const CGUISlot* slot = sell.GetSlot(kAuctionSellCell);
  if (slot == nullptr || slot->ContentId <= 0) return ShowTextBox(1046027);
  const char16_t* name = GetItemDatabase().GetItemName(slot->ContentId);
  ShowReadyTextBox(FormatW(StringText(1046026), name != nullptr ? name : u""),
                   kAuctionRegisterQuestion);
}

void OnAuctionBuy() {
  const MColListingEntry* record = SelectedBuyRecord();
  if (record == nullptr) return ShowTextBox(1074210);
  const std::u16string seller = DecodeNameField(record->name, sizeof(record->name), 21);
  ShowReadyTextBox(FormatW(StringText(1046028), seller), kAuctionBuyQuestion);
}

void OnAuctionBuyConfirm() {
  const MColListingEntry* record = SelectedBuyRecord();
  if (record == nullptr) return ShowTextBox(1074210);
  if (AuctionMoney() < record->Amount()) return ShowTextBox(1071016);
  // The flag byte of the player's own listing.
  if (record->text3[0] != 0) return ShowTextBox(1046035);
  auto m = NewFieldMessage<FieldMsg804>();
  // The name goes back byte for byte as the record holds it, not through the decoded text of the
  // question, so nothing is lost in conversion.
  for (size_t i = 0; i < sizeof(record->name); ++i)
    m.SetRecordName(i, static_cast<uint8_t>(record->name[i]));
  m.SetListingKey1(record->key1).SetListingKey2(record->key2);
  m.SetItemId(static_cast<uint32_t>(record->itemId)).SetPrice(record->Amount());
  SendAuctionTrade(m.data(), FieldMsg804::kSize);
}

void OnAuctionRegisterReply() {
  CGUIDialog& sell = GetAuctionDialogs().AuctionSellDialog;
  CGUISlot* slot = sell.GetSlot(kAuctionSellCell);
  // Ends without a box, and without emptying price or slot.
  if (sell.visible == 0 || slot == nullptr || slot->ContentId <= 0) return;
  const CGUIStatic* feeText = sell.GetStatic(kAuctionSellFee);
  const int64_t fee = feeText != nullptr ? ReadAuctionNumber(feeText->text) : 0;
  // Checked again because the balance can change while the question is open.
  if (AuctionMoney() < fee) {
    ShowTextBox(1071016);
    EmptyAuctionPrice(sell);
    EmptyAuctionSellSlot(*slot);
    return;
  }
  const CGUIIMEEditBox* priceEdit = sell.GetIMEEditBox(kAuctionSellPriceEdit);
  const int64_t price = priceEdit != nullptr ? ReadAuctionNumber(priceEdit->buffer.text) : 0;
  FieldMsg800 m = BuildFieldMsg800(kAuctionRegister);
  // The slot must be read before EmptyAuctionSellSlot below, or the message would no longer name
  // the item and where it came from.
  m.SetItemReference(0, static_cast<uint32_t>(slot->ContentId))
      .SetItemReference(1, static_cast<uint32_t>(slot->SourceList))
      .SetItemReference(2, static_cast<uint32_t>(slot->SourceIndex));
  m.SetPeriodChoice(SellOptionChoice(sell, kAuctionPeriodCombo))
      .SetFirstPlaceChoice(SellOptionChoice(sell, kAuctionFirstPlaceCombo))
      .SetColourChoice(SellOptionChoice(sell, kAuctionColourCombo))
      .SetHighlightChoice(SellOptionChoice(sell, kAuctionHighlightCombo));
  m.SetPrice(price);
  SendAuctionTrade(m.data(), FieldMsg800::kSize);
  EmptyAuctionPrice(sell);
  EmptyAuctionSellSlot(*slot);
  for (uint32_t id :
       {kAuctionPeriodCombo, kAuctionColourCombo, kAuctionHighlightCombo, kAuctionFirstPlaceCombo})
    if (CGUIComboBox* combo = SellOptionCombo(sell, id)) combo->SetSelectedByIndex(0);
  EmptyAuctionPrice(sell);
  // Reached after a sent registration; the early returns leave the stored trade values alone.
  if (g_pMyInfoState != nullptr) {
    OwnTrade& trade = g_pMyInfoState->Trade();
    trade.auctionValue = 100;
    trade.auctionEntryWords = {};
    trade.auctionEntryValue = 100;
  }
}

}  // namespace vaelmoor
