#pragma once

// Installed while it lives; a local player exists and answers the flags below.

#include "gui/local_player_port.h"

namespace vaelmoor::test {

class LocalPlayerPortFake final : public LocalPlayerPort {
 public:
  LocalPlayerPortFake() { SetLocalPlayerPort(this); }
  ~LocalPlayerPortFake() override { SetLocalPlayerPort(nullptr); }
  LocalPlayerPortFake(const LocalPlayerPortFake&) = delete;
  LocalPlayerPortFake& operator=(const LocalPlayerPortFake&) = delete;

  bool LocalPlayerRestricted() const override { return restricted; }
  bool LocalPlayerExists() const override { return exists; }
  bool LocalPlayerModeFlag() const override { return modeFlag; }
  bool LocalPlayerBlocked() const override { return blocked; }
  bool LocalPlayerMusaForm() const override { return musaForm; }

  bool restricted = false;
  bool exists = true;
  bool modeFlag = false;
  bool blocked = false;
  bool musaForm = false;
};

}  // namespace vaelmoor::test
