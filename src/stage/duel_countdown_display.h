#pragma once

#include <cstdint>

namespace vaelmoor {

// The duel countdown shown while a duel runs: the remaining and total frames the stage update
// passes each frame, and how often a duel start restarted it.
struct DuelCountdownDisplay {
  int32_t remainingFrames = 0;
  int32_t totalFrames = 0;
  int32_t restarts = 0;

  void Restart() {
    ++restarts;
    remainingFrames = 0;
    totalFrames = 0;
  }
  void Show(int32_t remaining, int32_t total) {
    remainingFrames = remaining;
    totalFrames = total;
  }
};

}  // namespace vaelmoor
