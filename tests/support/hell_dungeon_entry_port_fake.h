#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/events/hell_dungeon_entry_port.h"

namespace vaelmoor::test {

// Records each enter button's call as "enter <selection>" or "warp <selection>"; installs
// itself.
class HellDungeonEntryPortFake final : public HellDungeonEntryPort {
 public:
  HellDungeonEntryPortFake() { SetHellDungeonEntryPort(this); }
  ~HellDungeonEntryPortFake() override { SetHellDungeonEntryPort(nullptr); }
  void EnterChosenDungeon(int32_t selection) override {
    calls.push_back("enter " + std::to_string(selection));
  }
  void WarpToChosenDungeon(int32_t selection) override {
    calls.push_back("warp " + std::to_string(selection));
  }
  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
