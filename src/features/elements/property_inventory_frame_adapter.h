#pragma once

#include "state/property_inventory_frame_port.h"

namespace vaelmoor {

// The own state's per-frame steps of the run's PropertyInventory: the element buff countdown
// and the property window's two animations.
class PropertyInventoryFrameAdapter final : public PropertyInventoryFramePort {
 public:
  void StepTimers() override;
  // The rainbow upgrade first, then the element attach.
  void AnimateServices() override;
};

}  // namespace vaelmoor
