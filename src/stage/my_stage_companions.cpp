// Companions: the spirit and the two pets of a character, and the pet value messages.

#include <string>

#include "field/field_state.h"
#include "gamedata/item_database.h"
#include "gamedata/pet_data.h"
#include "gamedata/sprite_path_lists.h"
#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "objects/seance_object.h"
#include "objects/seance_ports.h"
#include "resources/resource_id_maps.h"
#include "stage/my_stage.h"
#include "stage/my_stage_characters.h"
#include "stage/my_stage_spawning.h"
#include "stage/pet_decoration.h"
#include "stage/stage_pet_release.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_pets.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// These numbers pick the list that GetUnitedSprite and GetUnitedMotion load through. Spirits and
// both kinds of pet each pass their own, so a wrong number would load from another kind's list.
constexpr int32_t kSpiritList = 2;
constexpr int32_t kPetAList = 0;
constexpr int32_t kPetBList = 1;

// The entry points call this before they touch g_pProject. ShownPlayer and the spawn code below
// dereference it without a test of their own.
bool MapLoaded() {
  return g_pProject != nullptr && g_pProject->loaded != 0 && g_pProject->GetMapView() != nullptr;
}

// Both ends count: stages 11 and 20 of theme 105 match, 10 and 21 do not. SpawnPet refuses these
// maps only while an event runs, whereas OnPetBValueUpdate ignores its message there at all times.
bool OnGtBattleMap() {
  const StageState& s = GetStageState();
  return s.CurrentTheme == 105 && s.CurrentStage >= 11 && s.CurrentStage <= 20;
}

// A pet shown by its state: in use and not fading out.
bool Showing(const jObject_PET* pet) {
  return pet != nullptr && pet->inUse != 0 && pet->fadeState != 2;
}

// Returns a pointer into the project's own player array, or null when the character is absent,
// unused or not visible. The caller must not delete it.
jObject_Player* ShownPlayer(int32_t characterId) {
  for (jObject_Player& p : g_pProject->players)
    if (p.inUse != 0 && p.visible != 0 && p.serverId == characterId) return &p;
  return nullptr;
}

}  // namespace

// Every lookup that can fail on a bad item id comes before ResetOwnerSeance, so an unknown item
// leaves the current spirit in place. A failure in CreateSeance comes after it, and the owner is
// then left without one.
jObject_Seance* SpawnSeance(MyStage& stage, int32_t itemId, uint8_t level, jObject* owner,
                            bool own) {
  if (!MapLoaded() || itemId < 1 || owner == nullptr) return nullptr;
  const SpritePathEntry* path = FindSeancePath(static_cast<uint32_t>(itemId));
  if (path == nullptr || GetItemDatabase().FindSection19(itemId) == nullptr) return nullptr;
  jSprite* sprite =
      g_pProject->GetUnitedSprite(path->stem + u".spr", kSpiritList, level, itemId, 0);
  jMotionSet* motions =
      g_pProject->GetUnitedMotion(path->stem + u".mot", kSpiritList, level, itemId, 0);
  // The owner's previous spirit goes first, so it never has two.
  ResetOwnerSeance(owner->serverId);
  jObject_Seance* spirit =
      g_pProject->CreateSeance(sprite, motions, itemId, 0, 1, 1, 1.0f, own ? 1 : 0);
  if (spirit == nullptr) return nullptr;
  spirit->Summon(owner);
  const int32_t kind = spirit->ElementEffectKind();
  GetSeanceStagePort().AttachEffectToSeanceA(*spirit, kind);
  return spirit;
}

