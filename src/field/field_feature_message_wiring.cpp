#include "field/field_feature_message_wiring.h"

#include "field/field_message_registry.h"
#include "field/item_listing_messages.h"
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
  // The item listing dialogs' replies.
  Add<&OnListingEntries>(801);
  Add<&OnListingResults>(803);
  Add<&OnListingMark>(805);
  Add<&OnListingDates>(806);
  Add<&OnListingResult808>(808);
  Add<&OnListingResult810>(810);
  Add<&OnListingResult816>(816);
  Add<&OnListingSearch>(900);
  Add<&OnListingResult903>(903);
  Add<&OnListingResult906>(906);
  Add<&OnListingResult922>(922);
}

}  // namespace vaelmoor
