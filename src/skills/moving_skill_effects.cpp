/*
 * Advances one skill effect by one update, choosing the routine by typeId and ending an effect by
 * clearing inUse. Progress is kept in the effect itself, above all in the counter of
 * EffectHitFields, which is a travel budget, a wait, a phase, a start-angle index or a hover time
 * depending on the kind. Where a kind has several motions, the motion number is its state. Kinds
 * 1589 and 1247 spawn a child at the end of their flight and hand it the skill data.
 */
#include "skills/moving_skill_effects.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "field/field_state.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/particle_emit_port.h"
#include "objects/play_once.h"
#include "objects/player_object.h"
#include "resources/angle_tables.h"
#include "resources/resource_id_maps.h"
#include "skills/effect_child_spawns.h"
#include "skills/effect_hit_fields.h"
#include "skills/effect_world.h"
#include "skills/owner_anchored_skill_effects.h"
#include "skills/owner_bound_effects.h"
#include "stage/my_stage.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;
using Skill = OwnerAnchoredSkillEffects;

void EndOnFinish(jObject_Effect& e) {
  OwnerBoundEffects::EndOnFinish(e);
}

// The budget after a step of `d` pixels, cut toward zero.
int32_t Spend(int32_t counter, float d) {
  // A fractional step costs the next whole pixel: 100 less 7.5 is 92.5 and leaves 92.
  return EffectChildSpawns::Truncated(static_cast<float>(counter) - d);
}

// The target is cut to whole pixels first, so 10.9 becomes 10 and -10.9 becomes -10. Callers
// charge the returned distance to the budget.
float MoveToTarget(jObject_Effect& e) {
  return e.MoveToward(std::trunc(e.targetX), std::trunc(e.targetY), 32);
}

// The table entry of a whole-degree angle, any sign.
size_t Degree(int32_t a) {
  // The inner remainder keeps the sign of a: -30 stays -30 and only the added 360 makes it 330.
  // Without that the cast to size_t would index far outside the table.
  return static_cast<size_t>(((a % 360) + 360) % 360);
}

void UpdateBolt(jObject_Effect& e) {
  e.SetLoop(1);
  const float d = MoveToTarget(e);
  // Measured after the step, so the angle fits the new position; UpdateDart turns before it moves.
  e.SetAngle(e.AngleToMoveTarget() - 90.0f);
  int32_t& counter = F::Counter(e);
  counter = Spend(counter, d);
  if (counter <= 0) e.inUse = 0;
}

void UpdateBolt1234(jObject_Effect& e) {
  e.SetLoop(1);
  const float d = MoveToTarget(e);
  if (d == 0.0f) {
    e.inUse = 0;
    return;
  }
  int32_t& counter = F::Counter(e);
  counter = Spend(counter, d);
  // Runs again on each update below 150, which changes nothing more, as StartFade only stores the
  // same flag and step.
  if (counter < 150) Skill::StartFade(e, -20.0f);
  if (counter < 1) e.inUse = 0;
}

// A step of a shot with a budget toward (tx, ty); the budget drops to 0 when spent or stuck.
void StepBudget(jObject_Effect& e, double tx, double ty) {
  int32_t& counter = F::Counter(e);
  const float d = e.MoveToward(tx, ty, 32);
  counter = Spend(counter, d);
  // Set to exactly 0 because callers compare with 0: a budget of 5 less a step of 8 would leave
  // -3, which UpdateLanding would take for a flight still going on.
  if (counter < 1 || d == 0.0f) counter = 0;
}

void UpdateRush(jObject_Effect& e) {
  if (e.alpha <= 0.0f) e.inUse = 0;
  // The aim moves along with the shot, always 200 pixels ahead at its own height. A spent budget
  // only stops the run; the end comes when alpha is gone.
  if (F::Counter(e) > 0) StepBudget(e, e.GetX() + e.GetDirection() * 200.0, e.GetY());
  const jObject* owner = nullptr;
  if (e.serverId == MyCharacterId) {
    const jObject_MyPlayer* own = g_pMyStage->LocalPlayer;
    if (own != nullptr && own->inUse != 0) owner = own;
  } else {
    owner = GetEffectOwnerPlayer(&e);
  }
  // The shot keeps its own x but takes the caster's height; without a caster the height stays as
  // it was.
  if (owner != nullptr) e.SetPos(e.GetX(), owner->GetY());
}

