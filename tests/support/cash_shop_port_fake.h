/*
 * Plays the cash shop for a test, registered as the port from construction until destruction.
 * Queries read public fields that the test fills in beforehand; the recorded actions leave their
 * trace in calls, pages or records, in the order they came. A few actions also change a later
 * answer: opening and closing move marked_open, and ClearPendingItemId zeroes pending_item.
 * Drawing and mouse calls do nothing and most tooltip queries give a fixed answer, so a test that
 * needs more overrides them in a subclass.
 */
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gui/cash_shop_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; answers from its fields and records the opens, closes, page
// turns and the data it was handed. A test that needs other answers derives from it.
class CashShopPortFake : public CashShopPort {
 public:
  CashShopPortFake() { SetCashShopPort(this); }
  // Null is registered here whatever was registered before, so keep only one of these alive at a
  // time.
  ~CashShopPortFake() override { SetCashShopPort(nullptr); }
  CashShopPortFake(const CashShopPortFake&) = delete;
  CashShopPortFake& operator=(const CashShopPortFake&) = delete;

  bool CashShopOpen() override { return open; }
  std::optional<CashShopLayout> Layout() override { return layout; }

  bool CashShopMarkedOpen() override { return marked_open; }
  void OpenCashShop() override {
    // Only marked_open follows the open and close calls; CashShopOpen answers from the separate
    // field open, which the test sets itself.
    marked_open = true;
    calls.push_back("OpenCashShop");
  }
  void CloseCashShop() override {
    marked_open = false;
    calls.push_back("CloseCashShop");
  }
  // Keep copies exactly 1092 bytes, so the buffer must be at least that long; null will not do.
  void OnEntryList(const uint8_t* r) override { Keep("OnEntryList", r, 1092); }
  void StoreEntryListCopy(const uint8_t* r) override { Keep("StoreEntryListCopy", r, 1092); }

  int32_t CashShopTryOnSlot20() override { return try_on; }
  bool PreviewMode() override { return preview_mode; }
  int32_t PreviewedItemId() override { return previewed; }
  void LastPreviewRequest(int32_t& c, int32_t& sub, int32_t& i) override {
    c = category;
    sub = sub_category;
    i = index;
  }
  int32_t ShopStateValue() override { return shop_state; }
  // Lists keyed by sub-category * 1000 + index; entry `which` of the five ids.
  int32_t ShopListItemId(int32_t sub, int32_t i, int32_t which) override {
    // Sub-category 2, index 15 is looked up under 2015. Indexes must stay within 0 to 999, as
    // index 1000 under sub-category 2 would share key 3000 with sub-category 3, index 0.
    const auto it = lists.find(sub * 1000 + i);
    // The range test on which guards the array access; a missing list or a which outside 0 to 4
    // gives 0.
    return it != lists.end() && which >= 0 && which < 5 ? it->second[static_cast<size_t>(which)]
                                                        : 0;
  }
  jObject* PreviewObject(int32_t number) override {
    // Numbers count from 1, so 1 reads previews[0] and 3 reads previews[2]; 0 or 4 gives null.
    return number >= 1 && number <= 3 ? previews[static_cast<size_t>(number - 1)] : nullptr;
  }

  void UpdateCashShop() override {}
  void DrawCashShop() override {}
  void CashShopRButtonDown(void*, uint32_t, uint32_t, uint32_t, int32_t, int32_t) override {}
  void CashShopRButtonUp(void*, uint32_t, uint32_t, uint32_t, int32_t, int32_t) override {}
  void CashShopMouseMove(void*, uint32_t, uint32_t, uint32_t, int32_t, int32_t) override {}
  void CashShopLButtonDown(void*, uint32_t, uint32_t, uint32_t, int32_t, int32_t) override {}
  void CashShopLButtonDblClk(void*, uint32_t, uint32_t, uint32_t, int32_t, int32_t) override {}
  void LeaveDialogBoxMode() override {}

  // This and the queries below that return false leave their output argument untouched, so a
  // caller must not read it then.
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
  int32_t StorageItemBonus() override { return storage_bonus; }

