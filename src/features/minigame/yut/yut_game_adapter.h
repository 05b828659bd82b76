#pragma once

#include "ui/yut_game_port.h"

namespace vaelmoor {

// The yut board's buttons reach the one YutGame: its state, its last result, the board's
// background and the reload and opening of a new game.
class YutGameAdapter final : public YutGamePort {
 public:
  int32_t State() override;
  void SetState(int32_t state) override;
  int32_t SecondState() override;
  void SetStarted() override;
  void Init() override;
  void Begin(int32_t flag) override;
};

}  // namespace vaelmoor
