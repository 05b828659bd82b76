// The per-update sweeps of the pools and the release of the project's lists and map resources.
#include "objects/effect_object.h"
#include "objects/item_object.h"
#include "objects/map_object.h"
#include "objects/monster_object.h"
#include "objects/npc_object.h"
#include "objects/other_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "objects/player_shadow_object.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "world/map_data.h"
#include "world/object_resources.h"
#include "world/scene_project.h"
#include "world/tile_data.h"

namespace vaelmoor {
namespace {

// Release takes two steps: inUse drops to 0 first, and the slot is reset here at the next sweep. A
// typeId of 0 means there is nothing to reset, so empty slots cost only the test.
template <class T>
void ResetReleased(ObjectPool<T>& pool) {
  for (T& o : pool)
    if (o.inUse == 0 && o.typeId != 0) o.Reset();
}

// The pets a player owns, in either pool, go with it.
void ReleasePetsOf(ObjectPool<jObject_PET>& pets, const jObject_Player& player) {
  // Ownership is compared by the address of the player's slot. This must therefore run before the
  // slot goes to another player, who would otherwise seem to own the old pets.
  for (jObject_PET& pet : pets)
    if (pet.owner == &player) pet.Reset();
}

}  // namespace

// Does not use ResetReleased because the pets in both pools have to go first, while the player
// they point to is still intact.
void jProject::ResetReleasedPlayers() {
  for (jObject_Player& p : players) {
    if (p.inUse != 0 || p.typeId == 0) continue;
    ReleasePetsOf(pets, p);
    ReleasePetsOf(petsB, p);
    p.Reset();
  }
}

void jProject::ResetReleasedPlayerShadows() {
  ResetReleased(playerShadows);
}

void jProject::ResetReleasedEffects() {
  ResetReleased(effects);
}

void jProject::ResetReleasedItems() {
  ResetReleased(items);
}

void jProject::ResetReleasedMapObjects6() {
  ResetReleased(mapObjects6);
}

void jProject::ResetReleasedMonsters() {
  ResetReleased(monsters);
}

void jProject::ResetReleasedNpcs() {
  ResetReleased(npcs);
}

void jProject::ResetReleasedOthers() {
  ResetReleased(others);
}

// Pets have no sweep of their own here; they are reset only through their owner, in the first
// call.
void jProject::ResetReleasedObjects() {
  ResetReleasedPlayers();
  ResetReleasedPlayerShadows();
  ResetReleasedEffects();
  ResetReleasedItems();
  ResetReleasedMapObjects6();
  ResetReleasedMonsters();
  ResetReleasedNpcs();
  ResetReleasedOthers();
}

// Clearing destroys the type records, so a pointer to one of them must not be used afterwards. The
// counts and the flag are set along with the lists so that they never describe records that are
// gone.
bool jProject::FreeTypeLists() {
  objectTypes.clear();
  monsterTypes.clear();
  npcTypes.clear();
  otherTypes.clear();
  equipNpcTypes.clear();
  objectTypeCount = monsterTypeCount = npcTypeCount = otherTypeCount = equipNpcTypeCount = 0;
  typeListsExist = false;
  return true;
}

// The type lists are not touched here; FreeTypeLists handles them. The header is gone after this
// call, so code that reads it has to wait for the next load.
bool jProject::FreeMapResources() {
  backgroundNameCount = 0;
  spriteNameCount = 0;
  motionNameCount = 0;
  header.reset();
  warps.clear();
  warpCount = 0;
  auxRecords.clear();
  auxCount = 0;
  images.Free();
  tileData.reset();
  mapData.reset();
  objectSprites.reset();
  objectMotions.reset();
  monsterSprites.reset();
  monsterMotions.reset();
  for (int32_t kind = 0; kind < 3; ++kind) {
    unitedSprites[kind].reset();
    unitedMotions[kind].reset();
    unitedSpriteCounts[kind] = 0;
    unitedMotionCounts[kind] = 0;
  }
  return true;
}

}  // namespace vaelmoor
