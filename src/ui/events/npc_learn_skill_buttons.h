#pragma once

#include <cstdint>

namespace vaelmoor {

// The skill teachers' NPC buttons 49232, 49314 and 49355 (skill groups 2, 3 and 4): the skill
// learning window (30032) lists the group's learnable skills and toggles in place of the NPC
// dialog; a group with nothing to learn shows box 1090054 instead. Main thread.
void OpenSkillLearningList(uint32_t id);

}  // namespace vaelmoor
