#include "ui/events/exchange_shop_case.h"

#include "gui/event_league_ids.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/exchange_shop_buy_buttons.h"
#include "ui/events/exchange_shop_state.h"

namespace vaelmoor {
namespace {

constexpr int32_t kExchangeConfirmText = 1042041;

// Hides the clicked control's dialog, keeping the control so the exit refreshes it.
void HideExchangeDialogOf(CGUIControl* control) {
  CGUIDialog::ClearFocus();
  control->mouseOver = 0;
  control->dialog->SetVisible(0);
}

// False when the shop has no dialog to close (no refresh).
bool CloseConfirmingShop(GuiEvent& event) {
  GetExchangeShopState().McolSelectionRef.Clear();
  // An open count entry is closed first; the shop closes on the next click.
  if (CGUIDialog* entry = FindDialog(kCountBoxDialogId); entry != nullptr && entry->visible != 0) {
    GUIHoverControl = nullptr;
    CGUIDialog::ClearFocus();
    entry->SetVisible(0);
    event.control = nullptr;
  }
  if (event.control == nullptr || event.control->dialog == nullptr) return false;
  HideExchangeDialogOf(event.control);
  return true;
}

// The box's confirm: the purchase, then the box goes whether it was sent or refused.
bool ConfirmExchangePurchase(GuiEvent& event, void (*buy)()) {
  buy();
  if (event.control == nullptr) return false;
  if (event.control->dialog != nullptr) HideExchangeDialogOf(event.control);
  return true;
}

bool BuyExchangeAtOnce(GuiEvent& event) {
  OnExchangeShopBuy(event.control);
  return true;
}

}  // namespace

ExchangeShopState& GetExchangeShopState() {
  static ExchangeShopState state;
  return state;
}

bool ExchangeShopCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case 70376:
      return BuyExchangeAtOnce(event);
    case 70418:
      return BuyExchangeAtOnce(event);
    case 70423:
      return BuyExchangeAtOnce(event);
    case 70428:
      return BuyExchangeAtOnce(event);
    case 70798:
      return BuyExchangeAtOnce(event);
    case kPvpPointThirdTradeButton:
      return BuyExchangeAtOnce(event);
    case 70943:
      OnExchangeShopTradeClicked();
      return true;
    case 71066:
    case 71079:
    case 71094:
    case 71601:
    case 71620:
      return BuyExchangeAtOnce(event);
    case 70346:
      ShowTextBox(kExchangeConfirmText, 70349);
      return true;
    case 70368:
      ShowTextBox(kExchangeConfirmText, 70371);
      return true;
    case 70380:
      ShowTextBox(kExchangeConfirmText, 70383);
      return true;
    case 70350:
      return ConfirmExchangePurchase(event, &OnBloodSeedBuyButton);
    case 70372:
      return ConfirmExchangePurchase(event, &OnExchangeShopBuyButton);
    case 70384: {
      ExchangeShopState& s = GetExchangeShopState();
      OnTradeShopBuyButton();
      if (event.control != nullptr && event.control->dialog != nullptr)
        HideExchangeDialogOf(event.control);
      s.TradePendingEntry = -1;
      return true;
    }
    case 70347:
    case 70369:
    case 70381:
      return CloseConfirmingShop(event);
    default:
      return true;
  }
}

}  // namespace vaelmoor
