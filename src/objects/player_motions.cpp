// The movement motions of another player: each lets its motion run its course, ends it and
// chooses the next one.

#include "device/sound_front_ends.h"
#include "gamedata/skill_tables.h"
#include "objects/event_map_port.h"
#include "objects/object_map_port.h"
#include "objects/object_stage_port.h"
#include "objects/play_once.h"
#include "objects/player_object.h"
#include "objects/skill_effect_fields.h"
#include "objects/skill_effect_spawn_port.h"
#include "platform/clock.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

// In motion 8 these skills end when their slide runs out, not when the motion has played.
bool IsSlideSkill(int32_t id) {
  return id == 31210 || id == 32210 || id == 51602 || id == 52602 || id == 33505 || id == 33103;
}

// These skills are cleared on landing in motion 25, and ReleaseHeldSkill lets go of them during
// motion 8.
bool IsDropSkill(int32_t id) {
  return id == 13108 || id == 53505 || id == 14108 || id == 53402;
}

constexpr uint32_t kStopStanceMs = 10000;

using F = SkillEffectFields;

SkillEffectSpawnPort& Spawner() {
  return GetSkillEffectSpawnPort();
}

// The set-up of an effect that stays where it is spawned: no target, the caster's hits and skill
// link, no speed and no range.
void StandStill(jObject_Effect& e, const jObject_Player& caster) {
  // Position is not set here; each caller does that itself.
  e.targetKind = 0;
  e.targetId = -1;
  F::HitCount(e) = caster.m_hitCount;
  e.moveSpeed = 0.0f;
  F::SetLink(e, caster.m_skillId, caster.m_skillLevel);
  F::ParamA(e) = 0;
}

}  // namespace

// The motion is read once per call, so when a handler picks a new motion, that motion's own
// handler first runs on the next call. Numbers outside 0 to 31 do nothing.
void jObject_Player::RunMotionHandler() {
  switch (GetMotion()) {
    case 0:
      return UpdateMotion0();
    case 1:
      return UpdateMotion1();
    case 2:
      return UpdateMotion2();
    case 3:
      return UpdateMotion3();
    case 4:
      return UpdateMotion4();
    case 5:
      return UpdateMotion5();
    case 6:
      return UpdateMotion6();
    case 7:
      return UpdateMotion7();
    case 8:
      return UpdateMotion8();
    case 9:
      return UpdateMotion9();
    case 10:
      return UpdateMotion10();
    case 11:
      return UpdateMotion11();
    case 12:
      return UpdateMotion12();
    case 13:
      return UpdateMotion13();
    case 14:
      return UpdateMotion14();
    case 15:
      return UpdateMotion15();
    case 16:
      return UpdateMotion16();
    case 17:
      return UpdateMotion17();
    case 18:
      return UpdateMotion18();
    case 19:
      return UpdateMotion19();
    case 20:
      return UpdateMotion20();
    case 21:
      return UpdateMotion21();
    case 22:
      return UpdateMotion22();
    case 23:
      return UpdateMotion23();
    case 24:
      return UpdateMotion24();
    case 25:
      return UpdateMotion25();
    case 26:
      return UpdateMotion26();
    case 27:
      return UpdateMotion27();
    case 28:
      return UpdateMotion28();
    case 29:
      return UpdateMotion29();
    case 30:
      return UpdateMotion30();
    case 31:
      return UpdateMotion31();
    default:
      return;
  }
}

void jObject_Player::UpdateMotion0() {
  PlayLooped(*this);
  m_stateByte = 0;
  // Standing cancels a slide left over from an earlier motion, along with its lock.
  if (m_sliding != 0) {
    m_slideSpeed = 0.0f;
    m_sliding = 0;
    m_lockState = 0;
  }
  if (moveSpeed <= 0.0f && m_turnEffectPending != 0) {
    moveSpeed = 0.0f;
    // Cleared before the effect is attached, so one request gives one effect and not one on every
    // call spent in motion 0.
    m_turnEffectPending = 0;
    m_stanceKind = 39;
    m_stanceTimer = 40;
    Spawner().AttachEffectToPlayerB(*this, LoadEffectSprite(2916), GetEffectSprite(2916), 2916, 0,
                                    0);
  }
}

void jObject_Player::UpdateMotion1() {
  PlayLooped(*this);
  m_stateByte = 0;
  if (moveSpeed == 0.0f) SetAction(0);
}