// A nonzero counter means flight. The update that spends it goes straight on to the landing, which
// switches to motion 1 and spawns the child; later updates find a nonzero motion and only wait for
// the last frame, so the child is spawned once.
void UpdateLanding(jObject_Effect& e) {
  e.SetLoop(1);
  if (F::Counter(e) != 0) {
    StepBudget(e, e.targetX, e.targetY);
    if (F::Counter(e) != 0) return;
  }
  if (e.GetMotion() != 0) {
    if (e.IsLastFrame() && e.GetDelay() < 2) e.inUse = 0;
    return;
  }
  e.SetAction(1);
  F::Counter(e) = 0;
  if (jObject_Effect* c = Skill::SpawnFollowUp(e, 1590)) {
    c->targetKind = 0;
    c->targetId = -1;
    F::HitsLeft(*c) = 1;
    EffectChildSpawns::CopySkill(e, *c);
    c->SetPos(e.GetX(), e.GetY());
    c->moveSpeed = 0.0f;
    c->fading = 0;
    c->alphaStep = 0.0f;
  }
}

void UpdateForward(jObject_Effect& e) {
  if (e.GetMotion() == 0) {
    if (F::Counter(e) > 0) StepBudget(e, e.GetX() + e.GetDirection() * 20.0, e.GetY());
    if (F::Counter(e) == 0) e.SetAction(1);
  } else if (e.GetMotion() == 1) {
    EndOnFinish(e);
  }
}

void UpdateDart(jObject_Effect& e) {
  e.SetLoop(1);
  e.SetAngle(e.AngleToMoveTarget() - 90.0f);
  const auto tx = static_cast<int32_t>(std::trunc(e.targetX));
  const auto ty = static_cast<int32_t>(std::trunc(e.targetY));
  if (!e.MoveTowardScaled(tx, ty, 1.0f)) return;
  // This only clears a flag, so position, layer and angle can still be read for the particle.
  e.inUse = 0;
  GetParticleEmitPort().Emit(1015, LoadEffectSprite(2037), GetEffectSprite(2037), 0,
                             static_cast<float>(e.GetX()), static_cast<float>(e.GetY()), 1, 0.0f,
                             static_cast<uint32_t>(e.layer), 0, 0, 0.0f, 0.0f, e.GetAngle(), 0.7f,
                             e.GetDirection(), 0);
}

void UpdateGlider(jObject_Effect& e) {
  PlayOnce(e);
  if (e.alpha <= 0.0f) e.inUse = 0;
  // Kind 1241 starts its fade at frame 4, the other gliders at their last frame; the end follows
  // on a later update, once alpha has run out.
  if (e.typeId != 1241 && e.IsLastFrame()) Skill::StartFade(e, -20.0f);
  if (e.typeId == 1241 && e.GetFrame() == 4) Skill::StartFade(e, -15.0f);
  const bool arrived = e.UpdateMoveTarget();
  if (e.typeId != 1247 || !arrived || F::HitsLeft(e) <= 0) return;
  // Cleared before the spawn so that a glider still fading at its target cannot spawn a second
  // child.
  F::HitsLeft(e) = 0;
  if (jObject_Effect* c = EffectChildSpawns::SpawnForOwnerAnyState(e, 1248, e.attackPower)) {
    c->targetKind = e.targetKind;
    c->targetId = e.targetId;
    F::HitsLeft(*c) = 1;
    EffectChildSpawns::CopySkill(e, *c);
    F::Counter(*c) = 1;
    c->moveSpeed = 0.0f;
    c->SetPos(e.GetX(), e.GetY());
  }
}

void UpdateWaitingDash(jObject_Effect& e) {
  PlayOnce(e);
  const EffectOwnerPose p = OwnerPose(e);
  switch (e.GetMotion()) {
    case 0:
      e.SetPos(p.x, p.y);
      EndOnFinish(e);
      return;
    case 1:
      // A counter of 10 holds the effect still for ten updates; on the eleventh it starts to move,
      // gaining 0.5 speed per update until it arrives.
      if (F::Counter(e) > 0) {
        --F::Counter(e);
        return;
      }
      e.moveSpeed += 0.5f;
      if (e.UpdateMoveTarget()) e.SetAction(2);
      return;
    case 2:
      EndOnFinish(e);
      return;
    default:
      return;
  }
}

