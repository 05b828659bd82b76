#include "ui/tooltips/pet_item_values.h"

#include <cstring>

#include "core/code_page_fonts.h"
#include "core/id_bands.h"
#include "gamedata/item_database.h"
#include "gamedata/pet_data.h"
#include "gui/gui_manager.h"
#include "objects/pet_object.h"
#include "platform/code_page.h"
#include "state/my_info_state.h"
#include "state/own_pets.h"
#include "state/own_pockets.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/events/parcel_page_layout.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_blocks.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

constexpr size_t kPetNameBytes = 20;

template <size_t N>
std::u16string WideName(const char16_t (&name)[N]) {
  size_t n = 0;
  while (n < N && name[n] != 0) ++n;
  return std::u16string(name, n);
}

// The parcel window's received page shows the item copy's own values.
bool ParcelReceivedPageShown() {
  return IsDialogVisible(kParcelServiceDialogId) && GetParcelPageState().CurrentPage == 1;
}

const jObject_PET* OwnPetObject() {
  return g_pProject != nullptr ? g_pProject->GetPet(0) : nullptr;
}

// The pet item's values as the copy carries them.
PetValues CopyValues(const ItemData& item) {
  PetValues values;
  values.name = PetNameFromField(item.TextA);
  values.level = item.ByteA;
  values.value1 = static_cast<uint32_t>(item.ValuesA[0]);
  values.value2 = item.ValuesA[1];
  return values;
}

PetValues OwnPetValues(PetPlace place) {
  PetValues values;
  const MyInfoState* state = g_pMyInfoState;
  if (state == nullptr) return values;
  if (place == PetPlace::kFirst) {
    const Pet1State& pet = state->Pets().pet1State;
    values.name = WideName(pet.name);
    values.level = pet.level;
    values.value1 = static_cast<uint32_t>(pet.value);
    if (const jObject_PET* object = OwnPetObject()) values.value2 = object->stamina;
    return values;
  }
  const Pet2State& pet = state->Pets().pet2State;
  values.name = WideName(pet.name);
  values.level = pet.level;
  values.value1 = static_cast<uint32_t>(pet.value);
  values.value2 = static_cast<int32_t>(pet.word);
  return values;
}

// The bonus the item the own pet wears adds to the maximum; none without a section-15 record.
uint32_t WornPetBonus() {
  const jObject_PET* object = OwnPetObject();
  if (object == nullptr) return 0;
  const ItemRecord<15>* worn = GetItemDatabase().FindSection<15>(object->equipItemId);
  return worn != nullptr ? static_cast<uint32_t>(RecordValueAt(15, worn->bytes, 0x48)) : 0;
}

// Entry s of pocket 5, or null when s names no entry.
const ItemData* Pocket5Entry(int32_t s) {
  const MyInfoState* state = g_pMyInfoState;
  if (state == nullptr || !InBand(s, 0, kPocketSlots - 1)) return nullptr;
  return &state->Pockets().pockets[4][static_cast<size_t>(s)];
}

bool IsListedKind(int32_t k) {
  return k == 10 || k == 11 || k == 999;
}

}  // namespace

uint32_t PetLevelValue(const int32_t (&column)[10], int32_t n) {
  return InBand(n, 1, kPetLevels) ? static_cast<uint32_t>(column[n - 1]) : 0;
}

uint32_t PetLevelValue(const uint16_t (&column)[10], int32_t n) {
  return InBand(n, 1, kPetLevels) ? column[n - 1] : 0;
}

std::u16string PetNameFromField(const char* field) {
  return MultiByteToWide(ClientCodePage, std::string_view(field, strnlen(field, kPetNameBytes)));
}

double PetValuePercent(int32_t value2, uint32_t measure) {
  // A level without a measure shows no share rather than an endless one.
  if (measure == 0) return 0.0;
  return static_cast<double>(value2) / static_cast<double>(measure) * 100.0;
}

PetValues GatherPetValues(const ItemTooltipCall& call, const PetRecord& record, PetPlace place) {
  const int32_t k = call.containerKind;
  PetValues values;
  bool ownPet = false;
  if (k == 0) {
    values = OwnPetValues(place);
    ownPet = true;
  } else if (k == 5 || ParcelReceivedPageShown()) {
    values = CopyValues(call.item);
  } else {
    values = CopyValues(call.item);
    if (k == 21 || k == 22) {
      // No kind-21 or kind-22 list is kept: nothing names entry s, and the copy's values stay.
    } else if (IsListedKind(k)) {
      if (place == PetPlace::kSecond) values.value1 = PetLevelValue(record.levelK, values.level);
      values.value2 = static_cast<int32_t>(PetLevelValue(record.levelL, values.level));
    } else {
      values.level = 1;
      values.value1 = PetLevelValue(record.levelK, 1);
      values.value2 = static_cast<int32_t>(PetLevelValue(record.levelL, 1));
    }
  }
  values.maximum = PetLevelValue(record.levelK, values.level);
  if (place == PetPlace::kFirst && ownPet) values.maximum += WornPetBonus();
  return values;
}

uint32_t PetPackedWord(const ItemTooltipCall& call, const PetValues& values) {
  const int32_t k = call.containerKind;
  const uint32_t copy = static_cast<uint32_t>(call.item.ValuesA[0]);
  if (ParcelReceivedPageShown()) {
    if (k != 0) return copy;
    const MyInfoState* state = g_pMyInfoState;
    return state != nullptr ? static_cast<uint32_t>(state->Pets().pet2State.value) : 0;
  }
  if (k == 0) return values.value1;
  if (IsListedKind(k)) return copy;
  if (k == 23 || k == 24) return 0;
  if (k == 21 || k == 22) return copy;
  const ItemData* entry = Pocket5Entry(call.slotIndex);
  return entry != nullptr ? static_cast<uint32_t>(entry->ValuesA[0]) : copy;
}

}  // namespace vaelmoor
