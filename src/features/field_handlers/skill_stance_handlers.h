#pragma once

#include <cstdint>

namespace vaelmoor {

class MyStage;

// The stage's stance and value handlers (MyStage::OnSkillAuraState400A and the rest), with the
// same message and failure rules as the aura handlers beside them. Main thread.
void OnSkillAuraState400A(MyStage& stage, const uint8_t* message);
void OnSkillAuraState400B(MyStage& stage, const uint8_t* message);
void OnSkillAuraState400C(MyStage& stage, const uint8_t* message);
void OnSkillAuraState402(MyStage& stage, const uint8_t* message);
void OnSkillAuraState402B(MyStage& stage, const uint8_t* message);
void OnSkillAuraState403(MyStage& stage, const uint8_t* message);
void OnSkillAuraState404(MyStage& stage, const uint8_t* message);
void OnSkillAuraState958(MyStage& stage, const uint8_t* message);
void OnSkillAuraState399(MyStage& stage, const uint8_t* message);
void OnSkillAuraState835(MyStage& stage, const uint8_t* message);
void OnSkillAuraState478(MyStage& stage, const uint8_t* message);

}  // namespace vaelmoor
