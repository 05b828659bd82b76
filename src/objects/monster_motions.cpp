// The monster's motion routines: each ends its motion and picks the next one.

#include <initializer_list>

#include "core/one_of.h"
#include "device/sound_front_ends.h"
#include "objects/effect_object.h"
#include "objects/monster_object.h"
#include "objects/objects_state.h"
#include "objects/particle_emit_port.h"
#include "objects/round_tenth.h"
#include "platform/crt_random.h"
#include "platform/numeric.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

constexpr int32_t kRestActionType = 1000037;
constexpr int32_t kSpinningType = 1013004;

// Type 1010008 and the boss types 1000031 to 1000036.
bool IsBossLook(int32_t type) {
  return type == 1010008 || (type >= 1000031 && type <= 1000036);
}

// The three ranges are used as moduli, so none may be zero. With kHitSparks, x lands from 30 left
// of the monster to 29 right of it, and y is reduced by 30 to 229.
struct FireSparkSet {
  int32_t xRange;
  int32_t xShift;
  int32_t vyRange;
  double vyDivisor;
  int32_t yRange;
  double yShift;
  uint32_t layer;
  float scale;
};

constexpr FireSparkSet kHitSparks{60, 30, 200, 40.0, 200, 30.0, 0, 0.3f};
constexpr FireSparkSet kDeathSparks{160, 80, 300, 30.0, 50, 10.0, 1, 1.0f};

// One fire-spark emission; the draws are made in the order x, vertical, horizontal, y.
void EmitFireSparks(const jObject& monster, const FireSparkSet& set) {
  const double x = monster.GetX();
  const double y = monster.GetY();
  // Each draw has its own statement because C++ does not fix the order in which function arguments
  // are evaluated; folding these into the Emit call could reorder the draws.
  const auto px = static_cast<float>(x + CrtRand() % set.xRange - set.xShift);
  // The + 1 keeps the speed from being zero: with kHitSparks it runs from -0.025 (1 / 40) to -5.0
  // (200 / 40).
  const auto vy = static_cast<float>(-((CrtRand() % set.vyRange) + 1) / set.vyDivisor);
  const auto vx = static_cast<float>(((CrtRand() % 100) + 1) / 50.0 - 1.0);
  const auto py = static_cast<float>(y - CrtRand() % set.yRange - set.yShift);
  GetParticleEmitPort().Emit(1050, LoadEffectSprite(2244), GetEffectSprite(2244), 0, px, py, 1,
                             0.5f, set.layer, 0, 0, vx, vy, 0.0f, set.scale, 1, 0);
}

// A step of zero or less does not turn the object backwards; it puts the angle back to 0.
void SpinObject(jObject& object) {
  if (MonsterSpinStep > 0) {
    object.SetAngle(static_cast<float>(object.GetAngle() + MonsterSpinStep));
  } else {
    object.SetAngle(0.0f);
  }
}

}  // namespace

// SetLoop is called only on a change, so the motions can call this on every pass.
void jObject_Monster::EnsureLoop(uint8_t on) {
  if (IsLoop() != on) SetLoop(on);
}

bool jObject_Monster::IsPlayedOut() const {
  return IsLastFrame() && GetDelay() <= 0;
}

// Alpha goes into the top byte over white, so an alpha of 128 gives 0x80FFFFFF. Above 255 the high
// bits are shifted out, and 256 would come out as 0.
void jObject_Monster::SetAlphaColour() {
  const auto a = static_cast<uint32_t>(FloatToInt(GetAlpha()));
  color = static_cast<int32_t>((a << 24) | 0xFFFFFFu);
}

void jObject_Monster::SpinStep() {
  SpinObject(*this);
  if (effectB && effectB->typeId == 3492) SpinObject(*effectB);
}

// Takes one 0.3 step off the knock back and returns true while some is left; from an accel of 1.0,
// moveSpeed becomes 0.7. On the last step accel and workFlagE are cleared but moveSpeed stays as
// computed, which is why OnMotion0 zeroes it itself.
bool jObject_Monster::DecayKnockBack() {
  moveSpeed = accel - 0.3f;
  if (moveSpeed <= 0.0f) moveSpeed = 0.0f;
  accel = RoundTenth(moveSpeed);
  if (accel > 0.0f) return true;
  accel = 0.0f;
  workFlagE = 0;
  return false;
}

