#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/property_inventory_port.h"

namespace vaelmoor::test {

// Records the presses handed to the property inventory in call order ("c" OnClick, "s"
// OnStartButton). Installs itself while it lives.
class PropertyInventoryPortFake final : public PropertyInventoryPort {
 public:
  PropertyInventoryPortFake() { SetPropertyInventoryPort(this); }
  ~PropertyInventoryPortFake() override { SetPropertyInventoryPort(nullptr); }
  PropertyInventoryPortFake(const PropertyInventoryPortFake&) = delete;
  PropertyInventoryPortFake& operator=(const PropertyInventoryPortFake&) = delete;

  void OnClick() override { calls += 'c'; }
  void OnStartButton() override { calls += 's'; }
  int32_t EffectTimer(int32_t index) override {
    return index >= 0 && index < 4 ? timers[static_cast<size_t>(index)] : 0;
  }

  std::string calls;
  std::array<int32_t, 4> timers{};
};

}  // namespace vaelmoor::test
