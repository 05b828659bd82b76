/*
 * Updates effects whose life hangs on a countdown, a fade or the end of their animation, chosen by
 * typeId in Update. The delayed kinds count in the effect's own phase and Counter fields, while
 * the glows read countdowns and alphas kept in the character and area states, so they end when
 * that shared state says so. Two further kinds throw particles sized to the current sprite frame,
 * through FrameImage and Roll. Handles and Update name the same kinds and have to be changed
 * together.
 */
#include "skills/timed_skill_effects.h"

#include <algorithm>

#include "objects/effect_object.h"
#include "objects/particle_emit_port.h"
#include "objects/play_once.h"
#include "platform/crt_random.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "skills/effect_hit_fields.h"
#include "skills/effect_world.h"
#include "skills/owner_anchored_skill_effects.h"
#include "skills/owner_bound_effects.h"
#include "stage/my_stage.h"
#include "state/my_info_state.h"
#include "state/own_buffs.h"
#include "state/state_state.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;
using Skill = OwnerAnchoredSkillEffects;

// From the last frame on the alpha falls by 14; at 0 the effect ends.
void FadeAway(jObject_Effect& e) {
  // The alpha stops at 0 instead of going below it: 10 becomes 0, not -4, and the effect ends in
  // that same update.
  e.alpha = std::max(0.0f, e.GetColorA() - 14.0f);
  if (e.alpha <= 0.0f) {
    e.inUse = 0;
    Skill::StartFade(e, -10.0f);
  }
}

void UpdateSlide(jObject_Effect& e) {
  // x and y start at the effect's own place, so that place stands unless the owner's pose is
  // written over it.
  double x = e.GetX(), y = e.GetY();
  GetEffectOwnerPose(&e, &x, &y, nullptr, nullptr);
  e.SetPos(x, y);
  e.MoveBy(e.GetDirection() * static_cast<double>(e.moveSpeed), 0.0);
  if (!e.IsLastFrame())
    e.alpha = std::max(0.0f, e.GetColorA() + 40.0f);
  else
    FadeAway(e);
}

void UpdateDelayed1632(jObject_Effect& e) {
  if (e.GetMotion() == 0) {
    // Count and test share one update: a phase of 3 starts motion 1 on the third update, and a
    // phase of 0 starts it at once.
    if (e.phase >= 1) --e.phase;
    if (e.phase < 1) e.SetAction(1);
  } else if (e.GetMotion() == 1) {
    if (e.IsLastFrame() && e.GetDelay() < 1) Skill::StartFade(e, -20.0f);
  }
}

void UpdateDelayed1636(jObject_Effect& e) {
  PlayOnce(e);
  // Unlike 1632, the update that uses up the phase also returns, so a phase of 2 costs two whole
  // updates before the counter is looked at.
  if (e.phase >= 1) {
    --e.phase;
    return;
  }
  int32_t& counter = F::Counter(e);
  // Nothing in this function lowers the counter, so the effect waits until it has been brought to
  // 0 elsewhere.
  if (counter > 0) return;  // held
  counter = 0;
  if (e.GetMotion() == 0)
    e.SetAction(1);
  else if (e.IsLastFrame())
    e.inUse = 0;
}

void UpdateThreeStage(jObject_Effect& e) {
  int32_t& counter = F::Counter(e);
  // A counter of 600 reaches 300 on update 30 and starts motion 1, reaches 150 on update 45 and
  // starts motion 2, and ends the effect at 0 on update 60. Only one stage passes per update, so
  // even a counter of 0 needs three updates from motion 0.
  if (counter > 0) counter = std::max(0, counter - 10);
  switch (e.GetMotion()) {
    case 0:
      if (counter <= 300) e.SetAction(1);
      return;
    case 1:
      if (counter <= 150) e.SetAction(2);
      return;
    case 2:
      if (counter == 0) e.inUse = 0;
      return;
    default:
      return;
  }
}

// The glow's countdown (or either of two) and its alpha.
struct Glow {
  bool running;
  float alpha;
};

// Reads g_pMyInfoState without a test, so the caller has to rule out null first.
Glow GlowOf(int32_t kind) {
  MyInfoState& info = *g_pMyInfoState;
  const auto& times = info.Buffs().areaTimes;
  const auto& alphas = TheAreaEffectState().areaEffectAlpha;
  switch (kind) {
    case 2605:
      return {times[0] > 0, alphas[0]};
    case 2606:
      return {times[1] > 0, alphas[1]};
    case 2607:
      return {times[2] > 0, alphas[2]};
    case 2608:
      // 2608 and 2609 take entries 4 and 3, against the order of their numbers.
      return {times[4] > 0, alphas[4]};
    case 2609:
      return {times[3] > 0, alphas[3]};
    case 2739:
      // Either countdown keeps the glow lit; it fades only when both have run out.
      return {info.factionAreaTime(0) > 0 || info.factionAreaTime(2) > 0, alphas[5]};
    default:  // 2740
      return {info.factionAreaTime(1) > 0 || info.factionAreaTime(3) > 0, alphas[6]};
  }
}

void UpdateGlow(jObject_Effect& e) {
  e.workFlagC = 1;  // the gravity byte
  e.SetSpeed(20.0f);
  // Without the character's state there is no countdown to show.
  if (g_pMyInfoState == nullptr) return;
  const Glow glow = GlowOf(e.typeId);
  if (glow.running) {
    e.alpha = glow.alpha;
    return;
  }
  Skill::StartFade(e, -8.0f);
  e.growing = 1;
  e.scaleStep = 0.001f;
}

