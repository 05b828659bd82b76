/*
 * Shows a cash purchase window for one item and fills in its row and the two balances; a control
 * the dialog lacks is skipped and the rest is still written.
 */
#include "ui/events/cash_purchase_window.h"

#include "gui/cash_buy_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_static.h"
#include "platform/format.h"
#include "state/my_info_state.h"
#include "ui/events/cash_shop_state.h"

namespace vaelmoor {
namespace {

void SetFigure(CGUIDialog& d, uint32_t id, int32_t value) {
  if (CGUIStatic* s = d.GetStatic(id)) s->SetTextNoResize(FormatW(u"%d", value).c_str());
}

}  // namespace

bool ShowCashPurchaseWindow(CGUIDialog& d, int32_t item, int32_t price) {
  CGUIListBoxSCol* list = d.GetSColListBox(kCashBuyItemList);
  if (list != nullptr) list->RemoveAllItems();
  d.SetVisible(1);
  if (CGUICheckBox* check = d.GetCheckBox(kCashBuyCheck)) check->visible = 0;
  CGUIDialog::ClearFocus();
  // Visibility is read back because SetVisible may not have shown the window; the list is already
  // empty by then.
  if (d.visible == 0) return false;
  d.focus = 1;
  // Without an own state or a description the row is still added, with an empty text, so the item
  // and its price stay listed.
  const char16_t* about =
      g_pMyInfoState != nullptr ? g_pMyInfoState->BuildItemInfoText(item, 0) : nullptr;
  if (list != nullptr)
    list->AddTextItem(static_cast<uint32_t>(item), about != nullptr ? about : u"", price, price, 0,
                      1, 0, 0, -1, -1, -1);
  const CashShopState& cash = GetCashShopState();
  SetFigure(d, kCashBuyBalanceA, cash.CashBalanceA);
  SetFigure(d, kCashBuyBalanceB, cash.CashBalanceB);
  return true;
}

}  // namespace vaelmoor
