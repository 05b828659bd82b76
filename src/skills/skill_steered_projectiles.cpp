/*
 * Moves projectiles whose path depends on the skill that fired them. Update picks homing when the
 * effect has a target kind or id, except for one skill that flies to a locked point; the rest fly
 * ahead along a slope chosen by skill id. Each path turns the distance moved into a lower counter,
 * and a counter at 0 or a step of 0 ends the effect. The zigzag toggles live in the shared skills
 * state, not in the projectile.
 */
#include "skills/skill_steered_projectiles.h"

#include <algorithm>
#include <initializer_list>

#include "field/field_state.h"
#include "objects/effect_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/particle_emit_port.h"
#include "objects/player_object.h"
#include "resources/resource_id_maps.h"
#include "skills/effect_hit_fields.h"
#include "skills/projectile_flight.h"
#include "skills/skills_state.h"
#include "stage/my_stage.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;

// This skill takes the locked-point path even when its target fields would otherwise make it home.
constexpr int32_t kLockedPointSkill = 32508;

void SpendDistance(jObject_Effect& e, float step) {
  int32_t& counter = F::Counter(e);
  counter = static_cast<int32_t>(static_cast<float>(counter) - step);
}

void StraightFlight(jObject_Effect& e) {
  int32_t& counter = F::Counter(e);
  const double x = e.GetX();
  const double y = e.GetY();
  const double f = e.GetDirection();
  const float ff = static_cast<float>(f);
  SkillsState& s = GetSkillsState();
  double dy = 0.0;
  const int32_t skill = e.skillId;
  if (skill == 13506 || skill == 10505 || skill == 10511 || skill == 13509 || skill == 32504) {
    dy = 0.0;
  } else if (skill == 10503) {
    // The toggle flips on each update of any projectile of this skill, so two in flight at once
    // share the alternation.
    if (s.ZigzagToggleA != 0) {
      e.SetAngle(e.GetAngle() + 0.2f * ff);
      dy = 20.0;
      s.ZigzagToggleA = 0;
    } else {
      e.SetAngle(e.GetAngle() - 0.2f * ff);
      dy = -20.0;
      s.ZigzagToggleA = 1;
    }
  } else if (skill == 13502) {
    // The phase runs 0, 1, 3 and back to 0, giving a dy of -20, then 20, then 0.
    if (s.ZigzagPhaseB == 1) {
      e.SetAngle(e.GetAngle() + 0.2f * ff);
      dy = 20.0;
      s.ZigzagPhaseB = 3;
    } else if (s.ZigzagPhaseB == 3) {
      s.ZigzagPhaseB = 0;
    } else {
      e.SetAngle(e.GetAngle() - 0.2f * ff);
      dy = -20.0;
      s.ZigzagPhaseB = 1;
    }
  } else if (counter < 150) {
    e.SetAngle(e.GetAngle() + 3.0f * ff);
    dy = 40.0;
  }
  // The goal is recomputed 200 units ahead of the current position on every update, so it is never
  // reached and serves only to set the slope.
  const float step = e.MoveToward(x + f * 200.0, y + dy, 32);
  SpendDistance(e, step);
  // A step of 0 spends no distance, so without this test a projectile that cannot move would never
  // end.
  if (counter <= 0 || step == 0.0f) counter = 0;
  if (counter != 0) return;
  if (skill == 13506) {
    GetParticleEmitPort().Emit(1015, LoadEffectSprite(2724), GetEffectSprite(2724), 0,
                               static_cast<float>(e.GetX()), static_cast<float>(e.GetY()), 1, 0.0f,
                               e.layer, 0, 0, 0.0f, 0.0f, e.GetAngle(), 1.0f, e.GetDirection(), 0);
  }
  e.inUse = 0;
}

