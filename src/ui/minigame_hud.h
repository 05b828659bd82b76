#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// The mini-game HUD's record: the party match values the party answers read (-1 while unset),
// the six players' score slots (-1 empty) and their names. Kept with the party window that reads
// it; the mini-game's handlers in features/ write it. Main thread.
struct MinigameHud {
  static constexpr int32_t kPlayers = 6;

  std::array<int32_t, 2> partyMatch{-1, -1};
  std::array<int32_t, kPlayers> scoreSlots{-1, -1, -1, -1, -1, -1};
  std::array<std::array<char16_t, 20>, kPlayers> names{};

  // Score slots to -1, the six names empty; the party match values stay.
  void Reset();
  // Value 0 or 1 of the party match; -1 while unset or for another index.
  int32_t PartyMatchValue(int32_t index) const;
};

}  // namespace vaelmoor
