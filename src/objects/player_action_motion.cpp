// Motion 12 of another player: the shared action motion of many skills, with the effects on its
// frames, the dashes, and the chain into the skill's next motion at its end.

#include <cmath>

#include "device/sound_front_ends.h"
#include "objects/object_map_port.h"
#include "objects/particle_emit_port.h"
#include "objects/player_object.h"
#include "objects/player_own_state_port.h"
#include "objects/player_skill_steps.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

using F = SkillEffectFields;
using S = PlayerSkillSteps;

// The flight of a thrown blade from `startX`, `startY` to the aim point (aimX, y).
void Fly(jObject_Effect& e, const jObject_Player& p, float speed, double startY, double aimX) {
  // The direction runs from the player's own position, not from the blade's start 30 units ahead
  // at `startY`. The target's y is the player's y, so the flight is level: with the player at x
  // 100, an `aimX` of 350 gives (1, 0) and an `aimX` of -50 gives (-1, 0).
  const double px = p.GetX();
  const double py = p.GetY();
  e.moveSpeed = speed;
  e.SetScale(1.0f);
  e.SetPos(px + p.GetDirection() * 30.0, startY);
  F::TargetX(e) = static_cast<float>(aimX);
  F::TargetY(e) = static_cast<float>(py);
  e.spawnX = px;
  e.spawnY = py;
  const auto ix = static_cast<int32_t>(px);
  F::ParamC(e) = ix;
  F::SetRange(e, ix);
  const double vx = F::TargetX(e) - px;
  const double vy = F::TargetY(e) - py;
  const double len = std::sqrt(vx * vx + vy * vy);
  // An aim on the player itself has no direction: it stays (0, 0, 0) rather than NaN.
  e.dirX = len > 0.0 ? static_cast<float>(vx / len) : 0.0f;
  e.dirY = len > 0.0 ? static_cast<float>(vy / len) : 0.0f;
  e.dirZ = 0.0f;
}

// Target rule of the thrown blades: the first target id (a monster's less 10000) with the
// player's target kind; none gives kind 0 and id 0.
void BladeTarget(jObject_Effect& e, const jObject_Player& p) {
  // Kind 0 and id 0 are written first, so both early returns leave the blade without a target. An
  // id of 10012 becomes 12, while an id of 12 stays as it is.
  e.targetKind = 0;
  e.targetId = 0;
  if (p.m_targetKind == 0) return;
  int32_t t = p.m_targetIds[0];
  if (t > 9999) t -= 10000;
  if (t == -1) return;
  e.targetKind = p.m_targetKind;
  e.targetId = static_cast<int16_t>(t);
}

}  // namespace

