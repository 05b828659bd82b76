#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// The skills folder's process-wide values; no map change resets them. Main thread.
struct SkillsState {
  // Held while one kind-6500 effect has played its attack sound and not yet ended; the holder
  // frees it however it ends.
  uint8_t MonsterSoundLatch = 0;
  const jObject_Effect* MonsterSoundHolder = nullptr;
};

SkillsState& GetSkillsState();
void ResetSkillsState();

}  // namespace vaelmoor
