// The pet ride toggle: mounting or dismounting the own pet, and field message 315 that asks
// for it.

#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "state/my_info_state.h"
#include "state/own_pets.h"
#include "state/state_sends.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kRideDelay = 200;

// The local player may start an action. The list of motions and states that refuse belongs to
// the player; of them it keeps only the dead flag and the lock state.
bool PlayerMayAct(const jObject_MyPlayer& player) {
  return player.m_dead == 0 && player.m_lockState == 0;
}

}  // namespace

bool MyInfoState::ToggleRidePet(uint8_t dismountOnly) {
  jObject_MyPlayer* player = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  bool refused = player == nullptr;
  if (player != nullptr) {
    refused = !PlayerMayAct(*player);
    // A mount under way: the request is dropped without telling the server.
    if (player->m_rideBoarding != 0) return false;
  }
  jObject_PET* pet = g_pProject != nullptr ? g_pProject->GetPet(0) : nullptr;
  if (!refused && pet != nullptr && pet->inUse != 0 && !(dismountOnly != 0 && pet->ridden == 0) &&
      CanRidePet()) {
    pet->ChangeState(1);
    const uint8_t ride = pet->ridden == 0 ? 1 : 0;
    pet->ridden = ride;
    pet->SetStopped(ride);
    player->m_rideBoarding = ride;
    player->SetRiding(ride);
    player->m_moveProgress = 0.0f;
    if (ride == 0) {
      player->SetSpeed(-10.0f);
      player->m_actionValue = 3;
      Pets().ridePetDelay = kRideDelay;
    }
  }
  SendStateMsg314();
  return false;
}

void OnRidePetRequest(const uint8_t* m, size_t size) {
  if (g_pMyInfoState == nullptr) return;
  g_pMyInfoState->SetPetRideByte(0);
  if (m == nullptr || size < 16) return;
  const uint32_t how = GetLe32(m + 12);
  if (how == 1) g_pMyInfoState->ToggleRidePet(0);
  if (how == 2) g_pMyInfoState->ToggleRidePet(1);
}

}  // namespace vaelmoor
