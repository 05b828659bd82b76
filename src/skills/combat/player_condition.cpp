/*
 * Applies a reported status kind to one character. The id in the message picks the branch: the own
 * id goes to the local player, whose status is then mirrored, and another id goes to the first
 * matching slot of the player pool. Both branches hand the same converted StatusHit to
 * ApplyStatusKind.
 */
#include "skills/combat/player_condition.h"

#include "field/field_state.h"
#include "objects/player_object.h"
#include "skills/combat/combat_target.h"
#include "skills/combat/status_effects.h"
#include "stage/my_stage.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

StatusHit HitOf(const PlayerConditionMsg& m) {
  StatusHit hit;
  hit.kind = static_cast<int16_t>(m.U16(condition_at::kStatusKind)) & 0xFF;
  hit.skillId = m.I32(condition_at::kCauseSkill);
  hit.skillLevel = static_cast<int8_t>(m.U8(condition_at::kCauseLevel));
  hit.strength = m.I32(condition_at::kStrength);
  // Only the low 16 bits of the duration are kept, so 70000 arrives as 4464.
  hit.conditionTime = static_cast<uint16_t>(m.U32(condition_at::kDuration) & 0xFFFF);
  return hit;
}

}  // namespace

PlayerConditionMsg& PlayerConditionMsg::Init() {
  bytes_.fill(0);
  SetU8(condition_at::kCauseLevel, 1);
  return *this;
}

void OnPlayerCondition(MyStage& stage, const PlayerConditionMsg& m) {
  if (g_pProject == nullptr || g_pProject->GetMapView() == nullptr) return;
  const int32_t kind = static_cast<int16_t>(m.U16(condition_at::kStatusKind));
  if (kind < 1 || kind > 67) return;
  const int32_t id = m.I32(condition_at::kCharacter);
  if (id == MyCharacterId) {
    jObject_MyPlayer* own = stage.LocalPlayer;
    if (own == nullptr || own->inUse == 0) return;
    const CombatTarget t = CombatTarget::Of(*own);
    ApplyStatusKind(stage, t, StatusSource::kCondition, HitOf(m));
    MirrorOwnStatus(t);
    return;
  }
  for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
    jObject_Player& p = g_pProject->players[i];
    // Slots in motion 20 are passed over, so a later slot with the same id can still match.
    if (p.inUse == 0 || p.GetMotion() == 20 || p.serverId != id) continue;
    ApplyStatusKind(stage, CombatTarget::Of(p), StatusSource::kCondition, HitOf(m));
    return;
  }
}

}  // namespace vaelmoor
