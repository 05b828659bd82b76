#pragma once

#include <cstdint>
#include <optional>

#include "ui/cash_gift_box_port.h"

namespace vaelmoor {

// The shop's gift box for the storage window's gift list. Main thread.
class CashGiftBoxAdapter final : public CashGiftBoxPort {
 public:
  std::optional<int32_t> GiftItemId(int32_t index) override;
};

}  // namespace vaelmoor
