/*
 * Supplies the tooltip tests with one shop and with setters that write directly into the shared
 * cash shop state or that shop's catalogue. OpenTooltipShop must run before the catalogue setters,
 * which dereference the shop.
 */
#include "tooltip_cash_shop_fixture.h"

#include <memory>

#include "features/cash_shop/cash_shop.h"

namespace vaelmoor::test {

namespace {
// Held in a function-local static, so it is created on first use and shared by the functions
// below.
std::unique_ptr<CashShop>& Shop() {
  static std::unique_ptr<CashShop> shop;
  return shop;
}
}  // namespace

void OpenTooltipShop() {
  Shop() = std::make_unique<CashShop>();
  GetCashShopState().shop.m_bOpened = 1;
  SetCashShop(Shop().get());
}

// The global pointer is cleared before the shop is destroyed, so it never points to a dead object.
// The open flag and the planted state stay as they are.
void CloseTooltipShop() {
  SetCashShop(nullptr);
  Shop().reset();
}

void PutStorageSlot(int32_t slot, int32_t itemId, uint16_t count, uint8_t marked, int8_t flag) {
  CashStorageList& list = GetCashShopState().shop.m_CashStorage;
  const size_t s = static_cast<size_t>(slot);
  list.anItemId[s] = itemId;
  list.awCount[s] = count;
  list.abyMarked[s] = marked;
  // The flag goes into option byte 19 of the slot, where the tests read it back.
  list.aOption[s][19] = static_cast<uint8_t>(flag);
}

// The array reference accepts exactly ten levels, matching the loop.
void PutStorageLevels(int32_t slot, const int8_t (&levels)[10]) {
  for (size_t i = 0; i < 10; ++i)
    GetCashShopState().shop.m_CashStorage.achLevel[static_cast<size_t>(slot)][i] = levels[i];
}

// An itemId of 0 means that no cell is hovered.
void HoverStorageCell(int32_t tab, int32_t row, int32_t cell, int32_t itemId) {
  GetCashShopState().shop.m_nStorageTab = tab;
  GetCashShopState().shop.m_nStorageRow = row;
  GetCashShopState().shop.m_nHoverStoreCell = cell;
  GetCashShopState().shop.m_nHoverStoreItemId = itemId;
}

void PutListEntry(int32_t sub, int32_t index, int32_t itemId, int32_t count, int32_t days) {
  CashShopEntry entry;
  entry.nItemId = itemId;
  entry.nCount = count;
  entry.nDays = days;
  entry.nPrice = 300;
  // Writes to each catalogue copy, so the result doesn't depend on which one the adapter reads.
  for (CashShopCatalogueCopy& copy : Shop()->Catalogue()) copy.WriteEntry(sub, index, entry);
}

void HoverGridEntry(int32_t sub, int32_t index, int32_t itemId) {
  GetCashShopState().shop.m_nHoverSub = sub;
  GetCashShopState().shop.m_nHoverIndex = index;
  GetCashShopState().shop.m_nHoverItemId = itemId;
}

void PutPackageRecord(int32_t sub, int32_t index, uint16_t count, int32_t firstItem) {
  CashShopPackage record;
  // Init comes first, so that fields not set below hold defined values.
  record.Init();
  record.wCount = count;
  record.aEntries[0].nItemId = firstItem;
  record.aEntries[0].nDays = 7;
  Shop()->Catalogue()[0].WritePackage(sub, index, record);
}

}  // namespace vaelmoor::test
