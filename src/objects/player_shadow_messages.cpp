// The local character's shadow reporting what it does to the other clients (messages 384-390).

#include "field/field_state.h"
#include "objects/action_message.h"
#include "objects/object_stage_port.h"
#include "objects/player_report_sink.h"
#include "objects/player_shadow_object.h"
#include "objects/round_tenth.h"

namespace vaelmoor {

namespace {

constexpr uint16_t kShadowSpeed = 384;
constexpr uint16_t kShadowMove = 385;
constexpr uint16_t kShadowJump = 386;
constexpr uint16_t kShadowAttack = 387;
constexpr uint16_t kShadowSkill = 388;
constexpr uint16_t kShadowSpell = 389;
constexpr uint16_t kShadowWarp = 390;

// A coordinate rounded to 0.1 and truncated to 16 bits.
uint16_t Truncated(double v) {
  return static_cast<uint16_t>(static_cast<int16_t>(static_cast<int32_t>(RoundTenth(v))));
}

}  // namespace

void jObject_PlayerShadow::BroadcastAndRelay(uint8_t* message, int32_t length, bool relay) {
  PlayerReportSink& sink = sink_ != nullptr ? *sink_ : DefaultPlayerReportSink();
  sink.Broadcast(message, length);
  if (!relay) return;
  PutLe32(message + 8, static_cast<uint32_t>(MyCharacterId));
  sink.SendToRelay(message, length);
}

void jObject_PlayerShadow::SendSpeed() {
  ActionMsg<44> m(kShadowSpeed, 0);
  m.U32(12, static_cast<uint32_t>(GetServerId()));
  m.U8(16, static_cast<uint8_t>(GetDirection()));
  m.F32(20, moveSpeed);
  m.F32(24, static_cast<float>(x));
  m.F32(28, static_cast<float>(y));
  m.U8(32, ReportPreviewKind());
  m.U32(36, ReportWarValue());
  m.U16(40, ReportMarkValue());
  BroadcastAndRelay(m.bytes.data(), 44, GetObjectStagePort().CurrentTheme() != 0);
}

void jObject_PlayerShadow::SendMove() {
  // The shadow form of the player move, in its layout.
  auto m = NamedActionMsg<FieldMsg39>(kShadowMove, 0);
  m.SetCharacterId(static_cast<uint32_t>(GetServerId()))
      .SetPositionX(static_cast<float>(x))
      .SetPositionY(static_cast<float>(y))
      .SetHorizontalSpeed(moveSpeed)
      .SetFacing(static_cast<uint8_t>(GetDirection()))
      .SetPreviewKind(ReportPreviewKind())
      .SetGuildIdPlusOne(ReportWarValue())
      .SetBonusKindAndWar(static_cast<int16_t>(ReportMarkValue()))
      .SetSeriesStep(ReportSeriesStep());
  BroadcastAndRelay(m.data(), FieldMsg39::kBytes, true);
}

void jObject_PlayerShadow::SendJump() {
  ActionMsg<40> m(kShadowJump, 0);
  m.U32(12, static_cast<uint32_t>(GetServerId()));
  m.U8(16, static_cast<uint8_t>(m_airState));
  m.F32(20, static_cast<float>(x));
  m.F32(24, static_cast<float>(y));
  m.F32(28, moveSpeed);
  m.F32(32, speed);
  m.U8(36, ReportPreviewKind());
  BroadcastAndRelay(m.bytes.data(), 40, true);
}

void jObject_PlayerShadow::SendAttack() {
  ActionMsg<60> m(kShadowAttack, 0);
  const auto first = static_cast<uint16_t>(m_targetIds[0]);
  m.U32(12, static_cast<uint32_t>(GetServerId()));
  m.U8(16, m_attackKind);
  m.U8(17, static_cast<uint8_t>(m_actionStep));
  m.U16(18, m_targetKind == 1 ? first : m_targetKind == 2 ? 65535 : 0);
  m.U16(20, m_targetKind == 2 ? first : m_targetKind == 1 ? 65535 : 0);
  m.U16(22, static_cast<uint16_t>(m_effectKind));
  m.U16(24, static_cast<uint16_t>(m_effectKind2));
  m.I32(28, m_attackSkillId);
  m.U8(32, static_cast<uint8_t>(m_skillStage));
  m.U8(33, m_hitCount);
  // The character's own attack values at the moment of sending.
  PlayerOwnStatePort& own = GetPlayerOwnStatePort();
  m.I32(36, own.GetAttackValue(1));
  m.I32(40, own.GetAttackValue(0));
  m.I32(44, own.GetAttackValue(3));
  m.I32(48, own.GetAttackValue(2));
  m.I32(56, -1);
  BroadcastAndRelay(m.bytes.data(), 60, true);
}

void jObject_PlayerShadow::SendSkill(uint8_t kind) {
  ActionMsg<92> m(kShadowSkill, 0);
  m.U32(12, static_cast<uint32_t>(GetServerId()));
  m.U16(16, Truncated(x));
  m.U16(18, Truncated(y));
  m.I32(20, m_skillId);
  m.U8(24, kind);
  m.U8(25, static_cast<uint8_t>(kind == 1 ? m_actionStep : nSpellSerial));
  m.U8(26, m_targetKind);
  for (size_t i = 0; i < m_targetIds.size(); ++i)
    m.U16(28 + 2 * i, static_cast<uint16_t>(m_targetIds[i]));
  m.U16(40, static_cast<uint16_t>(m_effectKind));
  m.U16(42, static_cast<uint16_t>(m_effectKind2));
  m.I32(44, kind == 1 ? m_attackSkillId : 0);
  m.U8(48, static_cast<uint8_t>(m_skillStage));
  m.U8(49, m_hitCount);
  m.F32(52, m_skillParamF);
  m.U32(56, static_cast<uint8_t>(m_skillLevel));
  m.I32(60, -1);
  m.I32(72, -1);
  m.I32(76, -1);
  m.U16(80, 65535);
  m.I32(88, -1);
  BroadcastAndRelay(m.bytes.data(), 92, true);
}

void jObject_PlayerShadow::SendSpell() {
  ActionMsg<72> m(kShadowSpell, 0);
  const auto first = static_cast<uint16_t>(m_targetIds[0]);
  const uint8_t k = m_targetKind;
  m.U32(12, static_cast<uint32_t>(GetServerId()));
  m.U16(16, Truncated(x));
  m.U16(18, Truncated(y));
  m.U16(20, k == 1 || k == 4 ? first : k == 2 ? 65535 : 0);
  m.U16(22, k == 2 || k == 4 ? first : k == 1 ? 65535 : 0);
  m.U16(24, static_cast<uint16_t>(m_effectKind));
  m.U16(26, static_cast<uint16_t>(m_effectKind2));
  m.I32(28, m_attackSkillId);
  m.U16(32, static_cast<uint16_t>(static_cast<int8_t>(nSpellSerial & 0xFF)));
  m.U16(34, static_cast<uint16_t>(static_cast<int16_t>(m_skillStage)));
  m.I32(36, m_skillId);
  m.F32(40, m_skillParamF);
  m.U8(44, static_cast<uint8_t>(m_skillLevel));
  m.U8(47, k);
  for (size_t i = 0; i < 6; ++i) m.U16(48 + 2 * i, 65535);
  m.I32(60, -1);
  m.I32(68, -1);
  BroadcastAndRelay(m.bytes.data(), 72, true);
}

void jObject_PlayerShadow::SendWarp() {
  ActionMsg<28> m(kShadowWarp, SendSerial.load());
  m.U32(12, static_cast<uint32_t>(pOwner != nullptr ? pOwner->GetServerId() : GetServerId()));
  m.F32(16, static_cast<float>(x));
  m.F32(20, static_cast<float>(y));
  m.U8(24, byWarpState);
  BroadcastAndRelay(m.bytes.data(), 28, true);
}

void jObject_PlayerShadow::BroadcastState() {
  if (GetDirection() != cSentDirection || moveSpeed != fSentMoveSpeed) {
    if (bKnockBack == 0 && m_skillId != 32201) {
      const int32_t j = m_airState;
      if (m_airborne != 0 && (j == 1 || j == 2 || j == 3 || j == 5 || j == 7)) {
        SendSpeed();
      } else {
        SendMove();
        if (m_airState != nJumpStateSent) {
          if (m_airState != 0) SendJump();
          nJumpStateSent = m_airState;
        }
      }
    }
    cSentDirection = GetDirection();
    fSentMoveSpeed = moveSpeed;
    return;
  }
  if (m_airState != nJumpStateSent) {
    if (m_airState != 0) SendJump();
    nJumpStateSent = m_airState;
    return;
  }
  if (m_actionStep != nAttackSerialSent) {
    if (m_actionStep != 0) {
      if (m_spawnMode == 1) {
        SendSkill(1);
        m_skillParamF = 0.0f;
      } else {
        SendAttack();
      }
    }
    nAttackSerialSent = m_actionStep;
    return;
  }
  if (nSpellSerialSent != nSpellSerial) {
    if (m_spawnMode == 2) {
      SendSkill(2);
    } else {
      SendSpell();
    }
    m_skillParamF = 0.0f;
    nSpellSerialSent = nSpellSerial;
    return;
  }
  if (byWarpStateSent != byWarpState) {
    if (byWarpState == 2) WarpToOwner();
    SendWarp();
    byWarpStateSent = byWarpState;
  }
}

}  // namespace vaelmoor
