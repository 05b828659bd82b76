/*
 * Moves skill effects along their facing and charges the distance covered to a whole-number
 * counter kept on the effect. Update picks a routine by typeId; most of them set an aim just
 * ahead, step toward it and then look at the counter. At zero the effect fades, turns to motion 1
 * or is released through inUse, depending on its kind. Ids without their own case fall into the
 * default branch, so Handles has to be asked first.
 */
#include "skills/ranged_projectiles.h"

#include "objects/effect_object.h"
#include "objects/play_once.h"
#include "objects/player_object.h"
#include "skills/effect_hit_fields.h"
#include "world/object_hit_tests.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;

bool HasTarget(const jObject_Effect& e) {
  return e.targetKind != 0 || e.targetId != -1;
}

// The point `d` ahead of the effect, kept as its move target.
void AimAhead(jObject_Effect& e, double d) {
  e.aimX = static_cast<float>(e.GetX() + d * e.GetDirection());
  e.aimY = static_cast<float>(e.GetY());
}

// The result is cut to a whole number, so a counter of 100 less a move of 31.5 leaves 68. A step
// that covers no distance also spends the whole range, which keeps a stuck effect from flying on
// forever. Clamping at 0 lets callers test for exactly 0.
void RangeStep(jObject_Effect& e, double tx, double ty) {
  const float moved = e.MoveToward(tx, ty, 32);
  int32_t& counter = F::Counter(e);
  counter = static_cast<int32_t>(static_cast<float>(counter) - moved);
  if (counter <= 0 || moved == 0.0f) counter = 0;
}

void StepToAim(jObject_Effect& e) {
  RangeStep(e, e.aimX, e.aimY);
}

// The step of the kinds that fly on without a target and, with one, only while range is left;
// true when the flight is over.
bool StepUntilSpent(jObject_Effect& e, bool freeFlight) {
  // With the counter already at 0, a free flight still makes one more step, while an effect with a
  // target stays where it is; both then report the end.
  int32_t& counter = F::Counter(e);
  if (freeFlight) {
    StepToAim(e);
    return counter == 0;
  }
  if (counter > 0) StepToAim(e);
  return counter == 0;
}

void UpdateWaves(jObject_Effect& e) {
  if (e.GetMotion() == 0) {
    if (e.phase > 0)
      --e.phase;
    else
      e.SetAction(1);
  } else if (e.GetMotion() == 1 && F::Counter(e) != 0) {
    RangeStep(e, e.GetX() + 200.0 * e.GetDirection(), e.GetY());
    // Tested inside the branch that needs range left, so the fade is started once, on the update
    // that spends the last of it.
    if (F::Counter(e) == 0) {
      e.fading = 1;
      e.alphaStep = -20.0f;
    }
  }
}

void UpdateLongShot(jObject_Effect& e) {
  PlayLooped(e);
  if (e.GetMotion() == 0) {
    // The decrement comes before the test: a phase of 3 starts the flight on the third update,
    // where UpdateWaves would start it on the fourth.
    if (--e.phase <= 0) e.SetAction(1);
  } else if (e.GetMotion() == 1 && F::Counter(e) != 0) {
    const float moved = e.targetKind == 0
                            ? e.MoveToward(e.GetX() + 200.0 * e.GetDirection(), e.GetY(), 500)
                            : e.CoastMove(0.0, 0.0);
    int32_t& counter = F::Counter(e);
    counter = static_cast<int32_t>(static_cast<float>(counter) - moved);
    if (counter <= 0) e.inUse = 0;
  }
}

void Update1875(jObject_Effect& e) {
  PlayLooped(e);
  if (e.GetMotion() == 1) {
    if (e.IsLastFrame()) e.inUse = 0;
    return;
  }
  if (e.GetMotion() != 0) return;
  AimAhead(e, 100.0);
  // Any player in use that overlaps the effect turns it to motion 1, not just the one named by
  // targetId.
  if (e.targetId >= 0) {
    for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
      const jObject_Player* p = g_pProject->GetPlayer(i);
      if (p != nullptr && p->inUse != 0 && TestObjectsOverlap(g_pProject, &e, p)) e.SetAction(1);
    }
  }
  // A player met this update still lets the move below run.
  if (StepUntilSpent(e, !HasTarget(e))) e.SetAction(1);
}

void Update1882(jObject_Effect& e) {
  PlayLooped(e);
  if (e.GetMotion() == 0) {
    AimAhead(e, 20.0);
    const bool free_flight = !HasTarget(e) || (e.typeId == 1925 && e.targetKind == 2);
    if (StepUntilSpent(e, free_flight)) e.SetAction(1);
  } else if (e.GetMotion() == 1 && e.IsLastFrame()) {
    e.inUse = 0;
  }
}

}  // namespace

bool RangedProjectiles::Handles(int32_t k) {
  return k == 1496 || k == 1497 || k == 1545 || k == 1810 || k == 1875 || k == 1882 || k == 1885 ||
         k == 1911 || k == 1925 || k == 1932;
}

void RangedProjectiles::Update(jObject_Effect& e) {
  if (g_pProject == nullptr) return;
  switch (e.typeId) {
    case 1496:
    case 1497:
      UpdateWaves(e);
      return;
    case 1545:
    case 1810:
      UpdateLongShot(e);
      return;
    case 1875:
      Update1875(e);
      return;
    case 1882:
    case 1925:
      Update1882(e);
      return;
    case 1885:
      // The aim is set afresh from the present position on each update, so it travels ahead of the
      // effect and the flight follows the current facing.
      AimAhead(e, 250.0);
      StepToAim(e);
      if (F::Counter(e) == 0) e.inUse = 0;
      return;
    default:  // 1911, 1932
      PlayLooped(e);
      AimAhead(e, 20.0);
      StepUntilSpent(e, !HasTarget(e));
      if (F::Counter(e) == 0) e.inUse = 0;
      return;
  }
}

}  // namespace vaelmoor
