#pragma once

#include <cstdint>
#include <optional>

namespace vaelmoor {

// The gift box the cash shop keeps (message 460), as the storage window's gift list reads it.
// Main thread.
// Implemented by: features/
class CashGiftBoxPort {
 public:
  virtual ~CashGiftBoxPort() = default;
  // The item id of gift entry `index` (0 or less: empty; an index past the box reads empty);
  // none while no cash shop keeps the box.
  virtual std::optional<int32_t> GiftItemId(int32_t index) = 0;
};

// No cash shop: no gift box.
class NullCashGiftBoxPort final : public CashGiftBoxPort {
 public:
  std::optional<int32_t> GiftItemId(int32_t) override { return std::nullopt; }
};

// Not owned; null restores the null port.
void SetCashGiftBoxPort(CashGiftBoxPort* port);
CashGiftBoxPort& GetCashGiftBoxPort();

}  // namespace vaelmoor
