#pragma once

// Installed while it lives; answers `restricted`.

#include "gui/local_player_port.h"

namespace vaelmoor::test {

class LocalPlayerPortFake final : public LocalPlayerPort {
 public:
  LocalPlayerPortFake() { SetLocalPlayerPort(this); }
  ~LocalPlayerPortFake() override { SetLocalPlayerPort(nullptr); }
  LocalPlayerPortFake(const LocalPlayerPortFake&) = delete;
  LocalPlayerPortFake& operator=(const LocalPlayerPortFake&) = delete;

  bool LocalPlayerRestricted() const override { return restricted; }

  bool restricted = false;
};

}  // namespace vaelmoor::test
