#include "features/cash_shop/cash_shop.h"

#include "field/shop_parcel_port.h"
#include "objects/game_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_characters.h"

namespace vaelmoor {

namespace {

CashShop* CurrentShop = nullptr;

}  // namespace

CashShop::CashShop() {
  GetCashShopState().shop = {};
  // The try-on looks dress the local player as the server's look change and preview avatar do.
  m_fnAppearance = [](FieldMsg92& look) {
    if (g_pMyStage != nullptr) OnCharacterLookChange(*g_pMyStage, look);
  };
  m_fnCreateAvatar = [](const FieldMsg544& record) {
    GetShopParcelPort().CreateCashShopAvatar(record.data());
  };
}

CashShop::~CashShop() {
  CloseCashShop();
}

std::array<CashShopCatalogueCopy, 2>& CashShop::Catalogue() const {
  if (!GetCashShopState().shop.m_Catalogue)
    GetCashShopState().shop.m_Catalogue = std::make_unique<std::array<CashShopCatalogueCopy, 2>>();
  return *GetCashShopState().shop.m_Catalogue;
}

void CashShop::ResetBrowsing() {
  GetCashShopState().shop.m_nMainCategory = kCashShopFirstMainCategory;
  GetCashShopState().shop.m_anSubCategory = kCashShopFirstSubCategories;
  GetCashShopState().shop.m_anTryOnItem.fill(-1);
}

int32_t CashShop::CurrentSubCategory() const {
  if (GetCashShopState().shop.m_nMainCategory < kCashShopFirstMainCategory ||
      GetCashShopState().shop.m_nMainCategory > kCashShopLastMainCategory)
    return 0;
  return GetCashShopState().shop.m_anSubCategory[static_cast<size_t>(
      GetCashShopState().shop.m_nMainCategory - kCashShopFirstMainCategory)];
}

void SetCashShop(CashShop* shop) {
  CurrentShop = shop;
}

CashShop* GetCashShop() {
  return CurrentShop;
}

CashShop* GetOpenCashShop() {
  return CurrentShop != nullptr && GetCashShopState().shop.m_bOpened != 0 ? CurrentShop : nullptr;
}

}  // namespace vaelmoor
