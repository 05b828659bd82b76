/*
 * Moves projectile effects frame by frame and ends them. Update sends an effect without a target
 * through StraightFlight and any other through HomingFlight; both spend the distance counter, and
 * a counter of exactly 0 means the flight is over. From then on StraightEnd or HomingEnd runs on
 * every update until the effect is released, with motion 0 meaning that the impact has yet to
 * start. Kind-specific follow-ups, particles and angle corrections come after that and rely on the
 * flight having been done first.
 */
#include "skills/projectile_flight.h"

#include <algorithm>
#include <initializer_list>

#include "core/id_bands.h"
#include "core/one_of.h"
#include "field/field_state.h"
#include "objects/effect_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "skills/effect_hit_fields.h"
#include "skills/projectile_follow_ups.h"
#include "stage/my_stage.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;

using Branch = HomingBranch;

// True for a monster found through target kind 2 as well as through the mixed kind 4.
bool IsMonsterBranch(Branch b) {
  return b == Branch::kM || b == Branch::k4M;
}

// The kinds that play an impact motion when either flight ends.
bool ImpactKind(int32_t k) {
  return IsOneOf(
      k, {1111, 1276, 1300, 1338, 1421, 1423, 1426, 1428, 1450, 1451, 1453, 1454, 1568, 1569, 1570,
          1587, 1593, 1597, 1746, 1820, 1828, 1835, 1836, 1844, 1845, 1847, 1849, 1855, 1968});
}

bool StraightImpactKind(int32_t k) {
  return ImpactKind(k) || IsOneOf(k, {1631, 1635, 1641, 1645, 1653, 1654, 1658, 1662, 1663, 1664,
                                      1666, 1667, 1671, 1675, 1676, 1678, 1682, 1683, 1822});
}

bool HomingImpactKind(int32_t k) {
  return ImpactKind(k) || InBand(k, 1580, 1583);
}

bool LastFrameImpactKind(int32_t k) {
  return IsOneOf(k, {1601, 1604, 1621, 1625, 1781}) || InBand(k, 1606, 1611);
}

// Tells which kinds keep angle 0 instead of pointing at the target. The answer depends on how the
// target was found: 1680 turns only towards a monster of target kind 4, and 1776 only towards a
// player of target kind 1.
bool NoTurn(int32_t k, Branch b) {
  const bool common = IsOneOf(k, {1426, 1570, 1580, 1581, 1582, 1583, 1641, 1645, 1653, 1654, 1658,
                                  1662, 1664, 1666, 1671, 1675, 1676, 1682, 1683, 1820, 1828, 1835,
                                  1836, 1845, 1847, 1849, 1855, 1968, 8001, 8017, 8019});
  switch (b) {
    case Branch::kO:
    case Branch::kP:
      return common || k == 1680 || k == 1844;
    case Branch::kM:
    case Branch::k4O:
    case Branch::k4P:
      return common || IsOneOf(k, {1680, 1844, 1673, 1776});
    case Branch::k4M:
      return common || k == 1776;
    case Branch::kNone:
      break;
  }
  return false;
}

// A motion that has played out: its last frame with at most `ticks` of delay left.
bool AtLastFrame(const jObject_Effect& e, int32_t ticks) {
  return e.IsLastFrame() && e.GetDelay() <= ticks;
}

void Impact(jObject_Effect& e) {
  e.SetAction(1);
}

void SpendDistance(jObject_Effect& e, float step) {
  int32_t& counter = F::Counter(e);
  // The remainder is cut to a whole number: counter 100 and step 7.5 leave 92.
  counter = static_cast<int32_t>(static_cast<float>(counter) - step);
}

jObject_MyPlayer* LocalPlayer() {
  jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  return own != nullptr && own->inUse != 0 ? own : nullptr;
}

// The own id is answered by the local player alone, without a look at the slots. The own flag is
// set even when null is returned, so callers test the pointer first.
jObject* FindPlayer(int16_t id, bool* own) {
  *own = id == MyCharacterId;
  if (*own) return LocalPlayer();
  for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
    jObject_Player* p = g_pProject->GetPlayer(i);
    if (p != nullptr && p->inUse != 0 && p->serverId == id) return p;
  }
  return nullptr;
}

