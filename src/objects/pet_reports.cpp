// The own pet's event and mode reports to the relay and the field server.

#include "field/field_state.h"
#include "net/field_msg_header.h"
#include "objects/action_message.h"
#include "objects/my_player_object.h"
#include "objects/object_pool_port.h"
#include "objects/pet_mode_rules_port.h"
#include "objects/pet_object.h"
#include "objects/player_report_sink.h"

namespace vaelmoor {

// The ridden form sends the actual moveSpeed, the normal form the targetSpeed. The ridden form
// also forces the ride flag to 1, so rideMarker matters only in the normal form.
FieldMsg267 MakePetMove(const jObject_PET& pet, int32_t ownerId, bool riddenForm,
                        uint8_t rideMarker) {
  auto m = NewFieldMessage<FieldMsg267>();
  m.SetOwnerId(static_cast<uint32_t>(ownerId))
      .SetPositionX(static_cast<float>(pet.GetX()))
      .SetPositionY(static_cast<float>(pet.GetY()))
      .SetSpeed(riddenForm ? pet.moveSpeed : pet.targetSpeed)
      .SetMoveMode(pet.moveMode)
      .SetDirection(static_cast<int8_t>(pet.GetDirection()))
      .SetAirborne(pet.workFlagD)
      .SetRideFlag(riddenForm ? 1 : rideMarker)
      .SetPetClass(pet.petClass);
  return m;
}

// The ridden form reuses the two offset fields for moveSpeed and riseSpeed. It leaves the attach,
// target speed and mode fields as NewFieldMessage made them, so a new field needs a decision for
// both forms.
FieldMsg269 MakePetMoveBird(const jObject_PET& pet, int32_t ownerId, bool riddenForm,
                            uint8_t rideMarker) {
  auto m = NewFieldMessage<FieldMsg269>();
  m.SetOwnerId(static_cast<uint32_t>(ownerId));
  if (!riddenForm) {
    m.SetAttachKind(pet.attachKind)
        .SetAttachId(pet.attachId)
        .SetTargetSpeed(pet.targetSpeed)
        .SetMoveMode(pet.moveMode);
  }
  m.SetPositionX(static_cast<float>(pet.GetX()))
      .SetPositionY(static_cast<float>(pet.GetY()))
      .SetDirection(static_cast<int8_t>(pet.GetDirection()))
      .SetAttachOffsetX(riddenForm ? pet.moveSpeed : pet.attachOffsetX)
      .SetAttachOffsetY(riddenForm ? pet.riseSpeed : pet.attachOffsetY)
      .SetRideFlag(riddenForm ? 1 : rideMarker)
      .SetPetClass(pet.petClass);
  return m;
}

FieldMsg272 MakePetJump(const jObject_PET& pet, int32_t ownerId, uint8_t ridden) {
  auto m = NewFieldMessage<FieldMsg272>();
  // A flying pet's jump carries direction 1 whichever way it faces; other kinds send their real
  // direction.
  m.SetOwnerId(static_cast<uint32_t>(ownerId))
      .SetJumpKind(static_cast<uint8_t>(pet.jumpKind))
      .SetDirection(static_cast<int8_t>(pet.moveKind == 2 ? 1 : pet.GetDirection()))
      .SetPositionX(static_cast<float>(pet.GetX()))
      .SetPositionY(static_cast<float>(pet.GetY()))
      .SetHorizontalSpeed(pet.moveSpeed)
      .SetVerticalSpeed(pet.speed)
      .SetGoalX(static_cast<float>(pet.goalX))
      .SetRideFlag(ridden)
      .SetPetClass(pet.petClass);
  return m;
}

FieldMsg273 MakePetAttack(const jObject_PET& pet, int32_t ownerId) {
  auto m = NewFieldMessage<FieldMsg273>();
  const int16_t first = pet.targetIds[0];
  // Only the first target id is sent, in the field of its kind, with -1 in the other. Id 7 gives
  // player 7 and monster -1 for kind 1, and the reverse for kind 2; kind 0 puts 0 in both.
  const int16_t player = pet.targetKind == 1 ? first : (pet.targetKind == 2 ? -1 : 0);
  const int16_t monster = pet.targetKind == 2 ? first : (pet.targetKind == 1 ? -1 : 0);
  m.SetOwnerId(static_cast<uint32_t>(ownerId))
      .SetSkillId(static_cast<uint8_t>(pet.skillId))
      .SetPlayerTarget(player)
      .SetMonsterTarget(monster)
      .SetAttackDamage(10)
      .SetSkillState(1);
  for (size_t i = 0; i < FieldMsg273::kAttackWordCount; ++i) m.SetAttackWord(i, 1);
  return m;
}

FieldMsg275 MakePetDamage(int32_t ownerId, int32_t damage, uint8_t flag) {
  auto m = NewFieldMessage<FieldMsg275>();
  // The damage passes through 16 bits, so only values within -32768..32767 arrive unchanged.
  m.SetOwnerId(static_cast<uint32_t>(ownerId))
      .SetDamage(static_cast<int32_t>(static_cast<int16_t>(damage)))
      .SetStateFlag(flag);
  return m;
}

FieldMsg277 MakePetDead(int32_t ownerId, uint8_t dead) {
  auto m = NewFieldMessage<FieldMsg277>();
  m.SetOwnerId(static_cast<uint32_t>(ownerId)).SetDead(dead);
  return m;
}

// The position is read when the message is built, so a pet that is to be moved must be moved
// before this call.
FieldMsg279 MakePetWarp(const jObject_PET& pet, int32_t ownerId) {
  auto m = NewFieldMessage<FieldMsg279>();
  m.SetOwnerId(static_cast<uint32_t>(ownerId))
      .SetPositionX(static_cast<float>(pet.GetX()))
      .SetPositionY(static_cast<float>(pet.GetY()))
      .SetWarpPhase(pet.warpPhase)
      .SetPetClass(pet.petClass);
  return m;
}

FieldMsg260 MakePetDamageReport260(int32_t damage, int32_t recordN) {
  // Serial 0 and -1 after the record number, as the initialiser writes them.
  FieldMsg260 m;
  m.Init();
  m.SetDamage(static_cast<int16_t>(damage)).SetRecordN(recordN);
  return m;
}

FieldMsg265 MakePetMode265(uint8_t optionChecked, uint32_t mode, uint32_t modeFlag) {
  FieldMsg265 m;
  m.Init();
  // The sender is identified by the local character's id, not by an owner, so this message fits
  // only the own pet.
  m.SetOptionChecked(optionChecked)
      .SetCharacterId(static_cast<uint32_t>(MyCharacterId))
      .SetMode(mode)
      .SetModeFlag(modeFlag);
  return m;
}

PlayerReportSink& jObject_PET::Sink() const {
  return reportSink_ != nullptr ? *reportSink_ : DefaultPlayerReportSink();
}

void jObject_PET::SendRelay(uint8_t* message, int32_t length) const {
  PlayerReportSink& sink = Sink();
  // The order matters: the serial is overwritten in the caller's buffer, so the broadcast must go
  // first to carry the serial the message was built with. Callers therefore need a writable
  // message, and afterwards it holds the own id.
  sink.Broadcast(message, length);
  WriteFieldMsgSerial(message, static_cast<uint32_t>(MyCharacterId));
  sink.SendToRelay(message, length);
}

// Each value has a sent twin, and a difference between the two is the event. The first difference
// found ends the call, so the others stay pending for later calls in the order jump, attack,
// damage, warp, death.
void jObject_PET::ReportEvents() {
  const int32_t ownerId = OwnerId();
  if (jumpKind != sentJumpKind) {
    if (jumpKind != 0) {
      auto m = MakePetJump(*this, ownerId, 0);
      SendRelay(m.data(), static_cast<int32_t>(m.kBytes));
    }
    // The return to 0 is recorded too, without a message. That lets the same jump kind count as
    // new next time: 1 is sent, 0 is only noted, and 1 is sent again.
    sentJumpKind = jumpKind;
    return;
  }
  if (skillId != sentSkillId) {
    if (skillId != 0) {
      auto m = MakePetAttack(*this, ownerId);
      SendRelay(m.data(), static_cast<int32_t>(m.kBytes));
    }
    sentSkillId = skillId;
    return;
  }
  if (damageTaken != sentDamage) {
    int32_t subtracted = 0;
    if (damageTaken > 0) {
      subtracted = damageTaken;
      // The hit points are taken off here, once per change of damageTaken. With hp 50 and damage
      // 20, hp becomes 30 and the damage is relayed. With hp 15 it becomes 0 and dead is set; no
      // damage relay goes out, and the death report follows in a later call.
      hp -= damageTaken;
      if (hp <= 0) {
        hp = 0;
        dead = 1;
      } else {
        auto m = MakePetDamage(ownerId, damageTaken, hitFlag);
        SendRelay(m.data(), static_cast<int32_t>(m.kBytes));
      }
    }
    // The field server gets the full damage even when hp was lower, and gets 0 when damageTaken
    // falls back to 0.
    const auto report = MakePetDamageReport260(subtracted, recordN);
    Sink().SendToField(report.data(), static_cast<int32_t>(report.kBytes));
    sentDamage = damageTaken;
    // Cleared only after the relay message above has carried it, so one hit's flag does not leak
    // into the next.
    hitFlag = 0;
    return;
  }
  if (warpPhase != sentWarpPhase) {
    // Phase 2 puts the pet beside its owner first, so that the warp message carries the new
    // position.
    if (warpPhase == 2) PlaceNearOwner();
    auto m = MakePetWarp(*this, ownerId);
    SendRelay(m.data(), static_cast<int32_t>(m.kBytes));
    sentWarpPhase = warpPhase;
    return;
  }
  if (dead != sentDead) {
    // Unlike a jump or attack, a change back to 0 is sent as well, so peers also learn that the
    // pet is no longer dead.
    auto m = MakePetDead(ownerId, static_cast<uint8_t>(dead));
    SendRelay(m.data(), static_cast<int32_t>(m.kBytes));
    sentDead = dead;
  }
}

namespace {

// The local character rides its pet while this pet is held still on it.
bool IsHeld(const jObject_PET& pet, const jObject_MyPlayer* local) {
  return local != nullptr && local->m_riding != 0 && pet.holdStill != 0;
}

uint8_t RideMarker(const jObject_PET& pet, const jObject_MyPlayer* local) {
  // The marker is 1 only while the local player's boarding flag is set and the pet is not held
  // under its rider.
  if (local == nullptr || local->m_rideBoarding == 0) return 0;
  return IsHeld(pet, local) ? 0 : 1;
}

int32_t OwnerIdOf(const jObject_PET& pet) {
  return pet.owner != nullptr ? pet.owner->serverId : 0;
}

bool SameDirection(const jObject_PET& pet) {
  // workFlagA holds the last reported direction as an unsigned byte. The cast restores the sign:
  // -1 is stored as 255 and would not compare equal without it.
  return static_cast<int8_t>(pet.workFlagA) == pet.GetDirection();
}

void RememberDirection(jObject_PET& pet) {
  pet.workFlagA = static_cast<uint8_t>(pet.GetDirection());
}

}  // namespace

// A changed movement value takes precedence, and events are looked at only when movement is
// unchanged. A ridden pet that is not held returns before ReportEvents, so its events stay
// pending; a held one takes the normal path.
void PetA_Report(jObject_PET* pet) {
  if (pet == nullptr) return;
  const jObject_MyPlayer* local = GetObjectPoolPort().GetMyPlayer();
  const int32_t ownerId = OwnerIdOf(*pet);
  if (pet->ridden != 0 && !IsHeld(*pet, local)) {
    if (SameDirection(*pet) && pet->moveSpeed == pet->workF && pet->riseSpeed == pet->sentRiseSpeed)
      return;
    // A non-zero workFlagE suppresses only the message. The values are still remembered below, so
    // a change made meanwhile is not sent afterwards.
    if (pet->workFlagE == 0) {
      auto m = MakePetMoveBird(*pet, ownerId, true, 1);
      pet->SendRelay(m.data(), static_cast<int32_t>(m.kBytes));
    }
    RememberDirection(*pet);
    pet->workF = pet->moveSpeed;
    pet->sentRiseSpeed = pet->riseSpeed;
    return;
  }
  // The owner offsets are not compared here, so a change in them alone goes out only when
  // moveChanged is set.
  if (!SameDirection(*pet) || pet->moveMode != pet->sentMoveMode ||
      pet->targetSpeed != pet->sentTargetSpeed || pet->attachKind != pet->sentAttachKind ||
      pet->attachId != pet->sentAttachId || pet->moveChanged != 0) {
    if (pet->workFlagE == 0) {
      auto m = MakePetMoveBird(*pet, ownerId, false, RideMarker(*pet, local));
      pet->SendRelay(m.data(), static_cast<int32_t>(m.kBytes));
    }
    RememberDirection(*pet);
    pet->sentMoveMode = pet->moveMode;
    pet->sentTargetSpeed = pet->targetSpeed;
    pet->sentAttachKind = pet->attachKind;
    pet->sentAttachId = pet->attachId;
    pet->moveChanged = 0;
    return;
  }
  pet->ReportEvents();
}

// While ridden and not held, one call can send both a move and a jump, as the two checks are
// independent. Attack, damage, warp and death are not reported in that state.
void PetB_Report(jObject_PET* pet) {
  if (pet == nullptr) return;
  const jObject_MyPlayer* local = GetObjectPoolPort().GetMyPlayer();
  const int32_t ownerId = OwnerIdOf(*pet);
  if (pet->ridden != 0 && !IsHeld(*pet, local)) {
    if (!SameDirection(*pet) || pet->moveSpeed != pet->workF ||
        pet->targetSpeed != pet->sentTargetSpeed) {
      if (pet->workFlagE == 0) {
        auto m = MakePetMove(*pet, ownerId, true, 1);
        pet->SendRelay(m.data(), static_cast<int32_t>(m.kBytes));
      }
      RememberDirection(*pet);
      // workF is the sent twin of moveSpeed for the ridden form, whereas the normal form compares
      // sentTargetSpeed and sentMoveMode.
      pet->workF = pet->moveSpeed;
      pet->sentTargetSpeed = pet->targetSpeed;
      pet->sentMoveMode = pet->moveMode;
    }
    if (pet->jumpKind != pet->sentJumpKind) {
      if (pet->jumpKind != 0) {
        auto m = MakePetJump(*pet, ownerId, 1);
        pet->SendRelay(m.data(), static_cast<int32_t>(m.kBytes));
      }
      pet->sentJumpKind = pet->jumpKind;
    }
    return;
  }
  if (!SameDirection(*pet) || pet->moveMode != pet->sentMoveMode ||
      pet->targetSpeed != pet->sentTargetSpeed) {
    // An airborne walking pet's course comes with its jump report.
    if (pet->workFlagE == 0 && pet->workFlagD == 0) {
      auto m = MakePetMove(*pet, ownerId, false, RideMarker(*pet, local));
      pet->SendRelay(m.data(), static_cast<int32_t>(m.kBytes));
    }
    // Remembered even when the airborne or workFlagE test skipped the message; otherwise the same
    // difference would return here on each call and ReportEvents would not be reached.
    RememberDirection(*pet);
    pet->sentMoveMode = pet->moveMode;
    pet->sentTargetSpeed = pet->targetSpeed;
    return;
  }
  pet->ReportEvents();
}

void jObject_PET::ReportMode() {
  // Nothing is compared with a sent value, so each call sends both messages, and the caller
  // decides when a mode is worth reporting.
  const auto field = MakePetMode265(GetPetModeRulesPort().PetOptionChecked(), mode, modeFlag);
  Sink().SendToField(field.data(), static_cast<int32_t>(field.kBytes));
  // A damage message with amount 0 serves as the mode notice for peers: its flag is 1 in mode 2
  // and 0 otherwise. hp and sentDamage are not touched.
  auto relay = MakePetDamage(OwnerId(), 0, mode == 2 ? 1 : 0);
  SendRelay(relay.data(), static_cast<int32_t>(relay.kBytes));
}

}  // namespace vaelmoor
