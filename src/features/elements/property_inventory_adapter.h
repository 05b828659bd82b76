#pragma once

#include "ui/property_inventory_port.h"

namespace vaelmoor {

// The item service window's start presses of the attach and rainbow modes, and the element
// buff timers the item tooltip counts down, answered by the run's PropertyInventory.
class PropertyInventoryAdapter final : public PropertyInventoryPort {
 public:
  void OnClick() override;
  void OnStartButton() override;
  int32_t EffectTimer(int32_t index) override;
};

}  // namespace vaelmoor
