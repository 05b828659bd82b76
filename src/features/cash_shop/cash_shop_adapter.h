#pragma once

#include <cstdint>
#include <optional>

#include "gui/cash_shop_port.h"

namespace vaelmoor {

// The cash shop as the folders before it ask it: the shop map opens and closes it, the server's
// lists and balances go into it, the stage hands it its frame and mouse, and the re-layout, the
// own state, the scene pass, the item tooltip and the ui windows ask its figures. Main thread.
class CashShopAdapter final : public CashShopPort {
 public:
  bool CashShopOpen() override;
  std::optional<CashShopLayout> Layout() override;
  bool CashShopMarkedOpen() override;
  void OpenCashShop() override;
  void CloseCashShop() override;
  void OnEntryList(const uint8_t* record) override;
  void StoreEntryListCopy(const uint8_t* record) override;
  int32_t CashShopTryOnSlot20() override;
  bool PreviewMode() override;
  int32_t PreviewedItemId() override;
  void LastPreviewRequest(int32_t& category, int32_t& subCategory, int32_t& index) override;
  int32_t ShopStateValue() override;
  int32_t ShopListItemId(int32_t subCategory, int32_t index, int32_t which) override;
  jObject* PreviewObject(int32_t number) override;
  void UpdateCashShop() override;
  void DrawCashShop() override;
  void CashShopRButtonDown(void* window, uint32_t message, uint32_t wparam, uint32_t lparam,
                           int32_t x, int32_t y) override;
  void CashShopRButtonUp(void* window, uint32_t message, uint32_t wparam, uint32_t lparam,
                         int32_t x, int32_t y) override;
  void CashShopMouseMove(void* window, uint32_t message, uint32_t wparam, uint32_t lparam,
                         int32_t x, int32_t y) override;
  void CashShopLButtonDown(void* window, uint32_t message, uint32_t wparam, uint32_t lparam,
                           int32_t x, int32_t y) override;
  void CashShopLButtonDblClk(void* window, uint32_t message, uint32_t wparam, uint32_t lparam,
                             int32_t x, int32_t y) override;
  void LeaveDialogBoxMode() override;
  bool ListedItemCount(int32_t containerKind, int32_t itemId, int32_t slot,
                       int32_t& count) override;
  // Constant: the shop has no 80-cell grid of its own, so no first row of it.
  int32_t FirstVisibleRow() override { return 0; }
  // Constant: no 80-cell grid (above), so no hovered position in it.
  int32_t HoveredPosition() override { return -1; }
  // Constant: no 80-cell grid (above), so no cell of it.
  bool CellAt(int32_t, TooltipCashShopCell&) override { return false; }
  // Constant: the shop keeps no currency mode of its own.
  uint32_t CurrencyMode() override { return 0; }
  uint32_t SelectedItemId() override;
  int32_t GetItemPrice(uint32_t itemId) override;
  bool CurrentEntry(TooltipCashShopEntry& out) override;
  bool OptionBlock(int8_t (&out)[20]) override;
  bool PackageRecord(int32_t list, int32_t index, FiveSlotRecord& out) override;
  bool IsPackageUsable(const FiveSlotRecord& record) override;
  bool IsAltCountItem(int32_t itemId) override;
  int32_t StorageItemBonus() override;
  void SelectCategory(int32_t category) override;
  void SelectSubCategory(int32_t subCategory) override;
  bool CloseWebPage() override;
  int32_t CountLimitedItems() override;
  int32_t PendingItemId() override;
  void ClearPendingItemId() override;
  std::optional<int32_t> GiftItemId(int32_t index) override;
  int32_t CashBalanceA() override;
  int32_t CashBalanceB() override;
  int32_t CashBalanceC() override;
  uint8_t ShopStateByte() override;
  int32_t CashStorageItemId(int32_t slot) override;
  std::optional<StorageWindowEntry> StorageEntry(bool gifts, int32_t index) override;
  void SetCashPayKindOverride(int32_t kind) override;
  void SearchItemsByName() override;
  void OnCashOfferButton(uint32_t controlId, int32_t mode) override;
  void OnCashDialogOfferSelect(int32_t selection) override;
  void OfferAuctionOptionItem(int32_t itemId) override;
};

}  // namespace vaelmoor
