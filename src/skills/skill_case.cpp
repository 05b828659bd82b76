/*
 * Computes the bonus of skill 33403 afresh on each call from its record and learned level,
 * dropping the fraction, so 12.9 counts as 12.
 */
#include "skills/skill_case.h"

#include "skills/job_line_steps.h"
#include "stage/my_stage.h"

namespace vaelmoor {

int32_t GetSkill33403Bonus(const MyStage& stage) {
  if (stage.LocalPlayer == nullptr || stage.LocalPlayer->m_bySkill33403State == 0) return 0;
  const SkillEntry* record = GetSkillTable().Find(33403);
  if (record == nullptr || g_pMyInfoState == nullptr) return 0;
  return TruncToInt(SkillValue(*record, 2, g_pMyInfoState->GetSkillLevel(33403)));
}

}  // namespace vaelmoor
