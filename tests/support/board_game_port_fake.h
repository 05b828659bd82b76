#pragma once

#include <cstdint>

#include "field/board_game_port.h"

namespace vaelmoor::test {

// Answers with the game set; counts the games ended because the partner left.
class BoardGamePortFake : public BoardGamePort {
 public:
  bool Exists() override { return exists; }
  int32_t Partner() override { return partner; }
  void EndWithPartnerGone() override { ++ended; }

  bool exists = false;
  int32_t partner = -1;
  int32_t ended = 0;
};

}  // namespace vaelmoor::test
