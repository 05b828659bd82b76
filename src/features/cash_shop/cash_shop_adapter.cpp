#include "features/cash_shop/cash_shop_adapter.h"

#include <cstring>
#include <iterator>

#include "core/app_globals.h"
#include "features/cash_shop/cash_gift_case.h"
#include "features/cash_shop/cash_offer_buttons.h"
#include "features/cash_shop/cash_shop.h"
#include "features/cash_shop/cash_shop_catalogue.h"
#include "features/cash_shop/cash_shop_item_search.h"
#include "features/cash_shop/cash_shop_state.h"
#include "features/cash_shop/cash_shop_tooltip_source.h"
#include "features/cash_shop/limited_edition.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "state/my_info_state.h"

namespace vaelmoor {

namespace {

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

bool CashShopAdapter::CashShopOpen() {
  return GetOpenCashShop() != nullptr;
}

void CashShopAdapter::OnEntryList(const uint8_t* record) {
  if (CashShop* shop = GetCashShop()) shop->OnGiftBoxList(CopiedShopRecord<GiftBoxList>(record));
}

// Waits for: the stage's cash-shop item list box; the entry list's handler names it, but nothing
// creates it or gives its place.
void CashShopAdapter::StoreEntryListCopy(const uint8_t*) {}

void CashShopAdapter::SelectCategory(int32_t category) {
  SelectCashShopCategory(category);
}

void CashShopAdapter::SelectSubCategory(int32_t subCategory) {
  if (CashShop* shop = GetCashShop()) shop->SelectSubCategory(subCategory);
}

bool CashShopAdapter::CloseWebPage() {
  return CloseCashShopWebPage();
}

int32_t CashShopAdapter::CountLimitedItems() {
  return GetLimitedEdition().CountLimitedItems();
}

int32_t CashShopAdapter::PendingItemId() {
  return GetCashShopState().ShopPendingItemId;
}

void CashShopAdapter::ClearPendingItemId() {
  GetCashShopState().ShopPendingItemId = 0;
}

// The motion item the shop's looks write in place of equipment slot 20.
int32_t CashShopAdapter::CashShopTryOnSlot20() {
  return GetCashShopState().ShopMotionItemOverride;
}

// Waits for: the shop's preview-mode flag; the shop's try-on keeps picks per sub-category and
// never names such a flag or a previewed item.
bool CashShopAdapter::PreviewMode() {
  return false;
}

// Waits for: the shop's preview-mode flag (above).
int32_t CashShopAdapter::PreviewedItemId() {
  return 0;
}

void CashShopAdapter::LastPreviewRequest(int32_t& category, int32_t& subCategory, int32_t& index) {
  // No preview request is kept while the shop has no preview-mode flag (above).
  category = subCategory = index = -1;
}

// Waits for: the shop's preview-mode flag (above), whose refusal value the shop never names.
int32_t CashShopAdapter::ShopStateValue() {
  return 0;
}

int32_t CashShopAdapter::ShopListItemId(int32_t subCategory, int32_t index, int32_t which) {
  const CashShop* shop = GetCashShop();
  if (shop == nullptr || which < 0 || which > 4) return 0;
  const CashShopCatalogueCopy& copy = shop->Catalogue()[0];
  if (subCategory >= 1152 && subCategory <= 1156) {
    CashShopPackage record;
    return copy.ReadPackage(subCategory, index, record) ? record.aEntries[which].nItemId : 0;
  }
  CashShopEntry entry;
  return which == 0 && copy.ReadEntry(subCategory, index, entry) ? entry.nItemId : 0;
}

jObject* CashShopAdapter::PreviewObject(int32_t number) {
  CashShop* shop = GetCashShop();
  if (shop == nullptr || number < 1 || number > 3) return nullptr;
  jObject* part = shop->m_apPartPreview[static_cast<size_t>(number - 1)].get();
  return part != nullptr && part->visible != 0 ? part : nullptr;
}

void CashShopAdapter::UpdateCashShop() {
  if (CashShop* shop = GetCashShop()) shop->Update(MouseX.load(), MouseY.load());
}

void CashShopAdapter::DrawCashShop() {
  if (CashShop* shop = GetCashShop()) shop->Draw();
}

// The shop takes the cursor from the application's stored position, not the message's point.
void CashShopAdapter::CashShopRButtonDown(void* window, uint32_t message, uint32_t wparam,
                                          uint32_t lparam, int32_t, int32_t) {
  if (vaelmoor::CashShop* shop = GetCashShop())
    shop->OnRButtonDown(window, message, wparam, lparam);
}

void CashShopAdapter::CashShopRButtonUp(void* window, uint32_t message, uint32_t wparam,
                                        uint32_t lparam, int32_t, int32_t) {
  if (vaelmoor::CashShop* shop = GetCashShop()) shop->OnRButtonUp(window, message, wparam, lparam);
}

void CashShopAdapter::CashShopMouseMove(void* window, uint32_t message, uint32_t wparam,
                                        uint32_t lparam, int32_t, int32_t) {
  if (vaelmoor::CashShop* shop = GetCashShop())
    shop->OnMouseMove(window, message, wparam, lparam, MouseX.load(), MouseY.load());
}

void CashShopAdapter::CashShopLButtonDown(void* window, uint32_t message, uint32_t wparam,
                                          uint32_t lparam, int32_t x, int32_t y) {
  if (vaelmoor::CashShop* shop = GetCashShop())
    shop->OnLButtonDown(window, message, wparam, lparam, x, y);
}

void CashShopAdapter::CashShopLButtonDblClk(void* window, uint32_t message, uint32_t wparam,
                                            uint32_t lparam, int32_t x, int32_t y) {
  if (vaelmoor::CashShop* shop = GetCashShop())
    shop->OnLButtonDblClk(window, message, wparam, lparam, x, y);
}

void CashShopAdapter::LeaveDialogBoxMode() {
  vaelmoor::CashShop::LeaveDialogBoxMode();
}

std::optional<CashShopLayout> CashShopAdapter::Layout() {
  const vaelmoor::CashShop* shop = GetCashShop();
  if (shop == nullptr) return std::nullopt;
  CashShopLayout layout;
  layout.x = GetCashShopState().shop.m_nX;
  layout.y = GetCashShopState().shop.m_nY;
  return layout;
}

bool CashShopAdapter::ListedItemCount(int32_t containerKind, int32_t itemId, int32_t slot,
                                      int32_t& count) {
  return CashShopListedCount(containerKind, itemId, slot, count);
}

uint32_t CashShopAdapter::SelectedItemId() {
  return static_cast<uint32_t>(CashShopHoveredItemId());
}

int32_t CashShopAdapter::GetItemPrice(uint32_t itemId) {
  return CashShopPriceOf(static_cast<int32_t>(itemId));
}

bool CashShopAdapter::CurrentEntry(TooltipCashShopEntry& out) {
  uint8_t locked = 0;
  int8_t options[20] = {};
  if (!CashShopHoveredStorageBytes(locked, options)) return false;
  out.headValue = 0;
  out.locked = locked;
  std::memcpy(out.options, options, sizeof options);
  return true;
}

bool CashShopAdapter::OptionBlock(int8_t (&out)[20]) {
  uint8_t locked = 0;
  return CashShopHoveredStorageBytes(locked, out);
}

bool CashShopAdapter::PackageRecord(int32_t list, int32_t index, FiveSlotRecord& out) {
  return CashShopPackageRecord(list, index, out);
}

bool CashShopAdapter::IsPackageUsable(const FiveSlotRecord& record) {
  return CashShopPackageUsable(record);
}

bool CashShopAdapter::IsAltCountItem(int32_t itemId) {
  return CashShopIsCountInDaysItem(itemId);
}

int32_t CashShopAdapter::StorageItemBonus() {
  return CashShopHoveredStorageBonus();
}

std::optional<int32_t> CashShopAdapter::GiftItemId(int32_t index) {
  const CashShop* shop = GetCashShop();
  if (shop == nullptr) return std::nullopt;
  if (index < 0 ||
      index >= static_cast<int32_t>(std::size(GetCashShopState().shop.m_GiftBox.anItemId)))
    return 0;
  return GetCashShopState().shop.m_GiftBox.anItemId[index];
}

int32_t CashShopAdapter::CashBalanceA() {
  return GetCashShopState().CashBalanceA;
}

int32_t CashShopAdapter::CashBalanceB() {
  return GetCashShopState().CashBalanceB;
}

int32_t CashShopAdapter::CashBalanceC() {
  return GetCashShopState().CashBalanceC;
}

uint8_t CashShopAdapter::ShopStateByte() {
  return GetCashShopState().ShopStateByte;
}

int32_t CashShopAdapter::CashStorageItemId(int32_t slot) {
  const auto& storage = GetCashShopState().CashStorage;
  return slot >= 0 && static_cast<size_t>(slot) < storage.size()
             ? storage[static_cast<size_t>(slot)]
             : 0;
}

std::optional<StorageWindowEntry> CashShopAdapter::StorageEntry(bool gifts, int32_t index) {
  const CashShop* shop = GetCashShop();
  if (shop == nullptr) return std::nullopt;
  const auto entry = [index](const auto& list) {
    StorageWindowEntry e;
    if (index < 0 || index >= static_cast<int32_t>(std::size(list.anItemId))) return e;
    const auto i = static_cast<size_t>(index);
    e.itemId = list.anItemId[i];
    e.count = list.awCount[i];
    e.marked = list.abyMarked[i];
    e.attachedItemId = list.anExtra[0][i];
    return e;
  };
  return gifts ? entry(GetCashShopState().shop.m_GiftBox)
               : entry(GetCashShopState().shop.m_CashStorage);
}

void CashShopAdapter::SetCashPayKindOverride(int32_t kind) {
  GetCashShopState().CashPayKindOverride = kind;
}

void CashShopAdapter::SearchItemsByName() {
  vaelmoor::SearchItemsByName();
}

void CashShopAdapter::OnCashOfferButton(uint32_t controlId, int32_t mode) {
  vaelmoor::OnCashOfferButton(controlId, mode);
}

void CashShopAdapter::OnCashDialogOfferSelect(int32_t selection) {
  vaelmoor::OnCashDialogOfferSelect(selection);
}

void CashShopAdapter::OfferAuctionOptionItem(int32_t itemId) {
  vaelmoor::OfferAuctionOptionItem(itemId);
}

}  // namespace vaelmoor
