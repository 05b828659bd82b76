#include "objects/objects_state.h"

namespace vaelmoor {

ObjectsState g_ObjectsState;
int32_t& MonsterSpinStep = g_ObjectsState.monsterSpinStep;
int8_t& MonsterDeathDelay = g_ObjectsState.monsterDeathDelay;
ExplosionBurst& MonsterExplosionBurst = g_ObjectsState.explosionBurst;
uint8_t& WorldLeaving = g_ObjectsState.worldLeaving;

void ResetObjectsState() {
  g_ObjectsState = {};
}

}  // namespace vaelmoor
