#pragma once

#include "field/board_game_port.h"

namespace vaelmoor {

// The board game the relay and the map's leave messages ask about: the QWKeeper game (it exists,
// its opponent is the partner); the partner leaving ends the omok game and its window.
class BoardGameAdapter final : public BoardGamePort {
 public:
  bool Exists() override;
  int32_t Partner() override;
  void EndWithPartnerGone() override;
};

}  // namespace vaelmoor
