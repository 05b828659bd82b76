/*
 * Returns a preset roll result and keeps a small element state beside it. A test sets the current
 * element, recording copies it, and later queries return that copy. Rolls and shown buffs are
 * appended in call order.
 */
#pragma once

#include <array>
#include <vector>

#include "objects/element_roll_port.h"

namespace vaelmoor::test {

// A property inventory whose roll answers `success`; records the roll's arguments and the
// buffs shown. Installs itself for its lifetime.
class ElementRollPortFake final : public ElementRollPort {
 public:
  ElementRollPortFake() { SetElementRollPort(this); }
  ~ElementRollPortFake() override { SetElementRollPort(nullptr); }
  ElementRollPortFake(const ElementRollPortFake&) = delete;
  ElementRollPortFake& operator=(const ElementRollPortFake&) = delete;

  bool RollElementResistA(uint8_t ownElement, uint8_t ownLevel, uint8_t attackerElement,
                          uint8_t attackerLevel) override {
    // Stored in parameter order, own pair first: a roll of (1, 3, 2, 4) appends {1, 3, 2, 4}. The
    // values don't influence the result.
    rolls.push_back({ownElement, ownLevel, attackerElement, attackerLevel});
    return success;
  }
  int32_t CurrentElement() override { return current; }
  int32_t RecordedElement() override { return recorded; }
  // Takes a snapshot: if current goes from 2 to 3 afterwards, recorded stays 2 until the next
  // call.
  void RecordCurrentElement() override { recorded = current; }
  uint16_t GetHitFlags() override { return hit_flags; }
  void ShowElementBuff(uint8_t element) override { buffs.push_back(element); }

  bool success = false;
  int32_t current = 0;
  int32_t recorded = 0;
  uint16_t hit_flags = 0;
  std::vector<std::array<uint8_t, 4>> rolls;
  std::vector<uint8_t> buffs;
};

}  // namespace vaelmoor::test
