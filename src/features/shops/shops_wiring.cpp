#include "features/shops/shops_wiring.h"

#include "features/features_install.h"
#include "features/shops/premium_beauty_shop_adapter.h"
#include "gui/dialog_objects_port.h"
#include "ui/premium_beauty_shop_port.h"
#include "ui/static/static_case_table.h"

namespace vaelmoor {

void InstallShops() {
  // The premium beauty shop, its page numbers, and its preview figure beside the scene's objects.
  Install<PremiumBeautyShopAdapter>(&SetPremiumBeautyShopPort);
  static PremiumBeautyShopPageClick beauty_pages;
  beauty_pages.Register(GetStaticCaseTable());
  static BeautyPreviewObjects beauty_preview;
  beauty_preview.InstallOver(GetDialogObjectsPort());
}

}  // namespace vaelmoor
