/*
 * Maps each button of the event shops' windows to the function that does its work, and returns
 * true on every path. Little is decided here: the beauty shop's NPC button is held back by the
 * busy flag in the shared service reply state, and closing the upgrade window pairs a reset with
 * hiding it.
 */
#include "ui/events/event_shop_case.h"

#include "gui/beauty_shop_ids.h"
#include "gui/event_league_ids.h"
#include "gui/gui_dialog.h"
#include "gui/inventory_expand_ids.h"
#include "gui/ranking_event_ids.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/events/beauty_preview_buttons.h"
#include "ui/events/beauty_shop_tabs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/exchange_shop_buy_buttons.h"
#include "ui/events/inven_expand_reply.h"
#include "ui/events/item_count_window.h"
#include "ui/events/item_upgrade_button.h"
#include "ui/events/ranking_event_handlers.h"
#include "ui/inventory/service_reply_state.h"

namespace vaelmoor {
namespace {

// The NPC's beauty shop button: refused while the shop is busy, else the NPC dialog gives way.
bool OnBeautyShopNpcButton(GuiEvent& event) {
  // The check comes before the hide, so a refused click leaves the NPC dialog open for another
  // try.
  if (GetServiceReplyState().BeautyShopBusy != 0) {
    ShowTextBox(1020037);
    return true;
  }
  HideOwnerDialog(event.control);
  OpenBeautyShop();
  return true;
}

}  // namespace

bool EventShopCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kTradeShopThirdTradeButton:
      OnCurrencyShopBuyA();
      return true;
    case kTradeShopFourthTradeButton:
      OnCurrencyShopBuyB();
      return true;
    case kPvpPointExchangeSecondTradeButton:
      OnPvpPointShopBuy();
      return true;
    case kBeautyShopNpcButton:
      return OnBeautyShopNpcButton(event);
    case kBeautyShopEyesTab:
      OnBeautyShopTab1();
      return true;
    case kBeautyShopHairTab:
      OnBeautyShopTab2();
      return true;
    case kBeautyShopSkinTab:
      OnBeautyShopTab3();
      return true;
    case kBeautyShopWholePreviewButton:
      OnPreviewRestoreButton();
      return true;
    case kBeautyShopPartPreviewButton:
      OnPreviewPartialButton();
      return true;
    case kRankingEventRewardPageButton:
      OnRankingEventPageOne();
      return true;
    case kRankingEventRankingPageButton:
      OnRankingEventOpen();
      return true;
    case kRankingEventPointRewardTab:
      OnRankingEventRewardTab1();
      return true;
    case kRankingEventRankRewardTab:
      OnRankingEventRewardTab2();
      return true;
    case kRankingEventFirstRankTab:
      OnRankingPage1();
      return true;
    case kRankingEventCutLineTab:
      OnRankingPage2();
      return true;
    case kInventoryExpandOkButton:
      OnInvenExpandOkButton();
      return true;
    case kUpgradeItemStartButton:
      OnItemUpgradeButton();
      return true;
    // Cancel only resets the count window; the upgrade dialog stays open.
    case kUpgradeItemCancelButton:
      ResetItemCountWindow();
      return true;
    // Both ids close the window. The count is reset on the way out, so the next opening does not
    // start from the abandoned one.
    case kUpgradeItemCloseButton:
    case 75053:
      ResetItemCountWindow();
      GetItemWorkDialogs().UpgradeItemDialog.SetVisible(0);
      return true;
    // Each id in kIds has a case above; one added there without a case would end here and do
    // nothing.
    default:
      return true;
  }
}

}  // namespace vaelmoor
