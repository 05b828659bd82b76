/*
 * Answers the dialog rules' questions from the feature state at the moment of each call, caching
 * nothing here. The quest dialog, the property inventory and the stage may each be absent; the
 * answer is then false or 0, and an element hit is ignored. The damage relation and the hit effect
 * kind need none of these objects and are passed straight on.
 */
#include "features/field_handlers/stage_skill_tests.h"

#include "features/elements/element_relation.h"
#include "features/elements/property_inventory.h"
#include "features/field_handlers/skill_presence.h"
#include "features/timers/runtime_quest_dialog.h"
#include "stage/my_stage.h"

namespace vaelmoor {

bool StageSkillTests::RuntimeQuestRunning() {
  const RuntimeQuestDialog* quest = GetRuntimeQuestDialog();
  return quest != nullptr && quest->Running == 1;
}

int32_t StageSkillTests::PropertyInventoryBusy() {
  const PropertyInventory* inventory = GetPropertyInventory();
  if (inventory == nullptr) return 0;
  if (inventory->rainbowActive != 0) return 1;
  if (inventory->attachActive != 0) return 2;
  return 0;
}

bool StageSkillTests::IsElementStatusImmune() {
  return g_pMyStage != nullptr && HasSkill31202AboveLevel10(*g_pMyStage);
}

bool StageSkillTests::HasGuardSkill(uint8_t kind) {
  return g_pMyStage != nullptr && vaelmoor::HasGuardSkill(*g_pMyStage, kind);
}

int32_t StageSkillTests::ApplyElementRelation(int32_t damage, uint8_t element, uint8_t level,
                                              uint8_t ownElement, uint8_t ownLevel) {
  // The levels arrive as unsigned bytes but the rule takes them signed, so 0xFF goes on as -1, not
  // 255.
  return vaelmoor::ApplyElementRelation(damage, element, static_cast<int8_t>(level), ownElement,
                                        static_cast<int8_t>(ownLevel));
}

void StageSkillTests::ApplyElementStatus(jObject_Effect& effect) {
  if (PropertyInventory* inventory = GetPropertyInventory()) inventory->OnEffectHit(effect);
}

int32_t StageSkillTests::GetElementEffectKind(int32_t element) {
  return ElementHitEffectKind(element);
}

}  // namespace vaelmoor