jObject_Monster* FindMonster(int16_t id) {
  for (int32_t i = 0; i < kMonsterSlots; ++i) {
    jObject_Monster* m = g_pProject->GetMonster(i);
    if (m != nullptr && m->inUse != 0 && m->serverId == id) return m;
  }
  return nullptr;
}

}  // namespace

jObject* ProjectileFlight::FindHomingTarget(const jObject_Effect& e, HomingBranch* branch) {
  *branch = Branch::kNone;
  const int16_t id = e.targetId;
  bool own = false;
  switch (e.targetKind) {
    case 1:
      if (jObject* p = FindPlayer(id, &own)) {
        *branch = own ? Branch::kO : Branch::kP;
        return p;
      }
      return nullptr;
    case 2:
      if (jObject* m = FindMonster(id)) {
        *branch = Branch::kM;
        return m;
      }
      return nullptr;
    // Players are tried before monsters, so when a player and a monster share an id the player is
    // followed.
    case 4:
      if (jObject* p = FindPlayer(id, &own)) {
        *branch = own ? Branch::k4O : Branch::k4P;
        return p;
      }
      if (jObject* m = FindMonster(id)) {
        *branch = Branch::k4M;
        return m;
      }
      return nullptr;
    default:
      return nullptr;
  }
}

// The exact branches arrive only when no movement is left. The others arrive as soon as a step
// falls short: with speed 12 a step of 10.5 is an arrival, one of 11 is not. A spent counter ends
// the flight on either branch.
bool ProjectileFlight::Arrived(HomingBranch b, int32_t counter, float step, float moveSpeed) {
  const bool exact = b == Branch::kO || b == Branch::k4O || b == Branch::k4P;
  return counter < 0 || (exact ? step == 0.0f : step < moveSpeed - 1.0f);
}