void jObject_Player::UpdateMotion3() {
  PlayLooped(*this);
  // A negative speed is upward, so this waits until the rise is over. Ride mode 3 stays in this
  // motion.
  if (speed >= 0.0f && m_rideMode != 3) SetAction(4);
}

void jObject_Player::UpdateMotion5() {
  PlayOnce(*this);
  if (!PlayedToEnd(*this)) return;
  // The change to motion 6 comes before the checks below, which hold back just the particles.
  // Placed after them, it would leave players on those maps stuck in motion 5.
  SetAction(6);
  EventMapPort& maps = GetEventMapPort();
  ObjectStagePort& stage = GetObjectStagePort();
  if (m_untargetable != 0 || maps.IsOxQuizMap() ||
      maps.IsWhisperOfMonsterBattleMap(stage.CurrentTheme(), stage.CurrentStage()))
    return;
  EmitTakeOffParticles();
}

void jObject_Player::UpdateMotion6() {
  PlayLooped(*this);
  if (speed >= 0.0f) SetAction(7);
  // The trail needs a fast rise: -16 emits it, -15 does not.
  if (m_untargetable != 0 || GetEventMapPort().IsOxQuizMap() || speed >= -15.0f) return;
  EmitJumpTrail();
}

void jObject_Player::UpdateMotion7() {
  PlayLooped(*this);
}

void jObject_Player::UpdateMotion8() {
  // A skill leaves this motion in one of three ways: slide skills when the slide stops, 32406 at
  // the end of the motion with its speed cleared, and the rest at the end of the motion by their
  // move speed.
  PlayOnce(*this);
  if (IsSlideSkill(m_skillId)) {
    // Tested before the slide is started below, so a new slide gets its full 10.0 and first decays
    // on the next call.
    if (m_sliding == 1) {
      SlideDecay(0.5f);
      if (m_sliding == 0) EndAction();
    }
    if (GetFrame() <= 1 && GetDelay() == 7) {
      m_sliding = 1;
      m_slideSpeed = 10.0f;
    }
  } else if (m_skillId == 32406) {
    if (PlayedToEnd(*this)) {
      moveSpeed = 0.0f;
      EndAction();
    }
  } else if (PlayedToEnd(*this)) {
    // A speed of 6 chooses motion 2, 5 chooses 1 and 0 chooses 0.
    SetAction(moveSpeed > 5.0f ? 2 : (moveSpeed > 0.0f ? 1 : 0));
  }

  ReleaseHeldSkill();
}

// Lets go of a drop skill in stages. For a player at rest on the ground with both values set, the
// first call clears the step, the next the hold state, and the third drops the skill, provided
// nothing sets them again. In the air or with any vertical speed the skill is dropped at once.
// Steps 13, 23 and 31 hold on to it.
void jObject_Player::ReleaseHeldSkill() {
  if (m_actionStep == 23) return;
  if (!IsDropSkill(m_skillId) || m_actionStep == 31 || m_actionStep == 13) return;
  const bool still = speed == 0.0f && m_airState == 0;
  if (still && m_actionStep != 0) {
    m_actionStep = 0;
  } else if (still && m_holdState != 0) {
    m_holdState = 0;
  } else {
    m_skillId = 0;
    m_skillLevel = 1;
    m_afterimage = 0;
  }
}

void jObject_Player::UpdateMotion9() {
  PlayLooped(*this);
  m_stateByte = 0;
  // The stance lasts ten seconds from m_stopTime; a riding player keeps it for longer.
  if (TickCount() > m_stopTime + kStopStanceMs && m_riding == 0) SetAction(0);
}

void jObject_Player::UpdateMotion14() {
  PlayLooped(*this);
  // Remembered before the decay, so the push state goes from 2 to 1 just on the call in which the
  // slide ends, and not on later calls.
  const bool wasSliding = m_sliding == 1;
  SlideDecay(0.3f);
  if (wasSliding && m_sliding == 0 && m_pushState == 2 && m_airState == 0) m_pushState = 1;
}

void jObject_Player::UpdateMotion20() {
  PlayOnce(*this);
  if (m_dead != 0) SlideDecay(0.3f);
}

void jObject_Player::UpdateMotion24() {
  PlayOnce(*this);
  // Positive speed means falling, which is handled by motion 25.
  if (speed > 0.0f) SetAction(25);
}

