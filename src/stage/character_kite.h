#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject;
struct PlayerEffectRecord;

// A character flies its kite of `kind`: the kite is set up at the character's screen position
// (0, 0 without a view) with its facing and shown, the character turns to the side the kite
// hangs on and takes the kite pose. Main thread.
void FlyKite(jObject& character, PlayerEffectRecord& kite, int32_t kind);

}  // namespace vaelmoor
