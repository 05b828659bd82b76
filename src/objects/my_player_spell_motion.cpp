// The own character's spells: the echo of its PlayerSpell and the spell motion 17.

#include "device/sound_front_ends.h"
#include "objects/my_player_object.h"
#include "objects/particle_emit_port.h"
#include "objects/round_tenth.h"
#include "objects/vaelmoor_musa.h"
#include "platform/clock.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

constexpr int32_t kSpellMotion = 17;
constexpr int32_t kMoveSpellMotion = 18;
constexpr int32_t kRestMotion = 19;
constexpr int32_t kDeadMotion = 20;

bool AtEnd(const jObject_MyPlayer& p) {
  return p.IsLastFrame() && p.GetDelay() <= 0;
}

}  // namespace

void jObject_MyPlayer::StartOwnSpellEcho(const OwnSpellEcho& echo) {
  if (inUse == 0 || GetMotion() == kDeadMotion) return;
  m_nSpellSerial = echo.phase;
  SetSkillId(echo.skillDamage);
  m_nSpellValueB = echo.valueB;
  m_nSpellValueA = echo.valueA;
  SetPos(echo.x, echo.y);
  if (CVaelmoor_Musa::IsMusaSkillId(echo.skillId)) m_nChargeFrames = 20;
  m_targetKind = echo.targetKind;
  m_targetIds = echo.targetIds;
  m_wActionStep = echo.counterState;
  m_effectKind = echo.effectA;
  m_effectKind2 = echo.effectB;
  m_actionStep = 0;
  m_nHitState = 0;
  m_lockState = 0;
  m_nUseSkillId = echo.skillId;
  m_cUseSkillLevel = echo.skillLevel;
  m_nSkillOption1 = echo.procFlag1;
  m_nSkillOption2 = echo.procFlag2;
  switch (m_nSpellSerial) {
    case 0:
      if ((m_airState == 1 || m_airState == 6) && !(speed > 0.0f)) {
        SetAction(3);
      } else if (!(moveSpeed > 0.0f)) {
        SetAction(0);
        m_stopTime = TickCount();
      } else if (moveSpeed <= 5.0f) {
        SetAction(1);
      } else if (moveSpeed <= (m_soulForm != 0 ? 11.0f : 9.5f)) {
        SetAction(2);
      }
      return;
    case 1:
      SetAction(kSpellMotion);
      if (echo.effectA == 1270) SetFrameHold(6, 14);
      return;
    case 2:
      SetAction(kMoveSpellMotion);
      return;
    case 3:
      SetAction(kRestMotion);
      return;
    default:
      return;
  }
}

void jObject_MyPlayer::UpdateSpellMotion17() {
  HideSelf();
  if ((m_nUseSkillId == 10306 || m_nUseSkillId == 11306) && IsFirstFrame() && GetDelay() == 3) {
    GetParticleEmitPort().Emit(
        1015, LoadEffectSprite(2038), GetEffectSprite(2038), 0,
        static_cast<float>(RoundTenth(GetX())), static_cast<float>(RoundTenth(GetY())), 1, 0.0f,
        static_cast<uint32_t>(layer), 0, 0, 0.0f, 0.0f, GetAngle(), 0.7f, GetDirection(), 0);
    PlaySound2D(119, "sound/Skill_Effect/Skill_D_4.wav", 0, 0);
  }
  if (!AtEnd(*this)) return;
  if (CVaelmoor_Musa::IsMusaSkillId(m_nUseSkillId) && m_nChargeFrames != 0) return;
  m_nSpellSerial = 0;
  m_bFrameEffectMode = 0;
  m_targetKind = 0;
  m_targetIds.fill(-1);
  m_hitCount = 0;
  m_nUseSkillId = 0;
  m_cUseSkillLevel = 1;
  m_effectKind = 0;
  m_effectKind2 = 0;
  ChooseMoveMotion();
}

}  // namespace vaelmoor
