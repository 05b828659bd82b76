// The local character's shadow reporting what it does to the other clients (messages 384-390).

#include "field/field_state.h"
#include "objects/action_message.h"
#include "objects/object_stage_port.h"
#include "objects/player_report_sink.h"
#include "objects/player_shadow_object.h"
#include "objects/round_tenth.h"

namespace vaelmoor {

namespace {

// Tells the other clients what the shadow does by comparing its current state with the copies last
// reported. BroadcastState picks the first difference in a fixed order, has the matching Send
// method build the message, and updates the copy. BroadcastAndRelay then hands the bytes to the
// sink. Since a call normally stops after one kind of change, the remaining differences wait for
// later calls.
constexpr uint16_t kShadowSpeed = 384;
constexpr uint16_t kShadowMove = 385;
constexpr uint16_t kShadowJump = 386;
constexpr uint16_t kShadowAttack = 387;
constexpr uint16_t kShadowSkill = 388;
constexpr uint16_t kShadowSpell = 389;

// A coordinate rounded to 0.1 and truncated to 16 bits.
uint16_t Truncated(double v) {
  // Rounding comes first, so 122.97 becomes 123 and not 122. Negative values wrap: -5 goes out as
  // 65531.
  return static_cast<uint16_t>(static_cast<int16_t>(static_cast<int32_t>(RoundTenth(v))));
}

}  // namespace

// The serial is written into the caller's buffer after the broadcast, so only the relayed bytes
// are sure to carry it. Swapping the two steps would change what Broadcast receives.
void jObject_PlayerShadow::BroadcastAndRelay(uint8_t* message, int32_t length, bool relay) {
  PlayerReportSink& sink = sink_ != nullptr ? *sink_ : DefaultPlayerReportSink();
  sink.Broadcast(message, length);
  if (!relay) return;
  WriteFieldMsgSerial(message, static_cast<uint32_t>(MyCharacterId));
  sink.SendToRelay(message, length);
}

// The one report whose relay depends on the stage: with CurrentTheme at 0 it is broadcast only.
void jObject_PlayerShadow::SendSpeed() {
  // The shadow forms of the player's action reports, each in its layout.
  auto m = NamedActionMsg<FieldMsg41>(kShadowSpeed, 0);
  m.SetCharacterId(static_cast<uint32_t>(GetServerId()))
      .SetFacing(static_cast<uint8_t>(GetDirection()))
      .SetHorizontalSpeed(moveSpeed)
      .SetPositionX(static_cast<float>(x))
      .SetPositionY(static_cast<float>(y))
      .SetPreviewKind(ReportPreviewKind())
      .SetGuildIdPlusOne(ReportWarValue())
      .SetBonusKindAndWar(static_cast<int16_t>(ReportMarkValue()));
  BroadcastAndRelay(m.data(), FieldMsg41::kBytes, GetObjectStagePort().CurrentTheme() != 0);
}

void jObject_PlayerShadow::SendMove() {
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

// BroadcastState calls this only for a nonzero m_airState, so a landing produces no jump report.
void jObject_PlayerShadow::SendJump() {
  auto m = NamedActionMsg<FieldMsg42>(kShadowJump, 0);
  m.SetCharacterId(static_cast<uint32_t>(GetServerId()))
      .SetJumpState(static_cast<int8_t>(m_airState))
      .SetPositionX(static_cast<float>(x))
      .SetPositionY(static_cast<float>(y))
      .SetHorizontalSpeed(moveSpeed)
      .SetVerticalSpeed(speed)
      .SetPreviewKind(ReportPreviewKind());
  BroadcastAndRelay(m.data(), FieldMsg42::kBytes, true);
}

// Only the first target travels. Kind 1 puts its id in the player field and 65535 in the monster
// field, and kind 2 does the reverse: id 12 gives player 65535, monster 12. Other kinds put 0 in
// both.
void jObject_PlayerShadow::SendAttack() {
  auto m = NamedActionMsg<FieldMsg43>(kShadowAttack, 0);
  const auto first = static_cast<uint16_t>(m_targetIds[0]);
  m.SetCharacterId(static_cast<uint32_t>(GetServerId()))
      .SetHandShot(m_attackKind)
      .SetSkillStep(static_cast<uint8_t>(m_actionStep))
      .SetPlayerTarget(m_targetKind == 1   ? first
                       : m_targetKind == 2 ? 65535
                                           : 0)
      .SetMonsterTarget(m_targetKind == 2   ? first
                        : m_targetKind == 1 ? 65535
                                            : 0)
      .SetPendingSkillA(static_cast<uint16_t>(m_effectKind))
      .SetPendingSkillB(static_cast<uint16_t>(m_effectKind2))
      .SetSkillId(m_attackSkillId)
      .SetActionStep(static_cast<uint8_t>(m_skillStage))
      .SetSkillState(m_hitCount);
  // The character's own attack values at the moment of sending.
  PutReportAttackValues(m);
  // Set after PutReportAttackValues so that -1 stands whatever that call wrote.
  m.SetEffectParam(-1);
  BroadcastAndRelay(m.data(), FieldMsg43::kBytes, true);
}

// `kind` 1 reports a new action step and 2 a new spell serial, and it selects which counter fills
// the step byte. That byte keeps the low 8 bits, so 256 goes out as 0. The attack skill id is sent
// only for kind 1.
void jObject_PlayerShadow::SendSkill(uint8_t kind) {
  auto m = NamedActionMsg<FieldMsg49>(kShadowSkill, 0);
  m.SetCharacterId(static_cast<uint32_t>(GetServerId()))
      .SetPositionX(Truncated(x))
      .SetPositionY(Truncated(y))
      .SetUseSkillId(m_skillId)
      .SetFrameEffectMode(kind)
      .SetSkillStep(static_cast<uint8_t>(kind == 1 ? m_actionStep : nSpellSerial))
      .SetLinkedKind(m_targetKind);
  // Unlike the attack and spell reports, this one carries the whole target list. Ids are cut to 16
  // bits, so -1 would arrive as 65535.
  for (size_t i = 0; i < m_targetIds.size(); ++i)
    m.SetLinkedIds(i, static_cast<uint16_t>(m_targetIds[i]));
  m.SetPendingSkillA(static_cast<uint16_t>(m_effectKind))
      .SetPendingSkillB(static_cast<uint16_t>(m_effectKind2))
      .SetSkillId(kind == 1 ? m_attackSkillId : 0)
      .SetActionStep(static_cast<uint8_t>(m_skillStage))
      .SetSkillState(m_hitCount)
      .SetSkillValue(m_skillParamF)
      .SetUseSkillLevel(static_cast<uint8_t>(m_skillLevel))
      .SetCardValue(-1);
  SetNoRelayTargets(m);
  m.SetEffectParam(-1);
  BroadcastAndRelay(m.data(), FieldMsg49::kBytes, true);
}

void jObject_PlayerShadow::SendSpell() {
  auto m = NamedActionMsg<FieldMsg46>(kShadowSpell, 0);
  const auto first = static_cast<uint16_t>(m_targetIds[0]);
  const uint8_t k = m_targetKind;
  // Kind 4 fills both target fields with the same id. The low byte of the spell serial is
  // sign-extended before it is widened, so a serial of 200 is sent as 65480; a reader has to take
  // the low byte to get 200 back.
  m.SetCharacterId(static_cast<uint32_t>(GetServerId()))
      .SetPositionX(Truncated(x))
      .SetPositionY(Truncated(y))
      .SetPlayerTarget(k == 1 || k == 4 ? first
                       : k == 2         ? 65535
                                        : 0)
      .SetMonsterTarget(k == 2 || k == 4 ? first
                        : k == 1         ? 65535
                                         : 0)
      .SetPendingSkillA(static_cast<uint16_t>(m_effectKind))
      .SetPendingSkillB(static_cast<uint16_t>(m_effectKind2))
      .SetSkillId(m_attackSkillId)
      .SetSpellSerial(static_cast<uint16_t>(static_cast<int8_t>(nSpellSerial & 0xFF)))
      .SetActionStep(static_cast<uint16_t>(static_cast<int16_t>(m_skillStage)))
      .SetUseSkillId(m_skillId)
      .SetSkillValue(m_skillParamF)
      .SetUseSkillLevel(static_cast<uint8_t>(m_skillLevel))
      .SetLinkedKind(k);
  // The linked slots are all filled with 65535, because this report names its target in the player
  // and monster fields.
  for (size_t i = 0; i < FieldMsg46::kLinkedIdsCount; ++i) m.SetLinkedIds(i, 65535);
  m.SetSpellValueB(-1).SetEffectParam(-1);
  BroadcastAndRelay(m.data(), FieldMsg46::kBytes, true);
}

// Identifies the shadow by its owner's id, unlike the other reports, and falls back to its own id
// without an owner.
void jObject_PlayerShadow::SendWarp() {
  auto m = NewFieldMessage<FieldMsg390>();
  m.SetCharacterId(static_cast<uint32_t>(pOwner != nullptr ? pOwner->GetServerId() : GetServerId()))
      .SetPositionX(static_cast<float>(x))
      .SetPositionY(static_cast<float>(y))
      .SetWarpState(byWarpState);
  BroadcastAndRelay(m.data(), FieldMsg390::kBytes, true);
}

// A change of direction or speed comes first and hides the rest for this call. A shadow whose
// speed changes every frame therefore delays its action, spell and warp reports.
void jObject_PlayerShadow::BroadcastState() {
  if (GetDirection() != cSentDirection || moveSpeed != fSentMoveSpeed) {
    // During a knock-back or skill 32201 nothing is sent, yet the copies below are still updated,
    // so this change is dropped rather than sent late.
    if (bKnockBack == 0 && m_skillId != 32201) {
      const int32_t j = m_airState;
      // In these air states only the speed goes out. A new jump state stays unsent here and is
      // picked up by a later call in which direction and speed hold still.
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
    // A return to 0 is remembered without a message, so the next action is seen as a change even
    // if it uses the same step again.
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
  // A serial that becomes 0 is still reported, unlike an action step.
  if (nSpellSerialSent != nSpellSerial) {
    if (m_spawnMode == 2) {
      SendSkill(2);
    } else {
      SendSpell();
    }
    // Cleared once sent, so that the next skill or spell does not repeat the old value.
    m_skillParamF = 0.0f;
    nSpellSerialSent = nSpellSerial;
    return;
  }
  if (byWarpStateSent != byWarpState) {
    // The move comes before the message so that SendWarp reports the position after the warp.
    if (byWarpState == 2) WarpToOwner();
    SendWarp();
    byWarpStateSent = byWarpState;
  }
}

}  // namespace vaelmoor
