#pragma once

#include "skills/dialog_rules_port.h"

namespace vaelmoor {

// The dialog rules with the stage's two skill tests (MyStage::HasGuardSkill and
// MyStage::HasSkill31202AboveLevel10), the timed quest's running byte, the property window's two
// running animations and the element rules.
class StageSkillTests final : public DialogRulesPort {
 public:
  bool RuntimeQuestRunning() override;
  // 1 while the rainbow upgrade runs (tested first), 2 while the element attach runs.
  int32_t PropertyInventoryBusy() override;
  int32_t ApplyElementRelation(int32_t damage, uint8_t element, uint8_t level, uint8_t a,
                               uint8_t b) override;
  bool IsElementStatusImmune() override;
  void ApplyElementStatus(jObject_Effect& effect) override;
  bool HasGuardSkill(uint8_t kind) override;
  int32_t GetElementEffectKind(int32_t element) override;
};

}  // namespace vaelmoor
