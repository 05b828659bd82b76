#pragma once

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The windows that sell a cash item outside the cash shop: one purchase layout built three
// times (all three with the cash shop's dialog id 70000 and its purchase control ids, so each is
// reached by its object), and the panel of recommended items beside the item service window.
// Main thread.
struct CashBuyDialogs {
  CGUIDialog AuctionChargeBuyDialog;      // 70000
  CGUIDialog ItemOperationCashBuyDialog;  // 70000
  CGUIDialog RecommendCashDialog;         // 800018
  CGUIDialog RecommendCashBuyDialog;      // 70000
  // The cash shop's own windows, built by the shop when it opens (not by the dialog table): its
  // purchase dialog, its gift dialog, its web-page frame and the limited-edition window.
  CGUIDialog CashBuyDialog;         // 70000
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
