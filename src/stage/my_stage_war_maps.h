#pragma once

#include <cstdint>

namespace vaelmoor {

// One of the stage's two war-map effects: its state and the character that owns it.
struct StageEffectSlot {
  int32_t State = 0;
  int16_t OwnerId = -1;
};

// The war maps' values the attack rules read: the own guild, the last map entry and the two
// stage effects.
struct MyStageWarMaps {
  // The own guild, the time of the last map entry (milliseconds) and the two stage effects of
  // the war maps.
  int32_t PlayerGuildId = 0;
  uint32_t MapEntryTime = 0;
  StageEffectSlot StageEffectA;
  StageEffectSlot StageEffectB;
};

}  // namespace vaelmoor
