#include "skills/skill_case_frame.h"

namespace vaelmoor {

// Bodies another unit provides.

void PerformSkillCase(SkillCaseFrame&) {}

void PerformSummonCommand(SkillCaseFrame&, jObject_Seance&) {}

}  // namespace vaelmoor