void UpdateFadingFlight(jObject_Effect& e) {
  const EffectOwnerPose p = OwnerPose(e);
  if (e.GetMotion() == 0) {
    e.SetLoop(1);
    // Only the horizontal distance counts. From alpha 0 the effect needs 17 updates of 15 to reach
    // 255, and it already moves on the seventeenth.
    if (std::fabs(e.GetX() - e.targetX) >= 50.0) {
      e.alpha += 15.0f;
      if (e.alpha < 255.0f) return;  // not moving before it is opaque
      e.alpha = 255.0f;
    } else {
      // Within 50 pixels it dims while flying, from 255 to 0 in seven updates; arrival ends it,
      // not alpha.
      e.alpha = std::max(0.0f, e.alpha - 40.0f);
    }
    if (e.UpdateMoveTarget()) e.inUse = 0;
  } else if (e.GetMotion() == 1) {
    PlayOnce(e);
    e.SetPos(p.x, p.y);
    EndOnFinish(e);
  }
}

void UpdateTethered(jObject_Effect& e) {
  const EffectOwnerPose p = OwnerPose(e);
  if (e.GetMotion() == 0) {
    PlayOnce(e);
    EndOnFinish(e);
  } else if (e.GetMotion() == 1) {
    e.SetLoop(1);
    // The looping motion lasts only as long as the caster stays in motion 2.
    if (p.motion != 2) e.inUse = 0;
  }
  e.SetPos(p.x, p.y);
}

// Motion 0 of the spirits: they appear on their caster.
bool Appearing(jObject_Effect& e, const EffectOwnerPose& p) {
  // True tells the caller that this update is done; false leaves the other motions to it.
  if (e.GetMotion() != 0) return false;
  PlayOnce(e);
  EndOnFinish(e);
  e.SetPos(p.x, p.y);
  return true;
}

void UpdateReturning(jObject_Effect& e) {
  const EffectOwnerPose p = OwnerPose(e);
  if (Appearing(e, p) || e.GetMotion() != 1) return;
  e.SetLoop(1);
  int32_t& counter = F::Counter(e);
  // Phases of the counter: 1 flies back, 2 fades out at the caster, any other value is still
  // fading in.
  if (counter != 1 && counter != 2) {
    e.alpha += 15.0f;
    if (e.alpha >= 255.0f) counter = 1;
  }
  if (counter != 1 && counter != 2) return;
  e.moveSpeed += 1.5f;
  const float d = e.MoveToward(p.x, p.y, 32);
  // A step clearly shorter than the speed means the caster was reached: at speed 30, a step of 20
  // is below 25. Phase 2 then holds even if the caster walks away, and 255 is gone after nine
  // updates of 30.
  if (d < e.moveSpeed - 5.0f || counter == 2) {
    counter = 2;
    e.alpha -= 30.0f;
    if (e.alpha < 0.0f) e.inUse = 0;
  }
}

void UpdateCircling(jObject_Effect& e) {
  const EffectOwnerPose p = OwnerPose(e);
  if (Appearing(e, p) || e.GetMotion() != 1) return;
  e.SetLoop(1);
  static constexpr std::array<int32_t, 4> kStarts{225, 495, 405, 315};
  const int32_t index = F::Counter(e);
  // No start angle of its own: it ends.
  if (index < 0 || index > 3) {
    e.inUse = 0;
    return;
  }
  const int32_t a0 = kStarts[static_cast<size_t>(index)];
  // The move speed serves as the radius here. The centre is chosen so that the circle passes 25
  // pixels above the caster's position at angle a0: with 225 degrees and radius 100 it lies about
  // 71 to the right and 96 up.
  const double r = e.moveSpeed;
  const double cx = p.x - CosTable[Degree(a0)] * r;
  const double cy = p.y - 25.0 + SinTable[Degree(a0)] * r;
  e.SetPos(cx, cy);
  bool going = false;
  if (e.GetDirection() > 0) {
    // Half a turn in steps of 10. A heading that starts at 225 is placed from 215 down to 55 and
    // ends the effect at 45.
    e.heading -= 10;
    going = e.heading > a0 - 180;
  } else {
    e.heading += 10;
    going = e.heading < a0 + 180;
  }
  if (!going) {
    e.inUse = 0;
    return;
  }
  e.SetPos(cx + CosTable[Degree(e.heading)] * r, cy - SinTable[Degree(e.heading)] * r);
}

