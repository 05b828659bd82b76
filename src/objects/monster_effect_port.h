#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// What the monsters ask of skill execution: an attack effect at the monster of a server id (its
// position, facing and floor layer) carrying the technique's power, marked as a monster's. The
// effect belongs to the scene's pool. The null twin makes no effect. Main thread.
class MonsterEffectPort {
 public:
  virtual ~MonsterEffectPort() = default;
  // Null without a scene, for an id outside 3001-4000 and 6001-7000, or when none can be made.
  virtual jObject_Effect* SpawnMonsterEffect(int32_t serverId, int32_t effectId, int32_t power) = 0;
};

class NullMonsterEffectPort final : public MonsterEffectPort {
 public:
  jObject_Effect* SpawnMonsterEffect(int32_t, int32_t, int32_t) override { return nullptr; }
};

// The installed port (main thread); null restores NullMonsterEffectPort. Not owned.
void SetMonsterEffectPort(MonsterEffectPort* port);
MonsterEffectPort& GetMonsterEffectPort();

}  // namespace vaelmoor
