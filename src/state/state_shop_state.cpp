#include "state/state_shop_state.h"

#include <algorithm>

#include "state/my_info_state.h"
#include "state/own_pockets.h"

namespace vaelmoor {

// Waits for: which own-state byte is the player's group value of the shop discount (unnamed,
// with no writer).
int32_t StateShopState::PlayerSideValue() {
  return -1;
}

// Waits for: which byte of the own player is its group byte of the shop discount (unnamed, with
// no writer).
int32_t StateShopState::GameStateSideFlag() {
  return -1;
}

int32_t StateShopState::DiscountSideValue() {
  return -2;
}

int32_t StateShopState::ApplyLevelDiscount(int32_t price, int32_t) {
  return price;
}

int64_t StateShopState::Money() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Pockets().money : 0;
}

bool StateShopState::PocketHasRoom(int32_t pocket) {
  if (g_pMyInfoState == nullptr || pocket < 1 || pocket > kInventoryPockets) return false;
  const int32_t slots = std::min(GetPocketSlotCount(pocket), kPocketSlots);
  for (int32_t index = 0; index < slots; ++index) {
    const ItemData* record = g_pMyInfoState->ItemAt(pocket, index);
    if (record != nullptr && record->itemId <= 0) return true;
  }
  return false;
}

}  // namespace vaelmoor
