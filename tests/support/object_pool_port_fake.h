#pragma once

#include <array>
#include <memory>

#include "objects/my_player_object.h"
#include "objects/object_pool_port.h"
#include "objects/player_object.h"

namespace vaelmoor::test {

// A scene with its own local player and pool of other players. Installs itself for its
// lifetime; `scene` switches the scene off.
class ObjectPoolPortFake final : public ObjectPoolPort {
 public:
  ObjectPoolPortFake() : players(std::make_unique<std::array<jObject_Player, kPlayerSlots>>()) {
    SetObjectPoolPort(this);
  }
  ~ObjectPoolPortFake() override { SetObjectPoolPort(nullptr); }
  ObjectPoolPortFake(const ObjectPoolPortFake&) = delete;
  ObjectPoolPortFake& operator=(const ObjectPoolPortFake&) = delete;

  bool SceneExists() override { return scene; }
  jObject_MyPlayer* GetMyPlayer() override { return has_my_player ? &my_player : nullptr; }
  jObject_Player* GetPlayer(int32_t index) override {
    if (index < 0 || index >= kPlayerSlots) return nullptr;
    ++player_lookups;
    return &(*players)[index];
  }

  bool scene = true;
  bool has_my_player = false;
  jObject_MyPlayer my_player;
  std::unique_ptr<std::array<jObject_Player, kPlayerSlots>> players;
  int32_t player_lookups = 0;
};

}  // namespace vaelmoor::test
