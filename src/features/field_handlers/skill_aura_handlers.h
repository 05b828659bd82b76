#pragma once

#include <cstdint>

namespace vaelmoor {

class MyStage;

// The stage's aura handlers (MyStage::OnSkillAuraState380 and the rest): messages that switch a
// lasting skill aura on or off for a character, from the field server or built locally by the
// appear paths. Each takes a whole message of at least 24 bytes (zero beyond what arrived) and
// drops it silently when the scene, the character or the own book skill is missing. Main thread.
void OnSkillAuraState380(MyStage& stage, const uint8_t* message);
void OnSkillAuraState367(MyStage& stage, const uint8_t* message);
void OnSkillAuraState959(MyStage& stage, const uint8_t* message);
void OnSkillAuraState779(MyStage& stage, const uint8_t* message);
void OnSkillAuraState842(MyStage& stage, const uint8_t* message);
void OnSkillEffect401(MyStage& stage, const uint8_t* message);
void OnSkillAuraState701(MyStage& stage, const uint8_t* message);
void OnSkillAuraState702(MyStage& stage, const uint8_t* message);

}  // namespace vaelmoor
