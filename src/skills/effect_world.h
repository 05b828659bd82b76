#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;
class jObject_Player;

inline constexpr int32_t kWorldEffectSlots = 400;

// Slot `i` of the world's effect pool; null without a world or when `i`, taken as unsigned, is
// past the last slot.
jObject_Effect* GetWorldEffect(int64_t i);
int32_t GetWorldEffectCount();

// The first in-use player of the world whose server id is the effect's owner; null for a null
// effect, without a world, or for the local player's own effects (it is not in the pool).
jObject_Player* GetEffectOwnerPlayer(const jObject_Effect* effect);

// Where the effect's owner stands: starts from the effect's own place and facing, then takes the
// owner's (for another player the last in-use slot with the owner's id wins; with the shadow
// flag the player shadows are looked at instead). `motion` may be null; nothing happens when
// `effect`, `x` or `y` is null.
void GetEffectOwnerPose(const jObject_Effect* effect, double* x, double* y, int8_t* facing,
                        int32_t* motion);

// The same as one value, for the effect kinds that read the owner once per update.
struct EffectOwnerPose {
  double x = 0.0;
  double y = 0.0;
  int8_t facing = 1;
  int32_t motion = 0;
};
EffectOwnerPose OwnerPose(const jObject_Effect& effect);

// The effect's owner is the local player, and that player is present and in use.
bool IsOwnedByLocalPlayer(const jObject_Effect& effect);

}  // namespace vaelmoor
