/*
 * Moves projectiles whose `counter` is a distance budget: the length of each step is subtracted
 * from it, and 0 means the flight is over. Update picks a routine by kind; the routine chooses a
 * destination and passes it to FlightStep, which spends the budget and judges arrival. After that
 * the effect either ends at once by clearing inUse or changes to an impact motion that plays out
 * first. Callers need Handles, since Update flies a kind it does not list as a plain one.
 */
#include "skills/range_budget_fliers.h"

#include <cmath>
#include <string_view>

#include "device/sound_front_ends.h"
#include "field/field_state.h"
#include "objects/effect_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/play_once.h"
#include "objects/player_object.h"
#include "skills/effect_child_spawns.h"
#include "skills/effect_hit_fields.h"
#include "stage/my_stage.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;

enum class Test : uint8_t { kPlain, kTargeted };

bool HasTarget(const jObject_Effect& e) {
  // Both fields must be empty: kind 2 with id -1 still counts as having a target.
  return !(e.targetKind == 0 && e.targetId == -1);
}

// One step toward (px, py) paid from the budget; true when the flight is over.
bool FlightStep(jObject_Effect& e, double px, double py, Test test) {
  const float step = e.MoveToward(px, py, 32);
  int32_t& counter = F::Counter(e);
  counter = EffectChildSpawns::Truncated(static_cast<float>(counter) - step);
  // At speed 32 a step of 30 is under 31 and counts as arrival for kTargeted, while kPlain flies
  // on until the step is 0 or the budget is spent.
  if (test == Test::kPlain) {
    if (counter <= 0 || step == 0.0f) counter = 0;
  } else if (counter < 0 || step < e.moveSpeed - 1.0f) {
    counter = 0;
  }
  // Also true when a kTargeted budget lands exactly on 0, which the test above lets through.
  return counter == 0;
}

void TurnToward(jObject_Effect& e, double px, double py, float t) {
  const float a = e.AngleTo(px, py);
  // With t = 90, an angle of 90 gives 0 and direction 1, and an angle of -90 gives 0 and direction
  // -1.
  if (a < -180.0f || a > 0.0f) {
    e.SetAngle(a - t);
    e.SetDirection(1);
  } else {
    e.SetAngle(a + t);
    e.SetDirection(-1);
  }
}

void ImpactSound(const jObject_Effect& e, int32_t id, std::string_view path) {
  // Limits the sound to a single tick at the start of the impact.
  if (e.GetFrame() != 0 || e.GetDelay() != 1) return;
  if (e.serverId == MyCharacterId) {
    PlaySound2D(id, path, 0, 0);
    return;
  }
  const jObject_MyPlayer* own = g_pMyStage->LocalPlayer;
  // Without a local player the listener is placed at the effect itself.
  const double px = own != nullptr ? own->GetX() : e.GetX();
  const double py = own != nullptr ? own->GetY() : e.GetY();
  PlaySound3D(id, path, static_cast<float>(std::trunc(px)), static_cast<float>(std::trunc(py)),
              static_cast<float>(e.GetX()), static_cast<float>(e.GetY()), 0);
}

void EndCheck(jObject_Effect& e) {
  if (e.IsLastFrame() && e.GetDelay() <= 0) e.inUse = 0;
}

void UpdatePlain(jObject_Effect& e) {
  PlayLooped(e);
  bool over = false;
  if (!HasTarget(e)) {
    over = FlightStep(e, e.aimX, e.aimY, Test::kPlain);
  } else {
    if (e.typeId != 1250) TurnToward(e, e.aimX, e.aimY, 90.0f);
    over = FlightStep(e, e.aimX, e.aimY, Test::kTargeted);
  }
  if (over) e.inUse = 0;
  if (F::Counter(e) <= 100) {
    e.fading = 1;
    e.alphaStep = -20.0f;
  }
}

void UpdateImpact(jObject_Effect& e) {
  const bool fire = e.typeId == 1297;
  // 1297 has its impact in motion 2, the others in motion 1. Motion 1 of 1297 plays out with no
  // sound or scaling.
  const int32_t impact = fire ? 2 : 1;
  const int32_t motion = e.GetMotion();
  if (motion == 0) {
    PlayLooped(e);
    const Test test = HasTarget(e) ? Test::kTargeted : Test::kPlain;
    if (FlightStep(e, e.aimX, e.aimY, test)) e.SetAction(impact);
    return;
  }
  if (fire && motion == 1) {
    PlayOnce(e);
    EndCheck(e);
    return;
  }
  if (motion != impact) return;
  PlayOnce(e);
  if (fire)
    ImpactSound(e, 503, "sound/ETC/fire_explosion.wav");
  else if (e.typeId >= 1904)
    ImpactSound(e, 151, "sound/Skill_Effect/skill_d_10_2.wav");
  else
    ImpactSound(e, 151, "sound/Skill_Effect/Skill_D_10_2.wav");
  e.SetScale(fire ? 2.0f : 1.0f);
  EndCheck(e);
}

