#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Item;
class jObject_Monster;
class jObject_MyPlayer;
class jObject_PET;
class jObject_Player;
class jObject_Seance;

// What the game objects ask of the world scene's pools. The scene implements it; without a scene
// the null twin has none: no scene, no local player, no pooled players,
// monsters, pets or items. Main thread.
// Implemented by: world/
class ObjectPoolPort {
 public:
  static constexpr int32_t kPlayerSlots = 250;
  static constexpr int32_t kMonsterSlots = 60;
  static constexpr int32_t kItemSlots = 200;

  virtual ~ObjectPoolPort() = default;
  virtual bool SceneExists() = 0;
  // The local player's object, null while there is none.
  virtual jObject_MyPlayer* GetMyPlayer() = 0;
  // Slot 0..249 of the other players' pool; null beyond it.
  virtual jObject_Player* GetPlayer(int32_t index) = 0;
  // Slot 0..59 of the monster pool; null beyond it.
  virtual jObject_Monster* GetMonster(int32_t index) = 0;
  // The pet of pool A whose owner has that id; null when there is none.
  virtual jObject_PET* FindPetByOwnerId(int32_t ownerId) = 0;
  // The summoned spirit whose owner has that id; null when there is none.
  virtual jObject_Seance* FindSeanceByOwnerId(int32_t ownerId) = 0;
  // Slot 0..199 of the dropped items' pool; null beyond it.
  virtual jObject_Item* GetItem(int32_t index) = 0;
};

class NullObjectPoolPort final : public ObjectPoolPort {
 public:
  bool SceneExists() override { return false; }
  jObject_MyPlayer* GetMyPlayer() override { return nullptr; }
  jObject_Player* GetPlayer(int32_t) override { return nullptr; }
  jObject_Monster* GetMonster(int32_t) override { return nullptr; }
  jObject_PET* FindPetByOwnerId(int32_t) override { return nullptr; }
  jObject_Seance* FindSeanceByOwnerId(int32_t) override { return nullptr; }
  jObject_Item* GetItem(int32_t) override { return nullptr; }
};

// The installed port (main thread); null restores NullObjectPoolPort. Not owned.
void SetObjectPoolPort(ObjectPoolPort* port);
ObjectPoolPort& GetObjectPoolPort();

}  // namespace vaelmoor