  // Page turns as (0, category) and (1, sub-category).
  void SelectCategory(int32_t c) override { pages.emplace_back(0, c); }
  void SelectSubCategory(int32_t sub) override { pages.emplace_back(1, sub); }
  bool CloseWebPage() override {
    // The closing is logged whether or not a page was shown, and web_page_shown stays as the test
    // set it, so repeated calls give the same answer.
    calls.push_back("CloseWebPage");
    return web_page_shown;
  }
  int32_t CountLimitedItems() override { return limited_items; }
  int32_t PendingItemId() override { return pending_item; }
  void ClearPendingItemId() override { pending_item = 0; }
  std::optional<int32_t> GiftItemId(int32_t i) override {
    // An unset list gives nullopt, while a set list with an index outside it gives 0: with gifts
    // {5, 9}, index 1 gives 9 and index 2 gives 0.
    if (!gifts) return std::nullopt;
    if (i < 0 || static_cast<size_t>(i) >= gifts->size()) return 0;
    return (*gifts)[static_cast<size_t>(i)];
  }
  int32_t CashBalanceA() override { return balance_a; }
  int32_t CashBalanceB() override { return balance_b; }
  int32_t CashBalanceC() override { return balance_c; }
  uint8_t ShopStateByte() override { return shop_state_byte; }
  int32_t CashStorageItemId(int32_t slot) override {
    return slot >= 0 && static_cast<size_t>(slot) < storage.size()
               ? storage[static_cast<size_t>(slot)]
               : 0;
  }
  std::optional<StorageWindowEntry> StorageEntry(bool gift, int32_t index) override {
    const auto& list = gift ? gift_entries : storage_entries;
    // Same split as in GiftItemId: no list gives nullopt, an index outside the list gives a
    // default-built entry.
    if (!list) return std::nullopt;
    if (index < 0 || static_cast<size_t>(index) >= list->size()) return StorageWindowEntry{};
    return (*list)[static_cast<size_t>(index)];
  }
  void SetCashPayKindOverride(int32_t kind) override { pay_kind_override = kind; }
  void SearchItemsByName() override { calls.push_back("SearchItemsByName"); }
  void OnCashOfferButton(uint32_t controlId, int32_t mode) override {
    calls.push_back("OnCashOfferButton " + std::to_string(controlId) + " " + std::to_string(mode));
  }
  void OnCashDialogOfferSelect(int32_t selection) override {
    calls.push_back("OnCashDialogOfferSelect " + std::to_string(selection));
  }
  void OfferAuctionOptionItem(int32_t itemId) override {
    calls.push_back("OfferAuctionOptionItem " + std::to_string(itemId));
  }

  bool open = false;
  std::optional<CashShopLayout> layout;
  bool marked_open = false;
  int32_t try_on = 0;
  int32_t storage_bonus = 0;
  bool preview_mode = false;
  int32_t previewed = 0;
  int32_t category = -1;
  int32_t sub_category = -1;
  int32_t index = -1;
  int32_t shop_state = 0;
  std::map<int32_t, std::array<int32_t, 5>> lists;
  // Borrowed pointers: the test owns the objects and must keep them alive while the port can be
  // asked for them.
  std::array<jObject*, 3> previews{};
  std::vector<std::pair<int32_t, int32_t>> pages;
  int32_t pending_item = 0;
  bool web_page_shown = false;
  int32_t limited_items = 0;
  std::optional<std::vector<int32_t>> gifts;
  int32_t balance_a = 0;
  int32_t balance_b = 0;
  int32_t balance_c = 0;
  uint8_t shop_state_byte = 0;
  std::array<int32_t, 80> storage{};
  std::optional<std::vector<StorageWindowEntry>> storage_entries;
  std::optional<std::vector<StorageWindowEntry>> gift_entries;
  int32_t pay_kind_override = -1;
  std::vector<std::string> calls;
  std::vector<std::vector<uint8_t>> records;  // the copies the data calls were given

 private:
  // Adds one entry to each list. Nothing else fills records, so its n-th entry belongs to the n-th
  // data call, though calls may hold other names in between.
  void Keep(const char* name, const uint8_t* r, size_t size) {
    calls.push_back(name);
    records.emplace_back(r, r + size);
  }
};

}  // namespace vaelmoor::test
