/*
 * Opens purchase windows already filled with an offered item. Each entry point settles on an item
 * id, opens its window, adds the row and then shows the balances and price before the refresh. If
 * the window does not open, nothing further is done. The recommended panel takes its price from
 * the cash price list, the other two offers from the shop catalogue.
 */
#include "features/cash_shop/cash_offer_buttons.h"

#include <array>

#include "features/cash_shop/cash_purchase_window.h"
#include "features/cash_shop/cash_shop.h"
#include "gamedata/item_database.h"
#include "gamedata/text_routines.h"
#include "gui/captions_window_ids.h"
#include "gui/cash_buy_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/item_work_ids.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/cash_buy_dialogs.h"

namespace vaelmoor {
namespace {

// Base for the selection number: 1 gives 8849041 and 2 gives 8849042, so the base itself is not
// offered.
constexpr int32_t kFirstOfferItem = 8849040;

// The item of each button by mode 1 to 3; 0 where the button offers nothing.
constexpr std::array<std::array<int32_t, 3>, 3> kOfferItems = {{
    {8844028, 8844031, 8844030},
    {8844029, 8844102, 8844101},
    {8844101, 0, 0},
}};

void HideIfShown(uint32_t dialog_id) {
  if (CGUIDialog* d = FindDialog(dialog_id); d != nullptr && d->visible) d->SetVisible(0);
}

// Opens purchase window `d` on one item of the shop's catalogue at its price; `period_note`
// puts the period note in its caption.
void OfferSingleItem(CGUIDialog& d, int32_t item, bool period_note) {
  if (!OpenCashPurchaseWindow(d)) return;
  const int32_t price = FindCashShopPrice(item);
  AddCashPurchaseRow(d, item, price);
  ShowCashBalancesAndPrice(d, price);
  if (period_note)
    if (CGUIStatic* note = d.GetStatic(kCashBuyPeriodCaption))
      note->SetTextNoResize(StringText(1015535));
  d.Refresh();
}

}  // namespace

void OnCashOfferButton(uint32_t controlId, int32_t mode) {
  if (controlId < kRecommendCashFirstBuyButton || controlId > kRecommendCashThirdBuyButton ||
      mode < 1 || mode > 3)
    return;
  // The row is the button and the column the mode: button 800029 in mode 2 reads row 1, column 1,
  // which is 8844102. The range test above keeps both indexes within the table.
  const int32_t item = kOfferItems[controlId - kRecommendCashFirstBuyButton][mode - 1];
  CGUIDialog& d = GetCashBuyDialogs().RecommendCashBuyDialog;
  if (!OpenCashPurchaseWindow(d)) return;
  int32_t price = 0;
  // Without an item, or with one the database lacks, the window still opens, but with no row and a
  // price of 0.
  if (item != 0 && GetItemDatabase().FindSection6(item) != nullptr) {
    const CashPriceListEntry entry = FindCashPriceListEntry(item);
    price = entry.price;
    AddCashPriceListRow(d, item, entry);
  }
  ShowCashBalancesAndPrice(d, price);
  d.Refresh();
  // The windows behind the offer are hidden last, so they stay up when the purchase window fails
  // to open.
  for (uint32_t id :
       {static_cast<uint32_t>(kCaptionsDialogId), static_cast<uint32_t>(kUnificationBarDialogId),
        static_cast<uint32_t>(kRecommendCashDialogId)})
    HideIfShown(id);
}

void OnCashDialogOfferSelect(int32_t selection) {
  if (selection != 1 && selection != 2) return;
  OfferSingleItem(GetCashBuyDialogs().ItemOperationCashBuyDialog, kFirstOfferItem + selection,
                  IsCode1012());
}

void OfferAuctionOptionItem(int32_t item) {
  OfferSingleItem(GetCashBuyDialogs().AuctionChargeBuyDialog, item, true);
}

}  // namespace vaelmoor
