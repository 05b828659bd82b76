/*
 * Turns the own character's state into network messages and picks which one is due.
 * ReportActionChanges compares the current values with those last sent and calls the sender for
 * the first difference it finds. The senders fill a message from the player's fields, and most
 * hand it to BroadcastAndRelay, which broadcasts it and then relays it with the character id
 * written in. A sent mark must follow its message, or the same change is reported again on the
 * next call; some senders set their mark themselves, and ReportActionChanges sets the others.
 */
#include "field/death_report.h"
#include "field/field_msg_builders.h"
#include "field/field_state.h"
#include "net/field_msg_header.h"
#include "objects/action_message.h"
#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "objects/object_pool_port.h"
#include "objects/object_stage_port.h"
#include "objects/player_own_state_port.h"
#include "objects/player_report_sink.h"

namespace vaelmoor {

namespace {

// The player and monster target words of PlayerAttack and PlayerSpell.
void TargetWords(uint8_t kind, int16_t first, uint16_t* player, uint16_t* monster) {
  *player = kind == 1 ? static_cast<uint16_t>(first) : kind == 2 ? 65535 : 0;
  *monster = kind == 2 ? static_cast<uint16_t>(first) : kind == 1 ? 65535 : 0;
}

}  // namespace

// A negative direction wraps around in the byte, so -1 goes out as 255.
uint8_t jObject_MyPlayer::FacingByte() const {
  return static_cast<uint8_t>(GetDirection());
}

// The serial is written into the caller's buffer after the broadcast, so only the relay's message
// carries it. Swapping the two steps would change what the broadcast sends.
void jObject_MyPlayer::BroadcastAndRelay(uint8_t* message, int32_t length) {
  sink_->Broadcast(message, length);
  WriteFieldMsgSerial(message, static_cast<uint32_t>(MyCharacterId));
  sink_->SendToRelay(message, length);
}

// Goes to the relay alone. The fixed 255, 0xFFFFFFFF and -1 stand where SendMovementReport puts
// the preview kind, war value and mark value.
void jObject_MyPlayer::SendRelayMove() {
  FieldMsg39 m = BuildFieldMsg39(static_cast<uint32_t>(GetServerId()), static_cast<float>(GetX()),
                                 static_cast<float>(GetY()), moveSpeed, FacingByte(), 255,
                                 0xFFFFFFFFu, -1, ReportSeriesStep());
  WriteFieldMsgSerial(m.data(), static_cast<uint32_t>(MyCharacterId));
  sink_->SendToRelay(m.data(), FieldMsg39::kBytes);
}

// Takes the series step from the caller instead of ReportSeriesStep and leaves the sent marks
// alone, so a pending movement change is still reported later.
void jObject_MyPlayer::SendLookStepReport(int32_t seriesStep) {
  FieldMsg39 m = BuildFieldMsg39(
      static_cast<uint32_t>(GetServerId()), static_cast<float>(x), static_cast<float>(y), moveSpeed,
      FacingByte(), ReportPreviewKind(), ReportWarValue(), static_cast<int16_t>(ReportMarkValue()),
      static_cast<uint32_t>(seriesStep));
  BroadcastAndRelay(m.data(), FieldMsg39::kBytes);
}

void jObject_MyPlayer::SendMovementReport() {
  // Nothing goes out while braking or during skill 32201, yet ReportActionChanges still marks the
  // direction and speed as sent.
  if (m_bBraking != 0 || m_nUseSkillId == 32201) return;
  const int32_t air = m_airState;
  // Air state 4 isn't in the list, so it is reported with the ground message below even when
  // m_bAirborne is set.
  const bool jumpState = air == 1 || air == 2 || air == 3 || air == 5 || air == 6 || air == 7;
  if (m_bAirborne != 0 && jumpState) {
    auto m = NewFieldMessage<FieldMsg41>();
    m.SetCharacterId(static_cast<uint32_t>(GetServerId()))
        .SetFacing(FacingByte())
        .SetHorizontalSpeed(moveSpeed)
        .SetPositionX(static_cast<float>(x))
        .SetPositionY(static_cast<float>(y))
        .SetPreviewKind(ReportPreviewKind())
        .SetGuildIdPlusOne(ReportWarValue())
        .SetBonusKindAndWar(static_cast<int16_t>(ReportMarkValue()));
    // In theme 0 the airborne message is broadcast but not relayed, unlike the ground message,
    // which is relayed in every theme.
    if (GetObjectStagePort().CurrentTheme() != 0) {
      BroadcastAndRelay(m.data(), FieldMsg41::kBytes);
    } else {
      sink_->Broadcast(m.data(), FieldMsg41::kBytes);
    }
    // m_nSentActState is left as it was, so a new air state is still found by a later
    // ReportActionChanges, which then sends the jump.
    return;
  }
  FieldMsg39 m = BuildFieldMsg39(static_cast<uint32_t>(GetServerId()), static_cast<float>(x),
                                 static_cast<float>(y), moveSpeed, FacingByte(),
                                 ReportPreviewKind(), ReportWarValue(),
                                 static_cast<int16_t>(ReportMarkValue()), ReportSeriesStep());
  m.SetSpiritFlag(GetObjectPoolPort().FindSeanceByOwnerId(MyCharacterId) != nullptr ? 1 : 0);
  BroadcastAndRelay(m.data(), FieldMsg39::kBytes);
  // A changed air state follows the movement message at once, and marking it here keeps
  // ReportActionChanges from sending the same jump again. A return to 0 is marked without a
  // message.
  if (m_airState != m_nSentActState) {
    if (m_airState != 0) SendJump(speed);
    m_nSentActState = m_airState;
  }
}

// The jump state is read from m_airState, so that field must hold the new state before the call.
// Only the vertical speed comes from the caller.
void jObject_MyPlayer::SendJump(float verticalSpeed) {
  auto m = NewFieldMessage<FieldMsg42>();
  m.SetCharacterId(static_cast<uint32_t>(GetServerId()))
      .SetJumpState(static_cast<int8_t>(m_airState))
      .SetPositionX(static_cast<float>(x))
      .SetPositionY(static_cast<float>(y))
      .SetHorizontalSpeed(moveSpeed)
      .SetVerticalSpeed(verticalSpeed)
      .SetPreviewKind(ReportPreviewKind());
  BroadcastAndRelay(m.data(), FieldMsg42::kBytes);
}

// Serves two callers: SendSkillStepReport passes the action step as stepByte, and SendSpellReport
// passes the spell serial with a skillId of 0. The position loses its fraction, so 345.9 goes out
// as 345.
void jObject_MyPlayer::SendPlayerSkill(uint8_t stepByte, int32_t skillId, float value,
                                       int32_t tempWeaponId) {
  FieldMsg49 m = BuildFieldMsg49(static_cast<uint32_t>(GetServerId()),
                                 static_cast<uint16_t>(static_cast<int32_t>(GetX())),
                                 static_cast<uint16_t>(static_cast<int32_t>(GetY())), m_nUseSkillId,
                                 m_bFrameEffectMode, stepByte, m_targetKind);
  for (int32_t i = 0; i < kLinkedIds; ++i)
    m.SetLinkedIds(static_cast<size_t>(i), static_cast<uint16_t>(m_targetIds[i]));
  m.SetPendingSkillA(static_cast<uint16_t>(m_effectKind))
      .SetPendingSkillB(static_cast<uint16_t>(m_effectKind2))
      .SetSkillId(skillId)
      .SetActionStep(static_cast<uint8_t>(m_wActionStep))
      .SetSkillState(m_hitCount)
      .SetSkillValue(value)
      .SetUseSkillLevel(static_cast<uint8_t>(m_cUseSkillLevel))
      .SetSkillOption1(m_nSkillOption1)
      .SetSkillOption2(m_nSkillOption2)
      .SetCardValue(-1);
  SetNoRelayTargets(m);
  m.SetTempWeaponId(tempWeaponId).SetEffectParam(m_skillUseSerial);
  BroadcastAndRelay(m.data(), FieldMsg49::kBytes);
}

void jObject_MyPlayer::SendSkillStepReport() {
  if (m_bFrameEffectMode == 1) {
    // The value is sent before it is cleared, so it goes out with one message only.
    SendPlayerSkill(static_cast<uint8_t>(m_actionStep), m_skillId, m_fSkillValue, m_tempWeaponId);
    m_fSkillValue = 0.0f;
    return;
  }
  auto m = NewFieldMessage<FieldMsg43>();
  uint16_t player = 0;
  uint16_t monster = 0;
  // For kind 1 and id 25 the player word is 25 and the monster word 65535. Kind 2 swaps them, and
  // any other kind gives 0 for both.
  TargetWords(m_targetKind, m_targetIds[0], &player, &monster);
  m.SetCharacterId(static_cast<uint32_t>(GetServerId()))
      .SetHandShot(m_bHandShot)
      .SetSkillStep(static_cast<uint8_t>(m_actionStep))
      .SetPlayerTarget(player)
      .SetMonsterTarget(monster)
      .SetPendingSkillA(static_cast<uint16_t>(m_effectKind))
      .SetPendingSkillB(static_cast<uint16_t>(m_effectKind2))
      .SetSkillId(m_skillId)
      .SetActionStep(static_cast<uint8_t>(m_wActionStep))
      .SetSkillState(m_hitCount);
  PutReportAttackValues(m);
  m.SetSkillOption1(m_nSkillOption1)
      .SetSkillOption2(m_nSkillOption2)
      .SetEffectParam(m_skillUseSerial);
  BroadcastAndRelay(m.data(), FieldMsg43::kBytes);
}

// Leaves the target words, linked ids and effect parameter for SendSpellReport to fill. The
// serial's low byte is widened with its sign: 5 stays 5, but 200 becomes -56 and goes out as
// 65480.
FieldMsg46 BuildSpellReport(const jObject_MyPlayer& p) {
  auto m = NewFieldMessage<FieldMsg46>();
  m.SetCharacterId(static_cast<uint32_t>(p.GetServerId()))
      .SetPositionX(static_cast<uint16_t>(static_cast<int32_t>(p.GetX())))
      .SetPositionY(static_cast<uint16_t>(static_cast<int32_t>(p.GetY())))
      .SetPendingSkillA(static_cast<uint16_t>(p.m_effectKind))
      .SetPendingSkillB(static_cast<uint16_t>(p.m_effectKind2))
      .SetSkillId(p.m_skillId)
      .SetSpellSerial(static_cast<uint16_t>(static_cast<int8_t>(p.m_nSpellSerial & 0xFF)))
      .SetActionStep(p.m_wActionStep)
      .SetUseSkillId(p.m_nUseSkillId)
      .SetSkillValue(p.m_fSkillValue)
      .SetUseSkillLevel(static_cast<uint8_t>(p.m_cUseSkillLevel))
      .SetSkillOption1(p.m_nSkillOption1)
      .SetSkillOption2(p.m_nSkillOption2)
      .SetLinkedKind(p.m_targetKind)
      .SetSpellValueB(p.m_nSpellValueB)
      .SetSpellValueA(p.m_nSpellValueA);
  return m;
}

void jObject_MyPlayer::SendSpellReport() {
  if (m_bFrameEffectMode == 2) {
    float value = m_fSkillValue;
    // For these two skills the value tells whether the special flag is set, -1 for set and 0 for
    // not, and m_fSkillValue is ignored.
    if (m_nUseSkillId == 31304 || m_nUseSkillId == 32304)
      value = GetSpecialFlag() != 0 ? -1.0f : 0.0f;
    SendPlayerSkill(static_cast<uint8_t>(m_nSpellSerial), 0, value, 0);
  } else {
    FieldMsg46 m = BuildSpellReport(*this);
    m_bSpellFlag = 0;
    // An area skill names its targets in the linked ids and leaves both target words at 65535. Any
    // other skill does the reverse: the words name the target and every linked id is 65535.
    const bool area = CarriesSkillTargetList(m_nUseSkillId);
    uint16_t player = 65535;
    uint16_t monster = 65535;
    if (!area) {
      // Kind 4 doesn't say here which sort of target the id belongs to, so the same id goes into
      // both words.
      if (m_targetKind == 4) {
        player = monster = static_cast<uint16_t>(m_targetIds[0]);
      } else {
        TargetWords(m_targetKind, m_targetIds[0], &player, &monster);
      }
    }
    m.SetPlayerTarget(player).SetMonsterTarget(monster);
    for (int32_t i = 0; i < kLinkedIds; ++i)
      m.SetLinkedIds(static_cast<size_t>(i), area ? static_cast<uint16_t>(m_targetIds[i]) : 65535);
    m.SetEffectParam(m_skillUseSerial);
    BroadcastAndRelay(m.data(), FieldMsg46::kBytes);
  }
  // Both branches end here, after the message has been built from these values. Clearing them
  // earlier would send empty ones, and recording the serial stops ReportActionChanges from sending
  // this spell again.
  m_fSkillValue = 0.0f;
  m_nSentSpellSerial = m_nSpellSerial;
  m_nSpellValueB = -1;
  m_nSpellValueA = 0;
}

// Sends whatever m_dead holds, so a change back to 0 is reported as well. On the event map a
// further report goes to the field, as long as the bare message header.
void jObject_MyPlayer::SendDead() {
  FieldMsg47 m =
      BuildFieldMsg47(static_cast<uint32_t>(GetServerId()), static_cast<uint8_t>(m_dead));
  BroadcastAndRelay(m.data(), FieldMsg47::kBytes);
  if (GetEventMapPort().IsGtEventMap()) {
    sink_->SendToField(BuildDeathReport().data(), kFieldMsgHeaderSize);
  }
  m_nSentDead = m_dead;
}

// Sends for at most one kind of change per call, in the order of the chain. If the direction and
// the action step change together, the first call reports the movement and the next one the step.
void jObject_MyPlayer::ReportActionChanges() {
  if (GetDirection() != m_cSentDirection || moveSpeed != m_fSentMoveSpeed) {
    SendMovementReport();
    m_cSentDirection = GetDirection();
    m_fSentMoveSpeed = moveSpeed;
  } else if (m_airState != m_nSentActState) {
    if (m_airState != 0) SendJump(speed);
    m_nSentActState = m_airState;
  } else if (m_actionStep != m_nSentSkillStep) {
    // A return to step 0 sends nothing but is still recorded, so the next use of the same step
    // counts as a change.
    if (m_actionStep != 0) SendSkillStepReport();
    m_nSentSkillStep = m_actionStep;
  } else if (m_nSpellSerial != m_nSentSpellSerial) {
    // SendSpellReport records the serial itself, as SendDead does with m_dead, so no mark is set
    // here.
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
