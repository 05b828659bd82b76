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
  m_Msg243.Init();
  m_Msg242.Init();
  m_CashStorage.Init();
  m_GiftBox.Init();
  m_LookOwn.Init();
  m_LookTry.Init();
  // The try-on looks dress the local player as the server's look change and preview avatar do.
  m_fnAppearance = [](FieldMsg92& look) {
    if (g_pMyStage != nullptr) OnCharacterLookChange(*g_pMyStage, look);
  };
  m_fnCreateAvatar = [](const FieldMsg544& record) {
    GetShopParcelPort().CreateCashShopAvatar(record.data());
  };
  ResetBrowsing();
  // Set while the origin is still 0.
  m_rcThumb = {m_nX + 758, m_nY + 506, m_nX + 772, m_nY + 517};
}

CashShop::~CashShop() {
  CloseCashShop();
}

std::array<CashShopCatalogueCopy, 2>& CashShop::Catalogue() const {
  if (!m_Catalogue) m_Catalogue = std::make_unique<std::array<CashShopCatalogueCopy, 2>>();
  return *m_Catalogue;
}

void CashShop::ResetBrowsing() {
  m_nMainCategory = kCashShopFirstMainCategory;
  m_anSubCategory = {1111, 1121, 1131, 1141, 1151, 1161, 1171, 1181};
  m_anTryOnItem.fill(-1);
}

int32_t CashShop::CurrentSubCategory() const {
  if (m_nMainCategory < kCashShopFirstMainCategory || m_nMainCategory > kCashShopLastMainCategory)
    return 0;
  return m_anSubCategory[static_cast<size_t>(m_nMainCategory - kCashShopFirstMainCategory)];
}

void SetCashShop(CashShop* shop) {
  CurrentShop = shop;
}

CashShop* GetCashShop() {
  return CurrentShop;
}

CashShop* GetOpenCashShop() {
  return CurrentShop != nullptr && CurrentShop->m_bOpened != 0 ? CurrentShop : nullptr;
}

}  // namespace vaelmoor
