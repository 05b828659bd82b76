/*
 * Dispatches the button events of the auction and recycle windows by control id. Most cases
 * forward straight to a handler, and buttons of one kind share a case that passes the id on or
 * compares it. Two search window actions run in two steps: the first click checks its conditions
 * and opens a question box, and the box's yes button arrives later as an event of its own that
 * does the work. Nothing is carried between the steps here, so the second handler reads the
 * window's state afresh.
 */
#include "ui/events/auction_recycle_case.h"

#include "gamedata/item_data.h"
#include "gamedata/item_database.h"
#include "gui/gui_list_box_mcol.h"
#include "state/my_info_state.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/auction_state.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/events/auction_list_handlers.h"
#include "ui/events/auction_option_item_button.h"
#include "ui/events/auction_search_handlers.h"
#include "ui/events/auction_tab_handlers.h"
#include "ui/events/auction_trade_handlers.h"
#include "ui/events/case_helpers.h"
#include "ui/inventory/inventory_state.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

constexpr int32_t kAuctionPocketRecords = 72;

// The selection is only checked here. OnAuctionSearchConfirm reads it again on the yes reply, so a
// selection changed in between is the one that counts.
void AskAboutSearchRow() {
  CGUIListBoxMCol* list =
      GetAuctionDialogs().AuctionItemSearchDialog.GetListBoxMCol(kAuctionSearchList);
  if (list == nullptr || list->GetSelectedIndex(-1) < 0) return ShowTextBox(1074210);
  ShowTextBox(1074590, kAuctionSearchRowQuestion);
}

// The pocket (3 or 4) that holds the search window's item, record k of pocket 3 before record k
// of pocket 4; 0 when neither does.
int32_t PocketOfSearchItem() {
  const int32_t item = GetAuctionState().AuctionSearchItemId;
  // An id of 0 or below never reaches the scan, so it cannot match a record that holds no item.
  if (g_pMyInfoState == nullptr || item <= 0) return 0;
  ItemData record{};
  // The record index is the outer loop, so a match in record 4 of pocket 4 is found before one in
  // record 5 of pocket 3.
  for (int32_t k = 0; k < kAuctionPocketRecords; ++k)
    for (int32_t pocket : {3, 4}) {
      g_pMyInfoState->GetItemRecord(record, pocket, k);
      if (record.itemId == item) return pocket;
    }
  return 0;
}

// A pocket-4 item registers at once, a pocket-3 item asks first.
void RegisterSearchItem() {
  // The scan only answers whether the item is held. The branch below goes by the pocket that
  // GetItemPocket gives for the item id, not by the pocket the scan found.
  if (PocketOfSearchItem() == 0) return ShowTextBox(1074585);
  switch (GetItemPocket(GetAuctionState().AuctionSearchItemId, -1)) {
    case 3:
      return ShowTextBox(1074581, kAuctionSearchRegisterQuestion);
    case 4:
      return OnAuctionAppraiseSearchButton();
    // Items of other pockets end here without a message.
    default:
      return;
  }
}

void ShowItemSearchWindow() {
  GetAuctionDialogs().AuctionItemSearchDialog.SetVisible(1);
}

}  // namespace

bool AuctionRecycleCase::OnGuiEvent(GuiEvent& event) {
  const uint32_t id = event.id;
  switch (id) {
    case kAuctionBuyTab:
      OnAuctionBuyTab();
      return true;
    case kAuctionSellTab:
      OnAuctionSellTab();
      return true;
    case kAuctionBuySearchButton:
      OnAuctionSearchButton();
      return true;
    case kAuctionBuyButton:
      OnAuctionBuy();
      return true;
    case kAuctionBuyNameSortButton:
    case kAuctionBuyLevelSortButton:
    case kAuctionBuyPriceSortButton:
    case kAuctionBuyTimeSortButton:
    case kAuctionSellNameSortButton:
    case kAuctionSellLevelSortButton:
    case kAuctionSellPriceSortButton:
    case kAuctionSellTimeSortButton:
      OnAuctionListSortButton(id);
      return true;
    case kAuctionBuyPageRightButton:
    case kAuctionBuyPageLeftButton:
      OnAuctionBuyPageButton(id == kAuctionBuyPageLeftButton);
      return true;
    case kAuctionSellButton:
      OnAuctionSell();
      return true;
    case kAuctionPeriodBuyButton:
    case kAuctionColourBuyButton:
    case kAuctionMaxCountBuyButton:
    case kAuctionFirstPlaceBuyButton:
    // One handler serves all five buttons and works out the option item from the id.
    case kAuctionHighlightBuyButton:
      OnAuctionOptionItemButton(id);
      return true;
    case kAuctionTakeBackButton:
      OnAuctionSellWithdraw();
      return true;
    case kAuctionSellPageRightButton:
    case kAuctionSellPageLeftButton:
      OnAuctionSellPageButton(id == kAuctionSellPageLeftButton);
      return true;
    case kAuctionBuyYesButton:
      OnAuctionBuyConfirm();
      return true;
    case kAuctionRegisterYesButton:
      OnAuctionRegisterReply();
      return true;
    case kRecycleOkButton:
      OnRecycleRequest();
      return true;
    case kAuctionSearchPageRightButton:
    case kAuctionSearchPageLeftButton:
      OnAuctionAppraisePageButton(id == kAuctionSearchPageLeftButton);
      return true;
    case kAuctionSearchRowButton:
      AskAboutSearchRow();
      return true;
    // Depending on the item's pocket this either registers at once or opens a question, whose yes
    // button below calls the same OnAuctionAppraiseSearchButton.
    case kAuctionSearchButton:
      RegisterSearchItem();
      return true;
    case kAuctionSearchNameSortButton:
    case kAuctionSearchLevelSortButton:
    case kAuctionSearchPriceSortButton:
    case kAuctionSearchSellerSortButton:
      OnAuctionSearchSortButton(id);
      return true;
    case kAuctionShowSearchYesButton:
      ShowItemSearchWindow();
      return true;
    case kAuctionSearchRegisterYesButton:
      OnAuctionAppraiseSearchButton();
      return true;
    case kAuctionSearchRowYesButton:
      OnAuctionSearchConfirm();
      return true;
    // An id without a case does nothing and still returns true.
    default:
      return true;
  }
}

}  // namespace vaelmoor
