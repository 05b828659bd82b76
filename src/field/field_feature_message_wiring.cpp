#include "field/field_feature_message_wiring.h"

#include "field/field_message_registry.h"
#include "field/pet_messages.h"

namespace vaelmoor {

namespace {

template <void (*Handle)(const uint8_t*, size_t)>
void Add(uint32_t id) {
  static FieldMessageFunction<Handle> handler;
  GetFieldMessageRegistry().Register(id, handler);
}

}  // namespace

void InstallFieldFeatureMessages() {
  // Pets and the carried object (263 is the stage's, 315 the own state's).
  Add<&OnPetRename>(258);
  Add<&OnPetGrowthMessage>(259);
  Add<&OnPetLeaves>(261);
  Add<&OnOwnPetStatus>(262);
  Add<&OnPetStops>(264);
  Add<&OnCarriedPickedUp>(321);
  Add<&OnCarriedLost>(322);
  Add<&OnCarriedTakenOver>(323);
}

}  // namespace vaelmoor
