#pragma once

#include <cstdint>

namespace vaelmoor {

struct SkillData;
struct SkillEntry;

// MyStage::PerformSkill, the skill-performing share of skill execution: makes the local player
// act on the slot's skill and spawns its effects. Main thread.
// Implemented by: skills/
class SkillPerformPort {
 public:
  virtual ~SkillPerformPort() = default;
  // True when the skill was performed.
  virtual bool PerformSkill(SkillData& slot, const SkillEntry& skill, int32_t tab, int32_t index,
                            uint8_t throughSpirit) = 0;
};

// Until the performer is installed no skill is performed, so a use takes no costs.
class NullSkillPerformPort final : public SkillPerformPort {
 public:
  bool PerformSkill(SkillData&, const SkillEntry&, int32_t, int32_t, uint8_t) override {
    return false;
  }
};

// Not owned; null restores the null port.
void SetSkillPerformPort(SkillPerformPort* port);
SkillPerformPort& GetSkillPerformPort();

}  // namespace vaelmoor
