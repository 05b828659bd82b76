#include "features/field_handlers/stage_skill_tests.h"

#include "features/field_handlers/skill_presence.h"
#include "features/timers/runtime_quest_dialog.h"
#include "stage/my_stage.h"

namespace vaelmoor {

bool StageSkillTests::RuntimeQuestRunning() {
  const RuntimeQuestDialog* quest = GetRuntimeQuestDialog();
  return quest != nullptr && quest->Running == 1;
}

bool StageSkillTests::IsElementStatusImmune() {
  return g_pMyStage != nullptr && HasSkill31202AboveLevel10(*g_pMyStage);
}

bool StageSkillTests::HasGuardSkill(uint8_t kind) {
  return g_pMyStage != nullptr && vaelmoor::HasGuardSkill(*g_pMyStage, kind);
}

}  // namespace vaelmoor
