#pragma once

#include <cstdint>

#include "objects/explosion_burst.h"

namespace vaelmoor {

// The game objects' value globals. The names the rest of the client uses refer to these members;
// ResetObjectsState puts them back with `= {}`. Main thread.
struct ObjectsState {
  int32_t monsterSpinStep = 0;    // degrees per frame of the spinning monster type
  int8_t monsterDeathDelay = 0;   // shared countdown of two slow-dying monster types
  ExplosionBurst explosionBurst;  // the one burst the stage runs while it is active
  uint8_t worldLeaving = 0;       // set while the client leaves the world for a selection screen
};

extern ObjectsState g_ObjectsState;
extern int32_t& MonsterSpinStep;
extern int8_t& MonsterDeathDelay;
extern ExplosionBurst& MonsterExplosionBurst;
extern uint8_t& WorldLeaving;

void ResetObjectsState();

}  // namespace vaelmoor