// The locked point; its searches take players and monsters whether in use or not.
void LockedPoint(const jObject_Effect& e, int32_t* tx, int32_t* ty) {
  *tx = 0;
  *ty = 0;
  // For kind 0 the point is stored in the effect itself. For the other kinds it is looked up on
  // every update, so it follows a moving target, and it stays (0, 0) when nothing matches.
  if (e.targetKind == 0) {
    *tx = static_cast<int32_t>(e.targetX);
    *ty = static_cast<int32_t>(e.targetY);
  } else if (e.targetKind == 2) {
    for (int32_t i = 0; i < kMonsterSlots; ++i) {
      const jObject_Monster* m = g_pProject->GetMonster(i);
      if (m != nullptr && m->serverId == e.targetId) {
        *tx = static_cast<int32_t>(m->GetX());
        *ty = static_cast<int32_t>(m->GetY());
        break;
      }
    }
  } else if (e.targetKind == 1) {
    for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
      const jObject_Player* p = g_pProject->GetPlayer(i);
      if (p != nullptr && p->serverId == e.targetId) {
        *tx = static_cast<int32_t>(p->GetX());
        *ty = static_cast<int32_t>(p->GetY());
        break;
      }
    }
    const jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
    if (e.targetId == MyCharacterId && own != nullptr) {
      *tx = static_cast<int32_t>(own->GetX());
      *ty = static_cast<int32_t>(own->GetY());
    }
  }
}

void LockedPointFlight(jObject_Effect& e) {
  // The phase is a start delay in updates, during which no distance is spent.
  if (e.phase > 0) {
    --e.phase;
    return;
  }
  int32_t tx = 0, ty = 0;
  LockedPoint(e, &tx, &ty);
  const float a = e.AngleTo(tx, ty);
  int32_t& counter = F::Counter(e);
  float step = 20.0f;
  // From 360 upwards the projectile stands still and only spends 20 per update: 400 goes to 380,
  // 360 and 340, and the next update moves it. A subKind outside 0 to 3 leaves the step at 0 and
  // ends the flight there.
  if (counter < 360) {
    step = 0.0f;
    if (e.subKind >= 0 && e.subKind <= 3) {
      // The sprite is mirrored rather than turned over: an angle of 90 gives direction 1 and
      // rotation 0, an angle of -90 gives direction -1 and rotation 0.
      if (a > 0.0f || a < -180.0f) {
        e.SetDirection(1);
        e.SetAngle(a - 90.0f);
      } else {
        e.SetDirection(-1);
        e.SetAngle(a + 90.0f);
      }
      step = e.MoveToward(tx, ty, 32);
    }
  }
  SpendDistance(e, step);
  if (counter < 1 || step == 0.0f) {
    counter = 0;
    e.inUse = 0;
  }
}

void HomingFlight(jObject_Effect& e) {
  ++e.phase;
  HomingBranch b = HomingBranch::kNone;
  jObject* target = ProjectileFlight::FindHomingTarget(e, &b);
  int32_t& counter = F::Counter(e);
  if (target != nullptr) {
    const double tx = target->GetX();
    const double ty = target->GetY() - 35.0;
    e.SetAngle(e.AngleTo(tx, ty) - 90.0f);
    const float step = e.MoveToward(tx, ty, 32);
    SpendDistance(e, step);
    // The first update (phase 1) never counts as an arrival, so a projectile created on top of its
    // target still lives for one more.
    if (ProjectileFlight::Arrived(b, counter, step, e.moveSpeed) && e.phase != 1) {
      const bool monster = b == HomingBranch::kM || b == HomingBranch::k4M;
      const int32_t motion = target->GetMotion();
      // For skill 13506, arriving at a monster in motion 3 or 8 resets its action and leaves the
      // counter alone, so the flight goes on if distance is left.
      if (monster && e.skillId == 13506 && (motion == 3 || motion == 8))
        target->SetAction(0);
      else
        counter = 0;
    }
  } else {
    counter = 0;
  }
  if (counter == 0) e.inUse = 0;
}

}  // namespace

// The last two ranges go by parity: 1166 and 1200 pass but 1167 does not, and 10001 passes but
// 10002 does not.
bool SkillSteeredProjectiles::Handles(int32_t k) {
  if (k >= 1121 && k <= 1134) return true;
  if (k >= 1160 && k <= 1162) return true;
  if (k >= 1166 && k <= 1200 && k % 2 == 0) return true;
  return k >= 10001 && k <= 10353 && k % 2 != 0;
}

void SkillSteeredProjectiles::Update(jObject_Effect& e) {
  if (g_pProject == nullptr) return;
  const bool homing = e.targetKind != 0 || e.targetId != -1;
  if (homing && e.skillId != kLockedPointSkill) {
    HomingFlight(e);
  } else if (F::Counter(e) != 0) {
    // Without distance a straight flight waits for another rule to end it.
    if (e.skillId == kLockedPointSkill)
      LockedPointFlight(e);
    else
      StraightFlight(e);
  }
  e.SetLoop(1);
}

}  // namespace vaelmoor
