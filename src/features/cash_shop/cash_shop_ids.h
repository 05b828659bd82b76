#pragma once

#include <cstdint>

namespace vaelmoor {

// The cash shop's ids: its own dialog's hint areas and storage radios, the buttons of the shop
// screen (objects the shop draws and hit-tests itself, not GUI controls) and the menu's main
// categories. Only this folder reaches them.
enum CashShopControlId : uint32_t {
  kCashShopDialogId = 71800,
  // The three hint areas beside the storage, top to bottom.
  kCashShopUpperHintArea = 71808,
  kCashShopMiddleHintArea = 71809,
  kCashShopLowerHintArea = 71810,
  kCashShopCashStorageRadio = 71811,
  kCashShopGiftStorageRadio = 71812,
  // The hovered ids that flush the hint queue without lines of their own, and the last hint id.
  kCashShopQuietHint = 71813,
  kCashShopLastHint = 71814,
};

enum CashShopButtonId : int32_t {
  kCashShopExitButton = 1001,
  kCashShopChargeButton = 1002,
  kCashShopReverseLookButton = 1004,
  kCashShopClearLookButton = 1005,
  kCashShopBuyAllButton = 1006,
  kCashShopToInventoryButton = 1008,
  kCashShopPageBackButton = 1009,
  kCashShopPageOnButton = 1010,
  kCashShopStorageUpButton = 1011,
  kCashShopStorageDownButton = 1012,
  kCashShopCashStorageTab = 1015,
  kCashShopGiftStorageTab = 1016,
  // One buy and one gift button per shown offer: the first plus the offer's row.
  kCashShopFirstBuyButton = 1030,
  kCashShopLastBuyButton = 1039,
  kCashShopFirstGiftButton = 1040,
  kCashShopLastGiftButton = 1049,
  // The menu's main categories (tabs), the first to the last.
  kCashShopFirstMainCategory = 1101,
  kCashShopCharacterCategory = kCashShopFirstMainCategory,
  kCashShopEquipmentCategory = 1102,
  kCashShopAbilityCategory = 1103,
  kCashShopPetCategory = 1104,
  kCashShopTicketCategory = 1105,
  kCashShopMileageCategory = 1107,
  kCashShopBestCategory = 1108,
  kCashShopLastMainCategory = kCashShopBestCategory,
};

}  // namespace vaelmoor
