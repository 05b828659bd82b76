/*
 * Moves the monster effects of the listed kinds and ends them when their flight or impact is over.
 * Update picks a routine by kind; the group and homing kinds fly in motion 0 and play their impact
 * in motion 1. The effect's Counter serves mostly as the distance left to fly: SpendDistance
 * lowers it by each step, and a spent counter or a step that goes nowhere usually closes the
 * flight. Update checks g_pProject once, and the helpers below rely on that check.
 */
#include "skills/monster_projectiles.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "core/id_bands.h"
#include "core/one_of.h"
#include "field/field_state.h"
#include "objects/effect_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/play_once.h"
#include "objects/player_object.h"
#include "objects/round_tenth.h"
#include "platform/crt_random.h"
#include "resources/motion_set.h"
#include "skills/effect_hit_fields.h"
#include "skills/self_moving_monster_effects.h"
#include "stage/my_stage.h"
#include "stage/my_stage_spawning.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;

// Update asks this list before the homing one, so a kind entered in both would fly as a group
// kind.
bool IsGroupKind(int32_t k) {
  return IsOneOf(k, {3002, 3005, 3013, 3015, 3019, 3022, 3036, 3044, 3056, 3057, 3060, 3061,
                     3067, 3080, 3081, 3083, 3087, 3088, 3104, 3115, 3130, 3140, 3146, 3150,
                     3152, 3161, 3162, 3164, 3230, 3249, 3257, 3350, 3417, 3418, 3421, 3428,
                     3462, 3467, 3484, 3488, 3509, 3512, 3513, 3630, 3753, 3781, 3799, 3814,
                     3819, 3834, 3837, 3840, 3854, 3874, 3875, 3877, 3880, 3981, 3990, 6406,
                     6411, 6416, 6420, 6422, 6426, 6452, 6468, 6469, 6472, 6504, 6524}) ||
         InBand(k, 6401, 6403) || InBand(k, 6488, 6490) || InBand(k, 6493, 6498) ||
         InBand(k, 6506, 6509) || InBand(k, 6512, 6522) || InBand(k, 6527, 6535);
}
bool IsHomingKind(int32_t k) {
  return IsOneOf(k, {3092, 3093, 3095, 3848, 6408, 6413});
}

// Clears the flag and nothing else; callers carry on after it, so later lines still work on the
// effect.
void End(jObject_Effect& e) {
  e.inUse = 0;
}

// The result is cut toward zero: 100 less a step of 12.5 leaves 87. A counter at 0 stays 0 for
// steps shorter than 1.
void SpendDistance(jObject_Effect& e, float d) {
  int32_t& counter = F::Counter(e);
  counter = static_cast<int32_t>(static_cast<float>(counter) - d);
}

// The last monster slot (in use or not) with the effect's owner id; null for none.
const jObject_Monster* LastOwnerSlot(const jObject_Effect& e) {
  const jObject_Monster* found = nullptr;
  for (int32_t i = 0; i < kMonsterSlots; ++i) {
    const jObject_Monster* m = g_pProject->GetMonster(i);
    if (m != nullptr && m->serverId == e.serverId) found = m;
  }
  return found;
}

// Falls back to 1 when no slot carries the owner's id.
int8_t LastOwnerFacing(const jObject_Effect& e) {
  const jObject_Monster* m = LastOwnerSlot(e);
  return m != nullptr ? m->GetDirection() : 1;
}

// Unlike LastOwnerSlot, takes the first match and requires it to be in use.
const jObject_Monster* OwnMonster(const jObject_Effect& e) {
  for (int32_t i = 0; i < kMonsterSlots; ++i) {
    const jObject_Monster* m = g_pProject->GetMonster(i);
    if (m != nullptr && m->inUse != 0 && m->serverId == e.serverId) return m;
  }
  return nullptr;
}

