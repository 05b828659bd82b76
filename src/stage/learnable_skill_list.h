#pragma once

#include <cstdint>

namespace vaelmoor {

class MyStage;

// MyStage::FillLearnableSkillList: rebuilds list 30035 of the skill learning window (30032)
// with the skills of the stage's LearnSkillMode that the own character may learn, lowest
// required level first; each row carries a copy of its table record. Returns the row count (0
// without the list, the table or the own state). Main thread.
int32_t FillLearnableSkillList(MyStage& stage);

}  // namespace vaelmoor
