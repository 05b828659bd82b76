// The frame's hand-over to the case families of the skill's id.
#include "skills/skill_case.h"
#include "skills/skill_case_frame.h"
#include "skills/skill_cases.h"
#include "stage/my_stage.h"
#include "stage/my_stage_combat.h"

namespace vaelmoor {

void PerformSkillCase(SkillCaseFrame& frame) {
  SkillCase c{frame.stage, frame.player, frame.info,
              frame.skill, frame.record, frame.stage.Combat().m_nSkillDamage};
  c.tab = frame.tab;
  c.index = frame.index;
  c.rollA = frame.rollA;
  c.rollB = frame.rollB;
  c.mainWeaponFits = frame.bMainWeaponFits;
  c.subWeaponFits = frame.bSubWeaponFits;
  RunSkillCase(c);
  if (c.performed) {
    frame.stage.Combat().m_bSkillPerformed = true;
    // Each performed skill starts its own count of the chain's projectiles.
    frame.player.m_nShotCount = 0;
  }
  frame.quietEnd = c.quietEnd;
}

}  // namespace vaelmoor
