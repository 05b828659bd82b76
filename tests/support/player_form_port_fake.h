#pragma once

#include "state/player_form_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; answers `alternate`.
class PlayerFormPortFake final : public PlayerFormPort {
 public:
  PlayerFormPortFake() { SetPlayerFormPort(this); }
  ~PlayerFormPortFake() override { SetPlayerFormPort(nullptr); }
  PlayerFormPortFake(const PlayerFormPortFake&) = delete;
  PlayerFormPortFake& operator=(const PlayerFormPortFake&) = delete;

  bool AlternateForm() override { return alternate; }

  bool alternate = false;
};

}  // namespace vaelmoor::test