void jObject_Monster::StartDeathFade() {
  fading = 1;
  accel = 0.0f;
  workFlagE = 0;
  fadeStep = -5.0f;
  // Clearing dying keeps OnMotion4 and OnMotion10 from starting the fade again on later calls.
  dying = 0;
}

bool jObject_Monster::EndTechniqueAttack() {
  if (!IsPlayedOut()) return false;
  techNo = 0;
  SetAction(moveSpeed > 0.0f ? 1 : 0);
  return true;
}

void jObject_Monster::EndTechnique() {
  // The step that SpinObject reads is set to 2 only on the call that ends the motion, not while it
  // is still playing.
  if (EndTechniqueAttack()) MonsterSpinStep = 2;
}

void jObject_Monster::OnMotion0() {
  EnsureLoop(1);
  if (typeId == kRestActionType) return;
  if (IsClientSide()) {
    SetAction(1);
    // A nonzero speed is needed here, since OnMotion1 goes back to action 0 as soon as moveSpeed
    // is 0.
    moveSpeed = 2.0f;
    return;
  }
  if (typeId == kSpinningType) SpinStep();
  // This accepts a delay of 1, one more than IsPlayedOut allows.
  if (IsBossLook(typeId) && IsLastFrame() && GetDelay() <= 1) SetAlphaColour();
  if (typeId == 1090017) workFlagC = 0;
  if (typeId == 1090012 || typeId == 1060074) {
    workFlagC = 0;
    moveSpeed = 4.0f;
  }
  // DecayKnockBack changes state, so it must stay last in the condition, where it runs only for
  // these ailments with workFlagE at 1.
  if (IsOneOf(ailment, {5, 1, 35, 39}) && workFlagE == 1 && !DecayKnockBack()) moveSpeed = 0.0f;
}

void jObject_Monster::OnMotion1() {
  EnsureLoop(1);
  if (typeId != kRestActionType && moveSpeed == 0.0f) SetAction(0);
}

void jObject_Monster::OnMotion2() {
  if (typeId == kRestActionType) {
    EnsureLoop(1);
    return;
  }
  if (typeId == 1012701) {
    SetAngle(static_cast<float>(GetAngle() + 6.0));
    return;
  }
  if (typeId == kSpinningType) {
    SpinStep();
    return;
  }
  EnsureLoop(0);
  if (!IsPlayedOut()) return;
  updateCounter = 0;
  techNo = 0;
  attackTargetId = -1;
  EnsureLoop(0);
  if (attackKind == 1 && typeId == 1010003) {
    // The second draw happens only when the first misses. With even draws, action 5 comes up 8
    // times in 64, action 6 7 times and action 0 49 times.
    if (CrtRand() % 8 == 1) {
      SetAction(5);
    } else if (CrtRand() % 8 == 1) {
      SetAction(6);
    } else {
      SetAction(0);
    }
    return;
  }
  SetAction(0);
}

void jObject_Monster::OnMotion3() {
  EnsureLoop(0);
  if (typeId == kRestActionType) {
    if (IsPlayedOut()) SetAction(restAction);
    return;
  }
  if (IsOneOf(typeId, {1015012, 1015013, 1015015, 1015016, 1015024, 1018505, 1018511, 1018512,
                       1018518, 1018521, 1018522, 1018523})) {
    if (IsPlayedOut()) SetAction(0);
    return;
  }
  // While hitDamage is set, the branches below are not reached, even if nothing changes on this
  // call.
  if (hitDamage != 0) {
    if (workFlagE == 1) {
      if (DecayKnockBack()) return;
      hitDamage = 0;
      SetAction(airborne == 1 && speed > 0.0f ? 6 : 0);
    } else if (IsOneOf(typeId, {1000501, 1000801, 1003501, 1006008, 1010003, 1010008}) ||
               (typeId >= 1090017 && typeId <= 1090022)) {
      if (IsPlayedOut()) SetAction(0);
    }
    return;
  }
  if (IsBossLook(typeId)) {
    if (typeId == 1000033 && CrtRand() % 30 == 0) EmitFireSparks(*this, kHitSparks);
    if (IsPlayedOut()) {
      SetAction(0);
      SetAlphaColour();
    }
    return;
  }
  if ((typeId == 1006008 || typeId == 1006012) && IsPlayedOut()) SetAction(0);
}

