/*
 * Answers the item tooltip's questions about the shop from the shared state and the catalogue.
 * Most functions ask for the open shop first and return 0 or false without one. The storage ones
 * then turn a hovered cell into a slot and read the gift box or the cash storage, depending on the
 * current tab.
 */
#include "features/cash_shop/cash_shop_tooltip_source.h"

#include <cstring>

#include "features/cash_shop/cash_shop.h"

namespace vaelmoor {

namespace {

// The storage slot a hovered cell 0..9 shows on the current tab; -1 outside the list.
int32_t StorageSlot(const CashShop& shop, int32_t cell) {
  if (cell < 0 || cell > 9) return -1;
  if (GetCashShopState().shop.m_nStorageTab == 1) return cell;
  // Cash storage scrolls in rows of five: row 3, cell 7 is slot 22, while row 15, cell 5 would be
  // slot 80, past the end, and gives -1. The gift box on tab 1 does not scroll.
  const int32_t slot = 5 * GetCashShopState().shop.m_nStorageRow + cell;
  return GetCashShopState().shop.m_nStorageTab == 0 && slot >= 0 && slot < 80 ? slot : -1;
}

}  // namespace

bool CashShopListedCount(int32_t kind, int32_t itemId, int32_t slot, int32_t& count) {
  const CashShop* shop = GetOpenCashShop();
  if (shop == nullptr) return false;
  if (kind == 23) {
    const int32_t s = StorageSlot(*shop, slot);
    if (s < 0) return false;
    const size_t i = static_cast<size_t>(s);
    const bool gift = GetCashShopState().shop.m_nStorageTab == 1;
    // The slot must still hold the item asked about; if not, `count` is left untouched.
    if ((gift ? GetCashShopState().shop.m_GiftBox.anItemId[i]
              : GetCashShopState().shop.m_CashStorage.anItemId[i]) != itemId)
      return false;
    count = gift ? GetCashShopState().shop.m_GiftBox.awCount[i]
                 : GetCashShopState().shop.m_CashStorage.awCount[i];
    return true;
  }
  if (kind == 24) {
    CashShopEntry entry;
    // Reads from the first catalogue copy under the hovered sub-category; the entry is looked at
    // only after the read succeeded.
    if (!shop->Catalogue()[0].ReadEntry(GetCashShopState().shop.m_nHoverSub, slot, entry) ||
        entry.nItemId != itemId)
      return false;
    // Items counted in days report their days in place of a count.
    count = CashShop::IsCountInDaysItem(itemId) ? entry.nDays : entry.nCount;
    return true;
  }
  return false;
}

int32_t CashShopHoveredItemId() {
  const CashShop* shop = GetOpenCashShop();
  return shop != nullptr ? GetCashShopState().shop.m_nHoverItemId : 0;
}

int32_t CashShopPriceOf(int32_t itemId) {
  const CashShop* shop = GetOpenCashShop();
  return shop != nullptr ? shop->FindEntryPrice(itemId) : 0;
}

bool CashShopHoveredStorageBytes(uint8_t& locked, int8_t (&options)[20]) {
  const CashShop* shop = GetOpenCashShop();
  if (shop == nullptr || GetCashShopState().shop.m_nHoverStoreItemId <= 0) return false;
  const int32_t s = StorageSlot(*shop, GetCashShopState().shop.m_nHoverStoreCell);
  if (s < 0) return false;
  const size_t i = static_cast<size_t>(s);
  if (GetCashShopState().shop.m_nStorageTab == 1) {
    locked = GetCashShopState().shop.m_GiftBox.abyMarked[i];
    // The gift box supplies only the lock byte here, so the options are zeroed and the caller
    // never sees those of an earlier cell.
    std::memset(options, 0, sizeof options);
  } else {
    locked = GetCashShopState().shop.m_CashStorage.abyMarked[i];
    std::memcpy(options, GetCashShopState().shop.m_CashStorage.aOption[i], sizeof options);
  }
  return true;
}

int32_t CashShopHoveredStorageBonus() {
  const CashShop* shop = GetOpenCashShop();
  // Only the cash storage's slots carry the ten level bytes.
  if (shop == nullptr || GetCashShopState().shop.m_nHoverStoreItemId <= 0 ||
      GetCashShopState().shop.m_nStorageTab != 0)
    return 0;
  const int32_t s = StorageSlot(*shop, GetCashShopState().shop.m_nHoverStoreCell);
  return s < 0 ? 0 : shop->StorageItemBonus(s);
}

bool CashShopPackageRecord(int32_t list, int32_t index, FiveSlotRecord& out) {
  const CashShop* shop = GetOpenCashShop();
  if (shop == nullptr || list < 0 || list > 4) return false;
  CashShopPackage record;
  // Lists 0 to 4 stand for sub-categories 1152 to 1156, so list 2 reads 1154.
  if (!shop->Catalogue()[0].ReadPackage(1152 + list, index, record)) return false;
  out = ToFiveSlotRecord(record);
  return true;
}

bool CashShopPackageUsable(const FiveSlotRecord& record) {
  const CashShop* shop = GetCashShop();
  // Only an answer of exactly 1 counts as usable.
  return shop != nullptr && shop->PackageFitsPlayer(ToCashShopPackage(record)) == 1;
}

bool CashShopIsCountInDaysItem(int32_t itemId) {
  return CashShop::IsCountInDaysItem(itemId);
}

}  // namespace vaelmoor
