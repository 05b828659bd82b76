/*
 * Makes the effects that belong to monsters, in two ways. A free-standing attack effect is created
 * in the stage at the monster's place and stamped with its owner's id, layer and power; an
 * attached effect is built on the heap and owned by one of the monster's two slots. The class
 * methods forward to the free functions with the current stage and give null when there is none.
 * The pointers returned are borrowed, not owned by the caller.
 */
#include "stage/stage_monster_effects.h"

#include <memory>
#include <utility>

#include "objects/attached_effect.h"
#include "objects/effect_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "resources/resource_id_maps.h"
#include "stage/my_stage.h"
#include "stage/my_stage_spawning.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_combat.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint8_t kMonsterOwnerKind = 1;
// Every caller of the second slot marks the monster with 1.
constexpr uint8_t kEffectBMark = 1;

// Both ranges include their ends: 3001 and 4000 pass, 3000 and 4001 do not. Only the free-standing
// spawn asks this; the attached effects take other kinds too.
bool IsMonsterEffectKind(int32_t kind) {
  return (kind >= 3001 && kind <= 4000) || (kind >= 6001 && kind <= 7000);
}

// A heap effect of the kind at the monster, or null when the kind has no sprite or motions.
std::unique_ptr<jObject_Effect> MakeMonsterEffect(const jObject_Monster& monster, int32_t kind) {
  // Kind 0 stands for no effect, so it ends here before a sprite is loaded.
  if (kind == 0) return nullptr;
  return MakeAttachedEffect(monster, LoadEffectSprite(kind), GetEffectSprite(kind), kind, 0);
}

}  // namespace

jObject_Effect* SpawnMonsterEffect(MyStage& stage, int32_t serverId, int32_t kind, int32_t value) {
  if (g_pProject == nullptr || g_pProject->GetMapView() == nullptr || kind == 0) return nullptr;
  if (!IsMonsterEffectKind(kind)) return nullptr;
  jObject_Monster* monster = nullptr;
  // The in-use byte is not asked: a monster just taken out still owns its last attack.
  for (jObject_Monster& candidate : g_pProject->monsters) {
    // The first entry with the id wins; an id that no entry holds ends the spawn with null below.
    if (candidate.serverId == serverId) {
      monster = &candidate;
      break;
    }
  }
  if (monster == nullptr) return nullptr;
  double x = monster->GetX();
  double y = monster->GetY();
  // This kind ignores where the monster stands: it starts at the fixed point 0, 1000 and turns the
  // monster to direction 1.
  if (kind == 3418) {
    monster->SetDirection(1);
    x = 0.0;
    y = 1000.0;
  } else if (kind == 3424) {
    // Half of the map's right edge decides the direction. With an edge of 2000 the half is 1000: a
    // monster at x 400 gets -1, one at 1000 or beyond gets 1. The effect still starts at the
    // monster's own position.
    const int32_t half = g_pProject->GetMapView()->worldRect.right >> 1;
    monster->SetDirection(static_cast<double>(half) > x ? -1 : 1);
  }
  // The direction is read back from the monster here, after the special kinds have turned it, so
  // the effect faces the same way.
  jObject_Effect* effect = CreateEffectObject(stage, LoadEffectSprite(kind), GetEffectSprite(kind),
                                              kind, 0, x, y, 0, monster->GetDirection());
  if (effect == nullptr) return nullptr;
  effect->serverId = monster->serverId;
  effect->layer = monster->layer;
  effect->attackPower = value;
  effect->fromMonster = kMonsterOwnerKind;
  return effect;
}

jObject_Effect* AttachEffectToMonsterA(MyStage& stage, jObject_Monster& monster, int32_t kind) {
  std::unique_ptr<jObject_Effect> effect = MakeMonsterEffect(monster, kind);
  if (!effect) return nullptr;
  // Moving into the slot destroys the effect it held, so pointers handed out earlier for this slot
  // end here. A failed build returned before this and leaves the old effect in place.
  monster.effectA = std::move(effect);
  return monster.effectA.get();
}

jObject_Effect* AttachEffectToMonsterB(MyStage& stage, jObject_Monster& monster, int32_t kind) {
  std::unique_ptr<jObject_Effect> effect = MakeMonsterEffect(monster, kind);
  if (!effect) return nullptr;
  monster.effectB = std::move(effect);
  // The mark is set only once the new effect is in the slot; a failed build leaves both the mark
  // and the old effect alone.
  monster.effectBMark = kEffectBMark;
  return monster.effectB.get();
}

jObject_Effect* StageMonsterEffects::SpawnMonsterEffect(int32_t serverId, int32_t effectId,
                                                        int32_t power) {
  if (g_pMyStage == nullptr) return nullptr;
  return vaelmoor::SpawnMonsterEffect(*g_pMyStage, serverId, effectId, power);
}

jObject_Effect* StageMonsterEffects::AttachEffectToMonsterB(jObject_Monster& monster,
                                                            int32_t effectId) {
  if (g_pMyStage == nullptr) return nullptr;
  return vaelmoor::AttachEffectToMonsterB(*g_pMyStage, monster, effectId);
}

jObject_Effect* StageMonsterEffects::AttachEffectToMonsterA(jObject_Monster& monster,
                                                            int32_t effectId) {
  if (g_pMyStage == nullptr) return nullptr;
  return vaelmoor::AttachEffectToMonsterA(*g_pMyStage, monster, effectId);
}

void StageMonsterEffects::SetStageEffectByte() {
  // Only ever sets the byte, so repeated calls change nothing further.
  GetStageState().StageEffectByte = 1;
}

// The local player holds no counter A yet, so only the player and the report block decide.
bool StageMonsterEffects::GuardReportAllowed(int32_t* guardState) {
  if (g_pMyStage == nullptr || g_pMyStage->LocalPlayer == nullptr) return false;
  if (g_pMyInfoState != nullptr && g_pMyInfoState->Combat().reportBlock != 0) return false;
  // Written only when the report is allowed; on false the caller's variable keeps its old value,
  // and a null pointer skips the copy.
  if (guardState != nullptr) *guardState = g_pMyStage->LocalPlayer->m_guardState;
  return true;
}

}  // namespace vaelmoor
