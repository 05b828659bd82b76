#pragma once

#include "gui/shop_state_port.h"

namespace vaelmoor {

// The shop lists' view of the own character state: its money and its pockets' room. The side
// values and the level discount have no keeper in the state yet and answer as the null twin
// does; so does everything without a state.
class StateShopState final : public ShopStatePort {
 public:
  int32_t PlayerSideValue() override;
  int32_t GameStateSideFlag() override;
  int32_t DiscountSideValue() override;
  int32_t ApplyLevelDiscount(int32_t price, int32_t itemId) override;
  int64_t Money() override;
  bool PocketHasRoom(int32_t pocket) override;
};

}  // namespace vaelmoor