// Looping is switched off so that the motion can play to its end. Kinds 3509, 3512 and 3513 go on
// flying here, on the distance that FlightMotion gave them when it changed the action.
void ImpactMotion(jObject_Effect& e) {
  const int32_t k = e.typeId;
  if (e.IsLoop() != 0) e.SetLoop(0);
  if (k == 3462 || k == 6489) e.SetAngle(0.0f);
  if (k == 3509 || k == 3513 || k == 3512) {
    e.moveSpeed = k == 3512 ? 20.0f : 32.0f;
    SpendDistance(e, e.MoveToward(e.GetX() + 200.0 * e.GetDirection(), e.GetY(), 32));
    int32_t& counter = F::Counter(e);
    // Ending takes a value below 0: 800 spent in steps of 32 stands at 0 after 25 steps and ends
    // on the 26th. Kind 3512 is not ended here but falls through to the motion test.
    if (counter < 0) {
      counter = 0;
      if (k != 3512) End(e);
    }
    if (k != 3512) return;
  }
  // An effect whose set has no frames for motion 1 ends at once, as there is no impact to show.
  const jMotionSet* set = e.motionSet;
  if (set == nullptr || set->motionCount < 2 || set->motions[1].frameCount <= 0 || PlayedToEnd(e) ||
      e.GetColorA() <= 0.0f)
    End(e);
}

void SpawnChildren6528(const jObject_Effect& e) {
  if (g_pMyStage == nullptr) return;
  struct Child {
    int32_t kind;
    double back, down;
    int8_t turn;
  };
  // Offsets are relative to the parent's facing. For a parent at x 500 facing 1, kind 6529 starts
  // at 490 with the same facing and 6532 at 250 facing back; for facing -1 the two start at 510
  // and 750.
  static constexpr std::array<Child, 7> kChildren{{{6529, 10.0, 100.0, 1},
                                                   {6530, 10.0, 200.0, 1},
                                                   {6531, 10.0, 300.0, 1},
                                                   {6532, 250.0, 0.0, -1},
                                                   {6533, 250.0, 100.0, -1},
                                                   {6534, 250.0, 200.0, -1},
                                                   {6535, 250.0, 300.0, -1}}};
  const int8_t f = e.GetDirection();
  for (const Child& c : kChildren) {
    jObject_Effect* child = SpawnMonsterEffect(*g_pMyStage, e.serverId, c.kind, e.attackPower);
    if (child == nullptr) continue;
    child->SetPos(e.GetX() - c.back * f, e.GetY() + c.down);
    // Target kind 0 sends the child through StraightStep, since these kinds belong to the group
    // list too.
    child->targetKind = 0;
    child->SetTargetId(-1);
    child->SetDirection(static_cast<int8_t>(f * c.turn));
    child->SetAngle(0.0f);
    child->moveSpeed = 12.0f;
    F::Counter(*child) = 2000;
  }
}

// The goal is set 200 ahead of the current position in each update, so it keeps moving away and
// the counter limits the flight. Kind 3484 instead draws one of six points anew each time.
void StraightStep(jObject_Effect& e) {
  const int32_t k = e.typeId;
  const double f = e.GetDirection();
  float d = 0.0f;
  if (k == 3484) {
    static constexpr std::array<double, 6> kPoints{100.0, 200.0, 400.0, 800.0, 700.0, 500.0};
    const double p = kPoints[static_cast<size_t>(CrtRand() % 6)];
    d = e.MoveToward(p, p, 32);
  } else if (InBand(k, 6513, 6520)) {
    d = e.MoveToward(e.GetX() + 200.0 * f, e.GetY() - RoundTenth(e.spawnX), 32);
  } else {
    d = e.MoveToward(e.GetX() + 200.0 * f, e.GetY(), 32);
  }
  SpendDistance(e, d);
  int32_t& counter = F::Counter(e);
  // FlightMotion tests for exactly 0, so an overshoot must be raised to 0 or the flight would not
  // end.
  if (counter < 0) counter = 0;
  if (InBand(k, 6513, 6520) ? d <= 0.5f : d == 0.0f) counter = 0;
}

bool AnyPlayerInUse() {
  for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
    const jObject_Player* p = g_pProject->GetPlayer(i);
    if (p != nullptr && p->inUse != 0) return true;
  }
  return false;
}

