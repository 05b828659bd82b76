// The local player's aura list: the rules both player classes share, with the local player's
// own aura bytes.

#include "objects/aura_list_step.h"
#include "objects/my_player_object.h"

namespace vaelmoor {

void jObject_MyPlayer::StepAuraEffects() {
  AuraListStep::Holder holder;
  holder.x = GetX();
  holder.y = GetY();
  holder.ownDelay = GetDelay();
  holder.keep2624 = m_auraActiveB > 0;
  holder.keep2626 = m_auraActiveA != 0;
  holder.whisperLoop = 0;
  // The stance start of 2737 needs the local player's stance effects, which it does not carry
  // yet: the effect plays and ends without one.
  AuraListStep::Run(m_auraEffects, holder, {});
}

void jObject_MyPlayer::RemoveAuraEffectsOfKind(int32_t kind) {
  AuraListStep::RemoveKind(m_auraEffects, kind);
}

}  // namespace vaelmoor
