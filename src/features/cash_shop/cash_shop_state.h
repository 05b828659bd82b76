#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/cash_shop/cash_shop_catalogue_copy.h"
#include "features/cash_shop/cash_shop_ids.h"
#include "features/cash_shop/cash_shop_lists.h"
#include "features/cash_shop/shop_positions.h"
#include "field/field_msg_layouts.h"

namespace vaelmoor {

// One find of the shop's item search: the catalogue entry (32 bytes), its package record (164
// bytes; only the lists of category 4, tabs 1-5, have one, else null), where it stands.
struct ShopSearchResult {
  const uint8_t* entry = nullptr;
  const uint8_t* extended = nullptr;
  uint16_t category = 0;
  uint16_t tab = 0;
  uint16_t index = 0;
};

// One line of a menu group: its text and where it stands in the group's title.
struct CashShopMenuLine {
  std::u16string szText;
  int32_t nX = 0;
  int32_t nY = 0;
  int32_t nWidth = 0;
  int32_t nHeight = 0;
  int32_t nGroup = 0;
  int32_t nColumn = 0;
  int32_t nOrder = 0;
};

struct CashShopMenuGroup {
  std::vector<CashShopMenuLine> lines;
  std::u16string title;  // at most 255 characters
};

// One hit of the item-name search: the entry of the received catalogue it names.
struct CashShopSearchHit {
  CashShopEntry entry;
  int16_t mainIndex = 0;
  int16_t subIndex = 0;
  int16_t entryIndex = 0;
};

// A try-on pick in the order it was made.
struct CashShopPick {
  int32_t main = 0;
  int32_t sub = 0;
  int32_t index = 0;
};

// The storage list thumb's rectangle.
struct CashShopRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const CashShopRect&) const = default;
};

inline constexpr int32_t kCashShopTryOnSlots = 47;
// Each main category's sub-category as browsing starts, and the try-on picks all given up.
inline constexpr std::array<int32_t, 8> kCashShopFirstSubCategories = {1111, 1121, 1131, 1141,
                                                                       1151, 1161, 1171, 1181};
constexpr std::array<int32_t, kCashShopTryOnSlots> NoTryOnPicks() {
  std::array<int32_t, kCashShopTryOnSlots> picks{};
  picks.fill(-1);
  return picks;
}

// The shop object's values (the CashShop of the shop map); a new object starts from these.
struct CashShopObjectState {
  // Menu, search and open state.
  std::vector<CashShopMenuGroup> m_vecMenuGroups;
  std::vector<CashShopSearchHit> m_vecSearchHits;
  uint8_t m_bOpened = 0;

  int32_t m_nSeriesStep = 0;
  std::u16string m_szCharName;
  int32_t m_nCharValue = 0;
  uint8_t m_bThumbDrag = 0;
  uint8_t m_bCashOnly = 0;

  // The ten grid cells of the current page.
  std::array<int32_t, 10> m_anCellItemId{};
  std::array<int32_t, 10> m_anCellPrice{};
  std::array<int32_t, 10> m_anCellListPrice{};
  std::array<int32_t, 10> m_anCellCount{};
  std::array<int32_t, 10> m_anCellDays{};
  std::array<int32_t, 10> m_anCellTime{};
  std::array<uint16_t, 10> m_awCellMark{};
  std::array<int32_t, 10> m_anCellBundle{};
  std::array<uint8_t, 10> m_abCellEvent{};
  // The cells' item, prices, count, days, time and mark back to 0 (the bundle and event marks
  // are the page fill's own).
  void ClearCellFigures() {
    m_anCellItemId.fill(0);
    m_anCellPrice.fill(0);
    m_anCellListPrice.fill(0);
    m_anCellCount.fill(0);
    m_anCellDays.fill(0);
    m_anCellTime.fill(0);
    m_awCellMark.fill(0);
  }

  int32_t m_nX = 0;
  int32_t m_nY = 0;
  int32_t m_nHoverItemId = 0;
  int32_t m_nHoverPrice = 0;
  int32_t m_nHoverTime = 0;
  int32_t m_nHoverMain = 0;
  int32_t m_nHoverSub = 0;
  int32_t m_nHoverIndex = -1;
  int32_t m_nHoverStoreItemId = 0;
  int32_t m_nHoverStoreCell = -1;

  int32_t m_nMainCategory = kCashShopFirstMainCategory;
  std::array<int32_t, 8> m_anSubCategory = kCashShopFirstSubCategories;
  std::array<int32_t, kCashShopTryOnSlots> m_anTryOnItem = NoTryOnPicks();
  int32_t m_nPageCount = 0;
  int32_t m_nPage = -1;
  int32_t m_nStorageTab = 0;
  float m_fRollX = 400.0f;
  std::u16string m_pszRollText;
  int32_t m_nRollWidth = 0;

