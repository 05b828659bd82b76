#pragma once

#include <cstdint>
#include <span>

namespace vaelmoor {

// The monster sound tables, generated from the tables of tools/monster_sounds. Every file lies
// in "sound/Mob_Effect/" with the extension ".wav"; within both tables a sound id names one file.

// The death sound of a type id or a range of them; the second file and id, when set, are the
// MSG_DIE2 half (the first then belongs to MSG_DIE).
struct MonsterDeathSound {
  int32_t first;
  int32_t last;
  int16_t soundId;
  const char* file;
  int16_t soundId2;
  const char* file2;
};

// Which attack numbers an attack row plays for.
enum class AttackNumberRule : uint8_t { kAny, kEqual, kNotOne };

// One row of a type id's (or a range's) attack sounds, tested in table order; `flat` rows play
// without a position.
struct MonsterAttackSound {
  int32_t first;
  int32_t last;
  AttackNumberRule rule;
  int8_t number;
  int16_t soundId;
  const char* file;
  uint8_t flat;
};

std::span<const MonsterDeathSound> MonsterDeathSounds();
std::span<const MonsterAttackSound> MonsterAttackSounds();

// The entry that holds the type id; null when none does.
const MonsterDeathSound* FindMonsterDeathSound(int32_t typeId);
// The first row of the type id whose rule holds for the attack number; null when none does.
const MonsterAttackSound* FindMonsterAttackSound(int32_t typeId, int32_t attackNumber);

}  // namespace vaelmoor