// Returns null without a pet when any check fails. Both values must be at least 1, so a record
// whose value2 has dropped to 0 cannot bring its pet back. The two unnamed parameters are accepted
// but have no effect here.
jObject_PET* SpawnPet(MyStage& stage, int32_t petId, std::u16string_view name, uint8_t level,
                      int32_t value1, int32_t value2, uint32_t amount, uint32_t decorationId,
                      uint32_t, uint8_t, jObject* owner, bool own) {
  if (!MapLoaded() || petId < 1 || value1 < 1 || value2 < 1 || owner == nullptr || name.empty())
    return nullptr;
  // The league's and the gt event's battle maps take no pets while either runs.
  EventMapPort& events = GetEventMapPort();
  if (OnGtBattleMap() && (events.PvpLeagueMatchEnabled() || events.GtEventEnabled()))
    return nullptr;
  // The record must be found first because its byteD is part of the key for the path and for both
  // resource loads.
  const PetRecord* record = GetItemDatabase().FindPet(petId);
  if (record == nullptr) return nullptr;
  const SpritePathEntry* path =
      FindRecord32ByIdKind(static_cast<uint32_t>(petId), level, record->byteD);
  if (path == nullptr) return nullptr;
  const PetRecord* own_record = g_pMyInfoState != nullptr
                                    ? GetItemDatabase().FindPet(g_pMyInfoState->Pets().ownPetA.id)
                                    : nullptr;
  jSprite* sprite =
      g_pProject->GetUnitedSprite(path->stem + u".spr", kPetAList, level, petId, record->byteD);
  jMotionSet* motions =
      g_pProject->GetUnitedMotion(path->stem + u".mot", kPetAList, level, petId, record->byteD);
  // Both resources are tested before the old pet is released, so a failed load costs the owner
  // nothing.
  if (sprite == nullptr || motions == nullptr) return nullptr;
  // The owner's previous pet goes first (for the own character with its windows).
  ReleaseOwnerPet(owner->serverId);
  jObject_PET* pet = g_pProject->CreatePet(sprite, motions, petId, 0, 1, 1, 1.0f, own ? 1 : 0);
  if (pet == nullptr) return nullptr;
  // Shown only once the new pet exists, since the release above may have taken the old pet's
  // windows away.
  if (own) ShowOwnPetWindows();
  // deco is used only when ChoosePetDecoration accepts the combination; otherwise the pet gets no
  // equip layer. The id is still stored in equipItemId further down.
  if (PetDecoration deco;
      ChoosePetDecoration(decorationId, pet->typeId, level, record->byteD, record->kind, deco)) {
    const auto id = static_cast<int32_t>(decorationId);
    pet->SetEquipLayer(LoadPetDecoSprite(id, deco.part, deco.variant),
                       GetPetDecoSprite(id, deco.part, deco.variant));
    // The layer starts at the position the pet has now.
    pet->decorationX = pet->x;
    pet->decorationY = pet->y;
  }
  pet->petName.Assign(name);
  pet->SetGradeLevel(level);
  pet->equipItemId = static_cast<int32_t>(decorationId);
  pet->SetupFromItem(owner, 1);
  // Written after SetupFromItem, so the caller's values are the ones that remain.
  pet->value1 = value1;
  pet->value2 = value2;
  pet->amountInStep = static_cast<int32_t>(
      GetAmountWithinStep(own_record != nullptr ? *own_record : *record, amount));
  return pet;
}

// Follows the same order as SpawnPet: check, load, release, create, fill. It differs in finding
// its path by id and level alone, in putting on no decoration layer, and in passing 0 to
// SetupFromItem.
jObject_PET* SpawnPetB(MyStage& stage, int32_t petId, std::u16string_view name, uint8_t level,
                       int32_t value1, int32_t value2, uint32_t amount, uint32_t decorationId,
                       uint32_t, uint8_t, jObject* owner, bool own) {
  if (!MapLoaded() || petId < 1 || value1 < 1 || value2 < 1 || owner == nullptr || name.empty())
    return nullptr;
  const StageState& s = GetStageState();
  // This one map refuses the second pet; SpawnPet has no such test.
  if (s.CurrentTheme == 100 && s.CurrentStage == 10) return nullptr;
  const PetRecord* record = GetItemDatabase().FindPet(petId);
  if (record == nullptr) return nullptr;
  const SpritePathEntry* path = FindRecord32ById(static_cast<uint32_t>(petId), level);
  if (path == nullptr) return nullptr;
  jSprite* sprite = g_pProject->GetUnitedSprite(path->stem + u".spr", kPetBList, level, petId, 0);
  jMotionSet* motions =
      g_pProject->GetUnitedMotion(path->stem + u".mot", kPetBList, level, petId, 0);
  if (sprite == nullptr || motions == nullptr) return nullptr;
  ReleaseOwnerPetB(owner->serverId);
  jObject_PET* pet = g_pProject->CreatePetB(sprite, motions, petId, 0, 1, 1, 1.0f, own ? 1 : 0);
  if (pet == nullptr) return nullptr;
  if (own) ShowOwnPetBWindows();
  pet->petName.Assign(name);
  pet->SetGradeLevel(level);
  pet->equipItemId = static_cast<int32_t>(decorationId);
  pet->SetupFromItem(owner, 0);
  pet->value1 = value1;
  pet->value2 = value2;
  pet->amountInStep = static_cast<int32_t>(GetAmountWithinStep(*record, amount));
  return pet;
}

