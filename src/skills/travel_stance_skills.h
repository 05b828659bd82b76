#pragma once

#include "skills/skill_case.h"

namespace vaelmoor {

// The travel and stance skills of job lines 10, 11, 13, 14, 31 and 32: a skill action without
// damage or target test, with the place tests and notices of the travel skills 31304 and 32304
// and their chance roll. Sends nothing; false for another id.
bool PerformTravelOrStanceSkill(SkillCase& c);

}  // namespace vaelmoor
