/*
 * Drives monster effects that travel on their own, with one routine per group of kinds chosen in
 * Update. Sliders, delayed movers and rollers follow fixed steps, while droppers and thrown
 * objects ask LandingTest about the tiles below them. Once on a floor, an object runs along it
 * through FloorRun: kind 3058 spawns a 3258 to do so, and 3250 becomes the runner itself. Progress
 * is held in the effect's counter, speeds, layer and motion, and the map is read through the
 * project's map view.
 */
#include "skills/self_moving_monster_effects.h"

#include <algorithm>
#include <initializer_list>

#include "core/one_of.h"
#include "device/sound_front_ends.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/particle_emit_port.h"
#include "platform/crt_random.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "skills/effect_hit_fields.h"
#include "stage/my_stage.h"
#include "stage/my_stage_spawning.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;

const jMapView* MapView() {
  return g_pProject != nullptr ? g_pProject->mapView.get() : nullptr;
}

// Gives 0 without a map view, which leaves rollers a turning limit of 400 or 410.
int32_t MapWidth() {
  const jMapView* view = MapView();
  return view != nullptr ? view->worldRect.right - view->worldRect.left : 0;
}

void End(jObject_Effect& e) {
  e.inUse = 0;
}

// Only starts the fade. From full alpha 255, steps of 20 reach zero after 13, and Update then ends
// the effect by its alpha.
void FadeOut(jObject_Effect& e) {
  e.fading = 1;
  e.alphaStep = -20.0f;
}

// Handles and Update both rely on these group tests, so a kind added to one is accepted and routed
// together.
bool IsSlider(int32_t k) {
  return k == 3450 || k == 3505;
}
bool IsDelayedMover(int32_t k) {
  return IsOneOf(k, {3452, 3470, 3499, 3461, 3471, 3501, 3460, 3465, 3500});
}
bool IsRoller(int32_t k) {
  return IsOneOf(k, {3493, 3494, 3495, 3496, 3498});
}
bool IsDropper(int32_t k) {
  return IsOneOf(k, {6450, 6451, 6499});
}
bool IsSpark(int32_t k) {
  return k >= 3401 && k <= 3403;
}

void UpdateSlider(jObject_Effect& e) {
  const uint8_t variant = e.pairIndex;
  // Variant 0 goes left and 1 goes right; any other value neither moves nor counts down.
  if (variant > 1) return;
  e.SetPos(e.GetX() + (variant == 0 ? -15.0 : 15.0), e.GetY());
  int32_t& counter = F::Counter(e);
  if (counter > 0) --counter;
  // Once the counter is at 0 this runs on every later update too, and the slider keeps moving
  // while it fades.
  if (counter <= 0) {
    FadeOut(e);
    e.SetAction(1);
  }
}

void UpdateDelayedMover(jObject_Effect& e) {
  const uint8_t variant = e.pairIndex;
  if (variant > 1) return;
  int32_t& counter = F::Counter(e);
  if (counter > 0) --counter;
  // The mover waits until its counter is down to 60. Starting at 100, it stands still for 39
  // updates and makes its first move on the 40th.
  if (counter <= 60) {
    const int32_t k = e.typeId;
    const double sign = variant == 0 ? -1.0 : 1.0;
    // Y grows downward, so the first group climbs, the second descends and the rest go level at 18
    // a step.
    if (IsOneOf(k, {3452, 3470, 3499}))
      e.SetPos(e.GetX() + 15.0 * sign, e.GetY() - 15.0);
    else if (IsOneOf(k, {3461, 3471, 3501}))
      e.SetPos(e.GetX() + 15.0 * sign, e.GetY() + 15.0);
    else
      e.SetPos(e.GetX() + 18.0 * sign, e.GetY());
  }
  if (counter <= 0) {
    FadeOut(e);
    e.SetAction(1);
  }
}

