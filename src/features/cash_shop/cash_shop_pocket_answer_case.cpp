#include "features/cash_shop/cash_shop_pocket_answer_case.h"

#include "features/cash_shop/cash_shop.h"
#include "features/features_state.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {

bool CashShopPocketAnswerCase::OnGuiEvent(GuiEvent& event) {
  FeaturesState& state = GetFeaturesState();
  state.ShopCouponKind = CashShop::FindCouponKind(state.ShopPendingItemId);
  HideOwnerDialog(event.control);
  return true;
}

}  // namespace vaelmoor
