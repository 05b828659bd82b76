/*
 * Declares the handler for the buttons of the auction windows, their question boxes and the
 * recycle window. The id table names the controls it serves, and OnGuiEvent switches over the same
 * ids. The class has no data members: selections and page texts live in the dialogs and the
 * searched item in the auction state, so each event is worked out from what those hold at that
 * moment.
 */
#pragma once

#include <cstdint>

#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The auction's buy, sell and item search windows, their message-box replies and the recycle
// window's start button. The search window asks before its action and before registering a
// pocket-3 item; the rest forward to the auction's handlers. Main thread.
class AuctionRecycleCase final : public GuiEventHandler {
 public:
  // Every id here has a case in OnGuiEvent, and the two must be changed together: an id added only
  // here would fall to the default case, which does nothing. The combo boxes of these windows are
  // listed in AuctionComboCase instead.
  static constexpr uint32_t kIds[] = {kAuctionBuyTab,
                                      kAuctionSellTab,
                                      kAuctionBuySearchButton,
                                      kAuctionBuyButton,
                                      kAuctionBuyNameSortButton,
                                      kAuctionBuyLevelSortButton,
                                      kAuctionBuyPriceSortButton,
                                      kAuctionBuyTimeSortButton,
                                      kAuctionBuyPageRightButton,
                                      kAuctionBuyPageLeftButton,
                                      kAuctionSellButton,
                                      kAuctionPeriodBuyButton,
                                      kAuctionColourBuyButton,
                                      kAuctionMaxCountBuyButton,
                                      kAuctionFirstPlaceBuyButton,
                                      kAuctionHighlightBuyButton,
                                      kAuctionSellNameSortButton,
                                      kAuctionSellLevelSortButton,
                                      kAuctionSellPriceSortButton,
                                      kAuctionSellTimeSortButton,
                                      kAuctionTakeBackButton,
                                      kAuctionSellPageRightButton,
                                      kAuctionSellPageLeftButton,
                                      kAuctionBuyYesButton,
                                      kAuctionRegisterYesButton,
                                      kRecycleOkButton,
                                      kAuctionSearchPageRightButton,
                                      kAuctionSearchPageLeftButton,
                                      kAuctionSearchRowButton,
                                      kAuctionSearchButton,
                                      kAuctionSearchNameSortButton,
                                      kAuctionSearchLevelSortButton,
                                      kAuctionSearchPriceSortButton,
                                      kAuctionSearchSellerSortButton,
                                      kAuctionShowSearchYesButton,
                                      kAuctionSearchRegisterYesButton,
                                      kAuctionSearchRowYesButton};
  // The result is true for every id, so it does not tell whether the action went through. A
  // recycle request refused for lack of materials shows its box and returns true as well.
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
