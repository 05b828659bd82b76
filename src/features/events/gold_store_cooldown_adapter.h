#pragma once

#include "ui/gold_store_cooldown_port.h"

namespace vaelmoor {

// The gold store's cells read the TraGr event's cool-down (none while the event is not made).
class GoldStoreCooldownAdapter final : public GoldStoreCooldownPort {
 public:
  float CooldownLeft() override;
  float CooldownLength() override;
};

}  // namespace vaelmoor