void UpdateRoller(jObject_Effect& e) {
  const int32_t k = e.typeId;
  const bool spins = k == 3494 || k == 3496 || k == 3498;
  const double limit = MapWidth() + (k == 3498 ? 410.0 : 400.0);
  // Passing the limit flips the direction, and the next block then runs in the same update. On a
  // map 1000 wide the limit is 1400: from 1390 the roller goes to 1430, turns and ends the update
  // back at 1390, now at height 551.
  if (e.GetX() < limit && e.GetDirection() == 1) {
    e.SetPos(e.GetX() + 40.0, e.GetY());
    if (e.GetX() > limit) e.SetDirection(-1);
    if (spins) e.SetAngle(e.GetAngle() + 10.0f);
  }
  if (e.GetDirection() == -1) {
    e.SetPos(e.GetX() - 40.0, 551.0);
    if (spins) e.SetAngle(e.GetAngle() - 10.0f);
  }
  // The stage has no event byte for kinds 3494 and 3496 to clear yet.
  if (e.GetX() < -400.0 && e.IsLastFrame()) End(e);
}

void UpdateDropper(jObject_Effect& e) {
  e.moveSpeed = 0.0f;
  const int32_t motion = e.GetMotion();
  if (motion == 0) {
    e.SetSpeed(e.speed + 0.5f);
    int32_t landed = 0;
    // Kind 6499 falls through every floor until its y is past 765; the other droppers can land
    // anywhere.
    if (e.typeId != 6499 || static_cast<int32_t>(e.GetY()) > 765)
      landed = SelfMovingMonsterEffects::LandingTest(e, e.speed);
    // A wall result of -1 does not stop a dropper, it falls on as in free air.
    if (landed > 0)
      e.SetAction(1);
    else
      e.MoveBy(0.0, e.speed);
  } else if (motion == 1 && e.IsLastFrame()) {
    End(e);
    if (e.typeId == 6450 || e.typeId == 6499) {
      const jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
      // Without a local player the effect serves as its own listener, so the sound is played at no
      // distance.
      const jObject& listener = own != nullptr ? static_cast<const jObject&>(*own) : e;
      PlaySound3D(1051, "sound/Cha_Effect/hwanmaattack2.wav", static_cast<float>(listener.GetX()),
                  static_cast<float>(listener.GetY()), static_cast<float>(e.GetX()),
                  static_cast<float>(e.GetY()), 0);
    }
  }
}

void UpdateThrown3058(jObject_Effect& e) {
  // The throw loses 0.1 of forward speed and gains 0.5 of fall speed per update. When the forward
  // speed is used up, the fall speed stops growing as well.
  if (e.moveSpeed > 0.0f) {
    e.moveSpeed -= 0.1f;
    e.SetSpeed(e.speed + 0.5f);
  }
  if (e.IsLoop() == 0) e.SetLoop(1);
  if (e.active == 0) End(e);
  const int32_t r = SelfMovingMonsterEffects::LandingTest(e, e.speed);
  // A result of 1 or 2 also proves that a map view exists, since LandingTest returns 0 without
  // one; the MapView() call below depends on that. The same number becomes the layer the runner
  // follows.
  if (r == 1 || r == 2) {
    End(e);
    const auto xi = static_cast<int32_t>(e.GetX());
    const auto yi = static_cast<int32_t>(e.GetY());
    const auto fall = static_cast<int32_t>(MapView()->GetFallDistance(r, xi, yi, 31.0f));
    if (g_pMyStage == nullptr) return;
    jObject_Effect* child = SpawnMonsterEffect(*g_pMyStage, e.serverId, 3258, e.attackPower);
    if (child == nullptr) return;
    child->layer = static_cast<uint8_t>(r);
    child->targetKind = 1;
    child->SetTargetId(e.targetId);
    child->SetLoop(1);
    child->casterLevel = e.casterLevel;
    child->SetPos(xi, yi + fall);
    child->moveSpeed = 2.0f;
    // Lasts for 100 runs of UpdateRunner3258; the fade starts on the next one, or sooner if the
    // way is blocked.
    F::Counter(*child) = 100;
  } else if (r == -1) {
    FadeOut(e);
  } else {
    e.MoveBy(e.GetDirection() * static_cast<double>(e.moveSpeed), e.speed);
  }
}

void UpdateRunner3258(jObject_Effect& e) {
  if (e.IsLoop() == 0) e.SetLoop(1);
  if (e.active == 0) End(e);
  if (MapView() == nullptr) return;
  // Must come before the counter is read: a blocked run sets it to 0, and the fade then starts in
  // this same update.
  SelfMovingMonsterEffects::FloorRun(e);
  int32_t& counter = F::Counter(e);
  if (counter == 0)
    FadeOut(e);
  else
    --counter;
}

