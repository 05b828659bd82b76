/*
 * Moves missile effects along their path, one step per update, and ends them. Update picks one of
 * four movers by typeId. They share the effect's counter as the path still left: each move is
 * subtracted from it, and 0 starts the end. Guided and scaled missiles then play an impact, dashes
 * fade out, and trailed ones are ended directly. Guided missiles can chase a player or monster
 * that is looked up anew on each update, so no target pointer is kept between updates.
 */
#include "skills/guided_missiles.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/one_of.h"
#include "field/field_state.h"
#include "gamedata/skill_tables.h"
#include "objects/effect_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/particle_emit_port.h"
#include "objects/play_once.h"
#include "objects/player_object.h"
#include "platform/crt_random.h"
#include "resources/sprite.h"
#include "skills/effect_hit_fields.h"
#include "skills/effect_world.h"
#include "skills/skill_value.h"
#include "stage/my_stage.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;

constexpr int32_t kGuidedCap = 500;
// Degrees to radians: 180 times this is about 3.14159.
constexpr double kTrailRad = 0.0174533;

bool IsGuided(int32_t k) {
  // The four kind tests must not overlap: Update asks them in order and the first match decides
  // the mover.
  return IsOneOf(k, {1494, 1495, 1533, 1534, 1782, 1783});
}
bool IsScaled(int32_t k) {
  return k == 1492 || k == 1493;
}
bool IsDash(int32_t k) {
  return k >= 1482 && k <= 1485;
}
bool IsTrailed(int32_t k) {
  return IsOneOf(k, {1228, 1229, 1286, 1293, 1296, 1343});
}

void Spend(jObject_Effect& e, float d) {
  int32_t& counter = F::Counter(e);
  // The result is cut toward zero: 100 less 15.5 leaves 84, and 10 less 10.5 gives 0 rather than a
  // negative count.
  counter = static_cast<int32_t>(static_cast<float>(counter) - d);
}

float MoveAhead(jObject_Effect& e, int32_t cap) {
  // The goal is set 200 ahead of the present place on each call, so it moves along with the
  // missile. Returns the distance moved.
  return e.MoveToward(e.GetX() + 200.0 * e.GetDirection(), e.GetY(), cap);
}

// The end of a guided or scaled missile's path: its impact, then its end at the last frame.
void Finish(jObject_Effect& e) {
  // Needs repeated calls: the first starts action 1, later ones wait for its last frame. The
  // counter must therefore stay at 0 meanwhile.
  if (e.GetMotion() == 0)
    e.SetAction(1);
  else if (e.IsLastFrame())
    e.inUse = 0;
}

void FlyAhead(jObject_Effect& e) {
  int32_t& counter = F::Counter(e);
  const int32_t k = e.typeId;
  // These two kinds never have more than 500 of path left, whatever the counter was set to.
  if (k == 1533 || k == 1534) counter = std::min(counter, 500);
  const float d = MoveAhead(e, kGuidedCap);
  Spend(e, d);
  // A move of 0 ends the flight too, even with path left.
  if (counter <= 0 || d == 0.0f) counter = 0;
  // The speed changes after the move, so it takes effect from the next update.
  if (k == 1494 || k == 1495) e.moveSpeed *= e.accel;
}

// The guided target and whether reaching it needs a move of exactly 0.
const jObject* GuidedTarget(const jObject_Effect& e, bool* exact) {
  *exact = false;
  const jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  if (own != nullptr && own->inUse == 0) own = nullptr;
  const uint8_t kind = e.targetKind;
  // For the own character the search stops here: if it is not in use the result is null, and other
  // players and monsters are not tried.
  if ((kind == 1 || kind == 4) && e.targetId == MyCharacterId) {
    *exact = true;
    return own;
  }
  if (kind == 1 || kind == 4) {
    for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
      const jObject_Player* p = g_pProject->GetPlayer(i);
      if (p != nullptr && p->inUse != 0 && p->serverId == e.targetId) {
        *exact = kind == 4;
        return p;
      }
    }
  }
  // Kind 4 may name a player or a monster; players are searched first, so they win if both have
  // the same id.
  if (kind == 2 || kind == 4) {
    for (int32_t i = 0; i < kMonsterSlots; ++i) {
      const jObject_Monster* m = g_pProject->GetMonster(i);
      if (m != nullptr && m->inUse != 0 && m->serverId == e.targetId) return m;
    }
  }
  return nullptr;
}