void jObject_Player::UpdateMotion12() {
  // Gathering repeats the motion, so the loop flag follows `m_gatherState`, and `SetLoop` runs
  // just when the flag differs.
  const uint8_t wantLoop = m_gatherState > 0 ? 1 : 0;
  if (IsLoop() != wantLoop) SetLoop(wantLoop);
  SlideDecay(0.3f);
  const int32_t frameNow = GetFrame();
  const int32_t delayNow = GetDelay();
  // `at` reads the frame and delay afresh at each call, unlike the two copies above, so it sees
  // what a `SetAction` in between has left.
  auto at = [&](int32_t fr, int32_t de) { return GetFrame() == fr && GetDelay() == de; };
  // Step 17 leaves for motion 23 with its step number unchanged; `UpdateMotion23` tests for the
  // same 17 to pass on to motion 27.
  if (frameNow == 2 && delayNow == 1 && m_actionStep == 17) {
    SetAction(23);
    S::Slide(*this, 7.0f);
  }
  const int32_t skill = m_skillId;
  const int8_t f = direction;
  // Stage 1 gives 0, stage 2 gives 50 and stage 3 gives 100.
  const int32_t r50 = m_skillStage * 50 - 50;

  switch (skill) {
    case 32201:
      // The skill stays in this motion until frame 3 is past and the slide is over, and its skill
      // fields are kept for motion 11.
      if (GetFrame() > 3 && m_sliding == 0) {
        SetAction(11);
      } else if (GetFrame() == 1 && GetDelay() <= 1) {
        S::Slide(*this, 2.0f);
        GetParticleEmitPort().Emit(1012, LoadEffectSprite(2210), GetEffectSprite(2210), 0,
                                   static_cast<float>(GetX()), static_cast<float>(GetY()), 1, 0.0f,
                                   layer, 0, 0, 0.0f, 0.0f, 0.0f, 1.0f, f == 1 ? 1 : -1, 0);
        // Without a map view the dash, the sound and effect 1246 are left out; the slide and the
        // particle have been made by then.
        if (!GetObjectMapPort().HasMapView()) return;
        m_targetIds[0] = 50;
        S::Dash(*this, m_targetIds[0]);
        if (m_boundEffect != nullptr && m_boundEffect->IsInView(GetObjectMapPort().GetViewRect()))
          PlaySound2D(621, "sound/Skill_Effect/Skill_2J_4.wav", 0, 0);
        if (jObject_Effect* e = S::Spawn(*this, 1246)) {
          S::NoTarget(*e);
          S::Hits(*e, *this);
          S::Link(*e, *this);
          e->moveSpeed = 0.0f;
          F::SetRange(*e, r50);
          e->SetDirection(1);
          e->SetPos(GetX() + f * 15.0, GetY() - 90.0);
        }
      }
      return;  // never the end step
    case 31111:
    case 32111:
      if (GetFrame() == 1 && GetDelay() <= 1) {
        if (jObject_Effect* e = S::Spawn(*this, skill == 31111 ? 1487 : 1489)) {
          S::Hits(*e, *this);
          S::Link(*e, *this);
          e->SetPos(GetX(), GetY());
          e->SetDirection(f);
          e->SetLoop(0);
        }
      }
      break;
    case 32411:
      // The throw happens on each pass of the motion: `EndMotion12` sets the frame back to 0 while
      // `m_repeatCount` is above 0.
      if (at(1, 1)) ThrowBlades();
      break;
    case 33205:
      if (at(1, 3)) {
        if (jObject_Effect* e = S::Spawn(*this, 1755)) {
          e->SetPos(GetX(), GetY());
          S::NoTarget(*e);
          S::Hits(*e, *this);
          S::Link(*e, *this);
          e->alphaStep = 0.0f;
          e->moveSpeed = 0.0f;
          // The stage is cut to a byte before the product, so stage 2 gives 100.
          F::ParamA(*e) = static_cast<uint8_t>(m_skillStage) * 50;
          e->SetScale(1.0f);
          e->fading = 0;
        }
      }
      break;
    default:
      // True means the step has already gone to motion 11, so the end step must not run and choose
      // another motion over it.
      if (ActionStepOfMotion12()) return;
      break;
  }
  if (IsLastFrame() && GetDelay() <= 0) EndMotion12();
}

// Works from the repeat count as it stands before `EndMotion12` lowers it. With a count of 1, the
// first pass puts effect 1531 at the player and adds hit 2581; the second pass, at 0, puts 1531 at
// 250 units ahead and leaves 2581 out.
void jObject_Player::ThrowBlades() {
  const int8_t f = direction;
  const int32_t r50 = m_skillStage * 50 - 50;
  auto hit = [&](int32_t kind, int8_t facing) {
    jObject_Effect* h =
        GetSkillEffectSpawnPort().SpawnHitEffect(GetServerId(), kind, static_cast<int32_t>(GetX()),
                                                 static_cast<int32_t>(GetY()), 1, layer, 0, 1);
    if (h == nullptr) return;
    S::NoTarget(*h);
    S::Hits(*h, *this);
    S::Link(*h, *this);
    h->moveSpeed = 0.0f;
    F::SetRange(*h, r50);
    h->SetDirection(facing);
    h->fading = 0;
  };
  hit(2580, f);
  if (jObject_Effect* e = S::Spawn(*this, 1531)) {
    e->SetPos(GetX() + f * (m_repeatCount == 0 ? 250.0 : 0.0), GetY());
    // Without a skill record the effect still appears and takes its target, but its record byte
    // and power keep the values it was spawned with.
    if (GetSkillTable().Find(m_skillId) != nullptr) {
      S::RecordByte(*e, m_skillId);
      F::SkillParamF(*e) = SkillLevelValue(m_skillId, 3, m_skillLevel);
    }
    e->targetKind = m_targetKind;
    e->targetId = m_targetIds[0];
    S::Hits(*e, *this);
    S::Link(*e, *this);
    e->SetDirection(f);
    e->SetAction(1);
  }
  if (m_repeatCount == 1) hit(2581, 1);
}

