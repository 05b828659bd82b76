#pragma once

#include <cstdint>
#include <vector>

#include "field/main_window_close_port.h"

namespace vaelmoor::test {

// Counts the closes and records the exit countdowns asked for.
class MainWindowClosePortFake : public MainWindowClosePort {
 public:
  void CloseMainWindow() override { ++closes; }
  void StartExitCountdown(int32_t ticks) override { countdowns.push_back(ticks); }

  int closes = 0;
  std::vector<int32_t> countdowns;
};

}  // namespace vaelmoor::test
