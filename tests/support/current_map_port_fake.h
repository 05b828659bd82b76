#pragma once

#include <cstdint>

#include "gamedata/current_map_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime and answers the map it holds.
class CurrentMapPortFake final : public CurrentMapPort {
 public:
  CurrentMapPortFake() { SetCurrentMapPort(this); }
  ~CurrentMapPortFake() override { SetCurrentMapPort(nullptr); }
  CurrentMapPortFake(const CurrentMapPortFake&) = delete;
  CurrentMapPortFake& operator=(const CurrentMapPortFake&) = delete;

  int32_t CurrentTheme() override { return theme; }
  int32_t CurrentStage() override { return stage; }

  int32_t theme = 0;
  int32_t stage = 0;
};

}  // namespace vaelmoor::test
