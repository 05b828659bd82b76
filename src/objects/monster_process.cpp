// The monster's frame step: clock, fade, countdowns, animation, attached effects, ailment and the
// damage look of the boss types, then the behaviour.

#include <algorithm>
#include <cmath>

#include "core/app_globals.h"
#include "objects/effect_object.h"
#include "objects/monster_object.h"
#include "objects/particle_emit_port.h"
#include "objects/play_once.h"
#include "platform/clock.h"
#include "platform/numeric.h"
#include "resources/motion_set.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

constexpr int32_t kRestActionType = 1000037;

struct SparkPoint {
  int16_t dx;
  int16_t dy;
};

// Offsets in pixels from the monster's position; negative dy lies above it.
constexpr SparkPoint kSparks1000032[7] = {{-74, -165}, {-98, -231}, {-69, -297}, {-7, -322},
                                          {54, -299},  {90, -242},  {85, -186}};
constexpr SparkPoint kSparks1000035[7] = {{-46, -148}, {-85, -190}, {-90, -249}, {-55, -305},
                                          {8, -326},   {69, -300},  {97, -235}};

// These types loop motion 0 until CountDownAilment switches them to motion 1, which plays once and
// ends the effect.
bool IsTwoPhaseEffect(int32_t t) {
  return (t >= 2106 && t <= 2110) || (t >= 2545 && t <= 2549) || t == 2615 ||
         (t >= 2909 && t <= 2916);
}

void SetLoopIfDifferent(jObject& object, uint8_t on) {
  if (object.IsLoop() != on) object.SetLoop(on);
}

// The first frame record of a motion, null when the motion is missing or has no frames.
MotionFrame* FirstFrame(jMotionSet* set, int32_t motionIndex) {
  if (set == nullptr || !set->motions || motionIndex >= set->motionCount) return nullptr;
  jMotion& m = set->motions[motionIndex];
  if (!m.frames || m.frameCount < 1) return nullptr;
  return &m.frames[0];
}

}  // namespace

void jObject_Monster::StepAttachedEffects() {
  if (effectA) {
    jObject_Effect& e = *effectA;
    const int32_t t = e.typeId;
    const int32_t m = e.GetMotion();
    if (IsTwoPhaseEffect(t)) {
      if (m == 0) {
        SetLoopIfDifferent(e, 1);
      } else if (m == 1) {
        SetLoopIfDifferent(e, 0);
        if (PlayedToEnd(e)) e.inUse = 0;
      }
    } else if (t >= 2111 && t <= 2113) {
      // Here motion 0 is a lead-in played once, motion 2 the loop that follows, and motion 1 the
      // ending.
      if (m == 0) {
        SetLoopIfDifferent(e, 0);
        if (e.IsLastFrame() && e.GetDelay() == 0) e.SetAction(2);
      } else if (m == 1) {
        SetLoopIfDifferent(e, 0);
        if (PlayedToEnd(e)) e.inUse = 0;
      } else if (m == 2) {
        SetLoopIfDifferent(e, 1);
      }
    }
    e.Process();
    // An effect ended above still gets this last Process call. It is freed afterwards because e
    // refers to the object itself.
    if (e.inUse == 0) effectA.reset();
  }
  if (effectB) {
    jObject_Effect& e = *effectB;
    const int32_t t = e.typeId;
    if ((t == 2212 || t == 2617) && PlayedToEnd(e)) e.inUse = 0;
    // Tested before the countdown below, so an effect whose ticks reach 0 in this frame is ended
    // in the next one.
    if (t == 2552 && effectBTicks < 1) e.inUse = 0;
    e.Process();
    if (effectBMark != 255) {
      if (--effectBTicks <= 0) {
        effectBMark = 255;
        effectBTicks = 0;
      }
    }
    if (e.inUse == 0) {
      // The mark and ticks are cleared with the effect so that the next one does not inherit them.
      effectBMark = 255;
      effectBTicks = 0;
      effectB.reset();
    }
  }
}

