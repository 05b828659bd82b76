#pragma once

#include "state/player_form_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; answers from its fields (a player exists).
class PlayerFormPortFake final : public PlayerFormPort {
 public:
  PlayerFormPortFake() { SetPlayerFormPort(this); }
  ~PlayerFormPortFake() override { SetPlayerFormPort(nullptr); }
  PlayerFormPortFake(const PlayerFormPortFake&) = delete;
  PlayerFormPortFake& operator=(const PlayerFormPortFake&) = delete;

  bool PlayerExists() override { return exists; }
  bool AlternateForm() override { return alternate; }

  bool exists = true;
  bool alternate = false;
};

}  // namespace vaelmoor::test