namespace {

// The straight step; false when a launch delay leaves the frame early.
bool StraightFlight(jObject_Effect& e) {
  int32_t& counter = F::Counter(e);
  // The flight has already ended; returning true lets Update go on to StraightEnd, which plays the
  // impact over the following frames.
  if (counter == 0) return true;
  const int32_t k = e.typeId;
  const double x = e.GetX();
  const double y = e.GetY();
  const double f = e.GetDirection();
  float step = 0.0f;
  if (k == 1283 && e.active == 0) {
    step = e.MoveToward(e.aimX, e.aimY, 32);
  } else if (k == 1254 || k == 1256 || k == 1283) {
    // The direction is stored on the first step, with 0 meaning not stored yet. Update resets the
    // direction of 1254 and 1256 to 1 every frame, so without this copy one flying left would turn
    // round on its second frame.
    if (e.aimX == 0.0f) e.aimX = static_cast<float>(f);
    step = e.MoveToward(x + e.aimX * 200.0, y, 32);
  } else if (k == 1428 || k == 1454 || k == 1822) {
    // These kinds stay where they are and use the counter as a timer: 90 lasts 30 frames.
    step = 3.0f;
  } else if (k == 1112) {
    // The last part of the flight, below 280, dives. The angle grows by 6 a frame in the flight
    // direction and stops at 80, which it reaches from 0 on the 14th frame.
    if (counter < 280) {
      float angle = e.GetAngle() + static_cast<float>(6.0 * f);
      angle = f > 0 ? std::min(angle, 80.0f) : std::max(angle, -80.0f);
      e.SetAngle(angle);
      step = e.MoveToward(x + f * 200.0, y + 250.0, 15);
    } else {
      step = e.MoveToward(x + f * 200.0, y, 15);
    }
  } else if (InBand(k, 1606, 1611)) {
    // The phase is a launch delay here. Returning false makes Update stop, so neither the end
    // handling nor the follow-ups run while waiting.
    if (e.phase > 0) {
      --e.phase;
      return false;
    }
    step = e.MoveToward(x + f * 200.0, y, 32);
  } else if (k == 1725 || k == 1726) {
    step = e.MoveToward(x + f * 300.0, y, 32);
  } else {
    step = e.MoveToward(x + f * 200.0, y, 32);
  }
  SpendDistance(e, step);
  // Overshoot is set to exactly 0 because Update tests for equality. An effect that could not move
  // ends as well.
  if (counter <= 0 || step == 0.0f) counter = 0;
  // Fades out over the last stretch of the flight, before the end handling takes over.
  if (k == 8001 && counter <= 30) {
    e.SetDelay(1);
    e.alpha -= 50.0f;
    e.fading = 1;
    e.alphaStep = -1.7f;
  } else if ((k == 8017 || k == 8019) && counter <= 70) {
    e.alpha -= 50.0f;
  }
  return true;
}

void StraightEnd(jObject_Effect& e) {
  const int32_t k = e.typeId;
  if (StraightImpactKind(k)) {
    // The first call starts the impact motion and stops the movement; later calls wait for its
    // last frame before giving up the slot.
    if (e.GetMotion() == 0) {
      Impact(e);
      F::Counter(e) = 0;
      e.moveSpeed = 0.0f;
      if (k == 1338) e.SetScale(1.5f);
      if (k == 1828 || k == 1855) e.SetPos(e.GetX(), e.GetY() + 20.0);
      if (k == 1836 || k == 1845) e.SetPos(e.GetX(), e.GetY() + 25.0);
    } else if (k == 1276) {
      ProjectileFollowUps::EndFade(e);
    } else {
      if (k == 1968) ProjectileFollowUps::FrameEvents(e);
      if (AtLastFrame(e, 1)) e.inUse = 0;
    }
  } else if (IsOneOf(k, {8001, 8017, 8019})) {
    if (e.IsLastFrame()) e.inUse = 0;
  } else if (InBand(k, 1470, 1475)) {
    ProjectileFollowUps::HitEffectEnd(e);
  } else if (k == 1500) {
    // Only the fade is started here; this branch does not release the effect itself.
    e.fading = 1;
    e.alphaStep = -50.0f;
  } else if (LastFrameImpactKind(k)) {
    if (e.GetMotion() == 0)
      Impact(e);
    else if (e.IsLastFrame())
      e.inUse = 0;
  } else if (k == 1725 || k == 1726) {
    ProjectileFollowUps::HeldEnd(e);
  } else {
    // These skills leave a hit effect behind before the projectile is released in the same frame.
    if (e.skillId == 13207 || e.skillId == 14107) ProjectileFollowUps::ChainedHitEffect(e);
    if (k == 1776) ProjectileFollowUps::FollowUp(e);
    e.inUse = 0;
  }
}

void Turn(jObject_Effect& e, Branch b, double tx, double ty) {
  const int32_t k = e.typeId;
  // Aims 35 above the target's position, the same point the default homing step flies to.
  const float a = e.AngleTo(tx, ty - 35.0);
  if (NoTurn(k, b)) {
    e.SetAngle(0.0f);
  } else if (IsOneOf(k, {1568, 1569, 1587, 1631, 1635, 1678})) {
    // These kinds are mirrored rather than turned upside down. An angle of -90 gives direction -1
    // with angle 0, and 30 gives direction 1 with angle -60.
    if (a > 0.0f || a < -180.0f) {
      e.SetDirection(1);
      e.SetAngle(a - 90.0f);
    } else {
      e.SetDirection(-1);
      e.SetAngle(a + 90.0f);
    }
  } else {
    e.SetAngle(a - 90.0f);
  }
}

void Arrive(jObject_Effect& e, Branch b, jObject* target) {
  const int32_t k = e.typeId;
  int32_t& counter = F::Counter(e);
  if (InBand(k, 1606, 1611)) {
    counter = 0;
  } else if (IsMonsterBranch(b) && IsOneOf(e.skillId, {10209, 11106, 13207, 14107})) {
    // A monster in motion 3 or 8 has its action reset to 0 and the counter is left alone, so this
    // arrival does not end the flight by itself.
    const int32_t motion = target->GetMotion();
    if (motion == 3 || motion == 8)
      target->SetAction(0);
    else
      counter = 0;
  } else if ((k == 1673 || k == 1680) && (b == Branch::kM || b == Branch::k4P)) {
    // These kinds are released when their own motion shows its last frame, with no impact.
    if (e.IsLastFrame()) e.inUse = 0;
  } else if (k == 1776 && (b == Branch::kM || b == Branch::k4P || b == Branch::k4M)) {
    ProjectileFollowUps::FollowUp(e);
    counter = 0;
  } else {
    counter = 0;
  }
}

void HomingFlight(jObject_Effect& e) {
  // Counts the homing frames, so 1 means the first. Unlike the straight step there is no early
  // exit at counter 0, so this function also runs while the impact plays.
  ++e.phase;
  Branch b = Branch::kNone;
  jObject* target = ProjectileFlight::FindHomingTarget(e, &b);
  int32_t& counter = F::Counter(e);
  // A target that is gone ends the flight on the spot, and Update calls HomingEnd in the same
  // frame.
  if (target == nullptr) {
    counter = 0;
    return;
  }
  const int32_t k = e.typeId;
  const double tx = target->GetX();
  const double ty = target->GetY();
  Turn(e, b, tx, ty);

  const double x = e.GetX();
  const double y = e.GetY();
  const double f = e.GetDirection();
  const bool o_p_m_4o = b == Branch::kO || b == Branch::kP || b == Branch::kM || b == Branch::k4O;
  float step = 0.0f;
  if (InBand(k, 1606, 1611)) {
    // Together with the increment above this counts down by one a frame. A phase of 3 waits three
    // frames and moves on the fourth.
    e.phase -= 2;
    if (e.phase >= 0) return;
    step = e.MoveToward(tx, ty - 35.0, 32);
  } else if (IsOneOf(k, {1828, 1836, 1845, 1855}) && o_p_m_4o) {
    step = e.MoveToward(tx, ty, 32);
  } else if (k == 1847 && o_p_m_4o) {
    // Flies straight ahead although it has a target; the target then matters only for the turn and
    // the arrival branch.
    step = e.MoveToward(x + f * 200.0, y, 15);
  } else if ((k == 1680 && (o_p_m_4o || b == Branch::k4P)) ||
             (k == 1673 && (b == Branch::kM || b == Branch::k4O || b == Branch::k4P))) {
    // Also flies straight ahead, but hands its own speed to the step instead of a fixed value.
    step = e.MoveToward(x + f * 200.0, y, static_cast<int32_t>(e.moveSpeed));
  } else if (k == 1917 && b != Branch::k4M) {
    step = e.MoveToward(x + f * 200.0, y, 32);
  } else {
    step = e.MoveToward(tx, ty - 35.0, 32);
  }

  SpendDistance(e, step);
  if (!ProjectileFlight::Arrived(b, counter, step, e.moveSpeed)) return;
  // An arrival on the very first frame is put off. Kinds 1606 to 1611 are exempt because their
  // phase counts down instead.
  if (e.phase == 1 && !InBand(k, 1606, 1611)) return;
  Arrive(e, b, target);
}

void HomingEnd(jObject_Effect& e) {
  const int32_t k = e.typeId;
  if (HomingImpactKind(k)) {
    if (e.GetMotion() == 0) {
      Impact(e);
      e.moveSpeed = 0.0f;
      if (k == 1338) e.SetScale(1.5f);
    } else if (k == 1820) {
      if (e.IsLastFrame()) e.inUse = 0;
    } else if (IsOneOf(k, {1568, 1569, 1570, 1587})) {
      // The impact is shown upright, whatever angle the flight had; this is repeated each frame
      // because HomingFlight turns the effect again.
      e.SetAngle(0.0f);
      if (AtLastFrame(e, 1)) e.inUse = 0;
    } else if (k == 1276) {
      ProjectileFollowUps::EndFade(e);
    } else {
      if (k == 1968) ProjectileFollowUps::FrameEvents(e);
      if (AtLastFrame(e, 1)) e.inUse = 0;
    }
  } else if (IsOneOf(k, {8001, 8017, 8019})) {
    if (e.IsLastFrame()) e.inUse = 0;
  } else if (LastFrameImpactKind(k) ||
             IsOneOf(k, {1653, 1654, 1658, 1662, 1663, 1664, 1666, 1667})) {
    // These kinds go as soon as the last frame shows, without waiting for its delay to run down.
    if (e.GetMotion() == 0)
      Impact(e);
    else if (e.IsLastFrame())
      e.inUse = 0;
  } else if (IsOneOf(k, {1631, 1635, 1641, 1645, 1671, 1675, 1676, 1678, 1682, 1683})) {
    if (e.GetMotion() == 0) {
      Impact(e);
      F::Counter(e) = 0;
      e.moveSpeed = 0.0f;
    } else {
      if (IsOneOf(k, {1631, 1635, 1671, 1675, 1678, 1682})) e.SetAngle(0.0f);
      if (AtLastFrame(e, 1)) e.inUse = 0;
    }
  } else if (k == 1776) {
    ProjectileFollowUps::FollowUp(e);
    e.inUse = 0;
  } else {
    e.inUse = 0;
  }
}

}  // namespace

