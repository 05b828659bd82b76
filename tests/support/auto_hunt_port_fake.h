#pragma once

// Installed while it lives; answers `running` and the window values set, counts the warnings.

#include "device/auto_hunt_port.h"

namespace vaelmoor::test {

class AutoHuntPortFake final : public AutoHuntPort {
 public:
  AutoHuntPortFake() { SetAutoHuntPort(this); }
  ~AutoHuntPortFake() override { SetAutoHuntPort(nullptr); }
  AutoHuntPortFake(const AutoHuntPortFake&) = delete;
  AutoHuntPortFake& operator=(const AutoHuntPortFake&) = delete;

  bool AutoHuntRunning() const override { return running; }
  AutoHuntWindowView WindowView() const override { return view; }
  void ShowLowPointsWarning() override { ++warnings; }
  void DrawRunningIcon(int32_t x, int32_t y) override {
    iconX = x;
    iconY = y;
    ++icons;
  }

  bool running = false;
  AutoHuntWindowView view;
  int warnings = 0;
  int icons = 0;
  int32_t iconX = 0;
  int32_t iconY = 0;
};

}  // namespace vaelmoor::test