void jObject_Player::UpdateMotion25() {
  PlayOnce(*this);
  const int32_t rx = static_cast<int32_t>(GetX());
  const int32_t ry = static_cast<int32_t>(GetY());
  // Not tied to a frame, so a hit effect is asked for on each call in this motion.
  if (m_skillId == 33209) {
    jObject_Effect* hit =
        Spawner().SpawnHitEffect(GetServerId(), 2757, rx, ry, direction, layer, 0, 1);
    if (hit != nullptr) {
      hit->fading = 1;
      hit->alphaStep = -10.0f;
    }
  }
  // Limited to one moment of frame 0, unlike the effect above.
  if (m_skillId == 53402 && GetFrame() == 0 && GetDelay() == 7) {
    jObject_Effect* e = Spawner().SpawnPlayerSkillEffect(*this, 1960, m_attackSkillId, 1);
    if (e != nullptr) {
      e->SetPos(GetX(), GetY());
      F::HitCount(*e) = m_hitCount;
      e->moveSpeed = 0.0f;
      e->alphaStep = 0.0f;
      F::SetLink(*e, m_skillId, m_skillLevel);
      F::ParamA(*e) = 0;
      e->fading = 1;
    }
  }
  // An air state of 0 means landed. The landing effects of drop skills must be made before their
  // skill id is cleared further down, since the link and level values are read from it.
  if (m_airState == 0) {
    if (m_skillId == 53505) {
      jObject_Effect* e = Spawner().SpawnPlayerSkillEffect(*this, 1887, m_attackSkillId, 1);
      if (e != nullptr) {
        e->SetPos(GetX(), GetY());
        TargetEffect(*e, 3);
        const int16_t t = m_targetIds[3];
        // A negative id in target slot 3 with target kind 4 names nobody, so the effect is made
        // untargeted.
        if (m_targetKind == 4 && t < 0) {
          e->targetKind = 0;
          e->targetId = -1;
        }
        if (const SkillEntry* record = GetSkillTable().Find(m_skillId)) {
          F::SkillParamF(*e) = SkillLevelValue(m_skillId, 4, m_skillLevel);
          F::SkillRecordByte(*e) = record->value7;
        }
        F::HitCount(*e) = m_hitCount;
        e->moveSpeed = 0.0f;
        F::SetLink(*e, m_skillId, m_skillLevel);
        F::ParamA(*e) = 0;
      }
      m_effectKind = 0;
    }
    // 33209, 10411 and 11411 are not drop skills, so their ids survive this and the tests below
    // still match.
    if (IsDropSkill(m_skillId)) {
      m_skillId = 0;
      m_skillLevel = 1;
    }
    SetAction(26);
    SetSpeed(0.0f);
    if (m_skillId == 33209) {
      jObject_Effect* e = Spawner().SpawnPlayerSkillEffect(*this, m_effectKind, m_attackSkillId, 1);
      if (e != nullptr) {
        e->SetPos(GetX(), GetY());
        StandStill(*e, *this);
      }
      m_effectKind = 0;
    }
    if (m_skillId == 10411 || m_skillId == 11411) {
      jObject_Effect* e =
          Spawner().SpawnPlayerSkillEffect(*this, m_effectKind2, m_attackSkillId, 1);
      if (e != nullptr) {
        StandStill(*e, *this);
        e->SetScale(1.2f);
        // The effect lands 60 from the player along the facing: x + 60 for facing 1, x - 60 for
        // facing -1.
        e->SetPos(GetX() + direction * 60.0, GetY());
      }
    }
  }
  if (!PlayedToEnd(*this)) return;
  // The motion is shorter than a long fall, so it is started over until the player lands.
  if (m_airState != 0) {
    RewindMotion();
    return;
  }
  EndAction();
  ChooseMoveMotion();
  // Some skills may have switched gravity off; it has to be on again once the player is free to
  // move.
  if (m_gravityOn == 0) m_gravityOn = 1;
}

void jObject_Player::UpdateMotion26() {
  PlayOnce(*this);
  if (m_skillId == 32601) {
    jObject_Effect* e = Spawner().SpawnPlayerSkillEffect(*this, m_effectKind, m_attackSkillId, 1);
    if (e != nullptr) {
      StandStill(*e, *this);
      e->SetPos(GetX() + direction * 60.0, GetY());
    }
    // The kind is used up by this call, so later calls in this motion do not repeat it.
    m_effectKind = 0;
  }
  if (!PlayedToEnd(*this)) return;
  EndAction();
  ChooseMoveMotion();
  if (m_gravityOn == 0) m_gravityOn = 1;
}