void UpdateThrown3250(jObject_Effect& e) {
  int32_t& counter = F::Counter(e);
  // The counter doubles as the state. Above 100 the object is in the air, landing sets it to 50,
  // and from there down to 0 it runs along the floor.
  if (counter > 100 && e.moveSpeed > 0.0f) {
    e.moveSpeed -= 0.1f;
    e.SetSpeed(e.speed + 0.5f);
  }
  if (e.IsLoop() == 0) e.SetLoop(1);
  if (e.active == 0) End(e);
  const double f = e.GetDirection();
  if (counter > 100) {
    const int32_t r = SelfMovingMonsterEffects::LandingTest(e, e.speed);
    if (r == 1 || r == 2) {
      const auto xi = static_cast<int32_t>(e.GetX());
      const auto yi = static_cast<int32_t>(e.GetY());
      e.SetPos(xi, yi + static_cast<int32_t>(MapView()->GetFallDistance(r, xi, yi, 31.0f)));
      e.layer = static_cast<uint8_t>(r);
      e.moveSpeed = 4.0f;
      e.SetSpeed(0.0f);
      counter = 50;
    } else if (r == -1) {
      FadeOut(e);
    } else {
      e.MoveBy(e.moveSpeed * f, e.speed);
    }
    return;
  }
  if (counter > 50) return;
  // Without a map the object slides on level and its counter is not used up.
  if (MapView() == nullptr) {
    e.MoveBy(f * e.moveSpeed, 0.0);
    return;
  }
  SelfMovingMonsterEffects::FloorRun(e);
  if (counter == 0) {
    e.fading = 1;
    e.SetLoop(0);
    e.alphaStep = -20.0f;
  } else {
    --counter;
  }
}

void EmitSparks(const jObject_Effect& e) {
  for (int32_t i = 0; i < 4; ++i) {
    // The draws in their fixed order: side, rise, sideways speed, gravity, sprite group.
    const int32_t r = CrtRand() % 2;
    // Each draw has its own statement because C++ leaves the evaluation order of call arguments
    // open. Rise is -10 to -14, sideways speed 6 to 8 either way, gravity 3 to 8 and group 2 to 4;
    // a spark takes five draws on either side.
    const auto vy = static_cast<float>(-10 - CrtRand() % 5);
    const auto vx = static_cast<float>(r == 1 ? -6 - CrtRand() % 3 : 6 + CrtRand() % 3);
    const auto gravity = static_cast<float>(3 + CrtRand() % 6);
    const int32_t group = 2 + CrtRand() % 3;
    GetParticleEmitPort().Emit(1044, LoadEffectSprite(3401), GetEffectSprite(3401), group,
                               static_cast<float>(e.GetX()), static_cast<float>(e.GetY()), 1,
                               gravity, e.layer, 0, 0, vx, vy, 0.0f, 1.0f, 1, 1);
  }
}

void UpdateSpark(jObject_Effect& e) {
  const int32_t motion = e.GetMotion();
  if (motion == 0) {
    e.SetLoop(1);
    e.SetSpeed(std::min(e.speed + 1.0f, 20.0f));
    // A true result means the spark is still on its way. The first false one changes the motion,
    // so the burst is emitted once.
    if (e.StepGround()) return;
    e.SetAction(1);
    EmitSparks(e);
  } else if (motion == 1) {
    // Alpha is lowered by hand rather than through the fading fields; from 255 the spark ends on
    // the 26th update.
    e.alpha = e.GetColorA() - 10.0f;
    if (e.GetColorA() <= 0.0f) End(e);
  }
}

}  // namespace

int32_t SelfMovingMonsterEffects::LandingTest(const jObject_Effect& e, double d) {
  const jMapView* view = MapView();
  if (view == nullptr) return 0;
  const auto xi = static_cast<int32_t>(e.GetX());
  const auto yi = static_cast<int32_t>(e.GetY());
  const auto yy = static_cast<int32_t>(yi + d);
  // Both layers are read at the same point. Layer 1 wins when both have a floor, and a floor in
  // either layer comes before a wall in the other.
  const int32_t a1 = view->GetTileAttribute(1, xi, yy);
  const int32_t a2 = view->GetTileAttribute(2, xi, yy);
  if (a1 == 1 || a1 == 2) return 1;
  if (a2 == 1 || a2 == 2) return 2;
  if (a1 >= 4 || a2 >= 4) return -1;
  return 0;
}

