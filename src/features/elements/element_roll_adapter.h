#pragma once

#include "objects/element_roll_port.h"

namespace vaelmoor {

// The own player's element protection answered by the run's PropertyInventory; without one
// (before the preload) it answers as no inventory.
class ElementRollAdapter final : public ElementRollPort {
 public:
  bool RollElementResistA(uint8_t ownElement, uint8_t ownLevel, uint8_t attackerElement,
                          uint8_t attackerLevel) override;
  int32_t CurrentElement() override;
  int32_t RecordedElement() override;
  void RecordCurrentElement() override;
  uint16_t GetHitFlags() override;
  void ShowElementBuff(uint8_t element) override;
};

}  // namespace vaelmoor