bool ProjectileFlight::Handles(int32_t k) {
  if (InBand(k, 1101, 1120) || InBand(k, 1163, 1165)) return true;
  // Only the odd kinds of this band are projectiles handled here; in the band from 10000 to 10352
  // only the even ones are.
  if (InBand(k, 1167, 1201) && k % 2 != 0) return true;
  if (InBand(k, 10000, 10352) && k % 2 == 0) return true;
  if (InBand(k, 1470, 1475) || InBand(k, 1580, 1583) || InBand(k, 1606, 1611)) return true;
  return IsOneOf(k, {1211, 1213, 1219, 1221, 1254, 1256, 1273, 1276, 1283, 1300, 1329, 1338, 1421,
                     1423, 1426, 1428, 1450, 1451, 1453, 1454, 1463, 1500, 1568, 1569, 1570, 1587,
                     1593, 1597, 1601, 1604, 1621, 1625, 1631, 1635, 1641, 1645, 1653, 1654, 1658,
                     1662, 1663, 1664, 1666, 1667, 1671, 1673, 1675, 1676, 1678, 1680, 1682, 1683,
                     1725, 1726, 1746, 1776, 1781, 1820, 1822, 1828, 1833, 1835, 1836, 1844, 1845,
                     1847, 1849, 1855, 1916, 1917, 1922, 1968, 1999, 8001, 8017, 8019});
}

