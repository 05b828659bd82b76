#pragma once

#include <cstdint>

namespace vaelmoor {

// The shop values of the own character and the shop handlers that the item-pair lists read:
// the side values of the faction discount and the level discount. Implemented by the own
// character state; main thread.
// Implemented by: state/
class ShopStatePort {
 public:
  virtual ~ShopStatePort() = default;
  // The player's side value (-1 none), the game state's side flag and the discount's side.
  virtual int32_t PlayerSideValue() = 0;
  virtual int32_t GameStateSideFlag() = 0;
  virtual int32_t DiscountSideValue() = 0;
  // A price after the level discount of `itemId`.
  virtual int32_t ApplyLevelDiscount(int32_t price, int32_t itemId) = 0;
  // The character's money.
  virtual int64_t Money() = 0;
  // Some usable slot of the pocket is empty (the pocket-5 reserved slot does not count).
  virtual bool PocketHasRoom(int32_t pocket) = 0;
};

// Installed until the owner installs its own: no side (so no faction discount), prices kept, no
// money and no room.
class NullShopStatePort final : public ShopStatePort {
 public:
  int32_t PlayerSideValue() override { return -1; }
  int32_t GameStateSideFlag() override { return -1; }
  int32_t DiscountSideValue() override { return -2; }
  int32_t ApplyLevelDiscount(int32_t price, int32_t) override { return price; }
  int64_t Money() override { return 0; }
  bool PocketHasRoom(int32_t) override { return false; }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetShopStatePort(ShopStatePort* port);
ShopStatePort& GetShopStatePort();

}  // namespace vaelmoor
