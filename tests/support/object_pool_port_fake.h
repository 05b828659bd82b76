/*
 * Supplies tests with a scene's objects: the fake owns them all and hands out raw pointers into
 * itself or its pools, so those pointers are valid only while it lives. Pool slots are answered by
 * index with a bounds check, while the local player, pet and seance are single objects behind
 * `has_` switches. The switches are independent: turning `scene` off changes only SceneExists, and
 * the lookups go on answering.
 */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "objects/item_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/object_pool_port.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "objects/seance_object.h"

namespace vaelmoor::test {

// A scene with its own local player, pools of other players, monsters and dropped items, and one
// pet. Installs itself for its lifetime; `scene` switches the scene off.
class ObjectPoolPortFake final : public ObjectPoolPort {
 public:
  // The pools sit on the heap, so a fake declared as a local doesn't put whole arrays of objects
  // on the stack.
  ObjectPoolPortFake()
      : players(std::make_unique<std::array<jObject_Player, kPlayerSlots>>()),
        monsters(std::make_unique<std::array<jObject_Monster, kMonsterSlots>>()),
        items(std::make_unique<std::array<jObject_Item, kItemSlots>>()) {
    SetObjectPoolPort(this);
  }
  ~ObjectPoolPortFake() override { SetObjectPoolPort(nullptr); }
  ObjectPoolPortFake(const ObjectPoolPortFake&) = delete;
  ObjectPoolPortFake& operator=(const ObjectPoolPortFake&) = delete;

  bool SceneExists() override { return scene; }
  jObject_MyPlayer* GetMyPlayer() override { return has_my_player ? &my_player : nullptr; }
  jObject_Player* GetPlayer(int32_t index) override {
    // Valid slots run from 0 to kPlayerSlots - 1; an index outside gives null and isn't counted in
    // `player_lookups`.
    if (index < 0 || index >= kPlayerSlots) return nullptr;
    ++player_lookups;
    return &(*players)[index];
  }
  jObject_Monster* GetMonster(int32_t index) override {
    if (index < 0 || index >= kMonsterSlots) return nullptr;
    return &(*monsters)[index];
  }
  jObject_PET* FindPetByOwnerId(int32_t ownerId) override {
    // Recorded before the match, so owners asked for in vain show up too.
    asked_pet_owners.push_back(ownerId);
    // Both the switch and the id must fit: with `pet_owner_id` left at -1, setting `has_pet` alone
    // gives null for owner 7.
    return has_pet && pet_owner_id == ownerId ? &pet : nullptr;
  }
  jObject_Seance* FindSeanceByOwnerId(int32_t ownerId) override {
    return has_seance && seance_owner_id == ownerId ? &seance : nullptr;
  }
  jObject_Item* GetItem(int32_t index) override {
    if (index < 0 || index >= kItemSlots) return nullptr;
    return &(*items)[index];
  }

  bool scene = true;
  bool has_seance = false;
  int32_t seance_owner_id = 0;
  jObject_Seance seance;
  bool has_my_player = false;
  jObject_MyPlayer my_player;
  std::unique_ptr<std::array<jObject_Player, kPlayerSlots>> players;
  int32_t player_lookups = 0;
  std::unique_ptr<std::array<jObject_Monster, kMonsterSlots>> monsters;
  bool has_pet = false;
  int32_t pet_owner_id = -1;
  jObject_PET pet;
  std::vector<int32_t> asked_pet_owners;
  std::unique_ptr<std::array<jObject_Item, kItemSlots>> items;
};

}  // namespace vaelmoor::test
