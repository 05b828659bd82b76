#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "objects/property_inventory_port.h"

namespace vaelmoor::test {

// A property inventory whose roll answers `success`; records the roll's arguments, the buffs
// shown, the frame steps in call order (`frame_calls`: "t" timers, "a" animations) and the
// presses in call order (`calls`: "c" OnClick, "s" OnStartButton). Installs itself while it
// lives.
class PropertyInventoryPortFake final : public PropertyInventoryPort {
 public:
  PropertyInventoryPortFake() { SetPropertyInventoryPort(this); }
  ~PropertyInventoryPortFake() override { SetPropertyInventoryPort(nullptr); }
  PropertyInventoryPortFake(const PropertyInventoryPortFake&) = delete;
  PropertyInventoryPortFake& operator=(const PropertyInventoryPortFake&) = delete;

  bool RollElementResistA(uint8_t ownElement, uint8_t ownLevel, uint8_t attackerElement,
                          uint8_t attackerLevel) override {
    rolls.push_back({ownElement, ownLevel, attackerElement, attackerLevel});
    return success;
  }
  int32_t CurrentElement() override { return current; }
  int32_t RecordedElement() override { return recorded; }
  void RecordCurrentElement() override { recorded = current; }
  uint16_t GetHitFlags() override { return hit_flags; }
  void ShowElementBuff(uint8_t element) override { buffs.push_back(element); }
  void StepTimers() override { frame_calls += 't'; }
  void AnimateServices() override { frame_calls += 'a'; }
  void OnClick() override { calls += 'c'; }
  void OnStartButton() override { calls += 's'; }
  int32_t EffectTimer(int32_t index) override {
    return index >= 0 && index < 4 ? timers[static_cast<size_t>(index)] : 0;
  }

  bool success = false;
  int32_t current = 0;
  int32_t recorded = 0;
  uint16_t hit_flags = 0;
  std::vector<std::array<uint8_t, 4>> rolls;
  std::vector<uint8_t> buffs;
  std::string frame_calls;
  std::string calls;
  std::array<int32_t, 4> timers{};
};

}  // namespace vaelmoor::test
