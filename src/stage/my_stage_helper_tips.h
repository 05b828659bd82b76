#pragma once

#include <cstdint>

namespace vaelmoor {

class MyStage;

// MyStage::ShowHelperTip: show 1 shows the helper window with help-say entry `index` for 1200
// updates; show 0 clears the keyboard focus and hides it.
void ShowHelperTip(MyStage& stage, int32_t index, uint8_t show);

// MyStage::CheckHelperTips: scans the help-say table against the own character's level, job,
// map, learnt skills and carried items, showing or hiding tips; the last show or hide wins.
// Nothing while StageState::HelperTipsEnabled is not 1 or without an own state.
void CheckHelperTips(MyStage& stage);

}  // namespace vaelmoor
