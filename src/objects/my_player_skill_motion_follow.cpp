// Motion 12: the follow-through of skills, the fishing cast and the mining pose.

#include <cmath>

#include "device/sound_front_ends.h"
#include "objects/my_player_object.h"
#include "objects/my_player_skill_fx.h"
#include "objects/object_map_port.h"
#include "objects/player_own_state_port.h"
#include "objects/skill_effect_fields.h"
#include "objects/skill_effect_spawn_port.h"

namespace vaelmoor {

namespace {

constexpr int16_t kNoTarget = -1;  // 65535 as a 16-bit id

}  // namespace

// The shot flies from where it was put toward (tx, the character's y), over as many frames as
// pixels across.
void jObject_MyPlayer::ThrowShot(jObject_Effect& e, double tx) const {
  e.aimX = static_cast<float>(tx);
  e.aimY = static_cast<float>(GetY());
  // The effect must already be placed: start point, span and direction are all taken from where it
  // stands now.
  e.SetSpawnPosition(e.GetX(), e.GetY());
  // A shot at x 130 aimed at x 280 gets 150 both as its wait and as its range.
  const auto span = static_cast<int32_t>(std::abs(e.GetX() - tx));
  MySkillFx::Wait(e) = span;
  MySkillFx::Travel(e, span);
  MySkillFx::AimAtChasePoint(e);
}

// Runs once per frame in three stages: visibility and braking, then the events of the current
// skill, then the choice of what follows the last frame. Events are matched on exact frame and
// delay values, read once at the top, so a motion change inside a branch does not alter those
// copies. A branch that returns early skips the last stage and with it the clearing of the skill.
void jObject_MyPlayer::UpdateSkillFollowMotion() {
  if (m_gatherState > 0) {
    ShowSelf();
  } else {
    HideSelf();
  }
  BrakeStep(0.3f);
  const int32_t skill = m_nUseSkillId;
  const int32_t frame = GetFrame();
  const int32_t delay = GetDelay();
  const int8_t f = GetDirection();
  if (frame == 2 && delay == 1 && m_actionStep == 17) {
    SetAction(23);
    StartBraking(7.0f);
  }

  // This skill always returns from its own block, so it leaves the motion only here, from frame 4
  // on and once braking has ended.
  if (skill == 32201) {
    if (frame >= 4 && m_bBraking == 0) SetAction(11);
    if (frame == 1 && delay <= 1) {
      StartBraking(2.0f);
      EmitCastFlash();
      ObjectMapPort& map = GetObjectMapPort();
      // For this skill the first linked entry holds the distance to step, not a target id. The
      // step comes before the spawn so that the effect is placed from the new position.
      StepForward(m_targetIds[0]);
      if (m_linkedEffect != nullptr && m_linkedEffect->IsInView(map.GetViewRect()))
        PlaySound2D(621, "sound/Skill_Effect/Skill_2J_4.wav", 0, 0);
      if (jObject_Effect* e = SpawnBoundEffect(1246)) {
        SkillEffectFields::SetRange(*e, StepTravel());
        e->SetDirection(1);
        e->SetPos(GetX() + f * 15.0, GetY() - 90.0);
      }
    }
    return;
  }
  if ((skill == 31111 || skill == 32111) && frame == 1 && delay <= 1) {
    if (jObject_Effect* e = GetSkillEffectSpawnPort().SpawnMySkillEffect(
            *this, skill == 31111 ? 1487 : 1489, m_skillId, 1)) {
      e->fxState = static_cast<int8_t>(m_hitCount);
      e->SetLink(skill, static_cast<uint8_t>(m_cUseSkillLevel));
      e->SetPos(GetX(), GetY());
      e->SetDirection(f);
      e->SetLoop(0);
    }
  } else if (skill == 32411) {
    if (frame == 1 && delay == 1) {
      const auto trail = [this](int32_t id, int8_t facing) {
        if (jObject_Effect* e = SpawnOwnHitEffect(id)) {
          BindSkillEffect(e);
          SkillEffectFields::SetRange(*e, StepTravel());
          e->SetDirection(facing);
          e->fading = 0;
        }
      };
      trail(2580, f);
      if (jObject_Effect* e =
              GetSkillEffectSpawnPort().SpawnMySkillEffect(*this, 1531, m_skillId, 1)) {
        // Only the last pass, with no repeats left, puts the effect 250 ahead: facing left at x
        // 600 it stands at 350. Earlier passes put it on the character.
        e->SetPos(GetX() + f * (m_nSkillRepeats == 0 ? 250 : 0), GetY());
        e->targetKind = m_targetKind;
        e->targetId = m_targetIds[0];
        e->fxState = static_cast<int8_t>(m_hitCount);
        e->SetLink(skill, static_cast<uint8_t>(m_cUseSkillLevel));
        e->SetDirection(f);
        e->SetAction(1);
      }
      if (m_nSkillRepeats == 1) trail(2581, 1);
    }
    // Rewinding here keeps the motion from reaching its end below while repeats are left. A count
    // of 2 gives three passes, with counts 2, 1 and 0, and the second trail belongs to the middle
    // one.
    if (IsLastFrame() && GetDelay() <= 0 && m_nSkillRepeats > 0) {
      SetFrame(0);
      --m_nSkillRepeats;
    }
  } else if (skill == 33205) {
    if (frame == 1 && delay == 3) {
      if (jObject_Effect* e = SpawnBoundEffect(1755)) {
        e->SetPos(GetX(), GetY());
        e->alphaStep = 0.0f;
        // Only the low byte of the step counts, so 3 gives 150 and 259 gives 150 as well.
        e->workA = static_cast<uint8_t>(m_wActionStep) * 50;
        e->fading = 0;
        e->SetScale(1.0f);
      }
    }
  } else if (m_actionStep == 4 && (skill == 31109 || skill == 10609 || skill == 13608)) {
    // The first skill waits for the end of the motion, while the other two switch early. The
    // return below skips the clearing at the end, so skill id, level and targets stay for motion
    // 11.
    const bool now = skill == 31109 ? (IsLastFrame() && delay <= 0) : (frame == 1 && delay == 1);
    if (now) {
      SetAction(11);
      m_effectKind2 = 0;
      moveSpeed = 0.0f;
      return;
    }
  } else if (m_actionStep == 4) {
    // The delay counts down, so the hard brake at 2 comes before the switch at 1, which then
    // replaces the brake speed with 18 or 17.
    if (frame == 3 && delay == 2) StartBraking(30.0f);
    if (frame == 3 && delay == 1) {
      SetAction(11);
      // A skill of the own skill-record list slides faster and releases its own effect.
      const bool listed = GetPlayerOwnStatePort().IsIdRecordSkill(skill);
      m_bBraking = 1;
      m_fBrakeSpeed = listed ? 18.0f : 17.0f;
      m_effectKind = static_cast<int16_t>(listed ? 1559 : 1205);
      m_targetIds[5] = -1;
      if (skill == 13106 || skill == 14506) {
        if (jObject_Effect* e = AttachListedEffect(2713)) {
          e->targetId = kNoTarget;
          e->targetKind = 0;
          e->SetDirection(f);
          e->fading = 0;
        }
      }
    }
  } else if (skill == 32509) {
    if (frame == 3 && delay == 3 && (m_actionStep == 26 || m_actionStep == 27)) {
      // Each pass advances by a single stage, 26 to 27 or 27 to 30, because the old value is
      // tested once.
      m_actionStep = m_actionStep == 26 ? 27 : 30;
      SetAction(11);
      StartBraking(2.0f);
    }
  } else if (skill == 11406) {
    // Three shots, each aimed 50 nearer than the one before.
    struct Shot {
      int32_t frame, delay, kind;
      float speed;
      int32_t reach;
    };
    for (const Shot& s : {Shot{1, 3, 1941, 21.0f, 150}, Shot{3, 4, 1942, 18.0f, 100},
                          Shot{4, 1, 1942, 15.0f, 50}}) {
      if (frame != s.frame || delay != s.delay) continue;
      jObject_Effect* e = GetSkillEffectSpawnPort().SpawnMySkillEffect(*this, s.kind, m_skillId, 1);
      if (e == nullptr) continue;
      e->SetLink(skill, static_cast<uint8_t>(m_cUseSkillLevel));
      e->SetDirection(f);
      e->SetScale(1.0f);
      e->fxState = static_cast<int8_t>(m_hitCount);
      e->moveSpeed = s.speed;
      e->SetPos(GetX() + f * 30.0, GetY() - 50.0);
      // At step 2 the three shots aim 250, 200 and 150 ahead. They start 30 ahead, so their spans
      // are 220, 170 and 120.
      ThrowShot(*e, GetX() + f * ((m_wActionStep - 1) * 100.0 + s.reach));
      int32_t id = m_targetKind == 0 ? -1 : m_targetIds[0];
      // Ids from 10000 up are brought down by 10000, so 10012 becomes 12, while the target kind is
      // kept. Without a target the effect gets kind 0 and id 0, not -1.
      if (id >= 10000) id -= 10000;
      e->targetKind = id == -1 ? 0 : m_targetKind;
      e->targetId = static_cast<int16_t>(id == -1 ? 0 : id);
    }
  } else if (skill == 33408) {
    if (frame == 1 && delay == 3) {
      if (jObject_Effect* e =
              GetSkillEffectSpawnPort().SpawnMySkillEffect(*this, 1956, m_skillId, 1)) {
        SkillEffectFields::SetTarget(*e, m_targetKind, m_targetIds[0]);
        e->SetLink(skill, static_cast<uint8_t>(m_cUseSkillLevel));
        e->SetDirection(f);
        e->moveSpeed = 21.0f;
        e->SetScale(1.0f);
        e->fxState = 2;
        e->SetPos(GetX() + f * 30.0, GetY() - 150.0);
        // At step 3 the aim is 100 ahead, which leaves a span of 70 from the start 30 ahead.
        ThrowShot(*e, GetX() + f * (m_wActionStep - 1) * 50.0);
      }
    }
  }

  // Motion and delay are read afresh, since a branch above may have started another motion that
  // must not be ended here.
  if (GetMotion() != 12 || !IsLastFrame() || GetDelay() > 0) return;
  if (m_fishingState > 0) {
    if (m_fishingState == 1) SetAction(10);
    if (m_fishingState == 2) SetAction(19);
    return;
  }
  // Gathering loops: the motion is rewound and the skill fields stay as they are until the gather
  // state drops to 0.
  if (m_gatherState > 0) {
    RewindMotion();
    return;
  }
  const bool mapView = GetObjectMapPort().HasMapView();
  // Sets the sent step together with the action step, so the two agree after a change of stage.
  const auto toStep = [this](int32_t step) { m_nSentSkillStep = m_actionStep = step; };
  switch (m_actionStep) {
    case 14:
      SetAction(23);
      m_effectKind = 0;
      return;
    case 18:
    case 19:
      if (skill == 33507 || skill == 51203 || skill == 33104) {
        // Step 19 is the closing stage of these skills and falls through to the common end. Step
        // 18 moves the character, goes on to 19 and returns to motion 11.
        if (m_actionStep == 19) break;
        // Leaves before anything has changed, so step 18 is still pending when the next frame
        // comes here.
        if (!mapView) return;
        StepForward(m_targetIds[0]);
        if (skill == 33507) m_effectKind = 1880;
        if (skill == 33104) {
          if (jObject_Effect* e =
                  GetSkillEffectSpawnPort().SpawnMySkillEffect(*this, 1921, m_skillId, 1)) {
            e->SetLink(skill, static_cast<uint8_t>(m_cUseSkillLevel));
            e->fxState = 1;
          }
        }
        toStep(19);
        SetAction(11);
        StartBraking(skill == 33507 ? 12.5f : 2.5f);
        return;
      }
      SetAction(11);
      StartBraking(2.0f);
      return;
    case 26:
      toStep(27);
      SetAction(11);
      StartBraking(2.0f);
      return;
    case 27:
      toStep(30);
      SetAction(11);
      StartBraking(2.0f);
      return;
    case 41:
      toStep(2);
      SetAction(12);
      m_effectKind = 1741;
      StartBraking(2.0f);
      return;
    case 42:
      SetAction(13);
      m_effectKind = 1312;
      return;
    default:
      break;
  }
  // The action step is kept because the test for 16 below still needs it. It is zeroed as the very
  // last act.
  ClearSkillInUse(true);
  m_bBraking = 0;
  if (m_nCondition == 1 || m_nCondition == 39) moveSpeed = 0.0f;
  // Step 16 ends in the air: it enters motion 7 with air state 5 instead of letting the move
  // motion be chosen, and the sent state is set to match.
  if (m_actionStep == 16) {
    SetAction(7);
    m_bAirborne = 1;
    m_nSentActState = 5;
    m_airState = 5;
    m_fSentMoveSpeed = 0.0f;
    moveSpeed = 0.0f;
  } else {
    ChooseMoveMotion();
  }
  m_actionStep = 0;
}

}  // namespace vaelmoor