// A target other than the local player is not looked up: one player in use is enough to keep the
// flight going. Otherwise the counter drops to 0 and FlightMotion closes the flight.
void PlayerStep(jObject_Effect& e) {
  const int32_t k = e.typeId;
  int32_t& counter = F::Counter(e);
  bool goes_on = false;
  if (e.targetId == MyCharacterId) {
    const jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
    goes_on = own != nullptr && own->inUse != 0;
  } else {
    goes_on = AnyPlayerInUse();
  }
  if (!goes_on) {
    counter = 0;
    return;
  }
  if (!IsOneOf(k, {6401, 6426, 3875, 6490, 3874})) e.SetAngle(e.aimAngle - 90.0f);
  float d = 0.0f;
  if (k == 3840 || k == 6489) {
    d = e.MoveToward(e.aimX, e.aimY, 32);
  } else if (k == 3874) {
    // Follows the aim in x but holds the owner's height. With no owner slot d stays 0, which ends
    // the effect below.
    for (int32_t i = 0; i < kMonsterSlots; ++i) {
      const jObject_Monster* m = g_pProject->GetMonster(i);
      if (m != nullptr && m->serverId == e.serverId) d = e.MoveToward(e.aimX, m->GetY(), 32);
    }
  } else {
    d = e.MoveToward(e.aimX, e.aimY - 35.0, 32);
  }
  SpendDistance(e, d);
  if (counter < 0 || d == 0.0f) counter = 0;
  if (k == 3874 && counter == 0) {
    e.active = 0;
    End(e);
  }
  if (k == 3875 || k == 6490) e.SetDirection(LastOwnerFacing(e));
}

void FlightMotion(jObject_Effect& e) {
  const int32_t k = e.typeId;
  const double f = e.GetDirection();
  int32_t& counter = F::Counter(e);
  if (e.IsLoop() == 0) e.SetLoop(1);
  // Kinds 3088, 6452 and 3418 shift by a fixed amount and leave the counter alone, so distance
  // does not limit them here.
  if (k == 3088) {
    e.SetPos(e.GetX() - 11.0 * f, e.GetY());
  } else if (k == 6452 || k == 3418) {
    e.SetPos(e.GetX() + (k == 6452 ? 13.0 : 10.0) * f, e.GetY());
  } else if (k == 3140) {
    const float d = e.MoveToward(e.aimX, e.aimY, 32);
    SpendDistance(e, d);
    if (counter < 0 || d <= 0.0f) counter = 0;
  } else if (k == 3509 || k == 3513) {
    if (e.IsFirstFrame() && e.GetDelay() == 5) {
      e.SetPos(e.GetX() - (k == 3509 ? 150.0 : 250.0), e.GetY() - (k == 3509 ? 100.0 : 250.0));
      e.SetDirection(-1);
    }
    if (e.IsLastFrame()) {
      // The new distance is for ImpactMotion, which spends it while the effect flies on in motion
      // 1.
      e.SetAction(1);
      counter = 800;
    }
  } else if (k == 3512) {
    if (e.IsLastFrame()) {
      e.SetAction(1);
      counter = 200;
    }
  } else if (k == 3488) {
    const float d = e.MoveToward(e.GetX() + 200.0 * f, e.GetY(), 32);
    SpendDistance(e, d);
    e.SetAngle(e.GetAngle() + (f > 0 ? 6.0f : -6.0f));
    if (counter < 0 || d == 0.0f) {
      counter = 0;
      End(e);
    }
  } else if (k == 3880) {
    // Without a living owner slot the effect hangs where it is; landing, not distance, brings on
    // the impact.
    if (OwnMonster(e) != nullptr) {
      e.MoveToward(e.GetX() + 30.0 * f, e.GetY() + 30.0, 32);
      const int32_t r = SelfMovingMonsterEffects::LandingTest(e, 0.0);
      if (r == 1 || r == 2) e.SetAction(1);
    }
  } else if (e.targetKind == 0) {
    StraightStep(e);
  } else if (e.targetKind == 1) {
    PlayerStep(e);
  }

  // An exact match: a counter of 2000 gets here after one step of 12, while a step that jumps over
  // 1988 spawns no children.
  if (k == 6528 && e.GetFrame() == 0 && counter == 1988) SpawnChildren6528(e);
  if (counter == 0) {
    // The stage has no event byte for kind 6422 to clear yet.
    if (IsOneOf(k, {3060, 3080, 3781, 3990, 6401, 6411, 6416, 6420, 6422}) || InBand(k, 6528, 6531))
      End(e);
    else
      e.SetAction(1);
  }
  // Comes after the movement because PlayerStep may just have turned the effect to its aim; these
  // kinds stay upright.
  if (IsOneOf(k, {3060, 3080, 3130, 3990, 6416, 6420})) e.SetAngle(0.0f);
  if (k == 6401) e.SetAngle(e.GetAngle() + 15.0f);
  if (k == 6426) e.SetAngle((e.GetAngle() + 15.0f) * LastOwnerFacing(e));
}

