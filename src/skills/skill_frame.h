#pragma once

#include <cstdint>

#include "objects/shadow_stage_port.h"
#include "skills/skill_perform_port.h"

namespace vaelmoor {

class MyStage;
struct SkillData;
struct SkillEntry;

// MyStage::PerformSkill: turns one use of a learned skill into a pending action of the local
// player (or of its summoned spirit). The head checks the character, the summon command and the
// weapon, rolls the attack values, and dispatches the id to its case; every path after the head
// ends with the damage line for game masters. Sends nothing itself. Main thread; no state of
// its own beyond the stage's m_bSkillPerformed and m_nSkillDamage.
class SkillFrame final : public SkillPerformPort {
 public:
  bool PerformSkill(SkillData& skill, const SkillEntry& record, int32_t tab, int32_t index,
                    uint8_t commandSummon) override;

  static bool PerformSkill(MyStage& stage, SkillData& skill, const SkillEntry& record, int32_t tab,
                           int32_t index, bool commandSummon);

  // Whether the skill id has a case (summon commands 91001..91018 included).
  static bool HasSkillCase(int32_t id);
  static bool IsSummonCommandId(int32_t id) { return id >= 91001 && id <= 91018; }
  // Whether an equipped item id satisfies a skill's weapon kind (0..33; other values take the
  // whole weapon band). Kind 0 answers for the match flags only; the head skips its test.
  static bool WeaponKindFits(int32_t kind, int32_t itemId);
};

// The player shadows' stage side once skills exist: a shadow's fighting step borrows the local
// player for one skill use of record `index` of tab `tab`; MyStage::ReleasePlayerShadow frees
// the first in-use shadow of an owner id.
class SkillFrameShadowStage final : public ShadowStagePort {
 public:
  bool PerformSkill(int32_t tab, int32_t index) override;
  void ReleasePlayerShadow(int32_t ownerId) override;
};

}  // namespace vaelmoor
