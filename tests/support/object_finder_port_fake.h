#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "objects/game_object.h"
#include "objects/monster_object.h"
#include "objects/object_finder_port.h"

namespace vaelmoor::test {

// Finds the objects put into `players` and `monsters` by id and records each question with its
// filter. Installs itself for its lifetime.
class ObjectFinderPortFake final : public ObjectFinderPort {
 public:
  ObjectFinderPortFake() { SetObjectFinderPort(this); }
  ~ObjectFinderPortFake() override { SetObjectFinderPort(nullptr); }
  ObjectFinderPortFake(const ObjectFinderPortFake&) = delete;
  ObjectFinderPortFake& operator=(const ObjectFinderPortFake&) = delete;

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

  // kind 1 a player, 2 a monster.
  struct Question {
    int32_t kind, id;
    uint8_t filter;
  };
  std::map<int32_t, jObject*> players;
  std::map<int32_t, jObject_Monster*> monsters;
  std::vector<Question> asked;
};

}  // namespace vaelmoor::test
