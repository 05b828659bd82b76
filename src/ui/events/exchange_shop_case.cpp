/*
 * Maps a clicked shop button to its purchase. Most shops pass the clicked control straight to the
 * buy function; three of them first raise a confirm box, and their purchase runs when that box's
 * yes button arrives as a later event. The confirm path hides the box afterwards, while the exit
 * path hides the shop itself. The returned bool is false where there is nothing to refresh, and
 * the entry waiting for confirmation lives in one shared state object.
 */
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
  // The hover flag would otherwise stay set on a control whose dialog is gone from the screen.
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
    // With the control dropped, the check below returns false, so this click closes the count
    // entry alone and leaves the shop open.
    event.control = nullptr;
  }
  if (event.control == nullptr || event.control->dialog == nullptr) return false;
  HideExchangeDialogOf(event.control);
  return true;
}

// The box's confirm: the purchase, then the box goes whether it was sent or refused.
bool ConfirmExchangePurchase(GuiEvent& event, void (*buy)()) {
  buy();
  // The purchase has already run at this point; a missing control just means there is no box to
  // hide and no refresh.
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
  // Built on the first call and shared by later callers, so a pending entry survives from one
  // event to the next.
  static ExchangeShopState state;
  return state;
}

bool ExchangeShopCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kJungsuExchangeTradeButton:
      return BuyExchangeAtOnce(event);
    case kProtectExchangeTradeButton:
      return BuyExchangeAtOnce(event);
    case kEventExchangeShopTradeButton:
      return BuyExchangeAtOnce(event);
    case kPvpPointExchangeTradeButton:
      return BuyExchangeAtOnce(event);
    case 70798:
      return BuyExchangeAtOnce(event);
    case kPvpPointThirdTradeButton:
      return BuyExchangeAtOnce(event);
    case kExchangeShopTradeButton:
      OnTradeClicked();
      return true;
    case kSeventhEventShopSecondTradeButton:
    case kSeventhEventShopTradeButton:
    case kTradeShopSecondTradeButton:
    case kTradeShopTradeButton:
    case 71620:
      return BuyExchangeAtOnce(event);
    case kBloodSeedExchangeTradeButton:
      ShowTextBox(kExchangeConfirmText, kBloodSeedExchangeConfirmQuestion);
      return true;
    case kHellExchangeTradeButton:
      ShowTextBox(kExchangeConfirmText, kHellExchangeConfirmQuestion);
      return true;
    case kSuyohwaTradeTradeButton:
      ShowTextBox(kExchangeConfirmText, kSuyohwaTradeConfirmQuestion);
      return true;
    case kBloodSeedExchangeConfirmYes:
      return ConfirmExchangePurchase(event, &OnBloodSeedBuyButton);
    case kHellExchangeConfirmYes:
      return ConfirmExchangePurchase(event, &OnExchangeShopBuyButton);
    case kSuyohwaTradeConfirmYes: {
      ExchangeShopState& s = GetExchangeShopState();
      OnTradeShopBuyButton();
      if (event.control != nullptr && event.control->dialog != nullptr)
        HideExchangeDialogOf(event.control);
      // Reset after the purchase call, which therefore still finds the chosen entry, and reset
      // even when there was no dialog to hide.
      s.TradePendingEntry = -1;
      return true;
    }
    case kBloodSeedExchangeExitButton:
    case kHellExchangeExitButton:
    case kSuyohwaTradeExitButton:
      return CloseConfirmingShop(event);
    default:
      return true;
  }
}

}  // namespace vaelmoor
