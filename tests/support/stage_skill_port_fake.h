#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "stage/stage_skill_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; records the skill uses (tab, index, mode), the timer updates
// and the board draws the stage asks for.
class StageSkillPortFake final : public StageSkillPort {
 public:
  StageSkillPortFake() { SetStageSkillPort(this); }
  ~StageSkillPortFake() override { SetStageSkillPort(nullptr); }
  StageSkillPortFake(const StageSkillPortFake&) = delete;
  StageSkillPortFake& operator=(const StageSkillPortFake&) = delete;

  void UpdateSkillTimers() override { ++timer_updates; }
  void UseSkill(int32_t tab, int32_t index, int32_t mode) override {
    used.push_back({tab, index, mode});
  }
  void DrawProgressBoard() override { ++board_draws; }

  std::vector<std::array<int32_t, 3>> used;
  int32_t timer_updates = 0;
  int32_t board_draws = 0;
};

}  // namespace vaelmoor::test