void UpdateGuided(jObject_Effect& e) {
  e.SetLoop(1);
  int32_t& counter = F::Counter(e);
  const int32_t k = e.typeId;
  if (e.targetKind == 0 && e.targetId == -1) {
    // phase is a start delay in updates: with 3, three updates pass and the fourth moves. An
    // untargeted missile with no path left skips the delay and finishes at once.
    if (counter != 0) {
      if (e.phase > 0) {
        --e.phase;
        return;
      }
      FlyAhead(e);
    }
    if (counter == 0) Finish(e);
    return;
  }
  if (e.phase > 0) {
    --e.phase;
    return;
  }
  bool exact = false;
  const jObject* t = GuidedTarget(e, &exact);
  if (t != nullptr) {
    if (counter > 0) {
      // The missile steers for a point 35 above the target's position and 17 in front of it.
      e.RotateToward(t->GetX(), t->GetY() - 35.0);
      const float d =
          e.MoveToward(t->GetX() + t->GetDirection() * 17.0, t->GetY() - 35.0, kGuidedCap);
      Spend(e, d);
      // A move shorter than the speed by more than 1 means arrival: at speed 20, any move below
      // 19. Exact targets need a move of 0.
      const bool reached = exact ? d == 0.0f : d < e.moveSpeed - 1.0f;
      if (counter < 0 || reached) counter = 0;
      if (k == 1494 || k == 1495) e.moveSpeed *= e.accel;
    }
    if (counter <= 0) {
      counter = 0;
      Finish(e);
      // Keeps the impact on the target's x while it plays, at the height where the missile
      // arrived.
      e.SetPos(t->GetX(), e.GetY());
    }
    return;
  }
  // A kind 4 missile that lost its target flies on straight ahead until its path is used up.
  if (e.targetKind == 4) {
    if (counter > 0) FlyAhead(e);
    if (counter == 0) Finish(e);
    return;
  }
  // A lost target of kind 1 or 2 holds the missile in place.
  if (counter <= 0) Finish(e);
}

void UpdateScaled(jObject_Effect& e) {
  e.SetLoop(1);
  int32_t& counter = F::Counter(e);
  if (counter != 0) {
    const SkillEntry* record = GetSkillTable().Find(e.skillId);
    const float factor =
        record != nullptr ? SkillValue(*record, 5, static_cast<int8_t>(e.skillFlag)) : 0.0f;
    // Without a target it flies ahead; otherwise it coasts. The factor is applied afterwards, so
    // speed 20 with factor 0.5 moves at 20, then 10, then 5.
    const float d = e.targetKind == 0 ? MoveAhead(e, kGuidedCap) : e.CoastMove(0.0, 0.0);
    e.moveSpeed *= factor;
    Spend(e, d);
    if (counter <= 0) counter = 0;
  }
  if (counter == 0) Finish(e);
}

void UpdateDash(jObject_Effect& e) {
  int32_t& counter = F::Counter(e);
  // Once the path is used up the fade has already been set, so nothing more is done here; inUse is
  // not cleared by this routine.
  if (counter == 0) return;
  const float d = MoveAhead(e, 32);
  Spend(e, d);
  if (counter <= 0 || d == 0.0f) {
    counter = 0;
    e.fading = 1;
    e.alphaStep = -15.0f;
  }
}

// Turns toward the move target; the angle the trail takes.
float Aim(jObject_Effect& e) {
  const float a = e.AngleTo(e.aimX, e.aimY);
  // Angles from -180 to 0 face left, the rest right, and the shift by 90 keeps the sprite upright:
  // -45 becomes 45 facing left, 45 becomes -45 facing right.
  if (a >= -180.0f && a <= 0.0f) {
    e.SetAngle(a + 90.0f);
    e.SetDirection(-1);
  } else {
    e.SetAngle(a - 90.0f);
    e.SetDirection(1);
  }
  return e.GetAngle();
}

