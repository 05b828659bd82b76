#pragma once

#include <cstdint>

namespace vaelmoor {

// The property inventory window, to which two item service modes hand their start button: the
// enchant press and the equip press. Main thread.
// Implemented by: features/
class PropertyInventoryPort {
 public:
  virtual ~PropertyInventoryPort() = default;
  // PropertyInventory::OnClick and PropertyInventory::OnStartButton.
  virtual void OnClick() = 0;
  virtual void OnStartButton() = 0;
  // The object's item effect tick counter 0-3 (the item tooltip's timers P1-P4).
  virtual int32_t EffectTimer(int32_t index) = 0;
};

// No property inventory yet: the press does nothing.
class NullPropertyInventoryPort final : public PropertyInventoryPort {
 public:
  void OnClick() override {}
  void OnStartButton() override {}
  int32_t EffectTimer(int32_t) override { return 0; }
};

// Not owned; null restores the null port.
void SetPropertyInventoryPort(PropertyInventoryPort* port);
PropertyInventoryPort& GetPropertyInventoryPort();

}  // namespace vaelmoor
