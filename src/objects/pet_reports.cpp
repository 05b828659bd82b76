// The own pet's event and mode reports to the relay and the field server.

#include <bit>
#include <cstring>

#include "field/field_state.h"
#include "net/field_msg_header.h"
#include "objects/my_player_object.h"
#include "objects/object_pool_port.h"
#include "objects/pet_mode_rules_port.h"
#include "objects/pet_object.h"
#include "objects/player_report_sink.h"

namespace vaelmoor {

namespace {

constexpr uint16_t kPetMove = 267;
constexpr uint16_t kPetMoveBird = 269;
constexpr uint16_t kPetJump = 272;
constexpr uint16_t kPetAttack = 273;
constexpr uint16_t kPetDamage = 275;
constexpr uint16_t kPetDead = 277;
constexpr uint16_t kPetWarp = 279;
constexpr uint16_t kPetDamage260 = 260;
constexpr uint16_t kPetMode265 = 265;

void PutF32(uint8_t* out, double value) {
  PutLe32(out, std::bit_cast<uint32_t>(static_cast<float>(value)));
}

template <size_t N>
std::array<uint8_t, N> Start(uint16_t type, uint32_t serial) {
  static_assert(N >= static_cast<size_t>(kFieldMsgHeaderSize), "a message holds its header");
  std::array<uint8_t, N> message{};
  WriteFieldMsgHeader(message.data(), type, static_cast<uint16_t>(N), serial);
  return message;
}

}  // namespace

static_assert(sizeof(std::array<uint8_t, 44>) == 44 && sizeof(std::array<uint8_t, 24>) == 24 &&
                  sizeof(std::array<uint8_t, 20>) == 20 && sizeof(std::array<uint8_t, 28>) == 28,
              "the pet reports are packed byte arrays");

static_assert(sizeof(std::array<uint8_t, 36>) == 36 && sizeof(std::array<uint8_t, 52>) == 52,
              "the movement reports are packed byte arrays");

std::array<uint8_t, 36> MakePetMove(const jObject_PET& pet, int32_t ownerId, bool riddenForm,
                                    uint8_t rideMarker) {
  auto m = Start<36>(kPetMove, SendSerial.load());
  PutLe32(&m[12], static_cast<uint32_t>(ownerId));
  PutF32(&m[16], pet.GetX());
  PutF32(&m[20], pet.GetY());
  PutF32(&m[24], riddenForm ? pet.moveSpeed : pet.targetSpeed);
  m[28] = pet.moveMode;
  m[29] = static_cast<uint8_t>(pet.GetDirection());
  m[30] = pet.workFlagD;
  m[31] = riddenForm ? 1 : rideMarker;
  m[32] = pet.petClass;
  return m;
}

std::array<uint8_t, 52> MakePetMoveBird(const jObject_PET& pet, int32_t ownerId, bool riddenForm,
                                        uint8_t rideMarker) {
  auto m = Start<52>(kPetMoveBird, SendSerial.load());
  PutLe32(&m[12], static_cast<uint32_t>(ownerId));
  if (!riddenForm) {
    m[16] = pet.attachKind;
    PutLe32(&m[20], static_cast<uint32_t>(pet.attachId));
    PutF32(&m[32], pet.targetSpeed);
    m[36] = pet.moveMode;
  }
  PutF32(&m[24], pet.GetX());
  PutF32(&m[28], pet.GetY());
  m[37] = static_cast<uint8_t>(pet.GetDirection());
  PutF32(&m[40], riddenForm ? pet.moveSpeed : pet.attachOffsetX);
  PutF32(&m[44], riddenForm ? pet.riseSpeed : pet.attachOffsetY);
  m[48] = riddenForm ? 1 : rideMarker;
  m[49] = pet.petClass;
  return m;
}

std::array<uint8_t, 44> MakePetJump(const jObject_PET& pet, int32_t ownerId, uint8_t ridden) {
  auto m = Start<44>(kPetJump, SendSerial.load());
  PutLe32(&m[12], static_cast<uint32_t>(ownerId));
  m[16] = static_cast<uint8_t>(pet.jumpKind);
  m[17] = static_cast<uint8_t>(pet.moveKind == 2 ? 1 : pet.GetDirection());
  PutF32(&m[20], pet.GetX());
  PutF32(&m[24], pet.GetY());
  PutF32(&m[28], pet.moveSpeed);
  PutF32(&m[32], pet.speed);
  PutF32(&m[36], pet.goalX);
  m[40] = ridden;
  m[41] = pet.petClass;
  return m;
}

std::array<uint8_t, 44> MakePetAttack(const jObject_PET& pet, int32_t ownerId) {
  auto m = Start<44>(kPetAttack, SendSerial.load());
  PutLe32(&m[12], static_cast<uint32_t>(ownerId));
  m[17] = static_cast<uint8_t>(pet.skillId);
  const int16_t first = pet.targetIds[0];
  const int16_t player = pet.targetKind == 1 ? first : (pet.targetKind == 2 ? -1 : 0);
  const int16_t monster = pet.targetKind == 2 ? first : (pet.targetKind == 1 ? -1 : 0);
  PutLe16(&m[18], static_cast<uint16_t>(player));
  PutLe16(&m[20], static_cast<uint16_t>(monster));
  PutLe32(&m[28], 10);
  m[33] = 1;
  for (int i = 0; i < 4; ++i) PutLe16(&m[34 + 2 * i], 1);
  return m;
}

std::array<uint8_t, 24> MakePetDamage(int32_t ownerId, int32_t damage, uint8_t flag) {
  auto m = Start<24>(kPetDamage, SendSerial.load());
  PutLe32(&m[12], static_cast<uint32_t>(ownerId));
  PutLe32(&m[16], static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(damage))));
  m[23] = flag;
  return m;
}

