// The own pet's event and mode reports to the relay and the field server.

#include <bit>
#include <cstring>

#include "field/field_state.h"
#include "net/field_msg_header.h"
#include "objects/pet_mode_rules_port.h"
#include "objects/pet_object.h"
#include "objects/player_report_sink.h"

namespace vaelmoor {

namespace {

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

void jObject_PET::ReportMode() {
  const auto field = MakePetMode265(GetPetModeRulesPort().PetOptionChecked(), mode, modeFlag);
  Sink().SendToField(field.data(), static_cast<int32_t>(field.size()));
  auto relay = MakePetDamage(OwnerId(), 0, mode == 2 ? 1 : 0);
  SendRelay(relay.data(), static_cast<int32_t>(relay.size()));
}

}  // namespace vaelmoor
