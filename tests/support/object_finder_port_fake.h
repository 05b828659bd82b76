#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "stage/object_finder_port.h"

namespace vaelmoor::test {

// Records the (id, filter) asked for and answers `player` or `monster` when the id matches
// theirs. Installs itself for its lifetime.
class ObjectFinderPortFake final : public ObjectFinderPort {
 public:
  ObjectFinderPortFake() { SetObjectFinderPort(this); }
  ~ObjectFinderPortFake() override { SetObjectFinderPort(nullptr); }
  ObjectFinderPortFake(const ObjectFinderPortFake&) = delete;
  ObjectFinderPortFake& operator=(const ObjectFinderPortFake&) = delete;

  jObject* FindPlayerById(int32_t id, uint8_t filter) override {
    asked.emplace_back(id, filter);
    return id == playerId ? player : nullptr;
  }
  jObject_Monster* FindMonsterById(int32_t id, uint8_t filter) override {
    asked.emplace_back(id, filter);
    return id == monsterId ? monster : nullptr;
  }

  int32_t playerId = -1;
  jObject* player = nullptr;
  int32_t monsterId = -1;
  jObject_Monster* monster = nullptr;
  std::vector<std::pair<int32_t, uint8_t>> asked;
};

}  // namespace vaelmoor::test
