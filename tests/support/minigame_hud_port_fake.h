#pragma once

// Installed while it lives; a mini-game HUD whose party match values the test sets, counting
// its resets.

#include <array>
#include <cstdint>

#include "ui/minigame_hud_port.h"

namespace vaelmoor::test {

class MinigameHudPortFake final : public MinigameHudPort {
 public:
  MinigameHudPortFake() { SetMinigameHudPort(this); }
  ~MinigameHudPortFake() override { SetMinigameHudPort(nullptr); }
  MinigameHudPortFake(const MinigameHudPortFake&) = delete;
  MinigameHudPortFake& operator=(const MinigameHudPortFake&) = delete;

  int32_t PartyMatchValue(int32_t index) override {
    return index == 0 || index == 1 ? partyMatch[static_cast<size_t>(index)] : -1;
  }
  void Reset() override { ++resets; }

  std::array<int32_t, 2> partyMatch{-1, -1};
  int32_t resets = 0;
};

}  // namespace vaelmoor::test
