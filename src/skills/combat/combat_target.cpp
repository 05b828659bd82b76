/*
 * Finds the character a message names and hides whether the local player or another player object
 * holds it. The methods here choose by `own`: when it is null they use `other`, so one of the two
 * must be set.
 */
#include "skills/combat/combat_target.h"

#include "field/field_state.h"
#include "stage/my_stage.h"
#include "world/scene_project.h"

namespace vaelmoor {

int32_t CombatTarget::Id() const {
  return own != nullptr ? MyCharacterId : other->serverId;
}

bool CombatTarget::AnyAntiKnockBack() const {
  for (uint8_t flag : combat->antiKnockBack)
    if (flag != 0) return true;
  return false;
}

void CombatTarget::SetLinkedId(int32_t index, int16_t id) const {
  if (own != nullptr)
    own->SetLinkedId(index, id);
  else
    other->SetTargetId(index, id);
}

void CombatTarget::ReleaseHeldEffect() const {
  if (own != nullptr)
    own->ReleaseLinkedEffect();
  else
    other->ReleaseBoundEffect();
}

std::optional<CombatTarget> FindCombatCharacter(MyStage& stage, int32_t index) {
  if (index == MyCharacterId) {
    if (stage.LocalPlayer == nullptr || stage.LocalPlayer->inUse == 0) return std::nullopt;
    // The result points into the stage's player object, so it must not outlive the handling of the
    // message.
    return CombatTarget::Of(*stage.LocalPlayer);
  }
  for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
    jObject_Player& p = g_pProject->players[i];
    if (p.inUse != 0 && p.serverId == index) return CombatTarget::Of(p);
  }
  return std::nullopt;
}

}  // namespace vaelmoor
