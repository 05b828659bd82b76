#pragma once

#include <cstdint>

namespace vaelmoor {

// The field server's fishing (225) and mining (306) messages, sent for every character on the
// field: they set the character's activity fields and motion and play the fishing sounds; the
// characters' own ticks animate the rest. FishingStateA and FishingStateB of the stage state say
// that the own character fishes or mines. Main thread.
class FishingMiningMessages {
 public:
  // The 24-byte fishing record: +12 character id, +16 value (0 waiting, an item caught, a
  // failure below 0), +20 stage (0 stop).
  static void OnFishing(const uint8_t* record);
  // The 20-byte mining record: +12 character id, +16 value (-1 stop, -2 and 4 refusals,
  // 5 interrupted, 1 start, an item found above 5).
  static void OnMining(const uint8_t* record);
};

}  // namespace vaelmoor
