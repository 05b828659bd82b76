#pragma once

#include "gui/auction_ids.h"
#include "gui/gui_dialog.h"

namespace vaelmoor {

// The auction house: the buy window (search and buy), the sell window (register an item with
// paid display options, take registrations back) and the second search window the inventory
// opens for one of the player's items. None can be dragged. Main thread.
struct AuctionDialogs {
  CGUIDialog AuctionBuyDialog;         // kAuctionBuyDialogId
  CGUIDialog AuctionSellDialog;        // kAuctionSellDialogId
  CGUIDialog AuctionItemSearchDialog;  // kAuctionSearchDialogId
};

AuctionDialogs& GetAuctionDialogs();

void BuildAuctionBuyDialog();
void BuildAuctionSellDialog();
void BuildAuctionItemSearchDialog();

}  // namespace vaelmoor
