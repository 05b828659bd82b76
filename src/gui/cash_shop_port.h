#pragma once

#include <cstdint>
#include <optional>

#include "core/five_slot_record.h"

namespace vaelmoor {

class jObject;
class jSprite;

// The cash shop's origin and its two pop-up sprites, for the dialog re-layout.
struct CashShopLayout {
  int32_t x = 0;
  int32_t y = 0;
  jSprite* firstPopup = nullptr;
  jSprite* secondPopup = nullptr;
};

// One cell of the cash shop's item grid as the item tooltip reads it: the socket item and its
// value, the label kind for currency mode 0 and for mode 1, and the cell's option record.
struct TooltipCashShopCell {
  uint32_t socketItemId = 0;
  uint32_t socketValue = 0;
  uint8_t labelKind[2] = {};
  int8_t options[20] = {};
};

// The cash shop's current entry as the item source copies it: ItemData +0x04, +0x26 and, in the
// cash-shop map, the twenty option bytes.
struct TooltipCashShopEntry {
  int8_t headValue = 0;
  uint8_t locked = 0;
  int8_t options[20] = {};
};

// An entry of the storage window's lists as their grids draw it: the item, its count, the
// marked flag and the attached item (0 none).
struct StorageWindowEntry {
  int32_t itemId = 0;
  int32_t count = 0;
  uint8_t marked = 0;
  int32_t attachedItemId = 0;
};

// Everything the folders before the cash shop ask of it: the re-layout, the field's arrival and
// its gift box list, the own state, the scene pass, the stage's frame and mouse, the item tooltip
// and the ui windows outside the shop. Main thread.
// Implemented by: features/
class CashShopPort {
 public:
  virtual ~CashShopPort() = default;

  // The shop's window is shown (its result boxes stand at (565, 120), the scene pass draws its
  // previews, the own state reads its try-on).
  virtual bool CashShopOpen() = 0;
  // The shop's origin; nullopt while the shop does not exist.
  virtual std::optional<CashShopLayout> Layout() = 0;

  // The own character's arrival (theme 77 is the shop's map): whether it marked the shop open;
  // marks it open, opens it and sets its pages up; closes it and marks it closed.
  virtual bool CashShopMarkedOpen() = 0;
  virtual void OpenCashShop() = 0;
  virtual void CloseCashShop() = 0;
  // CashShop::OnEntryList (460, 1092 bytes), then the same copy into the stage's cash-shop item
  // list box with its list-received value 1, when that box exists.
  virtual void OnEntryList(const uint8_t* record) = 0;
  virtual void StoreEntryListCopy(const uint8_t* record) = 0;

  // The try-on copy of equipment slot 20.
  virtual int32_t CashShopTryOnSlot20() = 0;
  // Preview mode, and the item its current selection previews (0 when none).
  virtual bool PreviewMode() = 0;
  virtual int32_t PreviewedItemId() = 0;
  // The shop's last preview request (category, sub-category, index), the shop state value the
  // preview refuses with 1 to 3, and item `which` (0..4) of entry `index` of a sub-category's
  // list (0 when none).
  virtual void LastPreviewRequest(int32_t& category, int32_t& subCategory, int32_t& index) = 0;
  virtual int32_t ShopStateValue() = 0;
  virtual int32_t ShopListItemId(int32_t subCategory, int32_t index, int32_t which) = 0;
  // Try-on preview object 1..3 (not owned), null when there is none.
  virtual jObject* PreviewObject(int32_t number) = 0;

  // The stage's steps while its shop flag is set: the per-frame update and CashShop::Draw; the
  // right button down and up and mouse move, before the stage's own handling; the left press
  // (the stage's own checks passed) and the double click or wheel (after the stage's dialogs saw
  // it); CashShop::LeaveDialogBoxMode when the web component reports a web window closed.
  virtual void UpdateCashShop() = 0;
  virtual void DrawCashShop() = 0;
  virtual void CashShopRButtonDown(void* window, uint32_t message, uint32_t wparam, uint32_t lparam,
                                   int32_t x, int32_t y) = 0;
  virtual void CashShopRButtonUp(void* window, uint32_t message, uint32_t wparam, uint32_t lparam,
                                 int32_t x, int32_t y) = 0;
  virtual void CashShopMouseMove(void* window, uint32_t message, uint32_t wparam, uint32_t lparam,
                                 int32_t x, int32_t y) = 0;
  virtual void CashShopLButtonDown(void* window, uint32_t message, uint32_t wparam, uint32_t lparam,
                                   int32_t x, int32_t y) = 0;
  virtual void CashShopLButtonDblClk(void* window, uint32_t message, uint32_t wparam,
                                     uint32_t lparam, int32_t x, int32_t y) = 0;
  virtual void LeaveDialogBoxMode() = 0;

