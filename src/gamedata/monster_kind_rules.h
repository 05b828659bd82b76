#pragma once

#include <cstdint>

namespace vaelmoor {

// Monsters whose facing the monster action message leaves alone.
bool IsFixedFacingMonster(int32_t typeId);
// Monsters that enter the map with their spawn motion (9).
bool IsSpawnMotionMonster(int32_t kind);

}  // namespace vaelmoor
