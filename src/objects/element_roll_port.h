#pragma once

#include <cstdint>

namespace vaelmoor {

// What the local player's element protection asks of the property inventory
// (PropertyInventory): the armour-property roll, the rolled (current) and recorded element, the
// hit flag word and the element buff. The null twin has no property inventory: the roll never
// takes effect and no buff is shown. Main thread.
// Implemented by: features/
class ElementRollPort {
 public:
  virtual ~ElementRollPort() = default;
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
};

class NullElementRollPort final : public ElementRollPort {
 public:
  bool RollElementResistA(uint8_t, uint8_t, uint8_t, uint8_t) override { return false; }
  int32_t CurrentElement() override { return 0; }
  int32_t RecordedElement() override { return 0; }
  void RecordCurrentElement() override {}
  uint16_t GetHitFlags() override { return 0; }
  void ShowElementBuff(uint8_t) override {}
};

// The installed port (main thread); null restores NullElementRollPort. Not owned.
void SetElementRollPort(ElementRollPort* port);
ElementRollPort& GetElementRollPort();

}  // namespace vaelmoor
