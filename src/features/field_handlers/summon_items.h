#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The summoning items' two field messages. Main thread.
class SummonItems {
 public:
  // 725, 32 bytes: +12 character id, +16 ground item's server id, +20 item id, +24 i16 x,
  // +26 i16 y, +28 from-inventory flag. A ground item (flag 0) flies up and fades, and without
  // one nothing happens; the character gets effect 2737, keeps the item id and plays the skill
  // the item's record names at (+24, +26).
  static void OnSummonItemUse(const uint8_t* record, size_t size);
  // 726, 20 bytes: +12 character id, +16 item id. Kind 0 plays the end of effect C, kind 1 ends
  // the summon of effect B; on the own character or on every player slot of the id.
  static void OnSummonItemEnd(const uint8_t* record, size_t size);
};

}  // namespace vaelmoor
