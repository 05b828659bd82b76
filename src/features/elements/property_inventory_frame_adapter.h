#pragma once

#include "state/property_inventory_frame_port.h"

namespace vaelmoor {

// The own state's per-frame step of the run's PropertyInventory: the element buff countdown.
class PropertyInventoryFrameAdapter final : public PropertyInventoryFramePort {
 public:
  void StepTimers() override;
  // Waits for: the property window's attach and rainbow animations.
  void AnimateServices() override {}
};

}  // namespace vaelmoor
