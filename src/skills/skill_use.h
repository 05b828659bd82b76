#pragma once

#include <cstdint>

#include "stage/stage_skill_port.h"

namespace vaelmoor {

class MyStage;

// MyStage::UseSkill: the checks a use of a skill slot of the local character passes before the
// skill is performed, the refusals' notices and boxes, then the costs, the cool-down and the buff
// icons of a performed skill. Main thread; keeps no state.
class SkillUse final : public StageSkillPort {
 public:
  // The skill timers of the frame, then the deletion of the attached objects that newer ones
  // replaced during the frame.
  void UpdateSkillTimers() override;
  void UseSkill(int32_t tab, int32_t index, int32_t throughSpirit) override;
  // The progress board while the board state is not 0.
  void DrawProgressBoard() override;

  // Uses slot (tab, index); `throughSpirit` 1 when the summoned spirit is to use it.
  static void Use(MyStage* stage, int32_t tab, int32_t index, uint8_t throughSpirit);
};

}  // namespace vaelmoor
