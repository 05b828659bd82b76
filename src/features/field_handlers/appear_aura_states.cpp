/*
 * Passes each aura message straight to RouteSkillAuraMessage, with type, variant, bytes and size
 * unchanged.
 */
#include "features/field_handlers/appear_aura_states.h"

#include "features/field_handlers/skill_aura_router.h"

namespace vaelmoor {

void AppearAuraStates::OnAuraState(uint16_t type, int32_t variant, const uint8_t* message,
                                   uint16_t size) {
  RouteSkillAuraMessage(type, variant, message, size);
}

}  // namespace vaelmoor
