#pragma once

#include <string>

#include "state/property_inventory_frame_port.h"

namespace vaelmoor::test {

// Records the property inventory's frame steps in call order ("t" timers, "a" animations).
// Installs itself while it lives.
class PropertyInventoryFramePortFake final : public PropertyInventoryFramePort {
 public:
  PropertyInventoryFramePortFake() { SetPropertyInventoryFramePort(this); }
  ~PropertyInventoryFramePortFake() override { SetPropertyInventoryFramePort(nullptr); }
  PropertyInventoryFramePortFake(const PropertyInventoryFramePortFake&) = delete;
  PropertyInventoryFramePortFake& operator=(const PropertyInventoryFramePortFake&) = delete;

  void StepTimers() override { calls += 't'; }
  void AnimateServices() override { calls += 'a'; }

  std::string calls;
};

}  // namespace vaelmoor::test