// One step of 1722 and 1723 toward the point before them, from where they stand now.
void ForwardStep(jObject_Effect& e, Test test, bool plainNegative) {
  const int8_t f = e.GetDirection();
  const double q = e.GetX() + f * 100.0;
  // At x 300 facing left, q is 200 and f * q is -200, still to the left. At x 50, q is -50 and the
  // product would be 50, the effect's own x, so plainNegative keeps -50.
  const double px = plainNegative && q < 0.0 ? q : f * q;
  if (FlightStep(e, px, e.GetY(), test)) e.SetAction(1);
}

void UpdateForward(jObject_Effect& e) {
  if (e.GetMotion() == 1) {
    PlayOnce(e);
    ImpactSound(e, 503, "sound/ETC/fire_explosion.wav");
    EndCheck(e);
    return;
  }
  if (e.GetMotion() != 0) return;
  PlayLooped(e);
  const int32_t id = e.targetId;
  const jObject_MyPlayer* own = g_pMyStage->LocalPlayer;
  const bool own_here = own != nullptr && own->inUse != 0;
  // Finding the target only permits the step: its position is not used, and without a match the
  // effect stays put for this update.
  auto players = [&] {
    for (jObject_Player& p : g_pProject->players)
      if (p.inUse != 0 && p.GetServerId() == id) ForwardStep(e, Test::kTargeted, false);
  };
  auto monsters = [&] {
    for (int32_t i = 0; i < kMonsterSlots; ++i) {
      const jObject_Monster* m = g_pProject->GetMonster(i);
      if (m == nullptr || m->inUse == 0) continue;
      if (id == -1 && e.targetKind == 2) {
        e.inUse = 0;  // any monster ends an aimless one
      } else if (m->GetServerId() == id) {
        ForwardStep(e, Test::kTargeted, false);
      }
    }
  };
  switch (e.targetKind) {
    case 0:
      ForwardStep(e, Test::kPlain, true);
      return;
    case 1:
      if (id == MyCharacterId && own_here) ForwardStep(e, Test::kTargeted, false);
      players();
      return;
    case 2:
      monsters();
      return;
    case 4:
      // Kind 4 can name a player or a monster, so past the local player both pools are searched.
      if (id == MyCharacterId) {
        if (own_here) ForwardStep(e, Test::kTargeted, false);
        return;
      }
      players();
      monsters();
      return;
    default:
      return;
  }
}

void UpdateTurning(jObject_Effect& e) {
  PlayLooped(e);
  TurnToward(e, e.targetX, e.targetY, 135.0f);
  // The counter stays at 0 once the flight is over, so later updates skip the step and go on to
  // the closing motion.
  if (F::Counter(e) != 0) {
    FlightStep(e, std::trunc(e.targetX), std::trunc(e.targetY), Test::kPlain);
    if (F::Counter(e) != 0) return;
  }
  if (e.GetMotion() == 0) {
    e.SetAction(1);
    F::Counter(e) = 0;
  } else if (e.IsLastFrame() && e.GetDelay() <= 1) {
    e.inUse = 0;
  }
}

void UpdateDipping(jObject_Effect& e) {
  if (HasTarget(e) || F::Counter(e) == 0) return;
  const int8_t f = e.GetDirection();
  const double px = e.GetX() + f * 200.0;
  // The point is taken anew from the current position, so it stays 200 ahead. With under 150 left
  // it also lies 40 further in y: from (500, 300) with direction 1 it is (700, 340).
  const double py = F::Counter(e) < 150 ? e.GetY() + 40.0 : e.GetY();
  if (FlightStep(e, px, py, Test::kPlain)) e.inUse = 0;
}

}  // namespace

bool RangeBudgetFliers::Handles(int32_t kind) {
  // A kind added to this method needs a case in Update as well, unless plain flight suits it.
  if (kind >= 1222 && kind <= 1227) return true;
  switch (kind) {
    case 1250:
    case 1287:
    case 1297:
    case 1331:
    case 1403:
    case 1634:
    case 1722:
    case 1723:
    case 1812:
    case 1904:
    case 1905:
    case 1906:
      return true;
    default:
      return false;
  }
}

void RangeBudgetFliers::Update(jObject_Effect& e) {
  if (g_pMyStage == nullptr || g_pProject == nullptr) return;
  switch (e.typeId) {
    case 1297:
    case 1331:
    case 1812:
    case 1904:
    case 1905:
    case 1906:
      UpdateImpact(e);
      return;
    case 1722:
    case 1723:
      UpdateForward(e);
      return;
    case 1634:
      UpdateTurning(e);
      return;
    case 1403:
      UpdateDipping(e);
      return;
    default:
      UpdatePlain(e);
      return;
  }
}

}  // namespace vaelmoor