// The image size of the current sprite frame; false without an image.
bool FrameImage(const jObject_Effect& e, int32_t& width, int32_t& height) {
  // On false the sizes are left untouched, so callers start them at 0.
  const jSpriteFrame* frame = e.GetCurrentSpriteFrame();
  SpriteRect rect;
  if (frame == nullptr || !frame->GetRect(&rect)) return false;
  width = static_cast<int16_t>(rect.right - rect.left);
  height = static_cast<int16_t>(rect.bottom - rect.top);
  return true;
}

// Gives 0 to n - 1. n must not be 0, since the remainder would then divide by zero.
int32_t Roll(int32_t n) {
  return CrtRand() % n;
}

void UpdateSparkTrail(jObject_Effect& e) {
  PlayOnce(e);
  if (OwnerBoundEffects::MotionFinished(e)) Skill::StartFade(e, -20.0f);
  const int8_t f = e.GetDirection();
  int32_t w = 0, h = 0;
  const bool local = g_pMyStage->LocalPlayer != nullptr;
  // A frame less than two pixels high has no band to throw sparks from.
  if (local && FrameImage(e, w, h) && h / 2 != 0 && !e.IsLastFrame()) {
    for (int32_t i = 0; i < 4; ++i) {
      // The sign flips the vertical speed, so vy is one of -2, -1, 1 and 2, while vx runs from 10
      // to 21 in the facing direction.
      const float s = Roll(2) == 1 ? 1.0f : -1.0f;
      const int32_t group = Roll(4);
      const auto x = static_cast<int32_t>(e.GetX() + f * 30.0);
      const auto y = static_cast<int32_t>(e.GetY() - Roll(h / 2) - 15.0);
      const auto vx = static_cast<float>((10 + Roll(12)) * f);
      const float vy = static_cast<float>(-1 - Roll(2)) * s;
      const float scale = static_cast<float>(Roll(10)) * 0.1f;
      GetParticleEmitPort().Emit(1059, LoadEffectSprite(2234), GetEffectSprite(2234), group,
                                 static_cast<float>(x), static_cast<float>(y), 1, 1.0f, e.layer, 0,
                                 0, vx, vy, 0.0f, scale, f, 0);
    }
  }
  // The step forward comes after the sparks, which therefore start from the place before the move.
  e.SetPos(e.GetX() + f * 10.0, e.GetY());
}

void UpdateSparkle(jObject_Effect& e) {
  PlayOnce(e);
  OwnerBoundEffects::EndOnFinish(e);
  int32_t w = 0, h = 0;
  // The coin toss is tested last, so a random number is drawn only when there is an image; about
  // half of those updates throw sparks.
  if (!FrameImage(e, w, h) || w <= 0 || h <= 0 || Roll(2) != 0) return;
  const int8_t f = e.GetDirection();
  for (int32_t i = 0; i < 2; ++i) {
    const int32_t group = Roll(4);
    const auto x = static_cast<int32_t>(e.GetX() + f * Roll(w + 100));
    // Spreads the sparks over the image height around y: a height of 40 gives y - 20 to y + 19.
    const auto y = static_cast<int32_t>(e.GetY() - h / 2 + Roll(h));
    const auto vx = static_cast<float>(Roll(20) - 10);
    const auto vy = static_cast<float>(Roll(20) - 10);
    GetParticleEmitPort().Emit(1022, LoadEffectSprite(2242), GetEffectSprite(2242), group,
                               static_cast<float>(x), static_cast<float>(y), 1, 0.0f, e.layer, 0, 0,
                               vx, vy, 0.0f, 1.0f, f, 0);
  }
}

}  // namespace

bool TimedSkillEffects::Handles(int32_t kind) {
  if (kind >= 1501 && kind <= 1530) return true;
  if (kind >= 2605 && kind <= 2609) return true;
  switch (kind) {
    case 1243:
    case 1295:
    case 1325:
    case 1330:
    case 1632:
    case 1636:
    case 1758:
    case 1796:
    case 2739:
    case 2740:
      return true;
    default:
      return false;
  }
}

void TimedSkillEffects::Update(jObject_Effect& e) {
  if (g_pMyStage == nullptr) return;
  const int32_t kind = e.typeId;
  if (kind >= 1501 && kind <= 1530) {
    UpdateSlide(e);
    return;
  }
  if ((kind >= 2605 && kind <= 2609) || kind == 2739 || kind == 2740) {
    UpdateGlow(e);
    return;
  }
  switch (kind) {
    case 1330:
    case 1758:
      if (e.IsLastFrame()) FadeAway(e);
      return;
    case 1243:
      PlayOnce(e);
      // Tested before the fade is started, so the effect is released on a later update, once the
      // fade has brought the alpha to 0.
      if (e.alpha <= 0.0f) e.inUse = 0;
      if (e.IsLastFrame()) Skill::StartFade(e, -20.0f);
      return;
    case 1632:
      UpdateDelayed1632(e);
      return;
    case 1636:
      UpdateDelayed1636(e);
      return;
    case 1796:
      UpdateThreeStage(e);
      return;
    case 1325:
      UpdateSparkTrail(e);
      return;
    case 1295:
      UpdateSparkle(e);
      return;
    default:
      return;
  }
}

}  // namespace vaelmoor
