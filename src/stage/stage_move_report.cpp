#include "stage/stage_move_report.h"

#include <cmath>

#include "field/field_msg_layouts.h"
#include "field/field_state.h"
#include "field/udp_client.h"
#include "net/field_msg_header.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_map_rule_functions.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

constexpr int32_t kPetPutAway = 2;
constexpr uint8_t kPetWalks = 1;
constexpr uint8_t kPetFlies = 2;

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

// The setters of one pet's block of the PlayerSync.
struct PetBlock {
  FieldMsg38& (FieldMsg38::*reported)(uint8_t);
  FieldMsg38& (FieldMsg38::*ownerId)(uint32_t);
  FieldMsg38& (FieldMsg38::*targetKind)(uint8_t);
  FieldMsg38& (FieldMsg38::*targetId)(uint32_t);
  FieldMsg38& (FieldMsg38::*x)(float);
  FieldMsg38& (FieldMsg38::*y)(float);
  FieldMsg38& (FieldMsg38::*speed)(float);
  FieldMsg38& (FieldMsg38::*pose)(uint8_t);
  FieldMsg38& (FieldMsg38::*facing)(uint8_t);
  FieldMsg38& (FieldMsg38::*flightValue1)(float);
  FieldMsg38& (FieldMsg38::*flightValue2)(float);
};
constexpr PetBlock kPetA = {&FieldMsg38::SetPetAReported,    &FieldMsg38::SetPetAOwnerId,
                            &FieldMsg38::SetPetATargetKind,  &FieldMsg38::SetPetATargetId,
                            &FieldMsg38::SetPetAX,           &FieldMsg38::SetPetAY,
                            &FieldMsg38::SetPetASpeed,       &FieldMsg38::SetPetAPose,
                            &FieldMsg38::SetPetAFacing,      &FieldMsg38::SetPetAFlightValue1,
                            &FieldMsg38::SetPetAFlightValue2};
constexpr PetBlock kPetB = {&FieldMsg38::SetPetBReported,    &FieldMsg38::SetPetBOwnerId,
                            &FieldMsg38::SetPetBTargetKind,  &FieldMsg38::SetPetBTargetId,
                            &FieldMsg38::SetPetBX,           &FieldMsg38::SetPetBY,
                            &FieldMsg38::SetPetBSpeed,       &FieldMsg38::SetPetBPose,
                            &FieldMsg38::SetPetBFacing,      &FieldMsg38::SetPetBFlightValue1,
                            &FieldMsg38::SetPetBFlightValue2};

// One pet's block of the PlayerSync; false, and the block left as it was, for a pet that
// neither walks nor flies.
bool FillPetBlock(FieldMsg38& m, const PetBlock& block, const jObject_PET& pet) {
  if (pet.moveKind != kPetWalks && pet.moveKind != kPetFlies) return false;
  (m.*block.reported)(1);
  (m.*block.ownerId)(static_cast<uint32_t>(MyCharacterId));
  (m.*block.x)(static_cast<float>(pet.GetX()));
  (m.*block.y)(static_cast<float>(pet.GetY()));
  (m.*block.speed)(pet.targetSpeed);
  (m.*block.pose)(pet.moveMode);
  (m.*block.facing)(static_cast<uint8_t>(pet.GetDirection()));
  if (pet.moveKind == kPetFlies) {
    (m.*block.targetKind)(pet.attachKind);
    (m.*block.targetId)(static_cast<uint32_t>(pet.attachId));
    (m.*block.flightValue1)(pet.attachOffsetX);
    (m.*block.flightValue2)(pet.attachOffsetY);
  }
  return true;
}

void FillOwnPets(FieldMsg38& m) {
  if (g_pProject == nullptr) return;
  if (const jObject_PET* a = OwnPetOut(g_pProject->pets);
      a != nullptr && FillPetBlock(m, kPetA, *a))
    m.SetPetARidden(a->holdStill == 0 && a->ridden != 0 ? 1 : 0);
  if (const jObject_PET* b = OwnPetOut(g_pProject->petsB)) FillPetBlock(m, kPetB, *b);
}

