#pragma once

#include <memory>
#include <vector>

#include "objects/effect_object.h"
#include "objects/monster_effect_port.h"
#include "objects/monster_object.h"

namespace vaelmoor::test {

// Makes (and owns, as the scene's pool would) every effect asked for in the monster id ranges,
// recording each request; attaches heap effects as a monster's effect B, counts the stage-effect
// byte and answers the guard report from its fields. Installs itself for its lifetime; `refuse`
// makes it give null.
class MonsterEffectPortFake final : public MonsterEffectPort {
 public:
  struct Request {
    int32_t serverId;
    int32_t effectId;
    int32_t power;
  };

  MonsterEffectPortFake() { SetMonsterEffectPort(this); }
  ~MonsterEffectPortFake() override { SetMonsterEffectPort(nullptr); }
  MonsterEffectPortFake(const MonsterEffectPortFake&) = delete;
  MonsterEffectPortFake& operator=(const MonsterEffectPortFake&) = delete;

  jObject_Effect* SpawnMonsterEffect(int32_t serverId, int32_t effectId, int32_t power) override {
    requests.push_back({serverId, effectId, power});
    const bool inRange =
        (effectId >= 3001 && effectId <= 4000) || (effectId >= 6001 && effectId <= 7000);
    if (refuse || !inRange) return nullptr;
    effects.push_back(std::make_unique<jObject_Effect>());
    jObject_Effect& e = *effects.back();
    e.typeId = effectId;
    e.inUse = 1;
    e.serverId = serverId;
    e.attackPower = power;
    e.fromMonster = 1;
    return &e;
  }

  jObject_Effect* AttachEffectToMonsterB(jObject_Monster& monster, int32_t effectId) override {
    attached.push_back(effectId);
    if (refuse) return nullptr;
    monster.effectB = std::make_unique<jObject_Effect>();
    monster.effectB->typeId = effectId;
    monster.effectB->inUse = 1;
    return monster.effectB.get();
  }
  jObject_Effect* AttachEffectToMonsterA(jObject_Monster& monster, int32_t effectId) override {
    attached_a.push_back(effectId);
    if (refuse) return nullptr;
    monster.effectA = std::make_unique<jObject_Effect>();
    monster.effectA->typeId = effectId;
    monster.effectA->inUse = 1;
    return monster.effectA.get();
  }
  void SetStageEffectByte() override { ++stage_effect_sets; }
  bool GuardReportAllowed(int32_t* guardState) override {
    *guardState = guard_state;
    return guard_allowed;
  }

  bool refuse = false;
  std::vector<int32_t> attached;
  std::vector<int32_t> attached_a;
  int32_t stage_effect_sets = 0;
  bool guard_allowed = false;
  int32_t guard_state = 0;
  std::vector<Request> requests;
  std::vector<std::unique_ptr<jObject_Effect>> effects;
};

}  // namespace vaelmoor::test