void ProjectileFlight::Update(jObject_Effect& e) {
  if (g_pProject == nullptr) return;
  const int32_t k = e.typeId;
  // Motion 0 must not loop, or its last frame would not end it. Until it has played, the function
  // returns before any distance is spent.
  if (k == 1283 && e.GetMotion() == 0) {
    // The lead-in plays once before the flight.
    if (e.IsLoop() != 0) e.SetLoop(0);
    if (AtLastFrame(e, 0)) e.SetMotion(1);
    if (e.GetMotion() == 0) return;
  }
  if (e.IsLoop() == 0) e.SetLoop(1);
  if (k == 1682 || k == 1675) ProjectileFollowUps::ReCast(e);

  // Both conditions are needed: a target kind without a valid id still takes the homing route,
  // finds nothing and ends.
  if (e.targetKind == 0 && e.targetId == -1) {
    if (!StraightFlight(e)) return;
    if (F::Counter(e) == 0) StraightEnd(e);
  } else {
    HomingFlight(e);
    if (F::Counter(e) == 0) HomingEnd(e);
  }

  if (k == 1254) ProjectileFollowUps::Particles1254(e);
  if (k == 1276) ProjectileFollowUps::Particles1276(e);
  if (k == 1820 || k == 1663 || k == 1667) ProjectileFollowUps::Burst(e);

  // These corrections have to follow the flight, since Turn may just have set another angle.
  if (k == 1283) e.SetAngle(0.0f);
  if (k == 1254 || k == 1256) {
    e.SetAngle(0.0f);
    e.SetDirection(1);
  }
  if (k == 1273) {
    e.SetAngle(0.0f);
    if (F::Counter(e) < 200) e.alphaStep = -15.0f;
  }
}

}  // namespace vaelmoor
