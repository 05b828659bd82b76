/*
 * Answers two skill questions from the icons shown, the second also from the own skill level.
 */
#include "features/field_handlers/skill_presence.h"

#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "state/my_info_state.h"

namespace vaelmoor {

// With only 10205 shown, attack kind 2 gives true and kind 3 gives false.
bool HasGuardSkill(const MyStage& stage, int32_t attackKind) {
  if (IsSkillIconShown(stage, 31202)) return true;
  return (attackKind == 2 || attackKind == 9) &&
         (IsSkillIconShown(stage, 10205) || IsSkillIconShown(stage, 11207));
}

// Level 10 fails and 11 passes; without the own info state the answer is false.
bool HasSkill31202AboveLevel10(const MyStage& stage) {
  return IsSkillIconShown(stage, 31202) && g_pMyInfoState != nullptr &&
         g_pMyInfoState->GetSkillLevel(31202) > 10;
}

}  // namespace vaelmoor
