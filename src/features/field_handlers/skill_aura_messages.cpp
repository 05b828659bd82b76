#include "features/field_handlers/skill_aura_messages.h"

#include "features/field_handlers/character_state_notices.h"
#include "features/field_handlers/skill_aura_router.h"

namespace vaelmoor {

void SkillAuraMessages::OnSkillAuraState(uint32_t id, AuraHandler handler, const uint8_t* record,
                                         size_t size) {
  int32_t variant = 0;
  if (handler == AuraHandler::k400B) variant = 1;
  if (handler == AuraHandler::k400C) variant = 2;
  RouteSkillAuraMessage(static_cast<uint16_t>(id), variant, record, size);
}

void SkillAuraMessages::OnAnchoredEffect(const uint8_t* record) {
  CharacterStateNotices::OnKiteState(record);
}

void SkillAuraMessages::OnEffect2516(const uint8_t* record) {
  RouteSkillAuraMessage(401, 0, record, 16);
}

}  // namespace vaelmoor
