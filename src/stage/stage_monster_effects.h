#pragma once

#include "objects/monster_effect_port.h"

namespace vaelmoor {

// The monsters' attack effects, attached effects, effect byte and guard report rule, answered by
// the one stage (nothing is made while there is none).
class StageMonsterEffects final : public MonsterEffectPort {
 public:
  jObject_Effect* SpawnMonsterEffect(int32_t serverId, int32_t effectId, int32_t power) override;
  jObject_Effect* AttachEffectToMonsterB(jObject_Monster& monster, int32_t effectId) override;
  jObject_Effect* AttachEffectToMonsterA(jObject_Monster& monster, int32_t effectId) override;
  void SetStageEffectByte() override;
  bool GuardReportAllowed(int32_t* guardState) override;
};

}  // namespace vaelmoor
