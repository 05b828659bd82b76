#pragma once

#include <vector>

#include "objects/event_costume_port.h"

namespace vaelmoor::test {

// Records the players it was asked to dress. Installs itself for its lifetime.
class EventCostumePortFake final : public EventCostumePort {
 public:
  EventCostumePortFake() { SetEventCostumePort(this); }
  ~EventCostumePortFake() override { SetEventCostumePort(nullptr); }
  EventCostumePortFake(const EventCostumePortFake&) = delete;
  EventCostumePortFake& operator=(const EventCostumePortFake&) = delete;

  void ApplyEventCostume(jObject_Player& player) override { players.push_back(&player); }

  std::vector<jObject_Player*> players;
};

}  // namespace vaelmoor::test
