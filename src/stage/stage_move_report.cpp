#include "stage/stage_move_report.h"

#include <cmath>
#include <cstring>

#include "field/field_msg_layouts.h"
#include "field/field_state.h"
#include "field/udp_client.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_map_rule_functions.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

constexpr size_t kPetMovetoBytes = 36;
constexpr size_t kPetMoveBirdToBytes = 56;
constexpr int32_t kPetPutAway = 2;
constexpr uint8_t kPetWalks = 1;
constexpr uint8_t kPetFlies = 2;

void PutF32(uint8_t* out, float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof(bits));
  PutLe32(out, bits);
}

// The faction maps, where UDP over TCP sends the report only once.
bool FactionMap() {
  const StageState& s = GetStageState();
  return (s.CurrentTheme == 10 || s.CurrentTheme == 15) && s.CurrentStage >= 21 &&
         s.CurrentStage <= 26;
}

// The own pet of a pool (its slot 0) while it is out: in use and not being put away.
const jObject_PET* OwnPetOut(ObjectPool<jObject_PET>& pool) {
  const jObject_PET* pet = pool.At(0);
  return pet != nullptr && pet->inUse != 0 && pet->fadeState != kPetPutAway ? pet : nullptr;
}

// One pet's block of the PlayerSync from `at` (36 for pet A, 76 for pet B); false, and the
// block left as it was, for a pet that neither walks nor flies.
bool FillPetBlock(uint8_t* m, size_t at, const jObject_PET& pet) {
  if (pet.moveKind != kPetWalks && pet.moveKind != kPetFlies) return false;
  m[at] = 1;
  PutLe32(m + at + 4, static_cast<uint32_t>(MyCharacterId));
  PutF32(m + at + 16, static_cast<float>(pet.GetX()));
  PutF32(m + at + 20, static_cast<float>(pet.GetY()));
  PutF32(m + at + 24, pet.targetSpeed);
  m[at + 28] = pet.moveMode;
  m[at + 29] = static_cast<uint8_t>(pet.GetDirection());
  if (pet.moveKind == kPetFlies) {
    m[at + 8] = pet.attachKind;
    PutLe32(m + at + 12, static_cast<uint32_t>(pet.attachId));
    PutF32(m + at + 32, pet.attachOffsetX);
    PutF32(m + at + 36, pet.attachOffsetY);
  }
  return true;
}

void FillOwnPets(uint8_t* m) {
  if (g_pProject == nullptr) return;
  if (const jObject_PET* a = OwnPetOut(g_pProject->pets); a != nullptr && FillPetBlock(m, 36, *a))
    m[116] = a->m_stopped == 0 && a->ridden != 0 ? 1 : 0;
  if (const jObject_PET* b = OwnPetOut(g_pProject->petsB)) FillPetBlock(m, 76, *b);
}

// The own pet's position for the peer, as a walking (PetMoveto, to that peer) or a flying pet
// (PetMoveBirdTo, to everybody). `riddenForm` sends the flight as the rider drives it.
void AnswerWithPet(const jObject_PET& pet, int32_t peer, uint8_t ride, bool riddenForm) {
  if (pet.moveKind == kPetWalks) {
    uint8_t m[kPetMovetoBytes] = {};
    WriteFieldMsgHeader(m, 268, kPetMovetoBytes, SendSerial.load());
    PutLe32(m + 12, static_cast<uint32_t>(MyCharacterId));
    PutLe32(m + 16, static_cast<uint32_t>(peer));
    PutF32(m + 20, static_cast<float>(pet.GetX()));
    PutF32(m + 24, static_cast<float>(pet.GetY()));
    PutF32(m + 28, pet.targetSpeed);
    m[32] = pet.moveMode;
    m[33] = static_cast<uint8_t>(pet.GetDirection());
    m[34] = ride;
    m[35] = pet.petClass;
    GetUdpClient().SendToPeerByIndex(m);
    return;
  }
  if (pet.moveKind != kPetFlies) return;
  uint8_t m[kPetMoveBirdToBytes] = {};
  WriteFieldMsgHeader(m, 270, kPetMoveBirdToBytes, SendSerial.load());
  PutLe32(m + 12, static_cast<uint32_t>(MyCharacterId));
  PutF32(m + 28, static_cast<float>(pet.GetX()));
  PutF32(m + 32, static_cast<float>(pet.GetY()));
  m[41] = static_cast<uint8_t>(pet.GetDirection());
  m[53] = pet.petClass;
  if (riddenForm) {
    PutF32(m + 44, pet.moveSpeed);
    PutF32(m + 48, pet.riseSpeed);
    m[52] = 1;
  } else {
    PutLe32(m + 16, static_cast<uint32_t>(peer));
    m[20] = pet.attachKind;
    PutLe32(m + 24, static_cast<uint32_t>(pet.attachId));
    PutF32(m + 36, pet.targetSpeed);
    m[40] = pet.moveMode;
    PutF32(m + 44, pet.attachOffsetX);
    PutF32(m + 48, pet.attachOffsetY);
    m[52] = ride;
  }
  GetUdpClient().BroadcastMsg270(m);
}

