/*
 * Checks and sends the offers made in the trade window. OfferTradeMoney reads the typed amount and
 * hands it either to SendTradeOffer or to RefuseTradeOffer. The own pockets are only read here:
 * sending an offer changes no local money.
 */
#include "ui/static/trade_offers.h"

#include <limits>

#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/shop_state.h"
#include "gui/shop_window_ids.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/text_boxes.h"

namespace vaelmoor {

void RefuseTradeOffer(int32_t textId) {
  if (CGUIDialog* trade = FindDialog(kTradeDialogId))
    if (auto* list = dynamic_cast<CGUIListBox*>(trade->GetControlById(kTradeChatList))) {
      list->AddItem(StringText(textId), 0xFFFF0000u, 0);
      // Set after AddItem so that the count includes the new line and the list scrolls down to it.
      list->scrollBar.SetPosition(list->GetItemCount());
    }
  // Played even when the dialog or its list is not found.
  PlayErrorSound();
}

void SendTradeOffer(int16_t pocket, int16_t slot, int32_t count) {
  const FieldMsg153 m = BuildFieldMsg153(pocket, slot, count);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(FieldMsg153::kSize));
}

NumberEntryEnd OfferTradeMoney(std::u16string_view text) {
  const int64_t amount = ReadEnteredNumber(text);
  // Without an own state the money counts as 0, so any positive amount is refused.
  const int64_t money = g_pMyInfoState != nullptr ? g_pMyInfoState->Pockets().money : 0;
  // The message carries 32 bits of it.
  if (amount < 0 || amount > money || amount > std::numeric_limits<int32_t>::max()) {
    RefuseTradeOffer(1071016);
    return NumberEntryEnd::kClose;
  }
  // The limit test above lets the cast keep the value: 3000000000 is refused even when the player
  // owns that much.
  SendTradeOffer(100, 100, static_cast<int32_t>(amount));
  return NumberEntryEnd::kClose;
}

}  // namespace vaelmoor
