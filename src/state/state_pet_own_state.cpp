/*
 * Reads and writes the summoned pet's record inside the global own state. Pet() finds the record
 * and Cooldown() picks one entry of its speech cooldown array; the accessors go through these
 * helpers and treat null as no pet data.
 */
#include "state/state_pet_own_state.h"

#include "state/my_info_state.h"
#include "state/own_pets.h"

namespace vaelmoor {
namespace {

// Points into the live state, so it is fetched anew on each call and not kept.
Pet1State* Pet() {
  return g_pMyInfoState != nullptr ? &g_pMyInfoState->Pets().pet1State : nullptr;
}

// The cooldown of a topic 0..10, or null.
int32_t* Cooldown(int32_t topic) {
  Pet1State* pet = Pet();
  // The null test must come first, because the size is read through pet.
  if (pet == nullptr || topic < 0 || static_cast<size_t>(topic) >= pet->SpeechCooldowns.size())
    return nullptr;
  return &pet->SpeechCooldowns[static_cast<size_t>(topic)];
}

}  // namespace

int32_t StatePetOwnState::SummonedPetId() {
  const Pet1State* pet = Pet();
  return pet != nullptr ? pet->summonedItemId : 0;
}

int32_t StatePetOwnState::PackedPetBonus() {
  const Pet1State* pet = Pet();
  return pet != nullptr ? pet->packedPetBonus : 0;
}

// Clears both ticks and all speech cooldowns, but keeps the pet's item id, packed bonus and
// stamina.
void StatePetOwnState::ResetPetCounters() {
  Pet1State* pet = Pet();
  if (pet == nullptr) return;
  pet->StaminaTick = 0;
  pet->staminaTickB = 0;
  pet->SpeechCooldowns.fill(0);
}

int32_t StatePetOwnState::StaminaTick() {
  const Pet1State* pet = Pet();
  return pet != nullptr ? pet->StaminaTick : 0;
}

void StatePetOwnState::SetStaminaTick(int32_t frames) {
  if (Pet1State* pet = Pet()) pet->StaminaTick = frames;
}

void StatePetOwnState::SetSummonedStamina(int32_t stamina) {
  if (Pet1State* pet = Pet()) pet->summonedStamina = stamina;
}

int32_t StatePetOwnState::SpeechCooldown(int32_t topic) {
  const int32_t* cooldown = Cooldown(topic);
  return cooldown != nullptr ? *cooldown : 0;
}

// A topic outside the array is dropped silently, and SpeechCooldown then reads 0 for it.
void StatePetOwnState::SetSpeechCooldown(int32_t topic, int32_t frames) {
  if (int32_t* cooldown = Cooldown(topic)) *cooldown = frames;
}

bool StatePetOwnState::HasRoomForItem(int32_t itemId, int32_t count) {
  return g_pMyInfoState != nullptr && g_pMyInfoState->HasRoomForItem(itemId, count);
}

}  // namespace vaelmoor
