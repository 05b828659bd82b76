#include "ui/events/auction_option_item_button.h"

#include "gui/cash_buy_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_static.h"
#include "platform/format.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"
#include "ui/cash_item_buy_port.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/cash_buy_dialogs.h"
#include "ui/events/cash_purchase_window.h"
#include "ui/events/cash_shop_state.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kFirstOptionButton = kAuctionPeriodBuyButton;
constexpr uint32_t kOptionButtons = 5;
constexpr int32_t kFirstOptionItem = 8990152;

// The option item of a button; 0 for other ids.
int32_t OptionItemOf(uint32_t controlId) {
  if (controlId < kFirstOptionButton || (controlId - kFirstOptionButton) % 2 != 0) return 0;
  const uint32_t k = (controlId - kFirstOptionButton) / 2;
  return k < kOptionButtons ? kFirstOptionItem + static_cast<int32_t>(k) : 0;
}

void SetOfferStatic(CGUIDialog& d, uint32_t id, const std::u16string& text) {
  if (CGUIStatic* s = d.GetStatic(id)) s->SetTextNoResize(text.c_str());
}

}  // namespace

void OnAuctionOptionItemButton(uint32_t controlId) {
  const int32_t item = OptionItemOf(controlId);
  if (item == 0) return;
  CGUIDialog& d = GetCashBuyDialogs().AuctionChargeBuyDialog;
  const int32_t price = GetCashItemBuyPort().CashShopPrice(item);
  if (!ShowCashPurchaseWindow(d, item, price)) return;
  const CashShopState& cash = GetCashShopState();
  const std::u16string shown = FormatW(u"%d", price);
  SetOfferStatic(d, kCashBuyPriceB,
                 cash.CashBalanceA < cash.CashBalanceB ? shown : std::u16string());
  SetOfferStatic(d, kCashBuyPriceA,
                 cash.CashBalanceA > cash.CashBalanceB ? shown : std::u16string());
  SetOfferStatic(d, kCashBuyPeriodCaption, StringText(1015535));
  d.Refresh();
}

}  // namespace vaelmoor
