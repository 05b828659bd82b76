#pragma once

#include "field/item_cooldown_port.h"

namespace vaelmoor {

// The item-use sender's cool-down groups are the stage's, which the update advances and the
// inventory draws.
class StageItemCooldowns final : public ItemCooldownPort {
 public:
  bool CooldownRunning(int32_t group) override;
  void StartCooldown(int32_t group, int32_t seconds) override;
};

}  // namespace vaelmoor
