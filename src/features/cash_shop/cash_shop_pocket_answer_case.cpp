/*
 * A yes stores the pending item's coupon kind in the shared state; a kind above 0 makes the
 * purchase figures draw the price as 0.
 */
#include "features/cash_shop/cash_shop_pocket_answer_case.h"

#include "features/cash_shop/cash_shop.h"
#include "features/cash_shop/cash_shop_state.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {

void OnVoucherConfirm() {
  CashShopState& state = GetCashShopState();
  state.ShopCouponKind = CashShop::FindCouponKind(state.ShopPendingItemId);
}

bool CashShopPocketAnswerCase::OnGuiEvent(GuiEvent& event) {
  OnVoucherConfirm();
  HideOwnerDialog(event.control);
  return true;
}

}  // namespace vaelmoor
