#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "features/cash_shop/shop_positions.h"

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

// The cash shop's values its windows and cases share (the windows outside the shop ask them
// through CashShopPort); the shop writes the balances, the storage and the chosen item as it
// opens and browses. Reset with the features' state. Main thread.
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
  // The name last sent for checking (service code page, NUL-terminated); the server's verdict
  // on it is CashShopResultByte.
  std::array<char, 20> GiftRecipientName{};
  // Set when the limited-edition question found the selected sale over.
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
  // While set the shop ignores its limited-item button.
  uint8_t HideLimitedItemButton = 0;
  // The special item the limited-edition window chose for the buy dialog; 0 none.
  int32_t ShopPendingItemId = 0;
  // What the buy and gift dialogs' OK handlers read: the entry is of the mileage category, and
  // the coupon kind (-1, or 6 with the event coupon).
  int32_t ShopBuyMileage = 0;
  int32_t ShopGiftMileage = 0;
  int32_t ShopCouponKind = -1;
  // The shop's places, relative until it opens.
  ShopPositionTable ShopPositions = kRelativeShopPositions;
  // 253's result byte (1 on success: the recipient checked).
  uint8_t CashShopResultByte = 0;
};

CashShopState& GetCashShopState();

// The gameValues slot of the shop's purchase and gift dialogs that holds their tab or mode value.
inline constexpr int32_t kCashDialogModeValue = 1;

// The items that must be paid from the first balance alone.
bool IsSpecialCashItem(int32_t itemId);

}  // namespace vaelmoor
