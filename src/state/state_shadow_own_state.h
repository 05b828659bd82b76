#pragma once

#include "objects/shadow_own_state_port.h"

namespace vaelmoor {

// The player shadows' view of the own character state (g_pMyInfoState): speeds, skills, the
// tab records' timerA2, the attack values with the four 16-bit buff values (second-gauge bonus
// A, first-gauge bonus A, the first two words of slot 975) and the weapon of equipment slot 0,
// and the shadow's values in `fieldValues`. Without a state it answers as the null twin.
class StateShadowOwnState final : public ShadowOwnStatePort {
 public:
  float GetMoveSpeed() override;
  float GetMoveSpeedB() override;
  bool FindSkill(int32_t id, SkillEntry* out) override;
  int32_t TabSkillId(int32_t tab, int32_t index) override;
  int32_t TabTimerA2(int32_t tab, int32_t index) override;
  void SetTabTimerA2(int32_t tab, int32_t index, int32_t ticks) override;
  AttackValues GetAttackValues() override;
  void SetAttackValues(const AttackValues& values) override;
  AttackValues GetShadowAttackValues() override;
  void RollAttackDamage() override;
};

}  // namespace vaelmoor
