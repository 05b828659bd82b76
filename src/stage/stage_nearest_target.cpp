/*
 * Answers where the nearest target stands by borrowing the caster's own target fields: the stage's
 * hit test writes its hits there, the first one is turned into an object, and the fields are put
 * back before the position is given out.
 */
#include "stage/stage_nearest_target.h"

#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_combat.h"
#include "stage/nearest_target_hit_tests.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kMonsterIdOffset = 10000;

// The object the first entry of a hit test's list names.
const jObject* FirstTarget(uint8_t kind, int16_t id) {
  if (g_pProject == nullptr || id < 0) return nullptr;
  if (kind == 2) return g_pProject->FindMonsterById(id);
  if (kind == 1) return g_pProject->FindPlayerById(id);
  if (kind == 4) {
    // Kind 4 mixes both sorts in one number range: 10005 is looked up as monster 5, while 9999 is
    // looked up as a player.
    if (id >= kMonsterIdOffset) return g_pProject->FindMonsterById(id - kMonsterIdOffset);
    return g_pProject->FindPlayerById(id);
  }
  return nullptr;
}

}  // namespace

bool StageNearestTarget::FindNearestTarget(jObject_MyPlayer& caster, int32_t range, int32_t yLow,
                                           int32_t yHigh, Kinds kinds, double* tx, double* ty) {
  if (g_pMyStage == nullptr) return false;
  // Saved before the test, because the test overwrites both fields.
  const uint8_t keptKind = caster.m_targetKind;
  const auto keptIds = caster.m_targetIds;
  uint8_t found = 0;
  switch (kinds) {
    case kMonstersAndPlayers:
      found = HitTestNearestTargets(*g_pMyStage, &caster, range, 1, yLow, yHigh);
      break;
    case kMonsters:
      found = HitTestNearestMonsters(&caster, range, 1, yLow, yHigh);
      break;
    case kPlayers:
      found = HitTestNearestPlayers(*g_pMyStage, &caster, range, 1, yLow, yHigh);
      break;
  }
  // Must run before the fields are restored, as it reads the hit from them.
  const jObject* target =
      found != 0 ? FirstTarget(caster.m_targetKind, caster.m_targetIds[0]) : nullptr;
  caster.m_targetKind = keptKind;
  caster.m_targetIds = keptIds;
  // On false, tx and ty are left unwritten.
  if (target == nullptr) return false;
  *tx = target->GetX();
  *ty = target->GetY();
  return true;
}

}  // namespace vaelmoor
