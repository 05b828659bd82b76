/*
 * Searches both tables from the front and returns pointers into them, so nothing is copied and the
 * caller owns nothing.
 */
#include "skills/combat/monster_sound_tables.h"

namespace vaelmoor {

const MonsterDeathSound* FindMonsterDeathSound(int32_t typeId) {
  for (const MonsterDeathSound& entry : MonsterDeathSounds())
    if (typeId >= entry.first && typeId <= entry.last) return &entry;
  return nullptr;
}

const MonsterAttackSound* FindMonsterAttackSound(int32_t typeId, int32_t attackNumber) {
  for (const MonsterAttackSound& row : MonsterAttackSounds()) {
    if (typeId < row.first || typeId > row.last) continue;
    // A kNotOne row ignores its `number`: attack 2 matches it, while attack 1 moves on to later
    // rows.
    const bool holds = row.rule == AttackNumberRule::kAny ||
                       (row.rule == AttackNumberRule::kEqual && attackNumber == row.number) ||
                       (row.rule == AttackNumberRule::kNotOne && attackNumber != 1);
    if (holds) return &row;
  }
  return nullptr;
}

}  // namespace vaelmoor