// 1 when the own character rides the pet: it is ridden and either the own character is not on
// it or the pet is moving.
uint8_t RideByte(const jObject_MyPlayer& own, const jObject_PET& pet) {
  return pet.ridden != 0 && (own.m_riding == 0 || pet.m_stopped == 0) ? 1 : 0;
}

}  // namespace

bool FillOwnSync(const MyStage& stage, uint8_t* message124) {
  const jObject_MyPlayer* own = stage.LocalPlayer;
  if (own == nullptr || message124 == nullptr) return false;
  uint8_t* m = message124;
  PutLe32(m + 12, static_cast<uint32_t>(MyCharacterId));
  PutF32(m + 16, static_cast<float>(own->GetX()));
  PutF32(m + 20, static_cast<float>(own->GetY()));
  PutF32(m + 24, own->moveSpeed);
  m[28] = static_cast<uint8_t>(own->GetDirection());
  PutLe32(m + 32, static_cast<uint32_t>(own->m_guildId + 1));
  const int32_t bonus = g_pMyInfoState != nullptr ? g_pMyInfoState->GetBonusItemKind() : 0;
  PutLe16(m + 118, static_cast<uint16_t>(bonus * 1000 + own->m_combat.warNumber + 1));
  m[121] = own->m_hasSeance;
  return true;
}

bool FillGuildReport(const MyStage& stage, uint8_t* message124) {
  if (!FillOwnSync(stage, message124)) return false;
  FillOwnPets(message124);
  const auto round_at = [message124](size_t at) {
    uint32_t bits = GetLe32(message124 + at);
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof(value));
    PutF32(message124 + at, std::floor((value + 0.05f) * 10.0f) / 10.0f);
  };
  round_at(16);
  round_at(20);
  // Each pet block that is present carries its position to a tenth as well.
  for (size_t block : {size_t{36}, size_t{76}}) {
    if (message124[block] != 1) continue;
    round_at(block + 16);
    round_at(block + 20);
  }
  return true;
}

void SendMoveReport(MyStage& stage, int32_t id) {
  if (stage.LocalPlayer == nullptr || id != MyCharacterId) return;
  FieldMsg38 sync;
  sync.Init();
  if (!FillOwnSync(stage, sync.data())) return;
  FillOwnPets(sync.data());
  CUdpClient& relay = GetUdpClient();
  int32_t times = ArenaRelayMode != 0 && FactionMap() ? 1 : 3;
  if (PvpRelayMode != 0 && CanAttackPlayer(stage)) times += 4;
  for (int32_t i = 0; i < times; ++i) relay.BroadcastMsg38(sync.data());
}

void AnswerPeerSync(MyStage& stage, int32_t peer) {
  const jObject_MyPlayer* own = stage.LocalPlayer;
  if (own == nullptr) return;
  // Zero but for the header and the answer, not the received record's defaults.
  FieldMsg40 m;
  WriteFieldMsgHeader(m.data(), 40, FieldMsg40::kSize, SendSerial.load());
  m.SetCharacterId(static_cast<uint32_t>(MyCharacterId))
      .SetPeerId(static_cast<uint32_t>(peer))
      .SetPositionX(static_cast<float>(own->GetX()))
      .SetPositionY(static_cast<float>(own->GetY()))
      .SetHorizontalSpeed(own->moveSpeed)
      .SetFacing(static_cast<uint8_t>(own->GetDirection()));
  GetUdpClient().SendToPeerByIndex(m.data());
  if (g_pProject == nullptr) return;
  if (const jObject_PET* a = OwnPetOut(g_pProject->pets)) {
    const uint8_t ride = RideByte(*own, *a);
    AnswerWithPet(*a, peer, ride, ride == 1);
  }
  if (const jObject_PET* b = OwnPetOut(g_pProject->petsB))
    AnswerWithPet(*b, peer, RideByte(*own, *b), false);
}

}  // namespace vaelmoor
