#pragma once

#include <cstdint>
#include <optional>

#include "gamedata/own_player_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; `mode` is the own player object's (nullopt: no object).
class OwnPlayerPortFake final : public OwnPlayerPort {
 public:
  OwnPlayerPortFake() { SetOwnPlayerPort(this); }
  ~OwnPlayerPortFake() override { SetOwnPlayerPort(nullptr); }
  OwnPlayerPortFake(const OwnPlayerPortFake&) = delete;
  OwnPlayerPortFake& operator=(const OwnPlayerPortFake&) = delete;

  std::optional<uint8_t> OwnPlayerMode() override { return mode; }

  std::optional<uint8_t> mode;
};

}  // namespace vaelmoor::test
