#pragma once

// Installed while it lives; answers `running`.

#include "device/auto_hunt_port.h"

namespace vaelmoor::test {

class AutoHuntPortFake final : public AutoHuntPort {
 public:
  AutoHuntPortFake() { SetAutoHuntPort(this); }
  ~AutoHuntPortFake() override { SetAutoHuntPort(nullptr); }
  AutoHuntPortFake(const AutoHuntPortFake&) = delete;
  AutoHuntPortFake& operator=(const AutoHuntPortFake&) = delete;

  bool AutoHuntRunning() const override { return running; }

  bool running = false;
};

}  // namespace vaelmoor::test
