#pragma once

#include "skills/skill_case.h"

namespace vaelmoor {

// The case families of the job-line strikes, skill actions, basic, soul-warrior, passive and
// buff, group-4, shared-line, job-line 31 to 33, group-5 and group-6 skills, tried in turn: runs
// the case of the use's id and answers whether one of these families has it (false: the id belongs
// to another family or has no case).
bool RunSkillCase(SkillCase& c);

}  // namespace vaelmoor
