#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "objects/monster_contact_port.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"

namespace vaelmoor::test {

// A scene side for the monsters' contact steps: one summoned pet, touches decided by the test
// (per pet box list and per touching player), and recorded action messages and damage numbers.
// Installs itself for its lifetime.
class MonsterContactPortFake final : public MonsterContactPort {
 public:
  struct Number {
    int32_t kind, value, x, y, layer;
    float dx, dy;
    int32_t flag;
  };

  MonsterContactPortFake() { SetMonsterContactPort(this); }
  ~MonsterContactPortFake() override { SetMonsterContactPort(nullptr); }
  MonsterContactPortFake(const MonsterContactPortFake&) = delete;
  MonsterContactPortFake& operator=(const MonsterContactPortFake&) = delete;

  jObject_PET* SummonedPet() override { return has_pet ? &pet : nullptr; }
  bool TouchesPet(const jObject_Monster&, const jObject_PET&, int32_t boxList) override {
    return pet_box_lists.count(boxList) != 0;
  }
  bool TouchesPlayer(const jObject_Monster&, const jObject_Player& player) override {
    return touching.count(&player) != 0;
  }
  void OnMonsterAction(const uint8_t* message) override {
    std::array<uint8_t, 96> copy{};
    std::memcpy(copy.data(), message, copy.size());
    actions.push_back(copy);
  }
  void SpawnDamageNumber(int32_t kind, int32_t value, int32_t x, int32_t y, int32_t layer, float dx,
                         float dy, int32_t flag) override {
    numbers.push_back({kind, value, x, y, layer, dx, dy, flag});
  }

  bool has_pet = false;
  jObject_PET pet;
  std::set<int32_t> pet_box_lists;
  std::set<const jObject_Player*> touching;
  std::vector<std::array<uint8_t, 96>> actions;
  std::vector<Number> numbers;
};

}  // namespace vaelmoor::test
