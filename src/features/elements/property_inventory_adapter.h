#pragma once

#include "objects/property_inventory_port.h"

namespace vaelmoor {

// The run's PropertyInventory answers the own player's element protection, the own state's
// frame steps, the item service window's start presses of the attach and rainbow modes, and the
// element buff timers the item tooltip counts down; without one (before the preload) it answers
// as no inventory.
class PropertyInventoryAdapter final : public PropertyInventoryPort {
 public:
  bool RollElementResistA(uint8_t ownElement, uint8_t ownLevel, uint8_t attackerElement,
                          uint8_t attackerLevel) override;
  int32_t CurrentElement() override;
  int32_t RecordedElement() override;
  void RecordCurrentElement() override;
  uint16_t GetHitFlags() override;
  void ShowElementBuff(uint8_t element) override;
  void StepTimers() override;
  void AnimateServices() override;
  void OnClick() override;
  void OnStartButton() override;
  int32_t EffectTimer(int32_t index) override;
};

}  // namespace vaelmoor