void jObject_Player::UpdateMotion27() {
  PlayOnce(*this);
  // One moment of the first frame starts the leap of step 17: upward at 13 with a slide of 10.
  if (GetFrame() == 0 && GetDelay() == 3 && m_actionStep == 17) {
    SetSpeed(-13.0f);
    m_slideSpeed = 10.0f;
    m_sliding = 1;
  }
  // Returning here keeps the player in motion 27 until the slide is over, even when the motion has
  // already played to its end.
  if (m_sliding != 0) {
    SlideDecay(1.5f);
    return;
  }
  if (!PlayedToEnd(*this)) return;
  // The skills are tested before the action steps, so steps 10 and 16 count just for skills not
  // named here. Each branch sets the upward speed that motion 28 then waits out.
  if (m_skillId == 32201) {
    if (m_boundEffect != nullptr && m_boundEffect->IsInView(GetObjectMapPort().GetViewRect()))
      PlaySound2D(621, "sound/Skill_Effect/Skill_2J_4.wav", 0, 0);
    SetSpeed(-13.0f);
    m_slideSpeed = 15.0f;
    m_sliding = 1;
    jObject_Effect* e = Spawner().SpawnPlayerSkillEffect(*this, 1246, m_attackSkillId, 1);
    if (e != nullptr) {
      e->targetKind = 0;
      e->targetId = -1;
      F::HitCount(*e) = m_hitCount;
      F::SetLink(*e, m_skillId, m_skillLevel);
      e->moveSpeed = 0.0f;
      // Stage 1 gives a range of 0 and stage 3 gives 100.
      F::SetRange(*e, m_skillStage * 50 - 50);
      e->SetDirection(1);
      e->SetPos(GetX() + direction * 58.0, GetY() - 82.0);
      e->SetAction(2);
    }
  } else if (m_skillId == 31103 || m_skillId == 31106 || m_skillId == 32106) {
    m_effectKind = 0;
    SetSpeed(-13.0f);
    m_sliding = 0;
    m_slideSpeed = 0.0f;
  } else if (m_skillId == 33208) {
    SetTimer(3);
    // Two effects are made with the same link, hits and looks; they differ in kind and alpha step.
    // If one fails, the other is still set up.
    for (int32_t kind : {1763, 1764}) {
      jObject_Effect* e = Spawner().SpawnPlayerSkillEffect(*this, kind, m_attackSkillId, 1);
      if (e == nullptr) continue;
      F::SetLink(*e, m_skillId, m_skillLevel);
      F::HitCount(*e) = m_hitCount;
      F::LookA(*e) = static_cast<int8_t>(m_look5);
      F::LookB(*e) = static_cast<int8_t>(m_look4);
      e->SetDirection(direction);
      e->fading = 1;
      e->alphaStep = kind == 1763 ? 200.0f : -10.0f;
    }
    SetSpeed(-16.0f);
    m_sliding = 1;
    m_slideSpeed = 0.0f;
  } else if (m_actionStep == 10) {
    SetSpeed(-13.0f);
  } else if (m_actionStep == 16) {
    SetSpeed(-16.0f);
    m_sliding = 1;
    m_slideSpeed = 10.0f;
  }
  SetAction(28);
}

void jObject_Player::UpdateMotion28() {
  PlayLooped(*this);
  SlideDecay(1.0f);
  // Waits for the top of the leap, where the speed is no longer negative. A riding player stays in
  // this motion.
  if (speed < 0.0f || m_riding != 0) return;
  // Step 16 does not go on to the fall below: 32408 moves to motion 12 with a new effect kind, and
  // other skills stay in motion 28.
  if (m_actionStep == 16) {
    if (m_skillId == 32408) {
      SetAction(12);
      m_effectKind = 1312;
    }
    return;
  }
  // From the top the player falls straight down: the move speed and the slide are both cleared.
  m_airborne = 1;
  SetAction(7);
  m_airState = 5;
  moveSpeed = 0.0f;
  m_slideSpeed = 0.0f;
  m_sliding = 0;
  // 32406 is left running here because UpdateMotion8 ends it once its motion has played.
  if (m_skillId != 32406) EndAction();
}

}  // namespace vaelmoor
