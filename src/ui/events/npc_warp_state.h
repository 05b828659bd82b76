#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// The NPC warps' values between a question and its reply. Main thread.
struct NpcWarpState {
  // The requested map move (theme, stage, x, y); -1 each once a request went out.
  std::array<int16_t, 4> PendingMapMove{-1, -1, -1, -1};
  // The argument the script's warp button left for the next reply that takes it.
  uint32_t PendingWarpArgument = 0;
  // The map that reply 37863 saved and 37864 returns to; -1 until then.
  int32_t ReturnTheme = -1;
  int32_t ReturnStage = -1;
};

NpcWarpState& GetNpcWarpState();

}  // namespace vaelmoor