  // The item tooltip: the count of the list entry of container kind 23 or 24 at slot `slot`
  // holding `itemId` (false when the list has no such entry; the counter then stays); the first
  // visible row of the item grid and the hovered cell's position 0-9 in it (-1 when none); cell
  // `index` (row x 5 + position), false when the grid has no such cell.
  virtual bool ListedItemCount(int32_t containerKind, int32_t itemId, int32_t slot,
                               int32_t& count) = 0;
  virtual int32_t FirstVisibleRow() = 0;
  virtual int32_t HoveredPosition() = 0;
  virtual bool CellAt(int32_t index, TooltipCashShopCell& out) = 0;
  // The currency mode (0 or 1), the selected item and CashShop::GetItemPrice.
  virtual uint32_t CurrencyMode() = 0;
  virtual uint32_t SelectedItemId() = 0;
  virtual int32_t GetItemPrice(uint32_t itemId) = 0;
  // The current entry; false when the shop has none.
  virtual bool CurrentEntry(TooltipCashShopEntry& out) = 0;
  // The option block the shop filled from the entry it shows; false when it holds none.
  virtual bool OptionBlock(int8_t (&out)[20]) = 0;
  // Package record `index` (0-299) of package list `list` (0-4); false when the shop has none.
  virtual bool PackageRecord(int32_t list, int32_t index, FiveSlotRecord& out) = 0;
  // CashShop::IsPackageUsable and CashShop::IsAltCountItem.
  virtual bool IsPackageUsable(const FiveSlotRecord& record) = 0;
  virtual bool IsAltCountItem(int32_t itemId) = 0;
  // CashShop::StorageItemBonus of the current entry, the hovered cash-storage slot; 0 without.
  virtual int32_t StorageItemBonus() = 0;

