#pragma once

#include <cstddef>
#include <cstdint>

#include "field/field_msg_layouts.h"

namespace vaelmoor {

class MyStage;

// PlayerSkill (49; 388 the shadow copy) and PlayerSpell (46; 389): another character announces
// a skill or a spell it performs.
struct PlayerSkillMsg : FieldMsgBytes<92> {
  // Position -1, skill level 1, repeat index -1, monster ids -1, effect group -1, the rest 0.
  PlayerSkillMsg& Init();
};
struct PlayerSpellMsg : FieldMsgBytes<72> {
  // Targets -1, skill level 1, target entries 0xFFFF, aux A -1, effect group -1, the rest 0.
  PlayerSpellMsg& Init();
};
static_assert(sizeof(PlayerSkillMsg) == 92 && sizeof(PlayerSpellMsg) == 72);

namespace skill_msg_at {
inline constexpr size_t kCaster = 12;
inline constexpr size_t kX = 16;
inline constexpr size_t kY = 18;
inline constexpr size_t kSkillId = 20;
inline constexpr size_t kActionKind = 24;
inline constexpr size_t kStep = 25;
inline constexpr size_t kTargetMode = 26;
inline constexpr size_t kTargetEntries = 28;
inline constexpr size_t kEffectA = 40;
inline constexpr size_t kEffectB = 42;
inline constexpr size_t kSkillDamage = 44;
inline constexpr size_t kCounterState = 48;
inline constexpr size_t kTargetCount = 49;
inline constexpr size_t kEffectValue = 52;
inline constexpr size_t kSkillLevel = 56;
inline constexpr size_t kProcFlag1 = 57;
inline constexpr size_t kProcFlag2 = 58;
inline constexpr size_t kBySpirit = 59;
inline constexpr size_t kRepeatIndex = 60;
inline constexpr size_t kSpiritByte = 64;
inline constexpr size_t kSpiritValue = 68;
inline constexpr size_t kMonsterIds = 72;
inline constexpr size_t kAuxValue = 84;
inline constexpr size_t kEffectGroup = 88;
}  // namespace skill_msg_at

namespace spell_msg_at {
inline constexpr size_t kCaster = 12;
inline constexpr size_t kX = 16;
inline constexpr size_t kY = 18;
inline constexpr size_t kPlayerTarget = 20;
inline constexpr size_t kMonsterTarget = 22;
inline constexpr size_t kEffectA = 24;
inline constexpr size_t kEffectB = 26;
inline constexpr size_t kSkillDamage = 28;
inline constexpr size_t kPhase = 32;
inline constexpr size_t kCounterState = 34;
inline constexpr size_t kSkillId = 36;
inline constexpr size_t kEffectValue = 40;
inline constexpr size_t kSkillLevel = 44;
inline constexpr size_t kProcFlag1 = 45;
inline constexpr size_t kProcFlag2 = 46;
inline constexpr size_t kTargetMode = 47;
inline constexpr size_t kTargetEntries = 48;
inline constexpr size_t kAuxA = 60;
inline constexpr size_t kAuxB = 64;
inline constexpr size_t kEffectGroup = 68;
}  // namespace spell_msg_at

// MyStage::OnPlayerSkill (49) and MyStage::OnShadowSkill (388): the caster of the player pool
// (49) or the shadow pool (388) takes the announced skill, its targets and values and its motion;
// its own update plays the effects. The own character's 49 is the own echo's, but for its
// spirit's. A skill the table lacks is dropped; a skill of another class copies nothing but still
// plays the motion. A spirit's skill (the spirit byte set) goes to the caster's spirit, which
// takes its attack motion (motion 3 on the last repetition of a repeating skill); the caster only
// clears its hit. Skill 91005 of a spirit floats an item from each listed monster to the caster.
// Main thread.
void OnPlayerSkill(MyStage& stage, uint16_t type, const PlayerSkillMsg& message);

// MyStage::OnPlayerSpell (46) and MyStage::OnShadowSpell (389): the same for a spell, with the
// spell's phase choosing the motion. Main thread.
void OnPlayerSpell(MyStage& stage, uint16_t type, const PlayerSpellMsg& message);

}  // namespace vaelmoor