void SelfMovingMonsterEffects::FloorRun(jObject_Effect& e) {
  const jMapView* view = MapView();
  if (view == nullptr) return;
  const int32_t layer = e.layer;
  const int8_t f = e.GetDirection();
  const float w = e.moveSpeed;
  const auto xi = static_cast<int32_t>(e.GetX());
  auto yi = static_cast<int32_t>(e.GetY());
  int32_t half_w = 0;
  SpriteRect rect;
  if (const jSpriteFrame* frame = e.GetCurrentSpriteFrame();
      frame != nullptr && frame->GetRect(&rect))
    half_w = (rect.right - rect.left) / 2;
  // The leading edge after this step. At x 100, facing right with speed 4 and a sprite 40 wide, it
  // is 124.
  const auto front = static_cast<int32_t>(xi + f * w + f * half_w);
  // The runner is kept one pixel above the floor line, which is why the later floor queries use yi
  // + 1.
  if (view->IsOnFloorLine(layer, xi, yi)) {
    e.SetPos(xi, yi - 1);
    yi = static_cast<int32_t>(e.GetY());
  }
  // Walls are looked up only when the leading edge, plus one pixel, leaves the current 32-pixel
  // tile. With speed 4 and half width 20, x 100 gives 4 + 5 + 20 = 29 and no lookup, while x 110
  // gives 39 and one.
  const int32_t cx = static_cast<int32_t>(xi + 0.05) % 32;
  const auto t = static_cast<int32_t>(cx + f * (w + 1.0f) + f * half_w);
  bool blocked = false;
  if (t >= 32 || t < 0) {
    // Attribute 4 blocks by itself. A value of -1 blocks only if the tiles above and below it in
    // that column are -1 too.
    const int32_t a = view->GetTileAttribute(layer, front, yi - 1);
    blocked = a == 4 || (a == -1 && view->GetTileAttribute(layer, front, yi - 33) == -1 &&
                         view->GetTileAttribute(layer, front, yi + 31) == -1);
  }
  if (blocked) {
    F::Counter(e) = 0;
    return;
  }
  const FloorStep step = view->StepOnFloor(layer, xi, yi + 1, w, f);
  if (view->IsOnFloorLine(layer, xi + step.dx, yi + 1 + step.dy)) {
    if (step.dx != 0.0f || step.dy != 0.0f) e.MoveBy(step.dx, step.dy);
    return;
  }
  // Off the floor line the runner drops, but by no more than its running speed: with speed 4 and a
  // fall of 5 it goes down 4 and continues on the next update.
  const float fall = view->GetFallDistance(layer, xi + step.dx, yi, w + 1.0f);
  if (w < fall)
    e.MoveBy(step.dx, w);
  else if (step.dx != 0.0f || fall != 0.0f)
    e.MoveBy(step.dx, fall);
}

bool SelfMovingMonsterEffects::Handles(int32_t k) {
  return IsSlider(k) || IsDelayedMover(k) || IsRoller(k) || IsDropper(k) || IsSpark(k) ||
         k == 3058 || k == 3258 || k == 3250;
}

void SelfMovingMonsterEffects::Update(jObject_Effect& e) {
  const int32_t k = e.typeId;
  // Sparks return before the alpha check below because UpdateSpark does its own ending.
  if (IsSpark(k)) {
    UpdateSpark(e);
    return;
  }
  // The monster group's first step: an effect faded to nothing ends (the rest still runs).
  if (e.GetColorA() <= 0.0f) End(e);
  if (IsSlider(k))
    UpdateSlider(e);
  else if (IsDelayedMover(k))
    UpdateDelayedMover(e);
  else if (IsRoller(k))
    UpdateRoller(e);
  else if (IsDropper(k))
    UpdateDropper(e);
  else if (k == 3058)
    UpdateThrown3058(e);
  else if (k == 3258)
    UpdateRunner3258(e);
  else if (k == 3250)
    UpdateThrown3250(e);
}

}  // namespace vaelmoor
