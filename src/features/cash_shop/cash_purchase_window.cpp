#include "features/cash_shop/cash_purchase_window.h"

#include <string>

#include "features/cash_shop/cash_shop.h"
#include "features/cash_shop/cash_shop_state.h"
#include "gui/cash_buy_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_static.h"
#include "platform/format.h"
#include "state/my_info_state.h"

namespace vaelmoor {
namespace {

void SetText(CGUIDialog& d, uint32_t id, const std::u16string& text) {
  if (CGUIStatic* s = d.GetStatic(id)) s->SetTextNoResize(text.c_str());
}

// The row's description of an item.
const char16_t* ItemAbout(int32_t item) {
  const char16_t* about =
      g_pMyInfoState != nullptr ? g_pMyInfoState->BuildItemInfoText(item, 0) : nullptr;
  return about != nullptr ? about : u"";
}

}  // namespace

bool OpenCashPurchaseWindow(CGUIDialog& d) {
  if (CGUIListBoxSCol* list = d.GetSColListBox(kCashBuyItemList)) list->RemoveAllItems();
  d.SetVisible(1);
  if (CGUICheckBox* check = d.GetCheckBox(kCashBuyCheck)) check->visible = 0;
  CGUIDialog::ClearFocus();
  if (d.visible == 0) return false;
  d.focus = 1;
  return true;
}

void AddCashPurchaseRow(CGUIDialog& d, int32_t item, int32_t price) {
  CGUIListBoxSCol* list = d.GetSColListBox(kCashBuyItemList);
  if (list == nullptr) return;
  list->AddTextItem(static_cast<uint32_t>(item), ItemAbout(item), price, price, 0, 1, 0, 0, -1, -1,
                    -1);
}

void AddCashPriceListRow(CGUIDialog& d, int32_t item, const CashPriceListEntry& entry) {
  CGUIListBoxSCol* list = d.GetSColListBox(kCashBuyItemList);
  if (list == nullptr) return;
  constexpr int32_t kMainIndex = 2;
  constexpr int32_t kSubIndex = 0;
  list->AddTextItem(static_cast<uint32_t>(item), ItemAbout(item), entry.price, entry.secondPrice, 0,
                    1, 0, 0, kMainIndex, kSubIndex, entry.index);
}

void ShowCashBalancesAndPrice(CGUIDialog& d, int32_t price) {
  const CashShopState& cash = GetCashShopState();
  const int32_t a = cash.CashBalanceA;
  const int32_t b = cash.CashBalanceB;
  SetText(d, kCashBuyBalanceA, FormatW(u"%d", a));
  SetText(d, kCashBuyBalanceB, FormatW(u"%d", b));
  const std::u16string shown = FormatW(u"%d", price);
  SetText(d, kCashBuyPriceB, a < b ? shown : std::u16string());
  SetText(d, kCashBuyPriceA, a > b ? shown : std::u16string());
}

}  // namespace vaelmoor
