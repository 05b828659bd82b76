/*
 * Replaces the performing of a skill with a log entry and a preset answer, so callers can be
 * tested on both outcomes without any skill code running. The answer does not depend on the skill
 * or its slot.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "skills/skill_perform_port.h"
#include "state/skill_data.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; records every perform and answers `performed`.
class SkillPerformPortFake final : public SkillPerformPort {
 public:
  struct Call {
    int32_t skillId = 0;
    int32_t tab = 0;
    int32_t index = 0;
    uint8_t throughSpirit = 0;
  };

  SkillPerformPortFake() { SetSkillPerformPort(this); }
  ~SkillPerformPortFake() override { SetSkillPerformPort(nullptr); }
  SkillPerformPortFake(const SkillPerformPortFake&) = delete;
  SkillPerformPortFake& operator=(const SkillPerformPortFake&) = delete;

  bool PerformSkill(SkillData& slot, const SkillEntry&, int32_t tab, int32_t index,
                    uint8_t throughSpirit) override {
    // The id is copied out of the slot, so later changes to the slot do not alter the log. The
    // skill entry is not recorded.
    calls.push_back({slot.id, tab, index, throughSpirit});
    return performed;
  }

  std::vector<Call> calls;
  bool performed = true;
};

}  // namespace vaelmoor::test
