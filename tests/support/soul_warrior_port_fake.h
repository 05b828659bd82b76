#pragma once

#include <cstdint>
#include <vector>

#include "skills/soul_warrior_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; answers its fields and records the level checks' indexes.
class SoulWarriorPortFake final : public SoulWarriorPort {
 public:
  SoulWarriorPortFake() { SetSoulWarriorPort(this); }
  ~SoulWarriorPortFake() override { SetSoulWarriorPort(nullptr); }
  SoulWarriorPortFake(const SoulWarriorPortFake&) = delete;
  SoulWarriorPortFake& operator=(const SoulWarriorPortFake&) = delete;

  int32_t SelectedSoul() override { return selected; }
  int32_t CheckSoulSkillLevel(int32_t, int32_t index) override {
    checked.push_back(index);
    return level_check;
  }

  int32_t selected = -1;
  int32_t level_check = 1;
  std::vector<int32_t> checked;
};

}  // namespace vaelmoor::test
