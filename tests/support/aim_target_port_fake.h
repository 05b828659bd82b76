#pragma once

#include <map>
#include <vector>

#include "objects/aim_target_port.h"
#include "objects/game_object.h"
#include "objects/monster_object.h"

namespace vaelmoor::test {

// Finds the objects put into `players` and `monsters` by id and records each question with its
// filter. Installs itself for its lifetime.
class AimTargetPortFake final : public AimTargetPort {
 public:
  AimTargetPortFake() { SetAimTargetPort(this); }
  ~AimTargetPortFake() override { SetAimTargetPort(nullptr); }
  AimTargetPortFake(const AimTargetPortFake&) = delete;
  AimTargetPortFake& operator=(const AimTargetPortFake&) = delete;

  jObject* FindPlayerById(int32_t id, uint8_t filter) override {
    asked.push_back({1, id, filter});
    const auto it = players.find(id);
    return it == players.end() ? nullptr : it->second;
  }
  jObject_Monster* FindMonsterById(int32_t id, uint8_t filter) override {
    asked.push_back({2, id, filter});
    const auto it = monsters.find(id);
    return it == monsters.end() ? nullptr : it->second;
  }

  struct Question {
    int32_t kind, id;
    uint8_t filter;
  };
  std::map<int32_t, jObject*> players;
  std::map<int32_t, jObject_Monster*> monsters;
  std::vector<Question> asked;
};

}  // namespace vaelmoor::test