void Trail(jObject_Effect& e, float angle) {
  const jSpriteFrame* frame = e.GetCurrentSpriteFrame();
  if (frame == nullptr) return;
  SpriteRect rect;
  const int32_t w = frame->GetRect(&rect) ? rect.right - rect.left : 0;
  // The particle starts ahead of the missile: speed 15 and width 40 give 45 + 20 = 65, mirrored
  // when facing left, then turned by the angle below.
  float off_x = e.moveSpeed * 3.0f + static_cast<float>(w / 2);
  if (e.GetDirection() < 0) off_x = -off_x;
  // Drawn before the test for 1286, so that kind uses up a random number too although it emits
  // nothing.
  const auto off_y = static_cast<float>(CrtRand() % 20);
  const double t = angle * kTrailRad;
  const double px = e.GetX() + off_x * std::cos(t) + off_y * std::sin(t);
  const double py = e.GetY() - (off_y * std::cos(t) - off_x * std::sin(t));
  if (e.typeId == 1286) {
    e.SetScale(2.0f);
    return;
  }
  e.SetScale(1.0f);
  // phase counts the calls here, so a particle appears on calls 0, 6, 12 and so on.
  if (e.phase % 6 == 0) {
    GetParticleEmitPort().Emit(
        1033, e.sprite, e.motionSet, 1, static_cast<float>(px), static_cast<float>(py), 2, 0.5f,
        e.layer, 0, 0, static_cast<float>(-20.0 * std::sin(t)),
        static_cast<float>(20.0 * std::cos(t)), angle, 0.5f, e.GetDirection(), 0);
  }
  ++e.phase;
}

void UpdateTrailed(jObject_Effect& e) {
  const int32_t k = e.typeId;
  // The attached effect plays its current pass to the end and is then released.
  if (jObject_Effect* follow = e.followEffect.get()) {
    follow->SetLoop(0);
    if (PlayedToEnd(*follow)) e.ReleaseFollowEffect();
  }
  const bool targeted = e.targetKind != 0 || e.targetId != -1;
  int32_t& counter = F::Counter(e);
  switch (e.GetMotion()) {
    case 0:
      e.SetLoop(0);
      if (PlayedToEnd(e)) {
        e.moveSpeed = k == 1286 ? 50.0f : (k == 1296 ? 5.0f : 15.0f);
        e.SetAction(1);
      }
      if (k == 1293) {
        // 1293 may leave the launch early, at frame 8 with delay 1. Until then it stays 18 ahead
        // of and 52 above its owner while homing is stepped.
        if (e.GetFrame() == 8 && e.GetDelay() == 1) {
          e.moveSpeed = 15.0f;
          e.SetAction(1);
        } else if (e.GetMotion() == 0) {
          double ox = e.GetX(), oy = e.GetY();
          int8_t facing = e.GetDirection();
          GetEffectOwnerPose(&e, &ox, &oy, &facing, nullptr);
          e.SetPos(ox + e.GetDirection() * 18.0, oy - 52.0);
          g_pProject->StepEffectHoming(static_cast<float>(ox), static_cast<float>(oy), 100.0f,
                                       35.0f, facing, &e, 500.0f);
        }
      } else if (targeted) {
        Aim(e);
      }
      return;
    case 1: {
      if (k == 1296) {
        e.SetLoop(0);
        // 1296 lives for one pass of its animation, even if path is left.
        if (PlayedToEnd(e)) {
          e.inUse = 0;
          return;
        }
      } else {
        e.SetLoop(1);
      }
      float angle = 0.0f;
      if (targeted && k != 1293) angle = Aim(e);
      const float d = e.MoveToward(e.aimX, e.aimY, 32);
      Spend(e, d);
      // A targeted missile counts as arrived on a shortened move, below 14 at speed 15; an
      // untargeted one needs a move of 0 or a spent path.
      if (targeted) {
        if (counter < 0 || d < e.moveSpeed - 1.0f) counter = 0;
      } else if (counter <= 0 || d == 0.0f) {
        counter = 0;
      }
      if (counter == 0) e.inUse = 0;
      if (IsOneOf(k, {1228, 1229, 1286, 1343})) Trail(e, angle);
      // The fade begins over the last 200 of the path, so the missile is already dimming before it
      // ends.
      if (counter <= 200) {
        e.fading = 1;
        e.alphaStep = -20.0f;
      }
      return;
    }
    case 2:
      e.SetLoop(0);
      if (PlayedToEnd(e)) e.inUse = 0;
      return;
    default:
      return;
  }
}

}  // namespace

bool GuidedMissiles::Handles(int32_t k) {
  return IsGuided(k) || IsScaled(k) || IsDash(k) || IsTrailed(k);
}

void GuidedMissiles::Update(jObject_Effect& e) {
  if (g_pProject == nullptr) return;
  const int32_t k = e.typeId;
  if (IsGuided(k))
    UpdateGuided(e);
  else if (IsScaled(k))
    UpdateScaled(e);
  else if (IsDash(k))
    UpdateDash(e);
  else
    UpdateTrailed(e);
}

}  // namespace vaelmoor
