#pragma once

#include "ui/minigame_hud_port.h"

namespace vaelmoor {

// The features' mini-game HUD record as the party answers see it.
class MinigameHudAdapter final : public MinigameHudPort {
 public:
  int32_t PartyMatchValue(int32_t index) override;
  void Reset() override;
};

}  // namespace vaelmoor