std::array<uint8_t, 20> MakePetDead(int32_t ownerId, uint8_t dead) {
  auto m = Start<20>(kPetDead, SendSerial.load());
  PutLe32(&m[12], static_cast<uint32_t>(ownerId));
  m[16] = dead;
  return m;
}

std::array<uint8_t, 28> MakePetWarp(const jObject_PET& pet, int32_t ownerId) {
  auto m = Start<28>(kPetWarp, SendSerial.load());
  PutLe32(&m[12], static_cast<uint32_t>(ownerId));
  PutF32(&m[16], pet.GetX());
  PutF32(&m[20], pet.GetY());
  m[24] = pet.warpPhase;
  m[25] = pet.petClass;
  return m;
}

std::array<uint8_t, 24> MakePetDamageReport260(int32_t damage, int32_t recordN) {
  auto m = Start<24>(kPetDamage260, 0);
  PutLe16(&m[12], static_cast<uint16_t>(damage));
  PutLe32(&m[16], static_cast<uint32_t>(recordN));
  PutLe16(&m[20], 0xFFFF);
  return m;
}

std::array<uint8_t, 28> MakePetMode265(uint8_t optionChecked, uint32_t mode, uint32_t modeFlag) {
  auto m = Start<28>(kPetMode265, 0);
  m[12] = optionChecked;
  PutLe32(&m[16], static_cast<uint32_t>(MyCharacterId));
  PutLe32(&m[20], mode);
  PutLe32(&m[24], modeFlag);
  return m;
}

PlayerReportSink& jObject_PET::Sink() const {
  return reportSink_ != nullptr ? *reportSink_ : DefaultPlayerReportSink();
}

void jObject_PET::SendRelay(uint8_t* message, int32_t length) const {
  PlayerReportSink& sink = Sink();
  sink.Broadcast(message, length);
  PutLe32(message + 8, static_cast<uint32_t>(MyCharacterId));
  sink.SendToRelay(message, length);
}

void jObject_PET::ReportEvents() {
  const int32_t ownerId = OwnerId();
  if (jumpKind != sentJumpKind) {
    if (jumpKind != 0) {
      auto m = MakePetJump(*this, ownerId, 0);
      SendRelay(m.data(), static_cast<int32_t>(m.size()));
    }
    sentJumpKind = jumpKind;
    return;
  }
  if (skillId != sentSkillId) {
    if (skillId != 0) {
      auto m = MakePetAttack(*this, ownerId);
      SendRelay(m.data(), static_cast<int32_t>(m.size()));
    }
    sentSkillId = skillId;
    return;
  }
  if (damageTaken != sentDamage) {
    int32_t subtracted = 0;
    if (damageTaken > 0) {
      subtracted = damageTaken;
      hp -= damageTaken;
      if (hp <= 0) {
        hp = 0;
        dead = 1;
      } else {
        auto m = MakePetDamage(ownerId, damageTaken, hitFlag);
        SendRelay(m.data(), static_cast<int32_t>(m.size()));
      }
    }
    const auto report = MakePetDamageReport260(subtracted, recordN);
    Sink().SendToField(report.data(), static_cast<int32_t>(report.size()));
    sentDamage = damageTaken;
    hitFlag = 0;
    return;
  }
  if (warpPhase != sentWarpPhase) {
    if (warpPhase == 2) PlaceNearOwner();
    auto m = MakePetWarp(*this, ownerId);
    SendRelay(m.data(), static_cast<int32_t>(m.size()));
    sentWarpPhase = warpPhase;
    return;
  }
  if (dead != sentDead) {
    auto m = MakePetDead(ownerId, static_cast<uint8_t>(dead));
    SendRelay(m.data(), static_cast<int32_t>(m.size()));
    sentDead = dead;
  }
}