bool jObject_Player::ActionStepOfMotion12() {
  const int32_t skill = m_skillId;
  const int8_t f = direction;
  auto at = [&](int32_t fr, int32_t de) { return GetFrame() == fr && GetDelay() == de; };
  // The way back to motion 11 for the skills that do not slide on from step 4; the move speed is
  // cleared so that no earlier movement carries over.
  auto toMotion11 = [&] {
    SetAction(11);
    m_effectKind2 = 0;
    m_frameValues[0] = 0;
    moveSpeed = 0.0f;
  };
  // Steps 4 and 10 are tested before the skills, so the skill branches further down are reached
  // for other steps alone.
  if (m_actionStep == 4) {
    if (skill == 31109) {
      if (IsLastFrame() && GetDelay() <= 0) {
        toMotion11();
        return true;
      }
    } else if (skill == 10609 || skill == 13608) {
      if (at(1, 1)) {
        toMotion11();
        return true;
      }
    } else if (at(3, 2)) {
      // Two moments of frame 3 work as a pair: delay 2 starts the fast slide, and delay 1 moves on
      // to motion 11 with the lower slide speed of 18 or 17.
      S::Slide(*this, 30.0f);
    } else if (at(3, 1)) {
      SetAction(11);
      m_sliding = 1;
      const bool listed = GetPlayerOwnStatePort().IsIdRecordSkill(skill);
      m_slideSpeed = listed ? 18.0f : 17.0f;
      m_effectKind = static_cast<int16_t>(listed ? 1559 : 1205);
      m_targetIds[5] = -1;
      if (skill == 13106 || skill == 14506) {
        // `unlisted` must outlive the last use of `e`: an effect the port hands back through it is
        // destroyed when this block closes.
        std::unique_ptr<jObject_Effect> unlisted;
        if (jObject_Effect* e = GetSkillEffectSpawnPort().AttachEffectToPlayerList(
                *this, LoadEffectSprite(2713), GetEffectSprite(2713), 2713, 0, 1, &unlisted)) {
          S::NoTarget(*e);
          e->SetDirection(f);
          e->fading = 0;
        }
      }
    }
  } else if (m_actionStep == 10) {
    if (at(3, 2)) {
      SetAction(27);
      m_effectKind = 0;
    }
  } else if (skill == 32509) {
    // One press onward in the chain: step 26 becomes 27 and step 27 becomes 30, the same order
    // `EndMotion12` follows. The step is changed before `SetAction`, so motion 11 starts with the
    // new number.
    if ((m_actionStep == 26 || m_actionStep == 27) && at(3, 3)) {
      m_actionStep = m_actionStep == 26 ? 27 : 30;
      SetAction(11);
      S::Slide(*this, 2.0f);
    }
  } else if (skill == 11406) {
    struct Throw {
      int32_t frame, delay, kind;
      float speed;
      int32_t reach;
    };
    // The frame and delay pairs all differ, so one update throws at most one blade. With the
    // player at x 1000, facing 1 and at stage 3, the stage adds 200 and the three aims are 1350,
    // 1300 and 1250.
    for (const Throw& t : {Throw{1, 3, 1941, 21.0f, 150}, Throw{3, 4, 1942, 18.0f, 100},
                           Throw{4, 1, 1942, 15.0f, 50}}) {
      if (!at(t.frame, t.delay)) continue;
      jObject_Effect* e = S::Spawn(*this, t.kind);
      if (e == nullptr) continue;
      S::Link(*e, *this);
      e->SetDirection(f);
      S::Hits(*e, *this);
      BladeTarget(*e, *this);
      Fly(*e, *this, t.speed, GetY() - 50.0, GetX() + f * (m_skillStage - 1) * 100.0 + f * t.reach);
    }
  } else if (skill == 33408) {
    if (at(1, 3)) {
      if (jObject_Effect* e = S::Spawn(*this, 1956)) {
        S::NoTarget(*e);
        // Kind 4 leaves the choice of target to `TargetEffect`; other kinds copy the player's kind
        // and first id over the empty target set just above.
        if (m_targetKind == 4) {
          TargetEffect(*e, 0);
        } else {
          e->targetKind = m_targetKind;
          e->targetId = m_targetIds[0];
        }
        S::Link(*e, *this);
        e->SetDirection(f);
        F::HitCount(*e) = 2;
        // At stage 1 the stage adds nothing and the aim is the player's own x, which is the case
        // the zero length test in `Fly` is there for.
        Fly(*e, *this, 21.0f, GetY() - 150.0, GetX() + f * (m_skillStage - 1) * 50.0);
      }
    }
  }
  return false;
}

