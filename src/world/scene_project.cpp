/*
 * Owns the world scene: pools of game objects, the own character, the map view and the placement
 * lists. The GetFree methods take an object from its pool, and the searches find it again by slot,
 * server id, type or owner, mostly skipping slots whose inUse is 0. Clear empties the scene and
 * puts a new own character in place of the old one. CreateWorldScene and ReleaseWorldScene begin
 * and end the scene's life through the global g_pProject, which the pet and seance searches also
 * check.
 */
#include "world/scene_project.h"

#include "device/jdib16.h"
#include "field/field_state.h"
#include "objects/effect_object.h"
#include "objects/equip_npc_object.h"
#include "objects/instant_item_object.h"
#include "objects/item_object.h"
#include "objects/map_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/npc_object.h"
#include "objects/other_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "objects/player_shadow_object.h"
#include "objects/seance_object.h"
#include "objects/shop_npc_object.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "world/map_data.h"
#include "world/map_view.h"
#include "world/object_creation.h"
#include "world/object_resources.h"
#include "world/scene_effect_sprite_port.h"
#include "world/scene_event_state_port.h"
#include "world/tile_data.h"

namespace vaelmoor {

// An owning raw pointer: CreateWorldScene fills it, and ReleaseWorldScene deletes the scene and
// sets it back to null.
jProject* g_pProject = nullptr;
// Keyed by NPC type id; the pointers are not owned, and Clear drops them without deleting the
// objects.
std::map<int32_t, jObject*> NpcIndex;

jProject::jProject()
    : mapObjects1(kFarMapObjectSlots, 0),
      mapObjects2(kFarMapObjectSlots, 0),
      mapObjects3(kFarMapObjectSlots, 0),
      mapObjects4(kMapObjectSlots, 0),
      mapObjects5(kMapObjectSlots, 0),
      players(kPlayerSlots, 0),
      playerShadows(kPlayerSlots, 1),
      effects(kEffectSlots, 0),
      items(kItemSlots, 0),
      instantItems(kInstantItemSlots, 0),
      pets(kPetSlots, 1),
      petsB(kPetSlots, 1),
      seances(kSeanceSlots, 1),
      mapObjects6(kFarMapObjectSlots, 0),
      monsters(kMonsterSlots, 0),
      npcs(kNpcSlots, 0),
      shopNpcs(kShopNpcSlots, 0),
      others(kOtherSlots, 0),
      equipNpcs(kEquipNpcSlots, 0),
      mapObjects7(kMapObjectSlots, 0),
      mapObjects8(kFarMapObjectSlots, 0) {
  // Not every kind resets in its constructor; a slot handed out is reset anyway, but searches
  // read the in-use bytes of slots never taken.
  ResetPoolObjects(false);
}

jProject::~jProject() {
  Clear();
  // Clear has just made a new own character through ResetPools, so it is dropped here, before the
  // pools are destroyed.
  myPlayer_.reset();
}

// With recreateOwn the own character becomes a new object instead of being reset in place, so
// pointers to the former one are invalid afterwards.
void jProject::ResetPoolObjects(bool recreateOwn) {
  mapObjects1.ResetAll();
  mapObjects2.ResetAll();
  mapObjects3.ResetAll();
  mapObjects4.ResetAll();
  mapObjects5.ResetAll();
  if (recreateOwn) {
    myPlayer_ = std::make_unique<jObject_MyPlayer>();
    myPlayer_->Reset();
  }
  players.ResetAll();
  playerShadows.ResetAll();
  seances.ResetAll();
  pets.ResetAll();
  petsB.ResetAll();
  effects.ResetAll();
  items.ResetAll();
  instantItems.ResetAll();
  mapObjects6.ResetAll();
  // Monsters need more than Reset: the second status is zeroed and the server id becomes the slot
  // number, so slot 7 starts with id 7.
  for (int32_t i = 0; i < monsters.Size(); ++i) {
    monsters[i].Reset();
    SetSecondStatus(monsters[i], 0);
    monsters[i].SetServerId(i);
  }
  npcs.ResetAll();
  shopNpcs.ResetAll();
  others.ResetAll();
  equipNpcs.ResetAll();
  mapObjects7.ResetAll();
  mapObjects8.ResetAll();
}

bool jProject::ResetPools() {
  ResetPoolObjects(true);
  return true;
}

bool jProject::Clear() {
  FreeTypeLists();

  for (auto& list : placements) list.clear();
  monsterSpawns.clear();
  placementCounts.fill(0);
  placementsExist = false;
  layerExtents.fill(Rect{});

  // The view goes before the pools are reset; from here on the pet and seance searches return
  // null, because they require mapView.
  mapView.reset();
  ResetPools();

  FreeMapResources();
  ReleaseMinimap();

  GetSceneEffectSpritePort().ResetEffectResources();

  // These raw pointers are dereferenced, so the indexed objects must still exist at this point.
  // The two NPC classes keep their texts and script paths in different members, hence the casts; a
  // null entry fails both and is skipped by the check before Reset.
  for (auto& [typeId, object] : NpcIndex) {
    if (auto* npc = dynamic_cast<jObject_NPC*>(object)) {
      npc->displayName.Clear();
      npc->speechText[0] = 0;
      npc->chatScriptPath.clear();
      npc->scriptPath.clear();
    } else if (auto* equip = dynamic_cast<jObject_EquipNPC*>(object)) {
      equip->displayName.Clear();
      equip->auxText.Clear();
      equip->chatScriptPath.clear();
      equip->npcScriptPath.clear();
    }
    if (object != nullptr) object->Reset();
  }
  NpcIndex.clear();
  return true;
}

// ---- takes ----

jObject_Object* jProject::GetFreeObject(int32_t kind) {
  // Null can mean a kind outside 1..8 as well as a pool that had no object to give.
  ObjectPool<jObject_Object>* pool = MapObjectPool(kind);
  return pool != nullptr ? pool->Take() : nullptr;
}
jObject_Player* jProject::GetFreePlayer() {
  return players.Take();
}
jObject_PlayerShadow* jProject::GetFreePlayerShadow() {
  return playerShadows.Take();
}
jObject_Effect* jProject::GetFreeEffect() {
  return effects.Take();
}
jObject_Item* jProject::GetFreeItem() {
  return items.Take();
}
jObject_Instantly_Item* jProject::GetFreeInstantItem() {
  return instantItems.Take();
}
jObject_PET* jProject::GetFreePet() {
  return pets.Take();
}
jObject_PET* jProject::GetFreePetB() {
  return petsB.Take();
}
jObject_Seance* jProject::GetFreeSeance() {
  return seances.Take();
}
jObject_NPC* jProject::GetFreeNPC() {
  return npcs.Take();
}
jObject_SHOPNPC* jProject::GetFreeShopNPC() {
  return shopNpcs.Take();
}
jObject_Other* jProject::GetFreeOther() {
  return others.Take();
}
jObject_EquipNPC* jProject::GetFreeEquipNPC() {
  return equipNpcs.Take();
}

jObject_Monster* jProject::GetFreeMonster() {
  jObject_Monster* monster = monsters.Take();
  if (monster == nullptr) return nullptr;
  SetSecondStatus(*monster, 0);
  // The distance from the first element is the slot number, so the monster at begin() + 12 gets id
  // 12, the same numbering that ResetPoolObjects uses.
  monster->SetServerId(static_cast<int32_t>(monster - monsters.begin()));
  return monster;
}

ObjectPool<jObject_Object>* jProject::MapObjectPool(int32_t kind) {
  switch (kind) {
    case 1:
      return &mapObjects1;
    case 2:
      return &mapObjects2;
    case 3:
      return &mapObjects3;
    case 4:
      return &mapObjects4;
    case 5:
      return &mapObjects5;
    case 6:
      return &mapObjects6;
    case 7:
      return &mapObjects7;
    case 8:
      return &mapObjects8;
    default:
      return nullptr;
  }
}

// ---- access and searches ----

jObject_Player* jProject::GetPlayer(int64_t index) const {
  // The index is a slot number, not a server id; FindPlayerById searches by the latter.
  return players.At(index);
}
jObject_Item* jProject::GetItem(int64_t index) const {
  return items.At(index);
}
jObject_Monster* jProject::GetMonster(int64_t index) const {
  return monsters.At(index);
}
jObject_PET* jProject::GetPet(int64_t index) const {
  return pets.At(index);
}
jObject_Seance* jProject::GetSeance(int64_t index) const {
  return seances.At(index);
}

jObject_Object* jProject::GetMapObject(int32_t kind, int64_t index) const {
  // MapObjectPool is not const, so the cast lets this const method share its switch; the pool is
  // only read here.
  auto* pool = const_cast<jProject*>(this)->MapObjectPool(kind);
  return pool != nullptr ? pool->At(index) : nullptr;
}

jObject_Instantly_Item* jProject::GetInstantItem(int64_t index) const {
  return instantItems.At(index);
}

namespace {

// Searches in slot order and returns the first match, so with duplicate ids the lowest slot wins.
// The inUse test matters because free slots carry ids too: after a reset, the unused monster slot
// 5 has id 5 and must not be found.
template <class T>
T* FindInUseById(ObjectPool<T>& pool, int32_t id) {
  for (T& object : pool) {
    if (object.inUse != 0 && object.GetServerId() == id) return &object;
  }
  return nullptr;
}

}  // namespace

jObject_Monster* jProject::FindMonsterById(int32_t id) {
  return FindInUseById(monsters, id);
}

jObject_Player* jProject::FindPlayerById(int32_t id) {
  return FindInUseById(players, id);
}

jObject_Item* jProject::FindItemById(int32_t id) {
  return FindInUseById(items, id);
}

jObject_SHOPNPC* jProject::FindShopNPCById(int32_t id) {
  return FindInUseById(shopNpcs, id);
}

jObject_SHOPNPC* jProject::FindShopNPCByOwner(int32_t owner) {
  // The owner's id is compared with the shop NPC's own server id, so the result equals
  // FindShopNPCById for the same number.
  return FindInUseById(shopNpcs, owner);
}

void jProject::ReleasePlayerShadowById(int32_t id) {
  // Clearing inUse hides the shadow from later searches but leaves its other values as they are;
  // just the first match is released.
  if (jObject_PlayerShadow* shadow = FindInUseById(playerShadows, id)) shadow->inUse = 0;
}

jObject_Object* jProject::FindMapObjectByType(int32_t kind, int32_t typeId) {
  ObjectPool<jObject_Object>* pool = MapObjectPool(kind);
  if (pool == nullptr) return nullptr;
  for (jObject_Object& object : *pool) {
    if (object.inUse != 0 && object.GetTypeId() == typeId) return &object;
  }
  return nullptr;
}

namespace {

// Reads the id through the owner pointer, so owner must be null or point to a living object. A
// slot without an owner matches no id.
template <class T>
bool OwnedBy(const T& object, int32_t ownerId) {
  return object.inUse != 0 && object.owner != nullptr && object.owner->GetServerId() == ownerId;
}

// Slot 0 belongs to the own character's pet and the other owners' pets start at slot 1. With mode
// 0, the own id is looked up in slot 0 alone. With mode 1 and side 0, the own id is searched from
// slot 1 like everyone else's, and slot 0 is not looked at; with mode 1 and side -1 it is slot 0
// again.
jObject_PET* FindPetIn(ObjectPool<jObject_PET>& pool, int32_t ownerId, uint8_t skipHidden) {
  const int32_t mode = GetSceneEventStatePort().MiniGameMode();
  const int32_t side = GetSceneEventStatePort().MiniGameSide();
  if (ownerId == MyCharacterId && !(mode == 1 && side != -1)) {
    jObject_PET& own = pool[0];
    if (skipHidden != 0 && own.bodyHidden != 0) return nullptr;
    return OwnedBy(own, ownerId) ? &own : nullptr;
  }
  for (int32_t i = 1; i < pool.Made(); ++i) {
    jObject_PET& pet = pool[i];
    // A hidden pet is passed over here, so a later visible one of the same owner can still be
    // returned; in the slot 0 case above, a hidden pet ends the search.
    if (skipHidden != 0 && pet.bodyHidden != 0) continue;
    if (OwnedBy(pet, ownerId)) return &pet;
  }
  return nullptr;
}

}  // namespace

jObject_Seance* jProject::FindSeanceByOwnerId(int32_t ownerId) {
  if (g_pProject == nullptr || !mapView) return nullptr;
  // As with pets, slot 0 is the own character's, but the mini-game mode and side play no part
  // here.
  if (ownerId == MyCharacterId) {
    return OwnedBy(seances[0], ownerId) ? &seances[0] : nullptr;
  }
  for (int32_t i = 1; i < seances.Made(); ++i) {
    if (OwnedBy(seances[i], ownerId)) return &seances[i];
  }
  return nullptr;
}

void ResetOwnerSeance(int32_t ownerId) {
  if (g_pProject == nullptr) return;
  // The search returns null without a map view, so a seance is not reset before the map exists.
  if (jObject_Seance* spirit = g_pProject->FindSeanceByOwnerId(ownerId)) spirit->Reset();
}

jObject_PET* jProject::FindPetByOwnerId(int32_t ownerId, uint8_t skipHidden) {
  if (g_pProject == nullptr || !mapView) return nullptr;
  return FindPetIn(pets, ownerId, skipHidden);
}

jObject_PET* jProject::FindPetBByOwnerId(int32_t ownerId, uint8_t skipHidden) {
  if (g_pProject == nullptr || !mapView) return nullptr;
  return FindPetIn(petsB, ownerId, skipHidden);
}

int32_t jProject::ResetFreeObjects(int32_t kind) {
  // Kinds 3, 5 and 6 are left untouched, as are unknown ones. The listed kinds all have a pool,
  // which is why the result is used without a null check.
  if (kind == 1 || kind == 2 || kind == 4 || kind == 7 || kind == 8)
    MapObjectPool(kind)->ResetFree();
  return 0;
}

// ---- own character ----

jObject_MyPlayer* jProject::CreateMyPlayer(jSprite* sprite, jMotionSet* motionSet, int32_t typeId,
                                           int32_t motion, double x, double y, int32_t drawMode,
                                           int8_t direction, float scale) {
  // Checked before anything is replaced, so a null sprite or motion set leaves the current
  // character in place.
  if (sprite == nullptr || motionSet == nullptr) return nullptr;
  // Frees the former character, so pointers to it become invalid. The scene keeps ownership of the
  // new one, and the caller must not delete the returned pointer.
  myPlayer_ = std::make_unique<jObject_MyPlayer>();
  myPlayer_->Reset();
  ApplyCreation(*myPlayer_, MakeCreationValues(sprite, motionSet, typeId, motion, x, y, drawMode,
                                               direction, scale, 1));
  return myPlayer_.get();
}

bool jProject::AddBackgroundName(std::u16string_view name) {
  if (backgroundNameCount >= kBackgroundNameCapacity) return false;
  // There is a single name buffer, so an accepted name overwrites the former one and the count is
  // set to 1, not raised.
  backgroundName.Assign(name);
  backgroundNameCount = 1;
  return true;
}

void jProject::RemoveBackgroundName(std::u16string_view name) {
  // A name other than the stored one changes nothing. On a match the count alone drops and the
  // text stays in the buffer.
  if (backgroundNameCount > 0 && backgroundName.view() == name) --backgroundNameCount;
}

// ---- start-up and shutdown ----

void CreateWorldScene() {
  // A second call keeps the existing scene and its contents.
  if (g_pProject != nullptr) return;
  g_pProject = new jProject();  // owned by the process until ReleaseWorldScene
  g_pProject->baseFolder.Assign(u".");
}

void ReleaseWorldScene() {
  // Deleting null does nothing, so this may run without a scene. g_pProject still points to the
  // scene while its destructor runs Clear, and becomes null only afterwards.
  delete g_pProject;
  g_pProject = nullptr;
}

}  // namespace vaelmoor
