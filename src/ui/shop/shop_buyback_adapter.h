#pragma once

#include <cstdint>

#include "gui/shop_buyback_port.h"

namespace vaelmoor {

// Answers the buy-back list's purchase with the NPC store's one builder of request 755.
class ShopBuybackAdapter final : public ShopBuybackPort {
 public:
  void SendShopBuyback(int32_t buybackIndex, int32_t itemId) override;
};

}  // namespace vaelmoor
