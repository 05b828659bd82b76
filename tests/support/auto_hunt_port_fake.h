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

  bool running = false;
  AutoHuntWindowView view;
  int warnings = 0;
};

}  // namespace vaelmoor::test
