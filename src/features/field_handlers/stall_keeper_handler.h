#pragma once

#include <cstdint>

namespace vaelmoor {

// The signboard kind of a stall keeper's shop code: -1 for a negative code, 1 for codes 0 to 3,
// code - 2 above.
int32_t StallShopKind(int32_t code);

// Message 428 (the 92-byte copy): places or updates a player's stall keeper on the market stages
// 51 to 59; shop code -3 only shows its box. Main thread.
void StallKeeperHandler(const uint8_t* record);

}  // namespace vaelmoor
