/*
 * Casts child effects for the owner of a parent effect and passes the parent's values on. The
 * parent's serverId decides the route: equal to MyCharacterId means the local player, anything
 * else is looked up as another player. The numeric helpers turn table values and packed target ids
 * into usable integers.
 */
#include "skills/effect_child_spawns.h"

#include <cmath>

#include "field/field_state.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "skills/effect_world.h"
#include "skills/skill_effect_spawner.h"
#include "stage/my_stage.h"

namespace vaelmoor {

jObject_Effect* EffectChildSpawns::SpawnForOwner(const jObject_Effect& e, int32_t kind,
                                                 int32_t value, bool* byPlayer) {
  // Cleared first, so every early return and the local player's branch report false.
  if (byPlayer != nullptr) *byPlayer = false;
  if (g_pMyStage == nullptr) return nullptr;
  if (e.serverId == MyCharacterId) {
    jObject_MyPlayer* own = g_pMyStage->LocalPlayer;
    if (own == nullptr || own->inUse == 0) return nullptr;
    return SkillEffectSpawner::SpawnMySkillEffect(*g_pMyStage, own, kind, value, true, false, 0);
  }
  jObject_Player* owner = GetEffectOwnerPlayer(&e);
  if (owner == nullptr) return nullptr;
  // Set before the spawn, so it can be true even when the result is null.
  if (byPlayer != nullptr) *byPlayer = true;
  return SkillEffectSpawner::SpawnPlayerSkillEffect(*g_pMyStage, owner, kind, value, true);
}

jObject_Effect* EffectChildSpawns::SpawnForOwnerAnyState(const jObject_Effect& e, int32_t kind,
                                                         int32_t value) {
  if (g_pMyStage == nullptr) return nullptr;
  // For another player's effect both functions behave alike.
  if (e.serverId != MyCharacterId) return SpawnForOwner(e, kind, value);
  return SkillEffectSpawner::SpawnMySkillEffect(*g_pMyStage, g_pMyStage->LocalPlayer, kind, value,
                                                true, false, 0);
}

int32_t EffectChildSpawns::Truncated(float v) {
  // The upper bound is excluded because 2147483647 has no exact float; casting an out-of-range
  // float would be undefined behaviour.
  if (!std::isfinite(v) || v >= 2147483648.0f || v < -2147483648.0f) return 0;
  return static_cast<int32_t>(v);
}

void EffectChildSpawns::SplitTargetId(int16_t t, uint8_t* kind, int16_t* id) {
  *kind = 0;
  *id = -1;
  // So 10005 gives kind 2 with id 5, and 9999 gives kind 1 with id 9999.
  if (t >= 10000) {
    *kind = 2;
    *id = static_cast<int16_t>(t - 10000);
  } else if (t >= 0) {
    *kind = 1;
    *id = t;
  }
}

int32_t EffectChildSpawns::SignedByteOf(float v) {
  // For example 200.7 truncates to 200 and reads as -56, while 300 keeps its low byte, 44.
  return static_cast<int8_t>(Truncated(v) & 0xFF);
}

int32_t EffectChildSpawns::OwnerSkillValue(const jObject_Effect& e) {
  if (e.serverId == MyCharacterId) {
    const jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
    return own != nullptr ? own->GetSkillIdAgain(0) : 0;
  }
  const jObject_Player* owner = GetEffectOwnerPlayer(&e);
  return owner != nullptr ? owner->m_attackSkillId : 0;
}

void EffectChildSpawns::CopySkill(const jObject_Effect& from, jObject_Effect& to) {
  to.SetLink(from.skillId, from.skillFlag);
}

void EffectChildSpawns::CopySkillValues(const jObject_Effect& from, jObject_Effect& to) {
  to.attackPower = from.attackPower;
  to.fxState = from.fxState;
  CopySkill(from, to);
}

}  // namespace vaelmoor
