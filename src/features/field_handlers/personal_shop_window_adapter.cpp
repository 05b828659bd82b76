/*
 * Adds the current stage, which the port's call does not carry, to a seller-window rebuild.
 */
#include "features/field_handlers/personal_shop_window_adapter.h"

#include "features/field_handlers/second_shop.h"
#include "stage/my_stage.h"

namespace vaelmoor {

void PersonalShopWindowAdapter::RebuildPersonalShopWindow() {
  if (g_pMyStage != nullptr) RebuildShopSellerEx(*g_pMyStage);
}

}  // namespace vaelmoor
