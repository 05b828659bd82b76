#include "skills/skill_case_frame.h"

namespace vaelmoor {

// Bodies another unit provides.

void PerformSummonCommand(SkillCaseFrame&, jObject_Seance&) {}

}  // namespace vaelmoor
