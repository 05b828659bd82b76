#pragma once

#include <cstdint>
#include <optional>

namespace vaelmoor {

class jSprite;

// The cash shop's origin and its two pop-up sprites.
struct CashShopLayout {
  int32_t x = 0;
  int32_t y = 0;
  jSprite* firstPopup = nullptr;
  jSprite* secondPopup = nullptr;
};

// What the dialog re-layout reads of the cash shop. Implemented by its owner; main thread.
// Implemented by: features/
class RelayoutCashShopPort {
 public:
  virtual ~RelayoutCashShopPort() = default;
  // nullopt while the shop does not exist.
  virtual std::optional<CashShopLayout> CashShop() = 0;
  virtual bool IsCode1012() = 0;
};

// No cash shop.
class NullRelayoutCashShopPort : public RelayoutCashShopPort {
 public:
  std::optional<CashShopLayout> CashShop() override { return std::nullopt; }
  bool IsCode1012() override { return false; }
};

// Not owned; null puts the null port back.
void SetRelayoutCashShopPort(RelayoutCashShopPort* port);
RelayoutCashShopPort& GetRelayoutCashShopPort();

}  // namespace vaelmoor
