#include "skills/combat/combat_messages.h"

#include "skills/combat/character_step_messages.h"
#include "skills/combat/checked_record.h"
#include "skills/combat/field_damage.h"
#include "skills/combat/soul_change.h"
#include "stage/my_stage.h"

namespace vaelmoor {
void CombatMessages::OnSoulChange(const uint8_t* record, size_t size) {
  if (g_pMyStage == nullptr) return;
  if (const auto m = CheckedRecord<FieldMsg609>(record, size))
    vaelmoor::OnSoulChange(*g_pMyStage, *m);
}

void CombatMessages::OnPositionCorrect(const uint8_t* record, size_t size) {
  if (g_pMyStage == nullptr) return;
  if (const auto m = CheckedRecord<FieldMsg1044>(record, size))
    vaelmoor::OnPositionCorrect(*g_pMyStage, *m);
}

void CombatMessages::TickFieldDamage() {
  if (g_pMyStage != nullptr) vaelmoor::TickFieldDamage(*g_pMyStage);
}

}  // namespace vaelmoor
