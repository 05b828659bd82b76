#pragma once

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The auction house: the buy window (search and buy), the sell window (register an item with
// paid display options, take registrations back) and the second search window the inventory
// opens for one of the player's items. None can be dragged. Main thread.
struct AuctionDialogs {
  CGUIDialog AuctionBuyDialog;         // 70692
  CGUIDialog AuctionSellDialog;        // 70712
  CGUIDialog AuctionItemSearchDialog;  // 70773
};

AuctionDialogs& GetAuctionDialogs();

void BuildAuctionBuyDialog();
void BuildAuctionSellDialog();
void BuildAuctionItemSearchDialog();

}  // namespace vaelmoor
