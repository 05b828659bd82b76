#include <array>
#include <cstring>

#include "field/death_report.h"
#include "field/field_state.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/action_message.h"
#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "objects/object_stage_port.h"
#include "objects/player_own_state_port.h"
#include "objects/player_report_sink.h"

namespace vaelmoor {

namespace {

constexpr uint16_t kPlayerMove = 39;
constexpr uint16_t kPlayerSpeed = 41;
constexpr uint16_t kPlayerJump = 42;
constexpr uint16_t kPlayerAttack = 43;
constexpr uint16_t kPlayerDead = 47;
constexpr uint16_t kPlayerSkill = 49;

// The player and monster target words of PlayerAttack and PlayerSpell.
void TargetWords(uint8_t kind, int16_t first, uint16_t* player, uint16_t* monster) {
  *player = kind == 1 ? static_cast<uint16_t>(first) : kind == 2 ? 65535 : 0;
  *monster = kind == 2 ? static_cast<uint16_t>(first) : kind == 1 ? 65535 : 0;
}

}  // namespace

uint8_t jObject_MyPlayer::FacingByte() const {
  return static_cast<uint8_t>(GetDirection());
}

void jObject_MyPlayer::BroadcastAndRelay(uint8_t* message, int32_t length) {
  sink_->Broadcast(message, length);
  PutLe32(message + 8, static_cast<uint32_t>(MyCharacterId));
  sink_->SendToRelay(message, length);
}

void jObject_MyPlayer::SendRelayMove() {
  auto m = NamedActionMsg<FieldMsg39>(kPlayerMove, SendSerial.load());
  m.SetCharacterId(static_cast<uint32_t>(GetServerId()))
      .SetPositionX(static_cast<float>(GetX()))
      .SetPositionY(static_cast<float>(GetY()))
      .SetHorizontalSpeed(moveSpeed)
      .SetFacing(FacingByte())
      .SetPreviewKind(255)
      .SetGuildIdPlusOne(0xFFFFFFFFu)
      .SetBonusKindAndWar(-1)
      .SetSeriesStep(ReportSeriesStep());
  PutLe32(m.data() + 8, static_cast<uint32_t>(MyCharacterId));
  sink_->SendToRelay(m.data(), FieldMsg39::kBytes);
}

void jObject_MyPlayer::SendMovementReport() {
  if (m_bBraking != 0 || m_nUseSkillId == 32201) return;
  const int32_t air = m_airState;
  const bool jumpState = air == 1 || air == 2 || air == 3 || air == 5 || air == 6 || air == 7;
  if (m_bAirborne != 0 && jumpState) {
    ActionMsg<44> m(kPlayerSpeed, SendSerial.load());
    m.U32(12, static_cast<uint32_t>(GetServerId()));
    m.U8(16, FacingByte());
    m.F32(20, moveSpeed);
    m.F32(24, static_cast<float>(x));
    m.F32(28, static_cast<float>(y));
    m.U8(32, ReportPreviewKind());
    m.U32(36, ReportWarValue());
    m.U16(40, ReportMarkValue());
    if (GetObjectStagePort().CurrentTheme() != 0) {
      BroadcastAndRelay(m.bytes.data(), 44);
    } else {
      sink_->Broadcast(m.bytes.data(), 44);
    }
    return;
  }
  auto m = NamedActionMsg<FieldMsg39>(kPlayerMove, SendSerial.load());
  m.SetCharacterId(static_cast<uint32_t>(GetServerId()))
      .SetPositionX(static_cast<float>(x))
      .SetPositionY(static_cast<float>(y))
      .SetHorizontalSpeed(moveSpeed)
      .SetFacing(FacingByte())
      .SetPreviewKind(ReportPreviewKind())
      .SetGuildIdPlusOne(ReportWarValue())
      .SetBonusKindAndWar(static_cast<int16_t>(ReportMarkValue()))
      .SetSeriesStep(ReportSeriesStep());
  // The own summoned spirit (the spirit flag) is not known to the objects yet: 0.
  BroadcastAndRelay(m.data(), FieldMsg39::kBytes);
  if (m_airState != m_nSentActState) {
    if (m_airState != 0) SendJump(speed);
    m_nSentActState = m_airState;
  }
}

void jObject_MyPlayer::SendJump(float verticalSpeed) {
  ActionMsg<40> m(kPlayerJump, SendSerial.load());
  m.U32(12, static_cast<uint32_t>(GetServerId()));
  m.U8(16, static_cast<uint8_t>(m_airState));
  m.F32(20, static_cast<float>(x));
  m.F32(24, static_cast<float>(y));
  m.F32(28, moveSpeed);
  m.F32(32, verticalSpeed);
  m.U8(36, ReportPreviewKind());
  BroadcastAndRelay(m.bytes.data(), 40);
}

void jObject_MyPlayer::SendPlayerSkill(uint8_t stepByte, int32_t skillId, float value,
                                       int32_t tempWeaponId) {
  ActionMsg<92> m(kPlayerSkill, SendSerial.load());
  m.U32(12, static_cast<uint32_t>(GetServerId()));
  m.U16(16, static_cast<uint16_t>(static_cast<int32_t>(GetX())));
  m.U16(18, static_cast<uint16_t>(static_cast<int32_t>(GetY())));
  m.I32(20, m_nUseSkillId);
  m.U8(24, m_bFrameEffectMode);
  m.U8(25, stepByte);
  m.U8(26, m_targetKind);
  for (int32_t i = 0; i < kLinkedIds; ++i) m.U16(28 + 2 * i, static_cast<uint16_t>(m_targetIds[i]));
  m.U16(40, static_cast<uint16_t>(m_effectKind));
  m.U16(42, static_cast<uint16_t>(m_effectKind2));
  m.I32(44, skillId);
  m.U8(48, static_cast<uint8_t>(m_wActionStep));
  m.U8(49, m_hitCount);
  m.F32(52, value);
  m.U8(56, static_cast<uint8_t>(m_cUseSkillLevel));
  m.U8(57, m_nSkillOption1);
  m.U8(58, m_nSkillOption2);
  m.I32(60, -1);
  m.I32(72, -1);
  m.I32(76, -1);
  m.U16(80, 65535);
  m.I32(84, tempWeaponId);
  m.I32(88, m_skillUseSerial);
  BroadcastAndRelay(m.bytes.data(), 92);
}

void jObject_MyPlayer::SendSkillStepReport() {
  if (m_bFrameEffectMode == 1) {
    SendPlayerSkill(static_cast<uint8_t>(m_actionStep), m_skillId, m_fSkillValue, m_tempWeaponId);
    m_fSkillValue = 0.0f;
    return;
  }
  ActionMsg<60> m(kPlayerAttack, SendSerial.load());
  uint16_t player = 0;
  uint16_t monster = 0;
  TargetWords(m_targetKind, m_targetIds[0], &player, &monster);
  PlayerOwnStatePort& own = GetPlayerOwnStatePort();
  m.U32(12, static_cast<uint32_t>(GetServerId()));
  m.U8(16, m_bHandShot);
  m.U8(17, static_cast<uint8_t>(m_actionStep));
  m.U16(18, player);
  m.U16(20, monster);
  m.U16(22, static_cast<uint16_t>(m_effectKind));
  m.U16(24, static_cast<uint16_t>(m_effectKind2));
  m.I32(28, m_skillId);
  m.U8(32, static_cast<uint8_t>(m_wActionStep));
  m.U8(33, m_hitCount);
  m.I32(36, own.GetAttackValue(1));
  m.I32(40, own.GetAttackValue(0));
  m.I32(44, own.GetAttackValue(3));
  m.I32(48, own.GetAttackValue(2));
  m.U8(52, m_nSkillOption1);
  m.U8(53, m_nSkillOption2);
  m.I32(56, m_skillUseSerial);
  BroadcastAndRelay(m.bytes.data(), 60);
}

void PutSpellReportFields(const jObject_MyPlayer& p, ActionMsg<72>& m) {
  m.U32(12, static_cast<uint32_t>(p.GetServerId()));
  m.U16(16, static_cast<uint16_t>(static_cast<int32_t>(p.GetX())));
  m.U16(18, static_cast<uint16_t>(static_cast<int32_t>(p.GetY())));
  m.U16(24, static_cast<uint16_t>(p.m_effectKind));
  m.U16(26, static_cast<uint16_t>(p.m_effectKind2));
  m.I32(28, p.m_skillId);
  m.U16(32, static_cast<uint16_t>(static_cast<int8_t>(p.m_nSpellSerial & 0xFF)));
  m.U16(34, p.m_wActionStep);
  m.I32(36, p.m_nUseSkillId);
  m.F32(40, p.m_fSkillValue);
  m.U8(44, static_cast<uint8_t>(p.m_cUseSkillLevel));
  m.U8(45, p.m_nSkillOption1);
  m.U8(46, p.m_nSkillOption2);
  m.U8(47, p.m_targetKind);
  m.I32(60, p.m_nSpellValueB);
  m.I32(64, p.m_nSpellValueA);
}

void jObject_MyPlayer::SendSpellReport() {
  if (m_bFrameEffectMode == 2) {
    float value = m_fSkillValue;
    if (m_nUseSkillId == 31304 || m_nUseSkillId == 32304)
      value = GetSpecialFlag() != 0 ? -1.0f : 0.0f;
    SendPlayerSkill(static_cast<uint8_t>(m_nSpellSerial), 0, value, 0);
  } else {
    ActionMsg<72> m(kPlayerSpell, SendSerial.load());
    m_bSpellFlag = 0;
    const bool area = CarriesSkillTargetList(m_nUseSkillId);
    uint16_t player = 65535;
    uint16_t monster = 65535;
    if (!area) {
      if (m_targetKind == 4) {
        player = monster = static_cast<uint16_t>(m_targetIds[0]);
      } else {
        TargetWords(m_targetKind, m_targetIds[0], &player, &monster);
      }
    }
    PutSpellReportFields(*this, m);
    m.U16(20, player);
    m.U16(22, monster);
    for (int32_t i = 0; i < kLinkedIds; ++i)
      m.U16(48 + 2 * i, area ? static_cast<uint16_t>(m_targetIds[i]) : 65535);
    m.I32(68, m_skillUseSerial);
    BroadcastAndRelay(m.bytes.data(), 72);
  }
  m_fSkillValue = 0.0f;
  m_nSentSpellSerial = m_nSpellSerial;
  m_nSpellValueB = -1;
  m_nSpellValueA = 0;
}

void jObject_MyPlayer::SendDead() {
  ActionMsg<20> m(kPlayerDead, SendSerial.load());
  m.U32(12, static_cast<uint32_t>(GetServerId()));
  m.U8(16, static_cast<uint8_t>(m_dead));
  BroadcastAndRelay(m.bytes.data(), 20);
  if (GetEventMapPort().IsGtEventMap()) {
    sink_->SendToField(BuildDeathReport().data(), kFieldMsgHeaderSize);
  }
  m_nSentDead = m_dead;
}

void jObject_MyPlayer::ReportActionChanges() {
  if (GetDirection() != m_cSentDirection || moveSpeed != m_fSentMoveSpeed) {
    SendMovementReport();
    m_cSentDirection = GetDirection();
    m_fSentMoveSpeed = moveSpeed;
  } else if (m_airState != m_nSentActState) {
    if (m_airState != 0) SendJump(speed);
    m_nSentActState = m_airState;
  } else if (m_actionStep != m_nSentSkillStep) {
    if (m_actionStep != 0) SendSkillStepReport();
    m_nSentSkillStep = m_actionStep;
  } else if (m_nSpellSerial != m_nSentSpellSerial) {
    SendSpellReport();
  } else if (m_nHitState != m_nSentHitState) {
    ReportHit();
  } else if (m_lockState != m_nSentDamage) {
    ReportDamage();
  } else if (m_dead != m_nSentDead) {
    SendDead();
  }
}

}  // namespace vaelmoor
