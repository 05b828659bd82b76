/*
 * Applies pet messages to two separate stores: the own state's pet records and the scene's pet
 * objects. Neither store updates the other here, so a caller that wants both changed makes both
 * calls. A missing store or object turns a setter into a no-op and a query into false or an empty
 * description. The carried object is searched for again in each call, so no pointer is held
 * between messages.
 */
#include "stage/stage_pet_messages.h"

#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_pet_grade.h"
#include "state/my_info_state.h"
#include "state/own_pets.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kPetSlots = 250;

// Slots count from 1: 1 and 2 pick the two records, while 0 or 3 gives null.
StagePetRecord* OwnPetRecordOf(int32_t slot) {
  if (g_pMyInfoState == nullptr) return nullptr;
  if (slot == 1) return &g_pMyInfoState->Pets().ownPetA;
  if (slot == 2) return &g_pMyInfoState->Pets().ownPetB;
  return nullptr;
}

jObject_PET* OwnersPetObject(int32_t owner, int32_t slot) {
  if (g_pProject == nullptr) return nullptr;
  if (slot == 1) return g_pProject->FindPetByOwnerId(owner, 0);
  if (slot == 2) return g_pProject->FindPetBByOwnerId(owner, 0);
  return nullptr;
}

// A hidden pet is still described as found, with its visibility beside it; the default value
// stands for no pet.
FieldPetObject DescribePet(const jObject_PET* pet) {
  if (pet == nullptr) return {};
  return {true, pet->visible != 0, pet->fadeState};
}

// The first pet-pool object in use and shown.
jObject_PET* CarriedPetObject() {
  if (g_pProject == nullptr) return nullptr;
  for (int32_t i = 0; i < g_pProject->pets.Made(); ++i) {
    jObject_PET* pet = g_pProject->GetPet(i);
    if (pet != nullptr && pet->inUse != 0 && pet->visible != 0) return pet;
  }
  return nullptr;
}

// A hidden or unused player with the id is passed over and the search goes on.
jObject_Player* ShownCarrier(int32_t server_id) {
  if (g_pProject == nullptr) return nullptr;
  for (jObject_Player& player : g_pProject->players)
    if (player.inUse != 0 && player.visible != 0 && player.serverId == server_id) return &player;
  return nullptr;
}

}  // namespace

bool StagePetMessages::OwnPetRecordExists(int32_t slot) {
  const StagePetRecord* record = OwnPetRecordOf(slot);
  // The record itself exists whenever the own state does, so only an id above 0 marks a pet in it.
  return record != nullptr && record->id > 0;
}

void StagePetMessages::SetOwnPetRecordName(int32_t slot, const std::string&,
                                           const std::u16string& wide) {
  if (StagePetRecord* record = OwnPetRecordOf(slot)) record->name = wide;
}

void StagePetMessages::SetOwnPetRecordStatus(int32_t value) {
  if (StagePetRecord* record = OwnPetRecordOf(1)) record->value1 = value;
}

void StagePetMessages::ClearOwnPetRecordSecondValue() {
  if (StagePetRecord* record = OwnPetRecordOf(1)) record->value2 = 0;
}

void StagePetMessages::OnPetGrowth(const uint8_t* record) {
  constexpr size_t kCopyBytes = 20;
  // The length is a constant, not measured here, so the record has to hold 20 bytes.
  if (g_pMyStage != nullptr) PetGradeHandler(*g_pMyStage, record, kCopyBytes);
}

FieldPetObject StagePetMessages::OwnersPet(int32_t owner, int32_t slot) {
  return DescribePet(OwnersPetObject(owner, slot));
}

void StagePetMessages::SetPetDisplayName(int32_t owner, int32_t slot, const std::u16string& name) {
  if (jObject_PET* pet = OwnersPetObject(owner, slot)) pet->petName.Assign(name);
}

void StagePetMessages::SetPetStatusValue(int32_t owner, int32_t value) {
  if (jObject_PET* pet = OwnersPetObject(owner, 1)) pet->value1 = value;
}

void StagePetMessages::SetPetModeValue(int32_t owner, int32_t value) {
  if (jObject_PET* pet = OwnersPetObject(owner, 1)) pet->value2 = value;
}

void StagePetMessages::StartPetLeaving(int32_t owner) {
  jObject_PET* pet = OwnersPetObject(owner, 1);
  if (pet == nullptr) return;
  // The fade starts from 255 on each call, even for a pet already fading; OnPetLeaving in the
  // release code leaves a running fade alone.
  pet->fadeState = 2;
  pet->fadeValue = 255.0f;
}

FieldPetObject StagePetMessages::OwnPetObject() {
  // The own pet is taken as index 0 of the first pool, not by owner id, so the in-use test decides
  // whether it counts.
  jObject_PET* pet = g_pProject != nullptr ? g_pProject->GetPet(0) : nullptr;
  return pet != nullptr && pet->inUse != 0 ? DescribePet(pet) : FieldPetObject{};
}

void StagePetMessages::SetOwnPetObjectStatus(int32_t value) {
  jObject_PET* pet = g_pProject != nullptr ? g_pProject->GetPet(0) : nullptr;
  if (pet != nullptr && pet->inUse != 0) pet->value1 = value;
}

bool StagePetMessages::CarriedObjectExists() {
  return CarriedPetObject() != nullptr;
}

void StagePetMessages::CarriedObjectFollowsOwnPlayer() {
  jObject_PET* carried = CarriedPetObject();
  if (carried == nullptr || g_pProject == nullptr) return;
  if (jObject_MyPlayer* own = g_pProject->GetMyPlayer()) carried->SetFollowTarget(own);
}

bool StagePetMessages::CarriedObjectFollowsPlayer(int32_t server_id) {
  jObject_PET* carried = CarriedPetObject();
  jObject_Player* carrier = ShownCarrier(server_id);
  // Both must be found before the target changes; on false the object keeps following whom it did.
  if (carried == nullptr || carrier == nullptr) return false;
  carried->SetFollowTarget(carrier);
  return true;
}

bool StagePetMessages::CarriedObjectDropsAt(int32_t x, int32_t y) {
  jObject_PET* carried = CarriedPetObject();
  jObject_Player* ground = ShownCarrier(kEventHolderServerId);
  if (carried == nullptr || ground == nullptr) return false;
  // The player with the event holder's id becomes the target in place of the carrier. Position,
  // both speeds and the move mode then leave the object at rest at x, y. Without that shown player
  // nothing changes, not even the position.
  carried->SetFollowTarget(ground);
  carried->SetPos(x, y);
  carried->moveSpeed = 0.0f;
  carried->targetSpeed = 0.0f;
  carried->moveMode = 0;
  carried->SetAction(0);
  return true;
}

}  // namespace vaelmoor
