#pragma once

#include <cstdint>

namespace vaelmoor {

class MyStage;

// MyStage::UpdateSkillTimers: once per update frame, the learned skills' time-based state: every
// cool-down runs down, passive skills stay on, timed skills switch off (with their icons) when
// their time is out, periodic timers reload, the running aura (skill 1) costs mana each period
// and buff icons whose time is over leave the two buff bars. Sends nothing. Main thread.
void UpdateSkillTimers(MyStage& stage);

// MyStage::IsRunAuraPlace: the current map is one of the places where the running aura costs
// mana (SkillsSettings).
bool IsRunAuraPlace();

}  // namespace vaelmoor
