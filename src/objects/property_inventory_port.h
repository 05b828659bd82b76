#pragma once

#include <cstdint>

namespace vaelmoor {

// The property inventory (PropertyInventory) as the folders before it ask: the local player's
// element protection (the armour-property roll, the rolled and recorded element, the hit flag
// word and the element buff), the own state's per-frame steps, the two item service presses
// and the item tooltip's effect timers. The null twin has no property inventory: the roll never
// takes effect, no buff is shown, nothing steps and a press does nothing. Main thread.
// Implemented by: features/
class PropertyInventoryPort {
 public:
  virtual ~PropertyInventoryPort() = default;
  // RollElementResistA(own element, own level, attacker element, attacker level).
  virtual bool RollElementResistA(uint8_t ownElement, uint8_t ownLevel, uint8_t attackerElement,
                                  uint8_t attackerLevel) = 0;
  // The element the last roll left (rolledElement) and the one recorded from an earlier roll
  // (lastElement).
  virtual int32_t CurrentElement() = 0;
  virtual int32_t RecordedElement() = 0;
  // The recorded element and level take the current ones.
  virtual void RecordCurrentElement() = 0;
  // PropertyInventory::GetHitFlags.
  virtual uint16_t GetHitFlags() = 0;
  // PropertyInventory::ShowElementBuff(element, 0).
  virtual void ShowElementBuff(uint8_t element) = 0;
  // The frame's timer step and its two item-service animations.
  virtual void StepTimers() = 0;
  virtual void AnimateServices() = 0;
  // PropertyInventory::OnClick and PropertyInventory::OnStartButton: the enchant press and the
  // equip press of the two item service modes.
  virtual void OnClick() = 0;
  virtual void OnStartButton() = 0;
  // The object's item effect tick counter 0-3 (the item tooltip's timers P1-P4).
  virtual int32_t EffectTimer(int32_t index) = 0;
};

class NullPropertyInventoryPort final : public PropertyInventoryPort {
 public:
  bool RollElementResistA(uint8_t, uint8_t, uint8_t, uint8_t) override { return false; }
  int32_t CurrentElement() override { return 0; }
  int32_t RecordedElement() override { return 0; }
  void RecordCurrentElement() override {}
  uint16_t GetHitFlags() override { return 0; }
  void ShowElementBuff(uint8_t) override {}
  void StepTimers() override {}
  void AnimateServices() override {}
  void OnClick() override {}
  void OnStartButton() override {}
  int32_t EffectTimer(int32_t) override { return 0; }
};

// Not owned; null restores the null port. Main thread.
void SetPropertyInventoryPort(PropertyInventoryPort* port);
PropertyInventoryPort& GetPropertyInventoryPort();

}  // namespace vaelmoor
