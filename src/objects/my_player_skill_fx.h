#pragma once

#include <cstdint>

#include "objects/my_player_object.h"
#include "objects/skill_effect_fields.h"

namespace vaelmoor {

class jObject_Effect;

// The shared notation of the local player's skill-effect sections over one pending step: the
// position and facing, the spawners, the target copy, the link and the level values. The
// sections build one on the stack per frame; it keeps nothing between frames.
class MySkillFx {
 public:
  explicit MySkillFx(jObject_MyPlayer& p);

  jObject_MyPlayer& p;
  const double X, Y;    // the position to one decimal
  const double Xe, Ye;  // the exact position
  const int32_t dir;    // +1 right, -1 left
  const int32_t skill;
  const int8_t level;
  const int32_t step;     // the action step, signed
  const int32_t stepLow;  // its low byte
  const int32_t hits;     // the hit count, read signed
  const uint8_t kind;

  int32_t Travel50() const { return 50 * step - 50; }
  // Linked target i; -1 (none) outside the six entries.
  int16_t T(int32_t i) const;
  int16_t FxA() const { return p.m_effectKind; }
  int16_t FxB() const { return p.m_effectKind2; }

  // The spawners; each may give null.
  jObject_Effect* E(int32_t id, uint8_t sound = 1) const;
  jObject_Effect* H(int32_t id, uint8_t soulForm = 0) const;
  jObject_Effect* P(uint8_t targetKind, int32_t targetId, int32_t x, int32_t y) const;
  jObject_Effect* S(uint8_t targetKind, int32_t tx = 0, int32_t ty = 0, int32_t x = 0,
                    int32_t y = 0) const;
  jObject_Effect* Follow(jObject_Effect& e, int32_t id, int32_t followKind, int32_t motion) const;
  // The effect found its target: it stands on it and its chase point holds the target's place.
  bool Chase(jObject_Effect& e) const { return ChaseFrom(e, X, Y); }
  bool ChaseFrom(jObject_Effect& e, double x, double y) const;
  void Home(jObject_Effect& e, float ahead = 100.0f, float raise = 35.0f) const;

  // Column c of the skill's level table at level `at`; false without a record or for a level
  // outside 0..40 (treated as a missing record).
  bool Level(int32_t c, int32_t at, float* out) const;
  // Speed from column c at the effect's level: 0.0 without the record, or unchanged with
  // `keepWhenMissing`.
  void SpeedFrom(jObject_Effect& e, int32_t c, bool keepWhenMissing = false) const;
  // The record's hit byte, when the record exists.
  void HitByte(jObject_Effect& e) const;
  bool HasRecord() const;

  void Copy(jObject_Effect& e, int32_t i = 0) const;
  void CopyUnless0(jObject_Effect& e, int32_t i = 0) const {
    if (kind != 0) Copy(e, i);
  }
  void Link(jObject_Effect& e) const;
  void Hits(jObject_Effect& e) const { SkillEffectFields::HitCount(e) = static_cast<int8_t>(hits); }
  static void NoTarget(jObject_Effect& e) {
    e.targetKind = 0;
    e.targetId = -1;
  }
  static void Travel(jObject_Effect& e, int32_t v) { SkillEffectFields::SetRange(e, v); }
  static void FadeOff(jObject_Effect& e) { SkillEffectFields::NoFade(e); }
  static void Fade(jObject_Effect& e, float stepValue) {
    e.fading = 1;
    e.alphaStep = stepValue;
  }
  static int32_t& Wait(jObject_Effect& e) { return SkillEffectFields::ParamC(e); }
  // The direction vector toward the chase point; (0, 0, 0) for a zero-length difference.
  static void AimAtChasePoint(jObject_Effect& e);
};

}  // namespace vaelmoor
