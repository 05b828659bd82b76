#include "ui/events/auction_recycle_case.h"

#include "gamedata/item_data.h"
#include "gamedata/item_database.h"
#include "gui/gui_list_box_mcol.h"
#include "state/my_info_state.h"
#include "ui/dialogs/auction_dialogs.h"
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

void AskAboutSearchRow() {
  CGUIListBoxMCol* list = GetAuctionDialogs().AuctionItemSearchDialog.GetListBoxMCol(70786);
  if (list == nullptr || list->GetSelectedIndex(-1) < 0) return ShowTextBox(1074210);
  ShowTextBox(1074590, 70795);
}

// The pocket (3 or 4) that holds the search window's item, record k of pocket 3 before record k
// of pocket 4; 0 when neither does.
int32_t PocketOfSearchItem() {
  const int32_t item = GetUiState().inventory.AuctionSearchItemId;
  if (g_pMyInfoState == nullptr || item <= 0) return 0;
  ItemData record{};
  for (int32_t k = 0; k < kAuctionPocketRecords; ++k)
    for (int32_t pocket : {3, 4}) {
      g_pMyInfoState->GetItemRecord(record, pocket, k);
      if (record.itemId == item) return pocket;
    }
  return 0;
}

// A pocket-4 item registers at once, a pocket-3 item asks first.
void RegisterSearchItem() {
  if (PocketOfSearchItem() == 0) return ShowTextBox(1074585);
  switch (GetItemPocket(GetUiState().inventory.AuctionSearchItemId, -1)) {
    case 3:
      return ShowTextBox(1074581, 70793);
    case 4:
      return OnAuctionAppraiseSearchButton();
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
    case 70690:
      OnAuctionBuyTab();
      return true;
    case 70691:
      OnAuctionSellTab();
      return true;
    case 70701:
      OnAuctionSearchButton();
      return true;
    case 70702:
      OnAuctionBuy();
      return true;
    case 70704:
    case 70705:
    case 70706:
    case 70707:
    case 70734:
    case 70735:
    case 70736:
    case 70737:
      OnAuctionListSortButton(id);
      return true;
    case 70708:
    case 70709:
      OnAuctionBuyPageButton(id == 70709);
      return true;
    case 70719:
      OnAuctionSell();
      return true;
    case 70725:
    case 70727:
    case 70729:
    case 70731:
    case 70733:
      OnAuctionOptionItemButton(id);
      return true;
    case 70739:
      OnAuctionSellWithdraw();
      return true;
    case 70740:
    case 70741:
      OnAuctionSellPageButton(id == 70741);
      return true;
    case 70752:
      OnAuctionBuyConfirm();
      return true;
    case 70754:
      OnAuctionRegisterReply();
      return true;
    case 70756:
      OnRecycleRequest();
      return true;
    case 70780:
    case 70781:
      OnAuctionAppraisePageButton(id == 70781);
      return true;
    case 70783:
      AskAboutSearchRow();
      return true;
    case 70784:
      RegisterSearchItem();
      return true;
    case 70787:
    case 70788:
    case 70789:
    case 70790:
      OnAuctionSearchSortButton(id);
      return true;
    case 70792:
      ShowItemSearchWindow();
      return true;
    case 70794:
      OnAuctionAppraiseSearchButton();
      return true;
    case 70796:
      OnAuctionSearchConfirm();
      return true;
    default:
      return true;
  }
}

}  // namespace vaelmoor
