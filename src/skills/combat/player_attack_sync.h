#pragma once

#include <cstddef>
#include <cstdint>

#include "field/field_msg_layouts.h"

namespace vaelmoor {

class MyStage;

// PlayerAttack (43, another player's; 387, a player shadow's): a character starts an attack.
struct PlayerAttackMsg : FieldMsgBytes<60> {};
// PlayerDefence (44): how another player's hit came out on the sender's character.
struct PlayerDefenceMsg : FieldMsgBytes<60> {
  // Attacker -1, skill level 1, second-number kind -1, the rest 0 (the header is the sender's).
  PlayerDefenceMsg& Init();
};
static_assert(sizeof(PlayerAttackMsg) == 60 && sizeof(PlayerDefenceMsg) == 60);

namespace attack_at {
inline constexpr size_t kCharacter = 12;
inline constexpr size_t kAttackKind = 16;
inline constexpr size_t kStep = 17;
inline constexpr size_t kPlayerTarget = 18;
inline constexpr size_t kMonsterTarget = 20;
inline constexpr size_t kEffectA = 22;
inline constexpr size_t kEffectB = 24;
inline constexpr size_t kSkillId = 28;
inline constexpr size_t kSkillLevel = 32;
inline constexpr size_t kSkillGroup = 33;
inline constexpr size_t kElement = 52;
inline constexpr size_t kElementLevel = 53;
}  // namespace attack_at

namespace defence_at {
inline constexpr size_t kVictim = 12;
inline constexpr size_t kHitState = 16;
inline constexpr size_t kDamage = 20;
inline constexpr size_t kStatusKind = 24;
inline constexpr size_t kAttacker = 28;
inline constexpr size_t kSkillId = 32;
inline constexpr size_t kSkillLevel = 36;
inline constexpr size_t kElementWord = 38;
inline constexpr size_t kSecondKind = 40;
inline constexpr size_t kSecondValue = 44;
inline constexpr size_t kQuietMiss = 48;
inline constexpr size_t kProcFlag1 = 49;
inline constexpr size_t kProcFlag2 = 50;
inline constexpr size_t kRelationA = 52;
inline constexpr size_t kRelationB = 56;
}  // namespace defence_at

// MyStage::OnPlayerAttack: puts another player (43) or a player shadow (387) into its attack
// motion with the message's target, skill and element values; an attack reveals a stealthed
// attacker. The own character's 43 is the own echo's. Nothing for a character in motion 20 or
// not there. Main thread.
void OnPlayerAttack(MyStage& stage, uint16_t type, const PlayerAttackMsg& message);

// MyStage::OnPlayerDefence: the hit character (the local player or another player) reacts as
// reported: miss, standing, hit without numbers or a real hit with its effects, numbers and
// status. A real hit on another player by the local character then runs the attacker's answers.
// Main thread.
void OnPlayerDefence(MyStage& stage, const PlayerDefenceMsg& message);

}  // namespace vaelmoor
