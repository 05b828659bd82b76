/*
 * Small helpers of the monster handlers: they tell where a sound is heard and whether an object is
 * in view, and hand effects, sparks and numbers on to the ports or the stage. The ring of recent
 * hits lives in SkillsState, so what RememberHitX stores for one hit is still there when
 * RecentHitsRepeat is asked later.
 */
#include "skills/combat/monster_action_steps.h"

#include <algorithm>

#include "objects/effect_object.h"
#include "objects/monster_contact_port.h"
#include "objects/monster_effect_port.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/skill_effect_spawn_port.h"
#include "resources/resource_id_maps.h"
#include "skills/skills_state.h"
#include "stage/my_stage.h"
#include "stage/my_stage_spawning.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {

ListenerPoint MonsterListener(const MyStage& stage, const jObject& monster) {
  // Without a local player the listener stands at the sound's own source, less than one unit away
  // on each axis.
  const jObject& at = stage.LocalPlayer != nullptr ? *stage.LocalPlayer : monster;
  return {static_cast<int32_t>(at.GetX()), static_cast<int32_t>(at.GetY())};
}

bool InSceneView(const jObject& object) {
  if (g_pProject == nullptr) return false;
  jMapView* view = g_pProject->GetMapView();
  if (view == nullptr) return false;
  const Rect* rect = view->GetViewRect();
  return rect != nullptr && object.IsInView(*rect);
}

jObject_Effect* AttachMonsterEffectA(jObject_Monster& monster, int32_t kind) {
  return GetMonsterEffectPort().AttachEffectToMonsterA(monster, kind);
}

jObject_Effect* AttachMonsterEffectB(jObject_Monster& monster, int32_t kind) {
  return GetMonsterEffectPort().AttachEffectToMonsterB(monster, kind);
}

bool PoolEffectInUse(int32_t kind) {
  if (g_pProject == nullptr) return false;
  for (const jObject_Effect& effect : g_pProject->effects)
    if (effect.inUse != 0 && effect.typeId == kind) return true;
  return false;
}

void ShowSuperArmourEffect(MyStage& stage, const jObject_Monster& monster) {
  constexpr int32_t kKind = 6460;
  // The search covers the whole pool and not just this monster, so while one 6460 is in use a
  // second monster gets none.
  if (PoolEffectInUse(kKind)) return;
  CreateEffectObject(stage, LoadEffectSprite(kKind), GetEffectSprite(kKind), kKind, 0,
                     monster.GetX(), monster.GetY(), 0, 1);
}

void SpawnMonsterSpark(const jObject_Monster& monster, int32_t kind, int32_t x, int32_t y,
                       int32_t owner) {
  GetSkillEffectSpawnPort().SpawnHitEffect(owner, kind, x, y, 1, monster.layer, 0, 1);
}

// The monster numbers go the way the monsters' own ailment numbers go.
void SpawnMonsterNumber(const jObject_Monster& monster, int32_t kind, int32_t value, int32_t x,
                        int32_t y, float vx, float vy) {
  GetMonsterContactPort().SpawnDamageNumber(kind, value, x, y, monster.layer, vx, vy, 0);
}

void ClearPushBack(jObject_Monster& monster) {
  monster.workFlagE = 0;
  monster.accel = 0.0f;
}

void RememberHitX(int32_t hitX) {
  SkillsState& state = GetSkillsState();
  state.RecentHitX[static_cast<size_t>(state.RecentHitPos)] = hitX;
  // The position names the next slot to write, so it moves only after the store. It runs from 0 to
  // 9: a store in slot 8 leaves it at 9, one in slot 9 brings it back to 0.
  state.RecentHitPos = state.RecentHitPos >= 9 ? 0 : state.RecentHitPos + 1;
}

bool RecentHitsRepeat() {
  const SkillsState& state = GetSkillsState();
  const int32_t pos = state.RecentHitPos;
  // Below 2 the index pos - 2 would be negative. With pos at 5, slots 4 and 3 are compared.
  if (pos < 2) return false;
  return state.RecentHitX[static_cast<size_t>(pos - 1)] ==
         state.RecentHitX[static_cast<size_t>(pos - 2)];
}

}  // namespace vaelmoor