void UpdateHoming(jObject_Effect& e) {
  const int32_t k = e.typeId;
  if (e.GetMotion() == 0) {
    const float d = e.MoveToward(e.aimX, e.aimY - 35.0, 32);
    SpendDistance(e, d);
    // A counter of 0 still flies here: 24 with steps of 12 goes to 12, 0 and -12, so the third
    // step brings the impact.
    if (F::Counter(e) >= 0 && d != 0.0f) return;
    if (k == 3092 || k == 3093) e.SetScale(2.0f);
    e.SetAction(1);
    e.MoveBy(0.0, k == 3092 || k == 3093 ? 40.0 : 30.0);
  } else if (e.GetMotion() == 1) {
    if (e.IsLoop() != 0) e.SetLoop(0);
    if (PlayedToEnd(e)) End(e);
    if (e.GetColorA() <= 0.0f) End(e);
  }
}

float StepToMoveTarget(jObject_Effect& e) {
  return e.MoveToward(static_cast<int32_t>(e.targetX), static_cast<int32_t>(e.targetY), 32);
}

}  // namespace

// Keep in step with the branches of Update: a kind named here without a branch there would not
// move.
bool MonsterProjectiles::Handles(int32_t k) {
  return IsGroupKind(k) || IsHomingKind(k) || IsOneOf(k, {3446, 3468, 3472, 6501});
}

void MonsterProjectiles::Update(jObject_Effect& e) {
  if (g_pProject == nullptr) return;
  const int32_t k = e.typeId;
  if (IsGroupKind(k)) {
    if (e.GetMotion() == 1)
      ImpactMotion(e);
    else if (e.GetMotion() == 0)
      FlightMotion(e);
  } else if (IsHomingKind(k)) {
    UpdateHoming(e);
  } else if (k == 3446 || k == 3468) {
    // A step of 0 means the goal is reached. The fade then takes 14 per update, so an alpha of 255
    // is gone after 19.
    if (StepToMoveTarget(e) == 0.0f) {
      e.alpha = std::max(e.GetColorA() - 14.0f, 0.0f);
      if (e.GetColorA() <= 0.0f) End(e);
    }
  } else if (k == 3472) {
    if (e.IsLoop() == 0) e.SetLoop(1);
    if (StepToMoveTarget(e) == 0.0f) {
      if (e.GetMotion() == 0)
        e.SetAction(1);
      else if (e.IsLastFrame())
        End(e);
    }
  } else if (k == 6501) {
    // The goal lies 200 outside the world's lower corner on the facing side: for a width of 3000
    // and a bottom of 1000, (3200, 1200) or (-200, 1200). The counter is spent, but this branch
    // does not end the effect.
    const jMapView* view = g_pProject->mapView.get();
    const double w = view != nullptr ? view->worldRect.right - view->worldRect.left : 0.0;
    const double b = view != nullptr ? view->worldRect.bottom : 0.0;
    SpendDistance(e, e.MoveToward(e.GetDirection() > 0 ? w + 200.0 : -200.0, b + 200.0, 32));
  }
}

}  // namespace vaelmoor
