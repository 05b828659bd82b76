#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;
class jObject_Monster;

// What the monsters ask of skill execution and the stage: an attack effect at the monster of a
// server id (its position, facing and floor layer) carrying the technique's power, marked as a
// monster's, which belongs to the scene's pool; a heap effect held as a monster's effect B; the
// stage's effect byte; and whether the local player may send the guard report of a frame, with
// its guard state. The null twin makes no effect, sets nothing and allows no report. Main thread.
// Implemented by: stage/
class MonsterEffectPort {
 public:
  virtual ~MonsterEffectPort() = default;
  // Null without a scene, for an id outside 3001-4000 and 6001-7000, or when none can be made.
  virtual jObject_Effect* SpawnMonsterEffect(int32_t serverId, int32_t effectId, int32_t power) = 0;
  // Makes the effect with its sprite and motion set and hands it to monster.effectB (replacing
  // the held one); the monster owns it. Null when it cannot be made.
  virtual jObject_Effect* AttachEffectToMonsterB(jObject_Monster& monster, int32_t effectId) = 0;
  // The same for monster.effectA, the first attached-effect slot.
  virtual jObject_Effect* AttachEffectToMonsterA(jObject_Monster& monster, int32_t effectId) = 0;
  // StageEffectByte = 1; the effect update clears it.
  virtual void SetStageEffectByte() = 0;
  // True when the local player exists, its counter A is at most 0 and the own state's report
  // block is clear; then *guardState is the player's guard state.
  virtual bool GuardReportAllowed(int32_t* guardState) = 0;
};

class NullMonsterEffectPort final : public MonsterEffectPort {
 public:
  jObject_Effect* SpawnMonsterEffect(int32_t, int32_t, int32_t) override { return nullptr; }
  jObject_Effect* AttachEffectToMonsterB(jObject_Monster&, int32_t) override { return nullptr; }
  jObject_Effect* AttachEffectToMonsterA(jObject_Monster&, int32_t) override { return nullptr; }
  void SetStageEffectByte() override {}
  bool GuardReportAllowed(int32_t*) override { return false; }
};

// The installed port (main thread); null restores NullMonsterEffectPort. Not owned.
void SetMonsterEffectPort(MonsterEffectPort* port);
MonsterEffectPort& GetMonsterEffectPort();

}  // namespace vaelmoor