  // The pages the special map's shop answers turn to: CashShop::SelectCategory and
  // CashShop::SelectSubCategory (of the current category).
  virtual void SelectCategory(int32_t category) = 0;
  virtual void SelectSubCategory(int32_t subCategory) = 0;
  // Esc in the shop: the shown web-page frame (70135) is hidden, CashShop::CloseWebPage runs and
  // the shop's current category is selected again; false (nothing done) while it is hidden.
  virtual bool CloseWebPage() = 0;
  // CLimitedEdition::CountLimitedItems: the packages with a limited item id.
  virtual int32_t CountLimitedItems() = 0;
  // ShopPendingItemId: the special item the buy dialog was prepared for (0 none), and its clear.
  virtual int32_t PendingItemId() = 0;
  virtual void ClearPendingItemId() = 0;
  // The item id of gift entry `index` of the gift box (message 460) as the storage window's gift
  // list reads it (0 or less: empty; an index past the box reads empty); none while no cash shop
  // keeps the box.
  virtual std::optional<int32_t> GiftItemId(int32_t index) = 0;
  // The shop's values the windows outside it weigh: the three balances its purchase checks use
  // (243's two, 242's mileage), its own state byte (2 while the shop holds the player; the look
  // changes, menus and requests refuse then) and the item of cash-storage entry `slot` (0..79;
  // 0 for a free entry or a slot past the storage).
  virtual int32_t CashBalanceA() = 0;
  virtual int32_t CashBalanceB() = 0;
  virtual int32_t CashBalanceC() = 0;
  virtual uint8_t ShopStateByte() = 0;
  virtual int32_t CashStorageItemId(int32_t slot) = 0;
  // Entry `index` of the cash storage (`gifts` false, 80 entries) or of the gift box (30); an
  // index past its list reads empty; none while no cash shop keeps the lists.
  virtual std::optional<StorageWindowEntry> StorageEntry(bool gifts, int32_t index) = 0;
  // The purchase's pay-kind override (-1 unset; 0 once the pay-kind item lies in pocket 4).
  virtual void SetCashPayKindOverride(int32_t kind) = 0;
  // The shop's item search by the name in edit box kCashShopSearchEdit (its button and the chat
  // command's search).
  virtual void SearchItemsByName() = 0;
  // The purchase windows outside the shop, opened with an item of its catalogue, its price and
  // the balances: the recommended items panel's buy button `controlId` in item service mode 1 to
  // 3, the item service window's offer selection 1 or 2, and an option item of the auction sell
  // window.
  virtual void OnCashOfferButton(uint32_t controlId, int32_t mode) = 0;
  virtual void OnCashDialogOfferSelect(int32_t selection) = 0;
  virtual void OfferAuctionOptionItem(int32_t itemId) = 0;
};

// No cash shop: closed, nothing tried on or kept, its lists and grid hold nothing, nothing has a
// price.
class NullCashShopPort final : public CashShopPort {
 public:
  bool CashShopOpen() override { return false; }
  std::optional<CashShopLayout> Layout() override { return std::nullopt; }
  bool CashShopMarkedOpen() override { return false; }
  void OpenCashShop() override {}
  void CloseCashShop() override {}
  void OnEntryList(const uint8_t*) override {}
  void StoreEntryListCopy(const uint8_t*) override {}
  int32_t CashShopTryOnSlot20() override { return 0; }
  bool PreviewMode() override { return false; }
  int32_t PreviewedItemId() override { return 0; }
  void LastPreviewRequest(int32_t& category, int32_t& subCategory, int32_t& index) override {
    category = subCategory = index = -1;
  }
  int32_t ShopStateValue() override { return 0; }
  int32_t ShopListItemId(int32_t, int32_t, int32_t) override { return 0; }
  jObject* PreviewObject(int32_t) override { return nullptr; }
  void UpdateCashShop() override {}
  void DrawCashShop() override {}
  void CashShopRButtonDown(void*, uint32_t, uint32_t, uint32_t, int32_t, int32_t) override {}
  void CashShopRButtonUp(void*, uint32_t, uint32_t, uint32_t, int32_t, int32_t) override {}
  void CashShopMouseMove(void*, uint32_t, uint32_t, uint32_t, int32_t, int32_t) override {}
  void CashShopLButtonDown(void*, uint32_t, uint32_t, uint32_t, int32_t, int32_t) override {}
  void CashShopLButtonDblClk(void*, uint32_t, uint32_t, uint32_t, int32_t, int32_t) override {}
  void LeaveDialogBoxMode() override {}
  bool ListedItemCount(int32_t, int32_t, int32_t, int32_t&) override { return false; }
  int32_t FirstVisibleRow() override { return 0; }
  int32_t HoveredPosition() override { return -1; }
  bool CellAt(int32_t, TooltipCashShopCell&) override { return false; }
  uint32_t CurrencyMode() override { return 0; }
  uint32_t SelectedItemId() override { return 0; }
  int32_t GetItemPrice(uint32_t) override { return 0; }
  bool CurrentEntry(TooltipCashShopEntry&) override { return false; }
  bool OptionBlock(int8_t (&)[20]) override { return false; }
  bool PackageRecord(int32_t, int32_t, FiveSlotRecord&) override { return false; }
  bool IsPackageUsable(const FiveSlotRecord&) override { return false; }
  bool IsAltCountItem(int32_t) override { return false; }
  int32_t StorageItemBonus() override { return 0; }
  void SelectCategory(int32_t) override {}
  void SelectSubCategory(int32_t) override {}
  bool CloseWebPage() override { return false; }
  int32_t CountLimitedItems() override { return 0; }
  int32_t PendingItemId() override { return 0; }
  void ClearPendingItemId() override {}
  std::optional<int32_t> GiftItemId(int32_t) override { return std::nullopt; }
  int32_t CashBalanceA() override { return 0; }
  int32_t CashBalanceB() override { return 0; }
  int32_t CashBalanceC() override { return 0; }
  uint8_t ShopStateByte() override { return 0; }
  int32_t CashStorageItemId(int32_t) override { return 0; }
  std::optional<StorageWindowEntry> StorageEntry(bool, int32_t) override { return std::nullopt; }
  void SetCashPayKindOverride(int32_t) override {}
  void SearchItemsByName() override {}
  void OnCashOfferButton(uint32_t, int32_t) override {}
  void OnCashDialogOfferSelect(int32_t) override {}
  void OfferAuctionOptionItem(int32_t) override {}
};

// Null restores the null implementation; the port is not owned.
void SetCashShopPort(CashShopPort* port);
CashShopPort& GetCashShopPort();

}  // namespace vaelmoor
