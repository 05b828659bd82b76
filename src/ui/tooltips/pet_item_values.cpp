#include "ui/tooltips/pet_item_values.h"

#include <cstring>

#include "core/code_page_fonts.h"
#include "core/id_bands.h"
#include "field/field_server.h"
#include "gamedata/item_database.h"
#include "gamedata/pet_data.h"
#include "gui/gui_manager.h"
#include "gui/parcel_search_ids.h"
#include "gui/user_info_ids.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "objects/pet_object.h"
#include "platform/code_page.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_pets.h"
#include "state/own_pockets.h"
#include "state/own_trade.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/static/parcel_page_layout.h"
#include "ui/static/static_content_state.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_blocks.h"
#include "ui/tooltips/item_tooltip_source.h"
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

// Entry s of the trade's own offer (kind 21) or the other's (kind 22), or null when s names
// no entry.
const ItemData* TradeEntry(int32_t k, int32_t s) {
  const MyInfoState* state = g_pMyInfoState;
  if (state == nullptr || !InBand(s, 0, kTradeItems - 1)) return nullptr;
  const OwnTrade& trade = state->Trade();
  return &(k == 21 ? trade.tradeItemsA : trade.tradeItemsB)[static_cast<size_t>(s)];
}

bool IsListedKind(int32_t k) {
  return k == 10 || k == 11 || k == 999;
}

// Where a character record keeps one pet: its 20-byte name, level, value 1 and value 2.
struct PetFieldPlaces {
  size_t name, level, value1, value2;
};
// The player information (567): entry 1, entry 2; the messenger's character view (3011) keeps
// them 8 bytes further on.
constexpr PetFieldPlaces kViewedPets[2] = {{942, 962, 964, 968}, {988, 1008, 1012, 1016}};
constexpr size_t kMessengerShift = 8;
// The previewed character (256). Its first pet's name has no place of its own in the record;
// it is taken 20 bytes before the level, where the second pet keeps its name.
constexpr PetFieldPlaces kPreviewPets[2] = {{2556, 2576, 2580, 2584}, {2605, 2625, 2628, 2632}};

size_t PlaceIndex(PetPlace place) {
  return place == PetPlace::kFirst ? 0 : 1;
}

// A pet of a received character record; fields past the record's end read 0.
PetValues RecordPetValues(const uint8_t* r, size_t size, const PetFieldPlaces& at, size_t shift) {
  PetValues values;
  const auto u32 = [&](size_t offset) {
    offset += shift;
    return offset + 4 <= size ? GetLe32(r + offset) : 0u;
  };
  const size_t name = at.name + shift;
  if (name + kPetNameBytes <= size) {
    char field[kPetNameBytes] = {};
    std::memcpy(field, r + name, kPetNameBytes - 1);
    values.name = PetNameFromField(field);
  }
  values.level = at.level + shift < size ? r[at.level + shift] : 0;
  values.value1 = u32(at.value1);
  values.value2 = static_cast<int32_t>(u32(at.value2));
  return values;
}

PetValues ViewedPetValues(PetPlace place) {
  const auto& record = GetStageState().CharacterInfoCopy;
  return RecordPetValues(record.data(), record.size(), kViewedPets[PlaceIndex(place)], 0);
}

PetValues MessengerPetValues(PetPlace place) {
  const auto& record = g_MessengerViewState.record;
  return RecordPetValues(record.data(), record.size(), kViewedPets[PlaceIndex(place)],
                         kMessengerShift);
}

PetValues PreviewPetValues(PetPlace place) {
  const ViewedPlayerRecord& r = GetStaticContentState().ViewedPlayerInfo;
  return RecordPetValues(r.bytes.data(), r.bytes.size(), kPreviewPets[PlaceIndex(place)], 0);
}

// The shout panel's item cell, or the letter window's received or sent item cell, under the
// mouse: the item copy is that window's item.
bool ShoutCellHovered() {
  return HoveredSlot(kShoutItemSlotDialogId, kShoutItemSlotInspectedCell) != nullptr;
}

bool LetterCellHovered() {
  return HoveredSlot(kShoutItemSlotSecondDialogId, kShoutItemSlotReceivedCell) != nullptr ||
         HoveredSlot(kShoutItemSlotSecondDialogId, kShoutItemSlotSentCell) != nullptr;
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
  // The own pet's wear counts in its maximum, also as the previewed or messenger-viewed pet.
  bool wornCounts = false;
  if (k == 0 && GetStaticContentState().InspectSlotHover == 1) {
    values = ViewedPetValues(place);
  } else if (k == 0 && ViewingOtherPlayer == 1) {
    values = PreviewPetValues(place);
    wornCounts = true;
  } else if (k == 0 && IsDialogVisible(kMessengerUserInfoDialogId)) {
    values = MessengerPetValues(place);
    wornCounts = true;
  } else if (k == 0) {
    values = OwnPetValues(place);
    wornCounts = true;
  } else if (k == 5 || ShoutCellHovered() || LetterCellHovered() || ParcelReceivedPageShown()) {
    values = CopyValues(call.item);
  } else {
    values = CopyValues(call.item);
    if (k == 21 || k == 22) {
      // The trade offer's entry gives the level; both values are that level's own.
      if (const ItemData* entry = TradeEntry(k, call.slotIndex)) values.level = entry->ByteA;
      values.value1 = PetLevelValue(record.levelK, values.level);
      values.value2 = static_cast<int32_t>(PetLevelValue(record.levelL, values.level));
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
  if (place == PetPlace::kFirst && wornCounts) values.maximum += WornPetBonus();
  return values;
}

uint32_t PetPackedWord(const ItemTooltipCall& call, const PetValues& values) {
  const int32_t k = call.containerKind;
  const uint32_t copy = static_cast<uint32_t>(call.item.ValuesA[0]);
  if (ShoutCellHovered() || LetterCellHovered()) return copy;
  if (ParcelReceivedPageShown()) {
    if (k != 0) return copy;
    const MyInfoState* state = g_pMyInfoState;
    return state != nullptr ? static_cast<uint32_t>(state->Pets().pet2State.value) : 0;
  }
  if (k == 0) return values.value1;
  if (IsListedKind(k)) return copy;
  if (k == 23 || k == 24) return 0;
  if (k == 21 || k == 22) {
    const ItemData* entry = TradeEntry(k, call.slotIndex);
    return entry != nullptr ? static_cast<uint32_t>(entry->ValuesA[0]) : copy;
  }
  const ItemData* entry = Pocket5Entry(call.slotIndex);
  return entry != nullptr ? static_cast<uint32_t>(entry->ValuesA[0]) : copy;
}

}  // namespace vaelmoor
