#include "skills/combat/combat_target.h"

#include "field/field_state.h"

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

}  // namespace vaelmoor
