#pragma once

#include <cstdint>

namespace vaelmoor {

// What the stage asks of skill execution (its folder implements it). Main thread.
class SkillUsePort {
 public:
  virtual ~SkillUsePort() = default;
  // The per-frame effects of the player's toggled skills and the skill timers.
  virtual void UpdateSkillTimers() = 0;
};

// No skills yet: nothing runs.
class NullSkillUsePort final : public SkillUsePort {
 public:
  void UpdateSkillTimers() override {}
};

// Not owned; null restores the null port.
void SetSkillUsePort(SkillUsePort* port);
SkillUsePort& GetSkillUsePort();

}  // namespace vaelmoor