void UpdateSwinging(jObject_Effect& e) {
  const EffectOwnerPose p = OwnerPose(e);
  if (Appearing(e, p) || e.GetMotion() != 1) return;
  e.SetLoop(1);
  const bool right = e.GetDirection() > 0;
  // While the swing lasts, each update starts again from a point behind and above the caster, so
  // the heading alone shapes the arc. Facing right, 120 goes to 105 and 90, then the swing is over
  // and only the move target steers.
  if ((right && e.heading > 90) || (!right && e.heading < 450)) {
    e.SetPos(p.x - p.facing * 8.0, p.y - 51.0);
    e.heading += right ? -15 : 15;
    e.MoveAtAngle();
  }
  e.UpdateMoveTarget();
  if (e.targetActive == 0) {
    e.alpha -= 30.0f;
    if (e.alpha < 0.0f) e.inUse = 0;
  }
}

void UpdateHovering(jObject_Effect& e) {
  const EffectOwnerPose p = OwnerPose(e);
  int32_t& counter = F::Counter(e);
  if (e.followEffect != nullptr) {
    // The companion ends once the hover time is down to 140. Motion 0 is excluded because the
    // counter is set to 180 only when that motion finishes.
    if (e.GetMotion() == 1 && counter <= 140) e.followEffect->inUse = 0;
    e.followEffect->SetPos(p.x + p.facing * 10.0, p.y);
  }
  if (e.GetMotion() == 0) {
    PlayOnce(e);
    if (OwnerBoundEffects::MotionFinished(e)) {
      counter = 180;
      e.SetAction(1);
    }
    e.SetPos(p.x - p.facing * 7.0, p.y - 90.0);
  } else if (e.GetMotion() == 1) {
    e.SetLoop(1);
    // Only the first four updates, 180 to 177, still follow the caster; after that the effect
    // stays where it is.
    if (counter > 176) e.SetPos(p.x - p.facing * 7.0, p.y - 90.0);
    --counter;
    if (counter < 0) {
      e.alpha -= 12.5f;
      if (e.followEffect != nullptr) e.followEffect->alpha = e.alpha;
      if (e.alpha <= 0.0f) e.inUse = 0;
    }
  }
}

}  // namespace

// Must list the same kinds as the switch in Update; a kind found only here would be claimed but
// never stepped.
bool MovingSkillEffects::Handles(int32_t kind) {
  switch (kind) {
    case 1203:
    case 1218:
    case 1234:
    case 1237:
    case 1239:
    case 1241:
    case 1247:
    case 1253:
    case 1303:
    case 1305:
    case 1307:
    case 1308:
    case 1309:
    case 1310:
    case 1311:
    case 1313:
    case 1589:
    case 1864:
      return true;
    default:
      return false;
  }
}

void MovingSkillEffects::Update(jObject_Effect& e) {
  // The routines may read the stage, as UpdateRush does for the local player, so without one the
  // effect stays untouched.
  if (g_pMyStage == nullptr) return;
  switch (e.typeId) {
    case 1239:
    case 1253:
      UpdateBolt(e);
      return;
    case 1234:
      UpdateBolt1234(e);
      return;
    case 1203:
      UpdateRush(e);
      return;
    case 1589:
      UpdateLanding(e);
      return;
    case 1864:
      UpdateForward(e);
      return;
    case 1218:
      UpdateDart(e);
      return;
    case 1237:
    case 1241:
    case 1247:
      UpdateGlider(e);
      return;
    case 1305:
      UpdateWaitingDash(e);
      return;
    case 1311:
      UpdateFadingFlight(e);
      return;
    case 1309:
      UpdateTethered(e);
      return;
    case 1307:
      UpdateReturning(e);
      return;
    case 1308:
      UpdateCircling(e);
      return;
    case 1303:
      UpdateSwinging(e);
      return;
    case 1310:
    case 1313:
      UpdateHovering(e);
      return;
    default:
      return;
  }
}

}  // namespace vaelmoor
