#pragma once

#include <cstdint>

namespace vaelmoor {

// What the stage asks of skill execution (its folder implements it). Main thread.
// Implemented by: skills/
class StageSkillPort {
 public:
  virtual ~StageSkillPort() = default;
  // The per-frame effects of the player's toggled skills and the skill timers.
  virtual void UpdateSkillTimers() = 0;
  // Uses the skill of record (tab, index); `mode` 1 for a seance card's skill.
  virtual void UseSkill(int32_t tab, int32_t index, int32_t mode) = 0;
  // The draw step after the HUD: the board event's progress board while it is shown.
  virtual void DrawProgressBoard() = 0;
};

// No skills yet: nothing runs, no skill is used, nothing is drawn.
class NullStageSkillPort final : public StageSkillPort {
 public:
  void UpdateSkillTimers() override {}
  void UseSkill(int32_t, int32_t, int32_t) override {}
  void DrawProgressBoard() override {}
};

// Not owned; null restores the null port.
void SetStageSkillPort(StageSkillPort* port);
StageSkillPort& GetStageSkillPort();

}  // namespace vaelmoor