void jObject_Monster::OnMotion4() {
  EnsureLoop(0);
  if (typeId == kRestActionType) {
    if (IsPlayedOut()) SetAction(restAction);
    return;
  }
  if (typeId == 1012701 || typeId == kSpinningType) {
    SetAngle(0.0f);
    // This runs whatever dying holds; the fade starts once the knock back is used up.
    if (!DecayKnockBack()) {
      fading = 1;
      fadeStep = -5.0f;
      dying = 0;
    }
    if (effectB && (effectB->typeId == 3127 || effectB->typeId == 3492)) {
      effectB->active = 0;
      effectB->fading = 1;
      effectB->alphaStep = -20.0f;
    }
    return;
  }
  const bool slowDying = IsOneOf(typeId, {1007002, 1015007, 1015008});
  // A dying of 0 skips only the ending; the sparks and sound further down still run during the
  // fade.
  if (dying == 0) {
    // nothing to end
  } else if (IsOneOf(typeId, {1018511, 1018512, 1018521})) {
    if (IsLastFrame()) StartDeathFade();
  } else if (workFlagE == 1 && !slowDying) {
    if (!DecayKnockBack()) StartDeathFade();
    // The shrink compounds on each call: 1.0, 0.95, 0.9025.
    if (typeId == 1060061) SetScale(static_cast<float>(GetScale() * 0.95));
  } else if (workFlagE == 0) {
    accel = 0.0f;
    workFlagE = 0;
    fading = 1;
    if (typeId == 1007002 || typeId == 1015008) {
      // dying stays set during the countdown so that this branch is entered again. A delay of 3
      // uses three calls, and the fourth sets the fade step.
      if (MonsterDeathDelay > 0) {
        --MonsterDeathDelay;
      } else {
        fadeStep = -1.0f;
        dying = 0;
      }
    } else {
      fadeStep = -5.0f;
      dying = 0;
    }
  }
  if (typeId == 1000033 && CrtRand() % 6 == 0) {
    EmitFireSparks(*this, kDeathSparks);
    // The sound is drawn only after sparks were emitted, so with even draws it plays on about one
    // call in 18.
    if (CrtRand() % 3 == 0) PlaySound2D(503, "sound/ETC/fire_explosion.wav", 0, 0);
  }
}

void jObject_Monster::OnMotion5() {
  EnsureLoop(1);
  if (typeId == kRestActionType) {
    if (IsPlayedOut()) SetAction(restAction);
    return;
  }
  if (typeId == 1010003) return;
  if (techNo == 1) SetAction(2);
  if (techNo == 2) SetAction(7);
  // Action 5 lasts while speed is negative; OnMotion6 then holds until speed is exactly 0.
  if (speed >= 0.0f) SetAction(6);
}

void jObject_Monster::OnMotion6() {
  EnsureLoop(1);
  if (typeId == 1010003) return;
  if (techNo == 1) SetAction(2);
  if (techNo == 2) SetAction(7);
  if (speed == 0.0f) SetAction(0);
}

void jObject_Monster::OnMotion7() {
  EnsureLoop(0);
  EndTechniqueAttack();
}

void jObject_Monster::OnMotion8() {
  EnsureLoop(1);
  // The first two tests guard the decay, so a monster without a pending hit keeps its accel. Only
  // the call that finishes the knock back gets past this line.
  if (hitDamage == 0 || workFlagE != 1 || DecayKnockBack()) return;
  hitDamage = 0;
  SetAction(airborne == 1 && speed > 0.0f ? 6 : 0);
}

void jObject_Monster::OnMotion9() {
  EnsureLoop(0);
  if (IsPlayedOut()) SetAction(0);
}

void jObject_Monster::OnMotion10() {
  EnsureLoop(0);
  // The fade waits for the last frame to run out, and a dying of 0 means it has already been
  // started.
  if (!IsPlayedOut() || dying == 0) return;
  accel = 0.0f;
  workFlagE = 0;
  fading = 1;
  fadeStep = -5.0f;
  dying = 0;
}

void jObject_Monster::OnMotion11() {
  EnsureLoop(0);
  EndTechnique();
}

void jObject_Monster::OnMotion13() {
  OnMotion11();
}

void jObject_Monster::OnMotion17() {
  OnMotion11();
}

void jObject_Monster::OnMotion18() {
  OnMotion11();
}

}  // namespace vaelmoor
