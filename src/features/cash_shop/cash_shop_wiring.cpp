#include "features/cash_shop/cash_shop_wiring.h"

#include "features/cash_shop/cash_shop_adapter.h"
#include "features/cash_shop/limited_edition_adapter.h"
#include "features/cash_shop/limited_edition_selection_case.h"
#include "features/features_install.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

void InstallCashShop() {
  // The cash shop on its map.
  Install<CashShopAdapter>(&SetFieldCashShopPort);
  Install<CashShopBalancesAdapter>(&SetCashShopBalancesPort);
  Install<CashItemBuyAdapter>(&SetCashItemBuyPort);
  Install<CashShopCategoryAdapter>(&SetCashShopCategoryPort);
  Install<CashShopStateAdapter>(&SetCashShopPort);
  Install<CashShopPreviewAdapter>(&SetCashShopPreviewPort);
  Install<RelayoutCashShopAdapter>(&SetRelayoutCashShopPort);
  Install<StageFrameCashShopAdapter>(&SetStageFrameCashShopPort);
  Install<LimitedEditionAdapter>(&SetLimitedEditionPort);
  static LimitedEditionSelectionCase limited_selection;
  GetGuiEventTable().comboChanges.Register(LimitedEditionSelectionCase::kId, limited_selection);
}

}  // namespace vaelmoor