  // The two catalogue copies on the heap (CashShop::Catalogue makes them).
  std::unique_ptr<std::array<CashShopCatalogueCopy, 2>> m_Catalogue;
  // Entries the price look-ups search after the catalogue; nothing fills it.
  std::vector<CashShopEntry> m_vecExtraEntries;

  // The lists and balances as the server last sent them (empty ones until then).
  CashBalances m_Msg243 = CopiedShopRecord<CashBalances>(nullptr);
  MileageBalance m_Msg242 = CopiedShopRecord<MileageBalance>(nullptr);
  CashStorageList m_CashStorage = CopiedShopRecord<CashStorageList>(nullptr);
  GiftBoxList m_GiftBox = CopiedShopRecord<GiftBoxList>(nullptr);

  int32_t m_nStorageRow = 0;
  int32_t m_nStorageSel = -1;
  int32_t m_nGiftSel = -1;
  // The gift receiver's check: the name last sent for checking (service code page,
  // NUL-terminated), and set when the server confirmed it (253); a gift goes out only while the
  // typed name equals it.
  uint8_t m_bReceiverChecked = 0;
  std::array<char, 20> m_szCheckedReceiver{};
  std::array<uint8_t, 5> m_abPackageReleased{};
  int32_t m_nReleasedPackage = -1;
  // The storage list's thumb, placed for the origin 0 until the shop opens.
  CashShopRect m_rcThumb = {758, 506, 772, 517};

  std::vector<CashShopPick> m_vecTryOnPicks;

  // The own look as the shop found it and the try-on look last composed (192-byte look records).
  FieldMsg92 m_LookOwn = CopiedShopRecord<FieldMsg92>(nullptr);
  FieldMsg92 m_LookTry = CopiedShopRecord<FieldMsg92>(nullptr);
  // The try-on body's form index (0 none; the player object has no field of its own for it) and
  // whether it wears a whole-body look.
  uint8_t m_nFormIndex = 0;
  uint8_t m_bWholeBodyShown = 0;
  // Set while the body holds a picked stance weapon (motion 12).
  uint8_t m_bWeaponStance = 0;
};

// The cash shop's values, all of them: those its windows and cases share (the windows outside the
// shop ask them through CashShopPort); the shop writes the balances, the storage and the chosen
// item as it opens and browses. Reset with the features' state. Main thread.
struct CashShopState {
  // The three balances the purchase and gift checks weigh prices against.
  int32_t CashBalanceA = 0;
  int32_t CashBalanceB = 0;
  int32_t CashBalanceC = 0;
  // The shop's item storage; an entry of 0 is free.
  std::array<int32_t, 80> CashStorage{};
  // The item chosen in the shop; 0 none.
  int32_t SelectedCashItemId = 0;
  // -1 while unset; above 0 the purchase and the cart gift pay with the fourth kind.
  int32_t CashPayKindOverride = -1;
  // Not 0: the shop's refusals stand beside its window at (565, 120).
  int32_t CashShopDisplayMode = 0;
  // Set while the gift dialog gives the limited-edition package instead of the cart.
  uint8_t LimitedEditionMode = 0;
  // Set when the limited-edition question found the selected sale over; while set the shop's
  // limited-item button is neither drawn nor clicked.
  uint8_t LimitedRandomFlag = 0;
  // The shop's own state byte, 2 while the shop holds the player; the look changes refuse then.
  uint8_t ShopStateByte = 0;
  // The item search's finds in scan order, and the one chosen of them (-1 none).
  std::vector<ShopSearchResult> SearchResults;
  int32_t SelectedSearchResult = -1;
  // The 20-byte slot record (five i32) of the cash-storage slot last under the cursor; the
  // stored item's tooltip reads it.
  std::array<int32_t, 5> ShopHoverStorageRecord{};
  // The motion item the try-on body shows instead of its own (a tried motion item); 0 none.
  int32_t ShopMotionItemOverride = 0;
  // 2 while a form is shown on the local player, 0 otherwise.
  uint8_t FormFlag = 0;
  // The special item the limited-edition window chose for the buy dialog; 0 none.
  int32_t ShopPendingItemId = 0;
  // What the buy and gift dialogs' OK handlers read: the entry is of the mileage category, and
  // the coupon kind (-1, or 6 with the event coupon).
  int32_t ShopBuyMileage = 0;
  int32_t ShopGiftMileage = 0;
  int32_t ShopCouponKind = -1;
  // The shop's places, relative until it opens.
  ShopPositionTable ShopPositions = kRelativeShopPositions;
  // The shop object's own (reset when a shop object is made).
  CashShopObjectState shop;
};

CashShopState& GetCashShopState();

// The gameValues slot of the shop's purchase and gift dialogs that holds their tab or mode value.
inline constexpr int32_t kCashDialogModeValue = 1;

// The items that must be paid from the first balance alone.
bool IsSpecialCashItem(int32_t itemId);

}  // namespace vaelmoor
