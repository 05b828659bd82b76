/*
 * Gives preset answers for the option and the card, keeps every message 118 in order, and keeps
 * only the latest cool-down.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "state/skill_use_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; records message 118 and the cool-down, answers its fields.
class SkillUsePortFake final : public SkillUsePort {
 public:
  SkillUsePortFake() { SetSkillUsePort(this); }
  ~SkillUsePortFake() override { SetSkillUsePort(nullptr); }
  SkillUsePortFake(const SkillUsePortFake&) = delete;
  SkillUsePortFake& operator=(const SkillUsePortFake&) = delete;

  void SendMsg118(uint8_t tab, uint8_t index, uint8_t level, uint8_t kind, uint8_t on,
                  uint8_t extra) override {
    // The bytes stand in parameter order, so element 2 is the level and element 4 the on flag.
    sent118.push_back({tab, index, level, kind, on, extra});
  }
  bool OptionByte() override { return option; }
  void SetGlobalCoolDown(int32_t frames) override { cool_down = frames; }
  uint32_t EquippedCardSlot1() override { return card; }

  std::vector<std::array<uint8_t, 6>> sent118;
  bool option = false;
  // Starts at -1 so that a test can tell a cool-down never set from one set to 0.
  int32_t cool_down = -1;
  uint32_t card = 0;
};

}  // namespace vaelmoor::test
