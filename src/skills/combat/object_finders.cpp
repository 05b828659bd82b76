/*
 * Looks up players and monsters by server id, walking the slots in order and skipping those that
 * fail a requested test. The filter bits mean the same for both kinds, but each kind answers them
 * from its own fields.
 */
#include "skills/combat/object_finders.h"

#include "field/field_state.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "skills/combat/target_rules.h"
#include "stage/my_stage.h"
#include "world/scene_map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint8_t kInUse = 1;
constexpr uint8_t kPresent = 2;
constexpr uint8_t kAlive = 4;
constexpr uint8_t kSteady = 8;
constexpr uint8_t kTargetable = 16;

// A test counts only when its bit is set. Filter 5 asks for kInUse and kAlive, and filter 0 lets
// every object through.
bool Fails(uint8_t filter, uint8_t bit, bool holds) {
  return (filter & bit) != 0 && !holds;
}

}  // namespace

jObject* ObjectFinders::FindPlayerById(int32_t id, uint8_t filter) {
  if (!SceneMapShown()) return nullptr;
  for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
    jObject_Player& p = g_pProject->players[i];
    if (Fails(filter, kInUse, p.inUse != 0) || Fails(filter, kPresent, p.visible != 0) ||
        Fails(filter, kAlive, p.m_dead != 1) || Fails(filter, kSteady, p.m_lockState <= 0) ||
        Fails(filter, kTargetable, p.m_pvpFlag != 0))
      continue;
    if (p.GetServerId() == id) return &p;
  }
  // Reached when no pooled player matched. The filter is not applied to the local player, and the
  // result may still be null.
  if (id == MyCharacterId && g_pMyStage != nullptr) return g_pMyStage->LocalPlayer;
  return nullptr;
}

jObject_Monster* ObjectFinders::FindMonsterById(int32_t id, uint8_t filter) {
  if (!SceneMapShown()) return nullptr;
  for (int32_t i = 0; i < kMonsterSlots; ++i) {
    jObject_Monster* m = g_pProject->GetMonster(i);
    if (m == nullptr) continue;
    const int32_t motion = m->GetMotion();
    // Steady rules out 4 and 5 in both the motion and the attack kind; targetable needs an alpha
    // above 254, so a partly faded monster fails.
    if (Fails(filter, kInUse, m->inUse != 0) || Fails(filter, kPresent, m->visible != 0) ||
        Fails(filter, kAlive, m->dying != 1) ||
        Fails(filter, kSteady,
              motion != 4 && motion != 5 && m->attackKind != 4 && m->attackKind != 5) ||
        Fails(filter, kTargetable, m->GetAlpha() > 254.0f))
      continue;
    if (m->GetServerId() == id) return m;
  }
  return nullptr;
}

}  // namespace vaelmoor
