/*
 * Applies relayed pet messages to the pet of the owner named in each record. The speed and speech
 * handlers check their longer records first, then all handlers find the pet through one lookup. A
 * short record, a missing scene or an owner without a pet ends the call with nothing changed.
 */
#include "features/field_handlers/pet_relay_handlers.h"

#include <cstring>

#include "net/wire_bytes.h"
#include "objects/pet_object.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

constexpr size_t kOwnerBytes = 16;
constexpr size_t kSpeedBytes = 24;
constexpr size_t kSayBytes = 24;

jObject_PET* OwnersPet(const uint8_t* record, size_t size, uint8_t skipHidden) {
  // Sixteen bytes cover the owner id, which ends at byte 15; handlers that read further check
  // their own length first.
  if (g_pProject == nullptr || size < kOwnerBytes) return nullptr;
  return g_pProject->FindPetByOwnerId(static_cast<int32_t>(GetLe32(record + 12)), skipHidden);
}

}  // namespace

void PetRelayHandlers::On_UDP_PetSpeed_C(const uint8_t* record, size_t size) {
  if (size < kSpeedBytes) return;
  jObject_PET* pet = OwnersPet(record, size, 1);
  if (pet == nullptr) return;
  pet->SetDirection(static_cast<int8_t>(record[16]));
  float speed = 0.0f;
  // Copying the bytes avoids reading a float through a byte pointer that may be misaligned.
  std::memcpy(&speed, record + 20, sizeof speed);
  pet->moveSpeed = speed;
}

void PetRelayHandlers::On_UDP_PetDefence_C(const uint8_t* record, size_t size) {
  OwnersPet(record, size, 1);
}

void PetRelayHandlers::On_UDP_PetSpell_C(const uint8_t* record, size_t size) {
  OwnersPet(record, size, 1);
}

void PetRelayHandlers::On_UDP_PetSkill_C(const uint8_t* record, size_t size) {
  OwnersPet(record, size, 1);
}

void PetRelayHandlers::On_UDP_PetSay_C(const uint8_t* record, size_t size) {
  if (size < kSayBytes) return;
  jObject_PET* pet = OwnersPet(record, size, 0);
  if (pet == nullptr) return;
  pet->Say(static_cast<int32_t>(GetLe32(record + 16)), static_cast<int32_t>(GetLe32(record + 20)),
           0);
}

}  // namespace vaelmoor
