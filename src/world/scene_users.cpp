#include "world/scene_users.h"

#include <algorithm>

#include "device/sprite_instance.h"
#include "objects/equip_npc_object.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "objects/seance_object.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "world/object_resources.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

void Wear(const jSprite* sprite, std::vector<const jSpriteFrame*>& in_use) {
  if (sprite != nullptr && sprite->frames != nullptr) in_use.push_back(sprite->frames.get());
}

void Wear(const CSpriteInstance* part, std::vector<const jSpriteFrame*>& in_use) {
  if (part != nullptr) Wear(part->sprite, in_use);
}

// The avatar groups: the own character's part, then every other player's and equipment NPC's.
// The dialogs' three preview characters would count too while either of two stage flags is set;
// nothing says which characters or which flags (the shop's previews are plain objects).
bool AvatarParts(jProject& scene, jObject_MyPlayer& me, int32_t group,
                 std::vector<const jSpriteFrame*>& in_use) {
  CSpriteInstance* own = me.GetEquipLayer(group);
  if (own == nullptr) return false;
  Wear(own, in_use);
  for (jObject_Player& player : scene.players)
    Wear(player.GetLayerByGroup(static_cast<uint16_t>(group)), in_use);
  for (jObject_EquipNPC& npc : scene.equipNpcs) Wear(npc.GetPartForGroup(group), in_use);
  return true;
}

bool SecondFormParts(jProject& scene, jObject_MyPlayer& me, int32_t group,
                     std::vector<const jSpriteFrame*>& in_use) {
  CSpriteInstance* own = me.GetPart(group);
  if (own == nullptr) return false;
  Wear(own, in_use);
  for (jObject_Player& player : scene.players) Wear(player.GetPart(group), in_use);
  return true;
}

// Group 73 holds the characters' own sprites, group 74 their second-form weapons.
void VaelDress(jProject& scene, jObject_MyPlayer& me, int32_t group,
               std::vector<const jSpriteFrame*>& in_use) {
  if (group == 73) {
    Wear(me.sprite, in_use);
    for (jObject_Player& player : scene.players) Wear(player.sprite, in_use);
    return;
  }
  Wear(&me.SoulPartLayer(CVaelmoor_Musa::kSoulWeapon), in_use);
  for (jObject_Player& player : scene.players)
    Wear(&player.SoulPartLayer(CVaelmoor_Musa::kSoulWeapon), in_use);
}

// Pet 0 is the decoration pet: it counts whenever it wears one.
void PetDecorations(jProject& scene, std::vector<const jSpriteFrame*>& in_use) {
  for (int32_t i = 0; i < scene.pets.Made(); ++i) {
    const jObject_PET& pet = scene.pets[i];
    if (i == 0 || (pet.inUse != 0 && pet.visible != 0)) Wear(pet.equipSprite.sprite, in_use);
  }
}

// Clears the entries of one united list that no shown object of its pool draws with. The first
// entry with an object's frame array is the one in use.
template <class Pool>
void ReleaseUnitedList(jProject& scene, int32_t list, Pool& pool, bool loaded_only) {
  SceneResourceList<jSprite>* sprites = scene.unitedSprites[list].get();
  if (sprites == nullptr) return;
  SceneResourceList<jMotionSet>* motions = scene.unitedMotions[list].get();
  std::vector<bool> used(static_cast<size_t>(sprites->capacity), false);
  int32_t used_count = 0;
  for (auto& object : pool) {
    if (object.inUse == 0 || object.visible == 0 || object.sprite == nullptr ||
        object.sprite->frames == nullptr)
      continue;
    for (int32_t i = 0; i < sprites->capacity; ++i) {
      if (sprites->entries[i].frames.get() != object.sprite->frames.get()) continue;
      if (!used[static_cast<size_t>(i)]) ++used_count;
      used[static_cast<size_t>(i)] = true;
      break;
    }
  }
  for (int32_t i = 0; i < sprites->capacity; ++i) {
    if (used[static_cast<size_t>(i)]) continue;
    if (loaded_only && sprites->entries[i].frames == nullptr) continue;
    sprites->entries[i].Clear();
    // The path goes too, so the next use loads the file again instead of finding the empty slot.
    sprites->paths[static_cast<size_t>(i)].clear();
    if (motions != nullptr && i < motions->capacity) {
      motions->entries[i].Clear();
      motions->paths[static_cast<size_t>(i)].clear();
    }
    scene.unitedSpriteCounts[list] = used_count;
    scene.unitedMotionCounts[list] = used_count;
    sprites->count = used_count;
    if (motions != nullptr) motions->count = used_count;
  }
}

}  // namespace

bool SceneUsers::SpritesInUse(ReleaseStep step, int32_t group,
                              std::vector<const jSpriteFrame*>& in_use) {
  if (g_pProject == nullptr) return step == ReleaseStep::kPetDecorations;
  jProject& scene = *g_pProject;
  if (step == ReleaseStep::kPetDecorations) {
    PetDecorations(scene, in_use);
    return true;
  }
  jObject_MyPlayer* me = scene.GetMyPlayer();
  if (me == nullptr) return false;
  switch (step) {
    case ReleaseStep::kAvatarParts:
      return AvatarParts(scene, *me, group, in_use);
    case ReleaseStep::kSecondFormParts:
      return SecondFormParts(scene, *me, group, in_use);
    case ReleaseStep::kVaelDress:
      VaelDress(scene, *me, group, in_use);
      return true;
    default:
      return false;
  }
}

void SceneUsers::ReleaseUnusedUnitedLists() {
  if (g_pProject == nullptr) return;
  jProject& scene = *g_pProject;
  ReleaseUnitedList(scene, 0, scene.pets, false);
  ReleaseUnitedList(scene, 1, scene.petsB, false);
  ReleaseUnitedList(scene, 2, scene.seances, true);
}

}  // namespace vaelmoor