// The own pet's position for the peer, as a walking (PetMoveto, to that peer) or a flying pet
// (PetMoveBirdTo, to everybody). `riddenForm` sends the flight as the rider drives it. Both are
// zero but for the header and what is written here.
void AnswerWithPet(const jObject_PET& pet, int32_t peer, uint8_t ride, bool riddenForm) {
  if (pet.moveKind == kPetWalks) {
    auto m = NewFieldMessage<FieldMsg268>();
    m.SetOwnerId(static_cast<uint32_t>(MyCharacterId))
        .SetPeerId(static_cast<uint32_t>(peer))
        .SetPositionX(static_cast<float>(pet.GetX()))
        .SetPositionY(static_cast<float>(pet.GetY()))
        .SetSpeed(pet.targetSpeed)
        .SetPose(pet.moveMode)
        .SetFacing(static_cast<uint8_t>(pet.GetDirection()))
        .SetRideByte(ride)
        .SetPetKind(pet.petClass);
    GetUdpClient().SendToPeerByIndex(m.data());
    return;
  }
  if (pet.moveKind != kPetFlies) return;
  auto m = NewFieldMessage<FieldMsg270>();
  m.SetOwnerId(static_cast<uint32_t>(MyCharacterId))
      .SetPositionX(static_cast<float>(pet.GetX()))
      .SetPositionY(static_cast<float>(pet.GetY()))
      .SetFacing(static_cast<uint8_t>(pet.GetDirection()))
      .SetPetKind(pet.petClass);
  if (riddenForm) {
    m.SetFlightValue1(pet.moveSpeed).SetFlightValue2(pet.riseSpeed).SetRideByte(1);
  } else {
    m.SetPeerId(static_cast<uint32_t>(peer))
        .SetTargetKind(pet.attachKind)
        .SetTargetId(static_cast<uint32_t>(pet.attachId))
        .SetSpeed(pet.targetSpeed)
        .SetPose(pet.moveMode)
        .SetFlightValue1(pet.attachOffsetX)
        .SetFlightValue2(pet.attachOffsetY)
        .SetRideByte(ride);
  }
  GetUdpClient().BroadcastMsg270(m.data());
}

// 1 when the own character rides the pet: it is ridden and either the own character is not on
// it or the pet is moving.
uint8_t RideByte(const jObject_MyPlayer& own, const jObject_PET& pet) {
  return pet.ridden != 0 && (own.m_riding == 0 || pet.holdStill == 0) ? 1 : 0;
}

// A position rounded to a tenth, as the guild report carries it.
float ToTenth(float value) {
  return std::floor((value + 0.05f) * 10.0f) / 10.0f;
}

}  // namespace

std::optional<FieldMsg38> BuildFieldMsg38(const MyStage& stage) {
  const jObject_MyPlayer* own = stage.LocalPlayer;
  if (own == nullptr) return std::nullopt;
  FieldMsg38 m;
  m.Init();
  const int32_t bonus = g_pMyInfoState != nullptr ? g_pMyInfoState->GetBonusItemKind() : 0;
  m.SetCharacterIndex(static_cast<uint32_t>(MyCharacterId))
      .SetPositionX(static_cast<float>(own->GetX()))
      .SetPositionY(static_cast<float>(own->GetY()))
      .SetHorizontalSpeed(own->moveSpeed)
      .SetFacing(static_cast<uint8_t>(own->GetDirection()))
      .SetGuildIdPlusOne(static_cast<uint32_t>(own->m_guildId + 1))
      .SetBonusKindAndSide(static_cast<int16_t>(bonus * 1000 + own->m_combat.warNumber + 1))
      .SetSpiritPresent(own->m_hasSeance);
  return m;
}

std::optional<FieldMsg38> BuildGuildReport(const MyStage& stage) {
  std::optional<FieldMsg38> m = BuildFieldMsg38(stage);
  if (!m) return std::nullopt;
  FillOwnPets(*m);
  m->SetPositionX(ToTenth(m->PositionX())).SetPositionY(ToTenth(m->PositionY()));
  // Each pet block that is present carries its position to a tenth as well.
  if (m->PetAReported() == 1) m->SetPetAX(ToTenth(m->PetAX())).SetPetAY(ToTenth(m->PetAY()));
  if (m->PetBReported() == 1) m->SetPetBX(ToTenth(m->PetBX())).SetPetBY(ToTenth(m->PetBY()));
  return m;
}

void SendMoveReport(MyStage& stage, int32_t id) {
  if (stage.LocalPlayer == nullptr || id != MyCharacterId) return;
  std::optional<FieldMsg38> sync = BuildFieldMsg38(stage);
  if (!sync) return;
  FillOwnPets(*sync);
  CUdpClient& relay = GetUdpClient();
  int32_t times = ArenaRelayMode != 0 && FactionMap() ? 1 : 3;
  if (PvpRelayMode != 0 && CanAttackPlayer(stage)) times += 4;
  for (int32_t i = 0; i < times; ++i) relay.BroadcastMsg38(sync->data());
}

void AnswerPeerSync(MyStage& stage, int32_t peer) {
  const jObject_MyPlayer* own = stage.LocalPlayer;
  if (own == nullptr) return;
  // Zero but for the header and the answer, not the received record's defaults.
  auto m = NewFieldMessage<FieldMsg40>();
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
