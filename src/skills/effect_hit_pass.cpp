/*
 * Takes one effect through the end of its update, choosing the target pass from its kind and, for
 * kind 1248, from the local player's side. The in-use and active flags gate the passes, and a
 * false result from a pass drops the rest of the update. In the player pass, strikes on players
 * come before the scan of monsters.
 */
#include "skills/effect_hit_pass.h"

#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "skills/effect_updater.h"
#include "skills/hit_pass_rules.h"
#include "skills/monster_effect_strikes.h"
#include "skills/monster_hits.h"
#include "skills/player_scans.h"
#include "skills/player_strikes.h"
#include "skills/projectile_pass.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"

namespace vaelmoor {
namespace {

// False without a stage or a local player, so kind 1248 then takes the player pass.
bool LocalSideIsMonsterSide() {
  const jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  return own != nullptr && (own->m_sideByte == 2 || own->m_sideByte == 3);
}

}  // namespace

// The ranges are closed: 4499 is a projectile, while 4000 and 4500 fall through to the player
// pass.
HitPassKind EffectHitPass::PassOf(const jObject_Effect& effect) {
  const int32_t kind = effect.typeId;
  if ((kind >= 3000 && kind <= 3999) || (kind >= 6000 && kind <= 6999) ||
      (kind == 1248 && LocalSideIsMonsterSide()))
    return HitPassKind::kMonsterEffect;
  if (kind >= 4001 && kind <= 4499) return HitPassKind::kProjectile;
  return HitPassKind::kPlayerEffect;
}

void EffectHitPass::Run(jObject_Effect& effect, double startX) {
  if (effect.inUse != 0 && effect.active != 0) {
    // Leaving here also skips the out-of-world checks, so inUse keeps whatever the pass left in
    // it.
    if (!RunPasses(effect, startX)) return;
    EffectUpdater::RunGravityStep(effect);
  }
  EffectUpdater::RunOutOfWorldChecks(effect);
}

bool EffectHitPass::RunPasses(jObject_Effect& effect, double startX) {
  HitPassRules::CancelEffects(effect);
  switch (PassOf(effect)) {
    case HitPassKind::kMonsterEffect:
      return MonsterEffectStrikes::Run(effect, startX);
    case HitPassKind::kProjectile:
      ProjectilePass::Run(effect, startX);
      return true;
    case HitPassKind::kPlayerEffect:
      return RunPlayerEffectPass(effect, startX);
  }
  return true;
}

bool EffectHitPass::RunPlayerEffectPass(jObject_Effect& effect, double startX) {
  HitPassRules::PopParticles(effect);
  HitPassRules::StopOnFlaggedPlayers(effect);
  // In theme 1961 this kind goes through the ordinary player scans. Elsewhere the grab replaces
  // them, and monsters are scanned only if it returns true.
  if (effect.typeId == 1111 && GetStageState().CurrentTheme != 1961) {
    if (!HitPassRules::RunGrab(effect)) return false;
    return MonsterHits::Scan(effect, startX);
  }
  bool may_hit_local = false;
  switch (PlayerScans::Run(effect, may_hit_local)) {
    case PlayerScanResult::kEndUpdate:
      return false;
    case PlayerScanResult::kScanned:
      // Needs the flag handed to the scan just before; a skipped scan bypasses the strikes but
      // still reaches the monsters.
      PlayerStrikes::Run(effect, may_hit_local);
      break;
    case PlayerScanResult::kSkipped:
      break;
  }
  return MonsterHits::Scan(effect, startX);
}

}  // namespace vaelmoor
