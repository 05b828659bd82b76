/*
 * Drives one frame of an effect: the code of its kind moves it, the hit pass looks for targets,
 * and the ground step and edge checks follow from inside that pass. The override taking a
 * reference may first play a sound and then forwards to the static overload that takes a pointer.
 * Ending an effect means clearing its inUse flag; nothing is freed here.
 */
#include "skills/effect_updater.h"

#include <algorithm>
#include <array>

#include "device/sound_front_ends.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/round_tenth.h"
#include "skills/effect_hit_pass.h"
#include "skills/effect_kind_families.h"
#include "skills/monster_bound_effects.h"
#include "stage/my_stage.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kWakeSoundKind = 3970;
constexpr double kEdgeMargin = 48.0;

constexpr std::array<int32_t, 9> kGravityKinds{2605, 2606, 2607, 2608, 2609,
                                               2616, 2750, 2801, 2802};

// Effects listed here, or cast by either of the two skills, may pass the left and right edges. The
// bottom edge and the upper corners still end them.
bool KeptAtSideEdges(const jObject_Effect& effect) {
  static constexpr std::array<int32_t, 20> kKinds{1675, 1682, 1720, 1721, 1727, 1728, 1729,
                                                  1730, 1731, 1791, 1795, 1897, 1911, 3484,
                                                  3488, 3493, 3494, 3495, 3496, 3498};
  const int32_t kind = effect.typeId;
  if (kind >= 1470 && kind <= 1475) return true;
  if (effect.skillId == 13207 || effect.skillId == 14107) return true;
  return std::find(kKinds.begin(), kKinds.end(), kind) != kKinds.end();
}

bool StageCreated() {
  return g_pMyStage != nullptr && g_pMyStage->StageStarted != 0;
}

}  // namespace

void EffectUpdater::UpdateEffect(jObject_Effect& effect, bool wasWaiting) {
  // StageCreated has to come before the LocalPlayer test, because it is what proves g_pMyStage
  // non-null.
  if (wasWaiting && effect.soundPending == 0 && effect.typeId == kWakeSoundKind && StageCreated() &&
      g_pMyStage->LocalPlayer != nullptr) {
    const jObject_MyPlayer& own = *g_pMyStage->LocalPlayer;
    PlaySound3D(243, "sound/Mob_Effect/70_Attack2.wav", static_cast<float>(RoundTenth(own.GetX())),
                static_cast<float>(RoundTenth(own.GetY())),
                static_cast<float>(RoundTenth(effect.GetX())),
                static_cast<float>(RoundTenth(effect.GetY())), 0);
  }
  // Passing the address selects the static overload, so this is no recursion.
  UpdateEffect(&effect);
}

void EffectUpdater::UpdateEffect(jObject_Effect* effect) {
  if (!StageCreated() || effect == nullptr || g_pProject == nullptr) return;
  // The kind's own code; kinds without any go straight to the common tail, the hit pass.
  const double start_x = effect->GetX();
  // The x had to be read before this call, since the family's code may move the effect and the hit
  // pass needs the earlier place.
  if (const EffectKindFamily* family = EffectKindFamilies::Find(effect->typeId))
    family->update(*effect);
  EffectHitPass::Run(*effect, start_x);
  // Comes last because the family code, the hit pass and the edge checks can each clear inUse.
  MonsterBoundEffects::ReleaseSoundLatchIfEnded(*effect);
}

void EffectUpdater::RunGravityStep(jObject_Effect& effect) {
  // Both tests must pass: the flag alone does nothing for a kind outside the list.
  if (effect.workFlagC == 0) return;  // the gravity byte
  if (std::find(kGravityKinds.begin(), kGravityKinds.end(), effect.typeId) == kGravityKinds.end())
    return;
  effect.SetSpeed(100.0f);
  effect.StepGround();
}

void EffectUpdater::RunOutOfWorldChecks(jObject_Effect& effect) {
  // Without a loaded map there is no world edge to leave.
  if (g_pProject == nullptr || g_pProject->mapView == nullptr) return;
  const Rect& world = g_pProject->mapView->worldRect;
  // Positions are compared with the width and height of the map, not with its raw edges: a rect
  // from 100 to 2100 gives 2000 + 48 = 2048.
  const double right = static_cast<double>(world.right - world.left) + kEdgeMargin;
  const double bottom = static_cast<double>(world.bottom - world.top) + kEdgeMargin;
  const double x = effect.GetX();
  const double y = effect.GetY();
  const bool kept = KeptAtSideEdges(effect);
  // Height above the map alone ends nothing. The last two tests matter for kept kinds: at x = -60
  // such an effect stays while y is 10, but ends once y is -60.
  if ((x < -kEdgeMargin && !kept) || (x > right && !kept) || y > bottom ||
      (y < -kEdgeMargin && x < -kEdgeMargin) || (y < -kEdgeMargin && x > right))
    effect.inUse = 0;
}

}  // namespace vaelmoor
