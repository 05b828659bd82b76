#pragma once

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

  std::string calls;
};

}  // namespace vaelmoor::test