void jObject_Monster::CountDownAilment() {
  // Worked out before the ailment is cleared, as the reset of springDivisor below still needs it.
  const bool slowedFlyer = (ailment == 8 || ailment == 12 || ailment == 28) && moveKind == 3;
  if (slowedFlyer) {
    // A slowed flyer loses two ticks a frame, one here and one below: 10 ticks last 5 frames,
    // against 10 for other monsters.
    if (--ailmentTicks <= 0) springDivisor = 100;
  }
  if (ailment != 0) {
    if (--ailmentTicks <= 0) {
      // The double count can step over 0 in the first test; the flyer's speed comes back
      // whenever its slowing ailment ends.
      if (slowedFlyer) springDivisor = 100;
      ailment = 0;
      ailmentTicks = 0;
      // Motion 1 is the effect's ending. StepAttachedEffects has already run this frame, so it
      // handles the new motion from the next.
      if (effectA) effectA->SetAction(1);
    }
  }
}

void jObject_Monster::ShowBossDamage() {
  if (typeId == 1000033 || typeId == 1000034) {
    // A maximum of 0 has no ratio: stage 0 while hp is not negative, else stage 2, as the
    // infinite quotient would give.
    int16_t stage = 0;
    if (maxHp == 0) {
      stage = hp < 0 ? 2 : 0;
    } else {
      const double r = static_cast<double>(hp) / static_cast<double>(maxHp);
      // Both limits are inclusive: 300 of 1000 hp gives stage 2, 600 gives stage 1 and 601 stage
      // 0.
      if (r <= static_cast<double>(0.3f)) {
        stage = 2;
      } else if (r <= 0.6) {
        stage = 1;
      }
    }
    for (int32_t motionIndex : {0, 3}) {
      MotionFrame* rec = FirstFrame(motionSet, motionIndex);
      if (rec == nullptr) continue;
      // This writes into the motion set's own record, not a copy, so the stage stays until it is
      // written again and shows on any monster using the same set.
      rec->frame0 = stage;
      if (typeId == 1000033) rec->y0 = stage == 2 ? -201 : stage == 1 ? -228 : -255;
    }
  }
  if ((typeId == 1000032 || typeId == 1000035) && maxHp > hp && maxHp > 0) {
    const float lost = static_cast<float>(maxHp - hp + 1);
    // One point lights for each seventh of hp lost. With 500 of 700 left, 201 / 100 gives 2
    // points; at 0 hp it is 7. The clamp covers negative hp.
    const int32_t n = std::clamp(FloatToInt(lost / (maxHp / 7.0)), 0, 7);
    const SparkPoint* points = typeId == 1000032 ? kSparks1000032 : kSparks1000035;
    for (int32_t i = 0; i < n && 5 * i < 35; ++i) {
      // The points take turns in a 40-frame cycle, point 0 at frame 0, point 1 at 5 and point 6 at
      // 30, so at most one emits per frame.
      if (UpdateFrameCounter % 40 != 5 * i) continue;
      GetParticleEmitPort().Emit(1051, LoadEffectSprite(2245), GetEffectSprite(2245), 0,
                                 static_cast<float>(x + points[i].dx),
                                 static_cast<float>(y + points[i].dy), 1, 0.0f, 0, 0, 0, 0.0f, 0.0f,
                                 0.0f, 1.0f, 1, 1);
    }
  }
}

bool jObject_Monster::Process() {
  prevTickTime = tickTime;
  tickTime = TickCount();
  // Without a frame to show, the monster goes back to its resting motion and skips the rest of the
  // step, countdowns included.
  if (GetCurrentFrameRec() == nullptr) {
    SetAction(typeId == kRestActionType ? restAction : 0);
    return false;
  }
  if (fading != 0) StepAlphaFade(alpha, fadeStep, fading);
  timer = timer - 1 < 0 ? 0 : timer - 1;
  timer2 = timer2 - 1 < 0 ? 0 : timer2 - 1;
  // Ailment 5 holds the animation on frame 2; the effects, countdowns and behaviour still run.
  if (ailment == 5) {
    SetFrame(2);
  } else {
    StepFrame();
  }
  StepAttachedEffects();
  CountDownAilment();
  ShowBossDamage();
  // The behaviour comes last, so it sees this frame's animation, ailment and effects. Its result
  // is dropped: Process returns true even if Update stopped early.
  Update();
  return true;
}

}  // namespace vaelmoor
