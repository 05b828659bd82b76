#pragma once

#include <cstdint>
#include <vector>

#include "tables/dungeon_window_port.h"

namespace vaelmoor::test {

// Records the control ids of the hidden buttons; installed for the fake's lifetime.
class DungeonWindowPortFake final : public DungeonWindowPort {
 public:
  DungeonWindowPortFake() { SetDungeonWindowPort(this); }
  ~DungeonWindowPortFake() override { SetDungeonWindowPort(nullptr); }
  DungeonWindowPortFake(const DungeonWindowPortFake&) = delete;
  DungeonWindowPortFake& operator=(const DungeonWindowPortFake&) = delete;

  void HideButton(uint16_t control_id) override { hidden.push_back(control_id); }

  std::vector<uint16_t> hidden;
};

}  // namespace vaelmoor::test
