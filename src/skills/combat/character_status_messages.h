#pragma once

#include "field/field_msg_layouts.h"

namespace vaelmoor {

class MyStage;

// The field messages that switch a character's condition, stance and aura, each in the
// dispatcher's copy of its size.
using ConditionEndMsg = FieldMsg136;     // 12 i32 id; 16 u16 code (0: any)
using ToggleSkillStateMsg = FieldMsg97;  // 12 i16 id; 14 u8 on (u16 at 14 tested); 16 i32 skill
using AuraEffectMsg = FieldMsg381;       // 12 i16 id; 20 i32 code
static_assert(sizeof(ConditionEndMsg) == 20);
static_assert(sizeof(ToggleSkillStateMsg) == 20);
static_assert(sizeof(AuraEffectMsg) == 24);

// MyStage::OnConditionEnd (136): the named character's condition ends when its code matches (or
// the code is 0): its duration becomes 0, for the own character also the own state's copy.
void OnConditionEnd(MyStage& stage, const ConditionEndMsg& message);

// MyStage::OnToggleSkillState (97): every player slot with the id takes the stance byte; the own
// character takes it too, and with the u16 at 14 clear its toggled skill (10207, 13211, 11209,
// 14211, else skill 1001) runs out; after the fallback skill 1001 may start again.
void OnToggleSkillState(MyStage& stage, const ToggleSkillStateMsg& message);

// MyStage::OnAuraEffect (381): skill 31306 shows aura 2509, 32306 aura 2511, at the own
// character or at every player slot with the id, unless it shows that aura already; the last
// effect made stands unfaded at scale 2.0, 30 above its spot, for 100 ticks.
void OnAuraEffect(MyStage& stage, const AuraEffectMsg& message);

}  // namespace vaelmoor
