// Motion 11: the release of most skills. Rushes brake down to the rush end, shots leave at fixed
// frames, and most skill chains end here.

#include <initializer_list>

#include "device/sound_front_ends.h"
#include "gamedata/skill_tables.h"
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/player_object.h"
#include "objects/round_tenth.h"
#include "objects/skill_effect_spawn_port.h"

namespace vaelmoor {

namespace {

bool In(int32_t v, std::initializer_list<int32_t> set) {
  for (int32_t s : set)
    if (s == v) return true;
  return false;
}

int32_t RushEffect(int32_t skill) {
  switch (skill) {
    case 31210:
      return 1490;
    case 32210:
      return 1491;
    case 33103:
      return 1918;
    case 51602:
      return 1846;
    case 52602:
      return 1848;
    default:
      return 0;
  }
}

}  // namespace

void jObject_MyPlayer::UpdateSkillReleaseMotion() {
  HideSelf();
  const int32_t skill = m_nUseSkillId;
  const int32_t level = m_cUseSkillLevel;
  const int32_t frame = GetFrame();
  const int32_t delay = GetDelay();
  const int8_t f = GetDirection();
  const SkillEntry* record = GetSkillTable().Find(skill);
  SkillEffectSpawnPort& spawner = GetSkillEffectSpawnPort();

  if (frame == 2 && delay == 1 && m_actionStep == 17) {
    SetAction(12);
    StartBraking(7.0f);
  }

  if (In(skill, {31210, 32210, 51602, 52602, 33505, 33103}) || m_actionStep == 37) {
    if (m_bBraking == 1) {
      if ((skill == 33103 || skill == 33410) && record != nullptr) {
        moveSpeed = jObject_Player::SkillLevelValue(skill, 3, level);
      } else if (skill != 33103 && skill != 33410) {
        const float v = m_fBrakeSpeed - 5.0f;
        moveSpeed = v > 0.0f ? v : 0.0f;
        m_fBrakeSpeed = RoundTenth(moveSpeed);
      }
      if (m_fBrakeSpeed <= 15.0f) {
        SetAction(8);
        m_nHideState = 0;
      }
      // The rush's own floor walk needs the map's tile grid; the character brakes in place.
    }
    if (skill == 33505 && frame == 4 && delay == 1) {
      StartBraking(60.0f);
      m_nHideState = 3;
    } else if (skill == 33103 && frame == 2 && delay == 1 && record != nullptr) {
      StartBraking(jObject_Player::SkillLevelValue(skill, 4, level));
      moveSpeed = jObject_Player::SkillLevelValue(skill, 3, level);
      m_nHideState = 3;
    } else if (skill != 33505 && skill != 33103 && frame == 2 && delay == 1) {
      StartBraking(static_cast<uint8_t>(m_wActionStep) * 10.0f);
      if (skill != 51602 && skill != 52602) m_nHideState = 3;
    }
    if (frame == 3 && delay == 4 && RushEffect(skill) != 0) {
      if (jObject_Effect* e = spawner.SpawnMySkillEffect(*this, RushEffect(skill), m_skillId, 1)) {
        if (record != nullptr) e->ailmentKind = record->value7;
        e->fxFloatA = m_fSkillValue;
        e->fxState = static_cast<int8_t>(m_hitCount);
        e->SetLink(skill, static_cast<uint8_t>(level));
        e->SetDirection(f);
        e->SetLoop(0);
        e->fading = 0;
        e->SetAction(0);
      }
    }
  }

  const double px = GetX();
  const double py = GetY();
  if (skill == 33406 && frame == 2 && delay == 1) {
    if (jObject_Effect* e =
            spawner.SpawnHitEffect(GetServerId(), m_effectKind, static_cast<int32_t>(x),
                                   static_cast<int32_t>(y), 0, layer, 0, 1)) {
      e->SetDirection(f);
      e->fxState = static_cast<int8_t>(m_hitCount);
      e->SetPos(px, py);
    }
  }

  if (skill == 33211 && frame == 1 && delay == 3) {
    if (jObject_Effect* e = SpawnBoundEffect(1767)) {
      e->SetPos(px, py);
      e->alphaStep = 0.0f;
      e->workA = static_cast<uint8_t>(m_wActionStep) * 50;
      e->fading = 0;
      e->SetScale(1.0f);
    }
  } else if ((skill == 13109 || skill == 14509) && frame == 3 && delay == 3) {
    if (jObject_Effect* e = SpawnBoundEffect(1804)) {
      e->alphaStep = 0.0f;
      e->workA = static_cast<uint8_t>(m_wActionStep) * 50;
      e->fading = 0;
      e->SetScale(1.0f);
    }
  }

  if (m_bBraking == 1) {
    BrakeStep(0.5f);
    if (m_bBraking == 0) return;
    if (GetDelay() == 1 && skill != 32201) EmitBrakeDust();
    return;
  }

  const bool atEnd = IsLastFrame() && GetDelay() <= 0;
  if (skill == 32201) {
    if (frame == 1 && delay <= 1) {
      StartBraking(5.0f);
      EmitCastFlash();
      ObjectMapPort& map = GetObjectMapPort();
      if (map.HasMapView()) {
        m_targetIds[0] = 20;
        StepForward(20);
        if (m_linkedEffect != nullptr && m_linkedEffect->IsInView(map.GetViewRect()))
          PlaySound2D(621, "sound/Skill_Effect/Skill_2J_4.wav", 0, 0);
        if (jObject_Effect* e = SpawnBoundEffect(1246)) {
          e->workA = e->workB = static_cast<int16_t>(m_wActionStep) * 50 - 50;
          e->SetDirection(1);
          e->SetPos(GetX() + f * 15.0, GetY() - 90.0);
          e->SetAction(1);
        }
      }
    } else if (frame >= 2) {
      StartBraking(5.0f);
      SetAction(27);
      return;
    }
  } else if (skill == 31111 || skill == 32111) {
    if (frame == 1 && delay <= 1) {
      if (jObject_Effect* e =
              spawner.SpawnMySkillEffect(*this, skill == 31111 ? 1486 : 1488, m_skillId, 1)) {
        e->fxState = static_cast<int8_t>(m_hitCount);
        e->SetLink(skill, static_cast<uint8_t>(level));
        e->SetPos(px, py);
        e->SetDirection(f);
        e->SetLoop(0);
      }
      if (jObject_Effect* e = SpawnOwnHitEffect(skill == 31111 ? 2568 : 2569)) {
        e->SetLink(skill, static_cast<uint8_t>(level));
        e->SetPos(px, py);
        e->SetDirection(f);
        e->SetLoop(0);
        e->fading = 0;
      }
    } else if (frame == 3 && delay <= 1) {
      SetAction(12);
      return;
    }
  } else if (In(skill, {10211, 1002, 13209, 11211, 14209})) {
    if (frame == 3 && delay == 3) {
      SetAction(13);
      m_effectKind = (skill == 13209 || skill == 14209) ? 1809 : 1544;
      return;
    }
  } else if (skill == 53202 || skill == 53203) {
    if (frame == 3 && delay == 3) {
      SetAction(13);
      m_effectKind = skill == 53202 ? 1772 : 1774;
      return;
    }
  } else if (skill == 32509 && In(m_actionStep, {26, 27, 30})) {
    if (frame == 3 && delay == 3) {
      SetAction(12);
      StartBraking(2.0f);
      return;
    }
  } else if (skill == 33111 && m_hitCount != 3) {
    if (frame == 2 && delay == 3) {
      if (m_hitCount == 1) PlaySound2D(1661, "sound/Skill_Effect/Skill_2ML_11.wav", 0, 0);
      SetFrame(0);
      m_effectKind = 0;
      ++m_hitCount;
      return;
    }
  } else if (atEnd) {
    const bool mapView = GetObjectMapPort().HasMapView();
    if (skill == 31408 && m_hitCount != 3) {
      SetFrame(0);
      ++m_hitCount;
      return;
    }
    switch (m_actionStep) {
      case 9:
        SetAction(12);
        StartBraking(16.0f);
        m_effectKind = 1261;
        m_targetIds[5] = -1;
        return;
      case 18:
        if (In(skill, {33507, 51203, 33104})) {
          if (!mapView) return;
          StepForward(m_targetIds[0]);
          if (skill == 33507) {
            m_effectKind = 1879;
            SetAction(12);
            m_actionStep = 18;
            StartBraking(12.5f);
          } else {
            if (skill == 33104) {
              if (jObject_Effect* e = spawner.SpawnMySkillEffect(*this, 1920, m_skillId, 1)) {
                e->fxState = 1;
                e->SetLink(skill, static_cast<uint8_t>(level));
              }
            }
            SetAction(12);
            StartBraking(2.5f);
          }
          return;
        }
        m_nSentSkillStep = 19;
        m_actionStep = 19;
        SetAction(12);
        StartBraking(2.0f);
        return;
      case 24:
        SetAction(31);
        m_effectKind2 = 1423;
        StartBraking(2.0f);
        return;
      case 40:
        SetAction(13);
        m_actionStep = -1;
        m_bHandShot = 0;
        m_bFrameEffectMode = 0;
        return;
      default:
        FinishSkill();
        return;
    }
  }
  if (IsLastFrame() && GetDelay() <= 0 && GetMotion() == 11) FinishSkill();
}

}  // namespace vaelmoor
