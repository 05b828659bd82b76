/*
 * Answers a press on the own money figure by one of two paths, chosen by the amount the own state
 * already holds as offered. A positive amount adds a line to the trade's chat list; otherwise the
 * count box is prepared, shown and focused, with OfferTradeMoney as its answer. Either path ends
 * quietly when the dialog or list it needs is not found.
 */
#include "ui/trade/trade_money_case.h"

#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "state/my_info_state.h"
#include "state/own_trade.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/number_entry_request.h"
#include "ui/static/static_drawing.h"
#include "ui/static/trade_offers.h"

namespace vaelmoor {
namespace {

// Money already offered is a note in the trade list; otherwise the money entry opens for the
// trade offer (its purpose 4).
void EnterTradeMoney() {
  const MyInfoState* s = OwnState();
  if (s == nullptr) return;
  if (static_cast<int32_t>(s->Trade().tradeMoneyA) > 0) {
    const CGUIDialog* trade = FindDialog(kTradeDialogId);
    auto* list = trade != nullptr
                     ? dynamic_cast<CGUIListBox*>(trade->GetControlById(kTradeChatList))
                     : nullptr;
    if (list == nullptr) return;
    list->AddItem(StringText(1071020), 0xFFFF0000u, 0);
    list->UpdateRects();
    list->scrollBar.ScrollToEnd();
    return;
  }
  CGUIDialog* entry = FindDialog(kCountBoxDialogId);
  if (entry == nullptr) return;
  // The purpose and its answer are set before the box is shown, so a number confirmed in it goes
  // to the trade offer.
  AnswerNumberEntry(4, &OfferTradeMoney);
  if (CGUIStatic* prompt = entry->GetStatic(kCountBoxPrompt))
    prompt->SetTextNoResize(StringText(1010214));
  CGUIIMEEditBox* edit = entry->GetIMEEditBox(kCountBoxEntry);
  if (edit != nullptr) {
    // Nine digits allow at most 999,999,999, which still fits a signed 32-bit amount; a tenth
    // digit could pass 2,147,483,647. The box and its buffer each hold these limits, so both are
    // set together.
    edit->maxBytes = edit->buffer.maxBytes = 9;
    edit->maxWidth = edit->buffer.maxWidth = 72;
  }
  entry->SetVisible(1);
  CGUIDialog::ClearFocus();
  if (edit != nullptr) {
    // Empties what an earlier entry may have left, so typing starts from nothing.
    edit->buffer.Clear();
    entry->RequestFocus(edit);
  }
  entry->focus = 1;
  entry->Refresh();
}

}  // namespace

bool TradeMoneyCase::OnMouse(CGUIStatic& control, const StaticMouse&) {
  if (control.id == kTradeOwnMoney) EnterTradeMoney();
  return false;
}

void TradeMoneyCase::Register(StaticCaseTable& table) {
  table.leftDowns.Register(kTradeOwnMoney, *this);
}

}  // namespace vaelmoor
