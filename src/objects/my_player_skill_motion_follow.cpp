// Motion 12: the follow-through of skills, the fishing cast and the mining pose.

#include "device/sound_front_ends.h"
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/skill_effect_fields.h"
#include "objects/skill_effect_spawn_port.h"

namespace vaelmoor {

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

  if (skill == 32201) {
    if (frame >= 4 && m_bBraking == 0) SetAction(11);
    if (frame == 1 && delay <= 1) {
      StartBraking(2.0f);
      EmitCastFlash();
      ObjectMapPort& map = GetObjectMapPort();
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
    if (IsLastFrame() && GetDelay() <= 0 && m_nSkillRepeats > 0) {
      SetFrame(0);
      --m_nSkillRepeats;
    }
  } else if (skill == 33205) {
    if (frame == 1 && delay == 3) {
      if (jObject_Effect* e = SpawnBoundEffect(1755)) {
        e->SetPos(GetX(), GetY());
        e->alphaStep = 0.0f;
        e->workA = static_cast<uint8_t>(m_wActionStep) * 50;
        e->fading = 0;
        e->SetScale(1.0f);
      }
    }
  } else if (m_actionStep == 4 && (skill == 31109 || skill == 10609 || skill == 13608)) {
    const bool now = skill == 31109 ? (IsLastFrame() && delay <= 0) : (frame == 1 && delay == 1);
    if (now) {
      SetAction(11);
      m_effectKind2 = 0;
      moveSpeed = 0.0f;
      return;
    }
  } else if (m_actionStep == 4) {
    if (frame == 3 && delay == 2) StartBraking(30.0f);
    if (frame == 3 && delay == 1) {
      SetAction(11);
      // The own skill-record list is out of reach here: the plain brake and effect are used.
      m_bBraking = 1;
      m_fBrakeSpeed = 17.0f;
      m_effectKind = 1205;
      m_targetIds[5] = -1;
    }
  } else if (skill == 32509 && frame == 3 && delay == 3 &&
             (m_actionStep == 26 || m_actionStep == 27)) {
    m_actionStep = m_actionStep == 26 ? 27 : 30;
    SetAction(11);
    StartBraking(2.0f);
  }

  if (GetMotion() != 12 || !IsLastFrame() || GetDelay() > 0) return;
  if (m_fishingState > 0) {
    if (m_fishingState == 1) SetAction(10);
    if (m_fishingState == 2) SetAction(19);
    return;
  }
  if (m_gatherState > 0) {
    RewindMotion();
    return;
  }
  const bool mapView = GetObjectMapPort().HasMapView();
  const auto toStep = [this](int32_t step) { m_nSentSkillStep = m_actionStep = step; };
  switch (m_actionStep) {
    case 14:
      SetAction(23);
      m_effectKind = 0;
      return;
    case 18:
    case 19:
      if (skill == 33507 || skill == 51203 || skill == 33104) {
        if (m_actionStep == 19) break;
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
  ClearSkillInUse(true);
  m_bBraking = 0;
  if (m_nCondition == 1 || m_nCondition == 39) moveSpeed = 0.0f;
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
