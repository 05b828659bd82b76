/*
 * Offers a use to one case family after another until one claims its id. The short-circuiting ||
 * keeps the later families from running, so the order decides which family wins if two know the
 * same id.
 */
#include "skills/skill_cases.h"

#include "skills/basic_skills.h"
#include "skills/field_request_skills.h"
#include "skills/group5_skills.h"
#include "skills/group6_skills.h"
#include "skills/job_line_31_skills.h"
#include "skills/job_line_33_skills.h"
#include "skills/job_lines_31_32_skills.h"
#include "skills/musa_skills.h"
#include "skills/passive_marks_and_buffs.h"
#include "skills/shared_line_skills.h"
#include "skills/skill_actions.h"
#include "skills/staged_strikes.h"
#include "skills/target_strikes.h"
#include "skills/travel_stance_skills.h"
#include "skills/weapon_class_strikes.h"

namespace vaelmoor {

// True says that the id was claimed, not that the skill was performed; a refused skill action also
// answers true, and c.performed carries the outcome.
bool RunSkillCase(SkillCase& c) {
  return PerformStagedStrike(c) || PerformTargetStrike(c) || PerformWeaponClassStrike(c) ||
         PerformSkillAction(c) || PerformBasicSkill(c) || PerformMusaSkill(c) ||
         PerformPassiveOrBuff(c) || PerformGroupFourSkill(c) || PerformSharedLineSkill(c) ||
         PerformJobLine31Skill(c) || PerformJobLines31And32Skill(c) ||
         PerformTravelOrStanceSkill(c) || PerformJobLine33Skill(c) || PerformGroupFiveSkill(c) ||
         PerformGroupSixSkill(c);
}

}  // namespace vaelmoor
