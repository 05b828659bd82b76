#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject;
class jObject_Effect;
class jObject_MyPlayer;
class jObject_Player;

// The caster of a skill effect, the local player or another player (a player shadow is one too),
// seen through the operations the effect kinds hand the skill back with: the pending effect kind
// and action, the two launches of the pending kind, the action step, the target list and the
// current level value. Each is the player class's own field or launch under the class's name
// (SpawnSecondStepEffect and SpawnHandProjectile, SpawnSkillEffectToPoint and SpawnSkillEffect).
// Holds no object; main thread.
class SkillCaster {
 public:
  SkillCaster() = default;
  explicit SkillCaster(jObject_MyPlayer* own) : own_(own) {}
  explicit SkillCaster(jObject_Player* other) : other_(other) {}

  explicit operator bool() const { return own_ != nullptr || other_ != nullptr; }
  bool IsLocal() const { return own_ != nullptr; }
  jObject* Object() const;

  void SetPendingEffectKind(int16_t kind);
  void SetPendingAction(int32_t skillId, int8_t level);
  // The pending kind at (x, y) flying to (targetX, targetY); null when none was made.
  jObject_Effect* LaunchPendingEffect(uint8_t targetKind, int32_t targetX, int32_t targetY,
                                      int32_t x, int32_t y);
  // The pending kind (or `kind` with a non-zero `flag`) at (x, y) aimed at the target; `value`
  // is read by the local player's launch only. Null when none was made.
  jObject_Effect* LaunchTargetedEffect(uint8_t targetKind, int16_t targetId, int32_t x, int32_t y,
                                       uint8_t flag = 0, int32_t skillId = 0, int32_t kind = 0,
                                       int32_t value = 0);

  // The low byte of the action step, the count of 50-pixel steps the launches range over.
  int32_t ActionStepLowByte() const;
  // Stores `step` as the action step (another player keeps only its low byte).
  void SetActionStep(int32_t step);
  // The target kind byte beside the target list and entry `index` (0..5) of the list, signed;
  // -1 outside the list.
  uint8_t TargetKindByte() const;
  int16_t TargetEntry(int32_t index) const;
  // The target of the first entry by the kind byte: kind 4 names a monster from 10000 on
  // (kind 2, id - 10000) and a player below (kind 1); a negative id stays with kind 4. Any other
  // kind byte is taken as it is.
  void FirstTarget(uint8_t* kind, int16_t* id) const;
  // The current level value the skill-use message set.
  float LevelValue() const;

 private:
  jObject_MyPlayer* own_ = nullptr;
  jObject_Player* other_ = nullptr;
};

}  // namespace vaelmoor
