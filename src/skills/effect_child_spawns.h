#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// How effect kinds make their children: cast for the effect's owner, with the owner's attack
// value, inheriting the skill. Main thread; no state.
class EffectChildSpawns {
 public:
  // A child of `kind` with `value`: the local player's spawner for own effects (only while that
  // player is in use), the owner player's otherwise, each letting the kind's sound play; null
  // when no one casts it or no child was made. `byPlayer` (optional) tells the second form.
  static jObject_Effect* SpawnForOwner(const jObject_Effect& effect, int32_t kind, int32_t value,
                                       bool* byPlayer = nullptr);
  // The same, taking the local player whether it is in use or not.
  static jObject_Effect* SpawnForOwnerAnyState(const jObject_Effect& effect, int32_t kind,
                                               int32_t value);
  // The owner's current attack value (0 without an owner).
  static int32_t OwnerSkillValue(const jObject_Effect& effect);
  // The child's skill id and level become the parent's.
  static void CopySkill(const jObject_Effect& from, jObject_Effect& to);
  // A table value truncated toward zero; NaN and values outside the int range give 0.
  static int32_t Truncated(float value);
  // A table value as a count of 50-pixel steps' signed byte: truncated (NaN and values outside
  // the int range give 0), then its low 8 bits read as a signed value.
  static int32_t SignedByteOf(float value);
  // One 16-bit target id split into a target kind and id: 10000 and above the monster
  // id - 10000 (kind 2), 0 to 9999 the player (kind 1), a negative id nothing (kind 0, id -1).
  static void SplitTargetId(int16_t t, uint8_t* kind, int16_t* id);
  // CopySkill with the attack value and the hits left.
  static void CopySkillValues(const jObject_Effect& from, jObject_Effect& to);
};

}  // namespace vaelmoor
