#pragma once

#include "gui/cash_buy_ids.h"
#include "gui/gui_dialog.h"

namespace vaelmoor {

// The purchase layout's and the recommended items' ids are named in gui/cash_buy_ids.h
// (CashBuyControlId), since gui, the stage and the cash shop reach them too.

// The windows that sell a cash item outside the cash shop: one purchase layout built three
// times (all three with the cash shop's dialog id kCashBuyDialogId and its purchase control ids, so
// each is reached by its object), and the panel of recommended items beside the item service
// window. Main thread.
struct CashBuyDialogs {
  CGUIDialog AuctionChargeBuyDialog;      // kCashBuyDialogId
  CGUIDialog ItemOperationCashBuyDialog;  // kCashBuyDialogId
  CGUIDialog RecommendCashDialog;         // kRecommendCashDialogId
  CGUIDialog RecommendCashBuyDialog;      // kCashBuyDialogId
  // The cash shop's own windows, built by the shop when it opens (not by the dialog table): its
  // purchase dialog, its gift dialog, its web-page frame and the limited-edition window.
  CGUIDialog CashBuyDialog;         // kCashBuyDialogId
  CGUIDialog CashGiftDialog;        // 70100
  CGUIDialog CashLoadingDialog;     // 70135
  CGUIDialog LimitedEditionDialog;  // 70138
};

CashBuyDialogs& GetCashBuyDialogs();

// Lets a window message through after its block.
void BuildAuctionChargeBuyDialog();
void BuildItemOperationCashBuyDialog();
// Beside the item service window (800000) as it stands when this runs.
void BuildRecommendCashDialog();
void BuildRecommendCashBuyDialog();

// The three buy buttons of the recommended items load one file into three slots of their own.
inline constexpr int32_t kRecommendBuyFirstSlot = 881;

}  // namespace vaelmoor