void jObject_Player::EndMotion12() {
  // The order of these tests matters: fishing wins over gathering, and gathering over the repeated
  // throw. Fishing states above 2 simply stay in the motion.
  if (m_fishingState == 1) {
    SetAction(10);
    return;
  }
  if (m_fishingState == 2) {
    SetAction(19);
    return;
  }
  if (m_fishingState > 0) return;
  if (m_gatherState > 0) {
    RewindMotion();
    return;
  }
  if (m_skillId == 32411 && m_repeatCount > 0) {
    SetFrame(0);
    --m_repeatCount;
    return;
  }
  // Skill and step are copied because `chain` overwrites `m_actionStep` and the closing branch
  // zeroes `m_skillId` while the old step is still needed.
  const int32_t skill = m_skillId;
  const int32_t step = m_actionStep;
  auto chain = [&](int32_t nextStep, int32_t nextMotion, float slide) {
    m_actionArgC = m_actionStep = nextStep;
    SetAction(nextMotion);
    S::Slide(*this, slide);
  };
  if (step == 14) {
    SetAction(23);
    m_effectKind = 0;
  } else if (step == 18 && (skill == 33507 || skill == 51203 || skill == 33104)) {
    // A failed dash returns before the chain, so the step stays 18 and the dash is tried again if
    // the next update still finds the motion at its end.
    if (!S::Dash(*this, m_targetIds[0])) return;
    if (skill == 33507) m_effectKind = 1880;
    if (skill == 33104) {
      if (jObject_Effect* e = S::Spawn(*this, 1921)) {
        F::HitCount(*e) = 1;
        S::Link(*e, *this);
      }
    }
    chain(19, 11, skill == 33507 ? 12.5f : 2.5f);
  } else if (step == 18 || (step == 19 && skill != 51203 && skill != 33507 && skill != 33104)) {
    // Step 19 of skills 33507, 51203 and 33104 is kept out of this branch, so for them it falls
    // through to the closing branch and ends the skill.
    SetAction(11);
    S::Slide(*this, 2.0f);
  } else if (step == 26) {
    chain(27, 11, 2.0f);
  } else if (step == 27) {
    chain(30, 11, 2.0f);
  } else if (step == 41) {
    // Step 41 starts this same motion again as step 2. The effect kind is set after the chain, so
    // it replaces whatever the restart left there.
    chain(2, 12, 2.0f);
    m_effectKind = 1741;
  } else if (step == 42) {
    SetAction(13);
    m_effectKind = 1312;
  } else {
    // No further step follows, so the target, hit, effect and skill fields go back to their idle
    // values: -1 for target ids, 1 for the skill level.
    m_attackKind = 0;
    m_spawnMode = 0;
    m_targetKind = 0;
    m_targetIds.fill(-1);
    m_hitCount = 0;
    m_effectKind = 0;
    m_effectKind2 = 0;
    m_sliding = 0;
    m_skillId = 0;
    m_skillLevel = 1;
    if (m_stanceKind == 1 || m_stanceKind == 39) moveSpeed = 0.0f;
    // Step 16 ends in the air, so it takes motion 7 with air state 5 and no speed instead of a
    // motion chosen by `ChooseMoveMotion`.
    if (step == 16) {
      m_airborne = 1;
      SetAction(7);
      m_actionArgB = 5;
      m_airState = 5;
      baseSpeed = 0.0f;
      moveSpeed = 0.0f;
    } else {
      ChooseMoveMotion();
    }
    // Cleared last, so the motion change above still runs with the old step number.
    m_actionStep = 0;
  }
}

}  // namespace vaelmoor
