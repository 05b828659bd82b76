/*
 * Turns the trade window's button events into field messages and updates the local trade state
 * with them. Ready sends message 148 and sets tradeMode to 2, accept checks tradeMode and
 * tradeByte before it sends 149, and cancel sends 150 and resets the exchange. An accept can
 * itself end in a cancel when the resulting money is too high.
 */
#include "ui/trade/trade_case.h"

#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/own_trade.h"
#include "ui/dialogs/text_boxes.h"
#include "ui/events/case_helpers.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

// A trade that would leave this much money or more is refused and cancelled.
constexpr int64_t kTradeMoneyCeiling = 100000000000;

void OnTradeCancelButton() {
  const FieldMsg150 cancel = BuildFieldMsg150();
  // Sent before the state test, so the cancel goes out even when there is no player state to
  // reset.
  GetFieldServer().SendPacket(cancel.data(), FieldMsg150::kSize);
  if (g_pMyInfoState == nullptr) return;
  g_pMyInfoState->ResetExchangeState();
  GetUiState().LastTradeRequestTarget = -1;
}

// The accept, unless the money the trade leaves would pass the ceiling.
void OnTradeOkButton() {
  if (g_pMyInfoState == nullptr) return;
  const OwnTrade& t = g_pMyInfoState->Trade();
  // With money 99999999000, tradeMoneyA 0 and tradeMoneyB 1000 the result is exactly the ceiling,
  // which already counts as too much.
  const int64_t after = g_pMyInfoState->Pockets().money - static_cast<int64_t>(t.tradeMoneyA) +
                        static_cast<int64_t>(t.tradeMoneyB);
  if (after >= kTradeMoneyCeiling) {
    ShowTextBox(1042007);
    OnTradeCancelButton();
  } else {
    FieldMsg149 accept;
    accept.Init();
    GetFieldServer().SendPacket(accept.data(), FieldMsg149::kSize);
  }
}

// 25008: only once both sides are ready; then the button goes away.
void OnTradeOkCase() {
  if (g_pMyInfoState == nullptr) return;
  const OwnTrade& t = g_pMyInfoState->Trade();
  // OnTradeReadyButton sets tradeMode to 2; tradeByte is only read here, so pressing ready alone
  // does not open the way.
  if (t.tradeMode != 2 || t.tradeByte != 2) return;
  OnTradeOkButton();
  // Runs after a refusal too, so the button is hidden whether 149 or 150 was sent.
  if (CGUIDialog* trade = FindDialog(kTradeDialogId))
    if (CGUIButton* ok = trade->GetButton(kTradeOkButton)) ok->visible = 0;
}

void OnTradeReadyButton() {
  FieldMsg148 ready;
  ready.Init();
  GetFieldServer().SendPacket(ready.data(), FieldMsg148::kSize);
  if (g_pMyInfoState != nullptr) g_pMyInfoState->Trade().tradeMode = 2;
}

}  // namespace

bool TradeCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kTradeReadyButton:
      OnTradeReadyButton();
      return true;
    case kTradeOkButton:
      OnTradeOkCase();
      return true;
    case kTradeCancelButton:
      OnTradeCancelButton();
      HideOwnerDialogResetHover(event.control);
      return true;
    default:
      return true;
  }
}

}  // namespace vaelmoor
