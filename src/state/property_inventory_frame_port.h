#pragma once

#include <cstdint>

namespace vaelmoor {

// The property inventory's share of the own state's per-frame update: its timer step and its
// two item-service animations. Main thread.
// Implemented by: features/
class PropertyInventoryFramePort {
 public:
  virtual ~PropertyInventoryFramePort() = default;
  virtual void StepTimers() = 0;
  virtual void AnimateServices() = 0;
};

// No property inventory: nothing steps.
class NullPropertyInventoryFramePort final : public PropertyInventoryFramePort {
 public:
  void StepTimers() override {}
  void AnimateServices() override {}
};

// Null restores the null implementation; the port is not owned.
void SetPropertyInventoryFramePort(PropertyInventoryFramePort* port);
PropertyInventoryFramePort& GetPropertyInventoryFramePort();

}  // namespace vaelmoor
