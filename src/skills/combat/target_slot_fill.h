#pragma once

// The slot-filling target tests: one new target per call into entry `slot` of the local
// player's target block, the first in pool order inside the box that the block does not name
// yet; without one the previous slot's target is named again or the slot is cleared. Main
// thread.

#include <cstdint>

namespace vaelmoor {

class jObject_MyPlayer;

class TargetSlotFill {
 public:
  static bool FillTargetSlotMonsters(jObject_MyPlayer& player, int32_t range, int32_t maxTargets,
                                     int32_t dyMax, int32_t dyMin, int32_t slot, int32_t mode);
  static bool FillTargetSlotPlayers(jObject_MyPlayer& player, int32_t range, int32_t maxTargets,
                                    int32_t dyMax, int32_t dyMin, int32_t slot, int32_t mode);
  // Monsters, then players.
  static bool FillTargetSlotMixed(jObject_MyPlayer& player, int32_t range, int32_t maxTargets,
                                  int32_t dyMax, int32_t dyMin, int32_t slot, int32_t mode);
  // The same where players may be fought, non-opponents included.
  static bool FillTargetSlotMixedPvp(jObject_MyPlayer& player, int32_t range, int32_t maxTargets,
                                     int32_t dyMax, int32_t dyMin, int32_t slot, int32_t mode);
};

}  // namespace vaelmoor