namespace {

// The local character rides its pet while this pet is held still on it.
bool IsHeld(const jObject_PET& pet, const jObject_MyPlayer* local) {
  return local != nullptr && local->m_riding != 0 && pet.m_stateFlag != 0;
}

uint8_t RideMarker(const jObject_PET& pet, const jObject_MyPlayer* local) {
  if (local == nullptr || local->m_rideTransition == 0) return 0;
  return IsHeld(pet, local) ? 0 : 1;
}

int32_t OwnerIdOf(const jObject_PET& pet) {
  return pet.owner != nullptr ? pet.owner->serverId : 0;
}

bool SameDirection(const jObject_PET& pet) {
  return static_cast<int8_t>(pet.workFlagA) == pet.GetDirection();
}

void RememberDirection(jObject_PET& pet) {
  pet.workFlagA = static_cast<uint8_t>(pet.GetDirection());
}

}  // namespace

void PetA_Report(jObject_PET* pet) {
  if (pet == nullptr) return;
  const jObject_MyPlayer* local = GetObjectPoolPort().GetMyPlayer();
  const int32_t ownerId = OwnerIdOf(*pet);
  if (pet->ridden != 0 && !IsHeld(*pet, local)) {
    if (SameDirection(*pet) && pet->moveSpeed == pet->workF && pet->riseSpeed == pet->sentRiseSpeed)
      return;
    if (pet->workFlagE == 0) {
      auto m = MakePetMoveBird(*pet, ownerId, true, 1);
      pet->SendRelay(m.data(), static_cast<int32_t>(m.size()));
    }
    RememberDirection(*pet);
    pet->workF = pet->moveSpeed;
    pet->sentRiseSpeed = pet->riseSpeed;
    return;
  }
  if (!SameDirection(*pet) || pet->moveMode != pet->sentMoveMode ||
      pet->targetSpeed != pet->sentTargetSpeed || pet->attachKind != pet->sentAttachKind ||
      pet->attachId != pet->sentAttachId || pet->moveChanged != 0) {
    if (pet->workFlagE == 0) {
      auto m = MakePetMoveBird(*pet, ownerId, false, RideMarker(*pet, local));
      pet->SendRelay(m.data(), static_cast<int32_t>(m.size()));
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

void PetB_Report(jObject_PET* pet) {
  if (pet == nullptr) return;
  const jObject_MyPlayer* local = GetObjectPoolPort().GetMyPlayer();
  const int32_t ownerId = OwnerIdOf(*pet);
  if (pet->ridden != 0 && !IsHeld(*pet, local)) {
    if (!SameDirection(*pet) || pet->moveSpeed != pet->workF ||
        pet->targetSpeed != pet->sentTargetSpeed) {
      if (pet->workFlagE == 0) {
        auto m = MakePetMove(*pet, ownerId, true, 1);
        pet->SendRelay(m.data(), static_cast<int32_t>(m.size()));
      }
      RememberDirection(*pet);
      pet->workF = pet->moveSpeed;
      pet->sentTargetSpeed = pet->targetSpeed;
      pet->sentMoveMode = pet->moveMode;
    }
    if (pet->jumpKind != pet->sentJumpKind) {
      if (pet->jumpKind != 0) {
        auto m = MakePetJump(*pet, ownerId, 1);
        pet->SendRelay(m.data(), static_cast<int32_t>(m.size()));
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
      pet->SendRelay(m.data(), static_cast<int32_t>(m.size()));
    }
    RememberDirection(*pet);
    pet->sentMoveMode = pet->moveMode;
    pet->sentTargetSpeed = pet->targetSpeed;
    return;
  }
  pet->ReportEvents();
}

void jObject_PET::ReportMode() {
  const auto field = MakePetMode265(GetPetModeRulesPort().PetOptionChecked(), mode, modeFlag);
  Sink().SendToField(field.data(), static_cast<int32_t>(field.size()));
  auto relay = MakePetDamage(OwnerId(), 0, mode == 2 ? 1 : 0);
  SendRelay(relay.data(), static_cast<int32_t>(relay.size()));
}

}  // namespace vaelmoor
