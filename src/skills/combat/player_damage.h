#pragma once

#include <cstddef>

#include "field/field_msg_layouts.h"

namespace vaelmoor {

class MyStage;

// The relay's hit report (message 45): a victim's client tells everybody what a hit did to its
// own character. Built by FieldMsg45::Init (attacker -1, skill level 1, counter random 100,
// second kind -1).
using PlayerDamageMsg = FieldMsg45;

// Offsets of the hit report's fields (header included).
namespace damage_at {
inline constexpr size_t kVictim = 12;
inline constexpr size_t kHitValue = 16;
inline constexpr size_t kReportWord = 20;
inline constexpr size_t kStatusKind = 22;
inline constexpr size_t kSkillId = 24;
inline constexpr size_t kExtraDamage = 28;
inline constexpr size_t kFlags = 32;
inline constexpr size_t kAttacker = 36;
inline constexpr size_t kSkillLevel = 40;
inline constexpr size_t kCounterRandom = 44;
inline constexpr size_t kCounterBase = 48;
inline constexpr size_t kElementWord = 52;
inline constexpr size_t kSecondKind = 56;
inline constexpr size_t kSecondValue = 60;
inline constexpr size_t kAuraMarks = 64;
inline constexpr size_t kQuietMiss = 67;
inline constexpr size_t kRelationA = 68;
inline constexpr size_t kRelationB = 72;
}  // namespace damage_at

// MyStage::OnPlayerDamage: plays a hit report on its victim, the local player (own id) or
// another player of the scene: the hit value, the reaction with its effects and numbers, the
// launch and burst flags, the local character's answers when it is the attacker, and the
// counter rolls. Takes its own copy: the answers it sends loop back into a nested call before
// this one ends. Nothing without a scene with a map, or for a victim who is not there.
// Main thread.
void OnPlayerDamage(MyStage& stage, PlayerDamageMsg message);

}  // namespace vaelmoor
