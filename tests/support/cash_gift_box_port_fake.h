#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ui/cash_gift_box_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; answers from its gift list (none without one).
class CashGiftBoxPortFake final : public CashGiftBoxPort {
 public:
  CashGiftBoxPortFake() { SetCashGiftBoxPort(this); }
  ~CashGiftBoxPortFake() override { SetCashGiftBoxPort(nullptr); }
  CashGiftBoxPortFake(const CashGiftBoxPortFake&) = delete;
  CashGiftBoxPortFake& operator=(const CashGiftBoxPortFake&) = delete;

  std::optional<int32_t> GiftItemId(int32_t index) override {
    if (!gifts) return std::nullopt;
    if (index < 0 || static_cast<size_t>(index) >= gifts->size()) return 0;
    return (*gifts)[static_cast<size_t>(index)];
  }

  std::optional<std::vector<int32_t>> gifts;
};

}  // namespace vaelmoor::test