namespace {

// The two pets' differences for the value messages: the own pet, the own and the other
// character's records, the other's pet and the spawn.
struct PetSide {
  // May be null; Showing treats that as not shown.
  jObject_PET* own;
  StagePetRecord* ownRecord;  // null without an own state
  // A pointer to member, so one function can reach either petA or petB in a player's stage record.
  StagePetRecord PlayerStageRecord::*record;
  jObject_PET* (*find)(int32_t characterId);
  // A plain function pointer: the lambdas given for it and for find must capture nothing, which is
  // why the stage is passed in.
  void (*spawn)(MyStage& stage, const StagePetRecord& record, jObject* owner, bool own);
};

// A shown pet takes the new value; a hidden one is made again from its record.
void UpdatePetValue(MyStage& stage, int32_t character_id, int32_t value2, const PetSide& side) {
  if (character_id == MyCharacterId) {
    if (Showing(side.own)) {
      side.own->value2 = value2;
    } else if (side.ownRecord != nullptr && side.ownRecord->id >= 1) {
      // The record is changed before the spawn because the spawn reads value2 from it. With a new
      // value of 0 the record keeps the 0 and the spawn makes no pet.
      side.ownRecord->value2 = value2;
      side.spawn(stage, *side.ownRecord, stage.LocalPlayer, true);
    } else {
      return;
    }
    // For a pet that is already shown, this keeps the record in step, so a later spawn from it
    // starts with the latest value.
    if (side.ownRecord != nullptr && side.ownRecord->id > 0) side.ownRecord->value2 = value2;
    return;
  }
  jObject_PET* pet = side.find(character_id);
  jObject_Player* player = ShownPlayer(character_id);
  // Without a visible player nothing changes, not even a pet that was found.
  if (player == nullptr) return;
  if (pet != nullptr) {
    if (Showing(pet)) {
      pet->value2 = value2;
      return;
    }
    // The hidden pet gives up its place before its successor is made. If the record has no id or
    // the spawn refuses, the character stays without this pet.
    pet->inUse = 0;
  }
  // A reference, so the new value stays in the player's record after this call.
  StagePetRecord& r = player->m_stageRecord.*side.record;
  if (r.id <= 0) return;
  r.value2 = value2;
  side.spawn(stage, r, player, false);
}

}  // namespace

void OnPetValueUpdate(MyStage& my_stage, const FieldMsg263& message) {
  if (!MapLoaded()) return;
  const PetSide side{
      g_pProject->GetPet(0), g_pMyInfoState != nullptr ? &g_pMyInfoState->Pets().ownPetA : nullptr,
      &PlayerStageRecord::petA, [](int32_t id) { return g_pProject->FindPetByOwnerId(id, 0); },
      [](MyStage& stage, const StagePetRecord& r, jObject* owner, bool own) {
        // The own pet takes no option or flag from its record.
        SpawnPet(stage, r.id, r.name, r.level, r.value1, r.value2, r.amount, r.decorationId,
                 own ? 0 : r.option, own ? 0 : r.flag, owner, own);
      }};
  // The word at offset 12 is the character id and the one at 16 the new value2.
  UpdatePetValue(my_stage, static_cast<int32_t>(message.U32(12)),
                 static_cast<int32_t>(message.U32(16)), side);
}

// On the gt battle maps the message is dropped whole, so even a shown pet keeps its old value.
void OnPetBValueUpdate(MyStage& my_stage, const FieldMsg445& message) {
  if (!MapLoaded() || OnGtBattleMap()) return;
  const PetSide side{
      g_pProject->petsB.At(0),
      g_pMyInfoState != nullptr ? &g_pMyInfoState->Pets().ownPetB : nullptr,
      &PlayerStageRecord::petB, [](int32_t id) { return g_pProject->FindPetBByOwnerId(id, 0); },
      [](MyStage& stage, const StagePetRecord& r, jObject* owner, bool own) {
        // The three zeros stand in for decoration, option and flag: this route never hands on the
        // record's own.
        SpawnPetB(stage, r.id, r.name, r.level, r.value1, r.value2, r.amount, 0, 0, 0, owner, own);
      }};
  UpdatePetValue(my_stage, static_cast<int32_t>(message.U32(12)),
                 static_cast<int32_t>(message.U32(16)), side);
}

}  // namespace vaelmoor
