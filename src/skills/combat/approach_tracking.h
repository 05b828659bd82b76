#pragma once

// Keeps the local player's approach block up to date while its dash runs: the target named in
// entry 3 found again and its gap and position written anew. Main thread.

#include <cstdint>

namespace vaelmoor {

class jObject_MyPlayer;

class ApproachTracking {
 public:
  // `taggedId` is the block's entry 3: 10000 and above a monster, 0 to 9999 a player. True when
  // the block was rewritten; false leaves it as it was.
  static bool TrackApproachTarget(jObject_MyPlayer& player, int32_t taggedId);
};

}  // namespace vaelmoor
