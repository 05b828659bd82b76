#include "features/cash_shop/cash_shop_adapter.h"

#include <cstring>

#include "core/app_globals.h"
#include "core/launch_forms.h"
#include "features/cash_shop/cash_shop.h"
#include "features/features_state.h"
#include "field/cash_shop_catalogue.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "state/my_info_state.h"
#include "ui/cash_shop_state.h"

namespace vaelmoor {

namespace {

template <typename Record>
Record Copied(const uint8_t* bytes) {
  Record record;
  record.Init();
  if (bytes != nullptr) std::memcpy(&record, bytes, sizeof(Record));
  return record;
}

// The stage's shop flag (ShopMapActive): set while the player stands on the shop map.
void MarkShopMap(uint8_t on) {
  if (g_pMyStage != nullptr) g_pMyStage->WindowsData().CashShopOpen = on;
}

}  // namespace

bool CashShopAdapter::CashShopMarkedOpen() {
  return g_pMyStage != nullptr && g_pMyStage->WindowsData().CashShopOpen != 0;
}

void CashShopAdapter::OpenCashShop() {
  MarkShopMap(1);
  OpenCashShopWindow();
  if (CashShop* shop = GetCashShop()) shop->RefreshCatalogue(GetCashShopCatalogue());
}

void CashShopAdapter::CloseCashShop() {
  if (CashShop* shop = GetCashShop()) shop->CloseCashShop();
  MarkShopMap(0);
}

bool CashShopAdapter::CashShopWindowOpen() {
  const CashShop* shop = GetCashShop();
  return shop != nullptr && shop->m_bOpened != 0;
}

void CashShopAdapter::OnSessionData(const uint8_t* record) {
  if (CashShop* shop = GetCashShop()) {
    // On the heap: the list is 5 KB.
    auto list = std::make_unique<CashStorageList>(Copied<CashStorageList>(record));
    shop->OnCashStorageList(*list);
  }
}

void CashShopAdapter::OnBalanceA(const uint8_t* record) {
  if (CashShop* shop = GetCashShop()) shop->OnMileageBalance(Copied<MileageBalance>(record));
}

void CashShopAdapter::OnBalanceB(const uint8_t* record) {
  if (CashShop* shop = GetCashShop()) shop->OnCashBalances(Copied<CashBalances>(record));
}

void CashShopAdapter::OnEntryList(const uint8_t* record) {
  if (CashShop* shop = GetCashShop()) shop->OnGiftBoxList(Copied<GiftBoxList>(record));
}

// Waits for: the stage's cash-shop item list box; the entry list's handler names it, but nothing
// creates it or gives its place.
void CashShopAdapter::StoreEntryListCopy(const uint8_t*) {}

int32_t CashShopBalancesAdapter::DialogMode(uint32_t) {
  const CashShop* shop = GetCashShop();
  return shop != nullptr && shop->m_nMainCategory == 1107 ? 1 : 0;
}

std::optional<CashShopBalances> CashShopBalancesAdapter::Balances() {
  const CashShop* shop = GetCashShop();
  if (shop == nullptr) return std::nullopt;
  CashShopBalances balances;
  balances.balance1 = shop->m_Msg243.m_nCash;
  balances.balance2 = shop->m_Msg243.m_nSecondCash;
  balances.balance3 = shop->m_Msg242.m_nMileage;
  balances.balance2Blocked = shop->m_bCashOnly;
  return balances;
}

int32_t CashItemBuyAdapter::CashShopPrice(int32_t itemId) {
  const CashShop* shop = GetCashShop();
  return shop != nullptr ? shop->FindEntryPrice(itemId) : 0;
}

void CashShopCategoryAdapter::SelectCategory(int32_t category) {
  CashShop* shop = GetCashShop();
  if (shop == nullptr) return;
  // The item search's finds become the results sub-category's entries.
  if (category == 9999) {
    shop->m_vecSearchHits.clear();
    for (const ShopSearchResult& found : GetCashShopState().SearchResults) {
      CashShopSearchHit hit;
      if (found.entry != nullptr) std::memcpy(&hit.entry, found.entry, sizeof(hit.entry));
      hit.mainIndex = static_cast<int16_t>(found.category);
      hit.subIndex = static_cast<int16_t>(found.tab);
      hit.entryIndex = static_cast<int16_t>(found.index);
      shop->m_vecSearchHits.push_back(hit);
    }
  }
  shop->SelectCategory(category);
}

void CashShopCategoryAdapter::SelectSubCategory(int32_t subCategory) {
  if (CashShop* shop = GetCashShop()) shop->SelectSubCategory(subCategory);
}

// Constant: nothing in the shop shows its web-page dialog 70135 or opens a web window of its own
// (its pages open in the system browser, the web windows are the stage's), so there is no window
// to destroy and no charge page whose closing is reported.
void CashShopCategoryAdapter::CloseWebPage() {}

int32_t CashShopCategoryAdapter::CurrentCategory() {
  const CashShop* shop = GetCashShop();
  return shop != nullptr ? shop->m_nMainCategory : 0;
}

int32_t CashShopCategoryAdapter::PendingItemId() {
  return GetFeaturesState().ShopPendingItemId;
}

void CashShopCategoryAdapter::ClearPendingItemId() {
  GetFeaturesState().ShopPendingItemId = 0;
}

bool CashShopStateAdapter::CashShopOpen() {
  const CashShop* shop = GetCashShop();
  return shop != nullptr && shop->m_bOpened != 0;
}

// The motion item the shop's looks write in place of equipment slot 20.
int32_t CashShopStateAdapter::CashShopTryOnSlot20() {
  return GetCashShopState().ShopMotionItemOverride;
}

// Waits for: the shop's preview-mode flag; the shop's try-on keeps picks per sub-category and
// never names such a flag or a previewed item.
bool CashShopStateAdapter::PreviewMode() {
  return false;
}

// Waits for: the shop's preview-mode flag (above).
int32_t CashShopStateAdapter::PreviewedItemId() {
  return 0;
}

void CashShopStateAdapter::LastPreviewRequest(int32_t& category, int32_t& subCategory,
                                              int32_t& index) {
  // No preview request is kept while the shop has no preview-mode flag (above).
  category = subCategory = index = -1;
}

// Waits for: the shop's preview-mode flag (above), whose refusal value the shop never names.
int32_t CashShopStateAdapter::ShopStateValue() {
  return 0;
}

int32_t CashShopStateAdapter::ShopListItemId(int32_t subCategory, int32_t index, int32_t which) {
  const CashShop* shop = GetCashShop();
  if (shop == nullptr || which < 0 || which > 4) return 0;
  const CashShopCatalogueCopy& copy = (*shop->m_Catalogue)[0];
  if (subCategory >= 1152 && subCategory <= 1156) {
    CashShopPackage record;
    return copy.ReadPackage(subCategory, index, record) ? record.aEntries[which].nItemId : 0;
  }
  CashShopEntry entry;
  return which == 0 && copy.ReadEntry(subCategory, index, entry) ? entry.nItemId : 0;
}

bool CashShopPreviewAdapter::CashShopOpen() {
  const CashShop* shop = GetCashShop();
  return shop != nullptr && shop->m_bOpened != 0;
}

jObject* CashShopPreviewAdapter::PreviewObject(int32_t number) {
  CashShop* shop = GetCashShop();
  if (shop == nullptr || number < 1 || number > 3) return nullptr;
  jObject* part = shop->m_apPartPreview[static_cast<size_t>(number - 1)].get();
  return part != nullptr && part->visible != 0 ? part : nullptr;
}

void StageFrameCashShopAdapter::UpdateCashShop() {
  if (CashShop* shop = GetCashShop()) shop->Update(MouseX.load(), MouseY.load());
}

void StageFrameCashShopAdapter::DrawCashShop() {
  if (CashShop* shop = GetCashShop()) shop->Draw();
}

// The shop takes the cursor from the application's stored position, not the message's point.
void StageFrameCashShopAdapter::CashShopRButtonDown(void* window, uint32_t message, uint32_t wparam,
                                                    uint32_t lparam, int32_t, int32_t) {
  if (vaelmoor::CashShop* shop = GetCashShop())
    shop->OnRButtonDown(window, message, wparam, lparam);
}

void StageFrameCashShopAdapter::CashShopRButtonUp(void* window, uint32_t message, uint32_t wparam,
                                                  uint32_t lparam, int32_t, int32_t) {
  if (vaelmoor::CashShop* shop = GetCashShop()) shop->OnRButtonUp(window, message, wparam, lparam);
}

void StageFrameCashShopAdapter::CashShopMouseMove(void* window, uint32_t message, uint32_t wparam,
                                                  uint32_t lparam, int32_t, int32_t) {
  if (vaelmoor::CashShop* shop = GetCashShop())
    shop->OnMouseMove(window, message, wparam, lparam, MouseX.load(), MouseY.load());
}

void StageFrameCashShopAdapter::CashShopLButtonDown(void* window, uint32_t message, uint32_t wparam,
                                                    uint32_t lparam, int32_t x, int32_t y) {
  if (vaelmoor::CashShop* shop = GetCashShop())
    shop->OnLButtonDown(window, message, wparam, lparam, x, y);
}

void StageFrameCashShopAdapter::CashShopLButtonDblClk(void* window, uint32_t message,
                                                      uint32_t wparam, uint32_t lparam, int32_t x,
                                                      int32_t y) {
  if (vaelmoor::CashShop* shop = GetCashShop())
    shop->OnLButtonDblClk(window, message, wparam, lparam, x, y);
}

void StageFrameCashShopAdapter::LeaveDialogBoxMode() {
  vaelmoor::CashShop::LeaveDialogBoxMode();
}

std::optional<CashShopLayout> RelayoutCashShopAdapter::CashShop() {
  const vaelmoor::CashShop* shop = GetCashShop();
  if (shop == nullptr) return std::nullopt;
  CashShopLayout layout;
  layout.x = shop->m_nX;
  layout.y = shop->m_nY;
  return layout;
}

bool RelayoutCashShopAdapter::IsCode1012() {
  return PartnerCode == "1012";
}

}  // namespace vaelmoor
