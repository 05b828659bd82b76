#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

class MyStage;

// Offsets of the attack echo (message 43, 60 bytes, header included).
namespace attack_echo_at {
inline constexpr size_t kPlayer = 12;
inline constexpr size_t kHandShot = 16;
inline constexpr size_t kStep = 17;
inline constexpr size_t kPlayerTarget = 18;
inline constexpr size_t kMonsterTarget = 20;
inline constexpr size_t kEffectA = 22;
inline constexpr size_t kEffectB = 24;
inline constexpr size_t kSkillId = 28;
inline constexpr size_t kActionStep = 32;
inline constexpr size_t kSkillState = 33;
inline constexpr size_t kBytes = 60;
}  // namespace attack_echo_at

// Offsets of the skill-use message (message 49, 92 bytes, header included).
namespace skill_use_at {
inline constexpr size_t kPlayer = 12;
inline constexpr size_t kX = 16;
inline constexpr size_t kY = 18;
inline constexpr size_t kUseSkillId = 20;
inline constexpr size_t kAttackKind = 24;
inline constexpr size_t kStep = 25;
inline constexpr size_t kTargetKind = 26;
inline constexpr size_t kTargetIds = 28;
inline constexpr size_t kEffectA = 40;
inline constexpr size_t kEffectB = 42;
inline constexpr size_t kSkillId = 44;
inline constexpr size_t kActionStep = 48;
inline constexpr size_t kSkillState = 49;
inline constexpr size_t kValue = 52;
inline constexpr size_t kSkillLevel = 56;
inline constexpr size_t kSummon = 59;  // 1: the owner's spirit acts, not the owner
inline constexpr size_t kTempWeaponId = 84;
inline constexpr size_t kBytes = 92;
}  // namespace skill_use_at

// Offsets of the spell message (message 46, 72 bytes, header included).
namespace spell_at {
inline constexpr size_t kPlayer = 12;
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
inline constexpr size_t kSkillLevel = 44;
inline constexpr size_t kProcFlag1 = 45;
inline constexpr size_t kProcFlag2 = 46;
inline constexpr size_t kTargetMode = 47;
inline constexpr size_t kTargetEntries = 48;
inline constexpr size_t kValueB = 60;
inline constexpr size_t kValueA = 64;
inline constexpr size_t kBytes = 72;
}  // namespace spell_at

// The echoes of the own character's PlayerAttack (43), skill use (49) and spell (46): they start
// the local player's skill motions. Each answers false when the message is not one of them (another
// player's, a spirit's skill use, or no local player), so the caller passes it on; an own echo
// shorter than its layout (by the length handed over or by its size word) is refused with a
// log line and answers true. Main thread.
bool OnOwnAttackEcho(MyStage& stage, const uint8_t* record, size_t size);
bool OnOwnSkillUse(MyStage& stage, const uint8_t* record, size_t size);
bool OnOwnSpell(MyStage& stage, const uint8_t* record, size_t size);

}  // namespace vaelmoor
