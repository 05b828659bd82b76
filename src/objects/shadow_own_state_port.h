#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// The own character's values a player shadow reads and lends itself. The own character state
// implements it; the null twin has no skills (no skill 1, empty tabs), moves at the walk speed
// and keeps zeros. Main thread.
// Implemented by: state/
class ShadowOwnStatePort {
 public:
  static constexpr float kWalkSpeed = 5.0f;
  static constexpr int32_t kTabRecords = 20;

  // The values UseSkill puts in for the shadow's attack and restores afterwards: the four attack
  // values, the four 16-bit buff values and the weapon of equipment slot 0.
  struct AttackValues {
    std::array<int32_t, 4> attack{};
    std::array<int16_t, 4> buff{};
    int32_t weaponItemId = 0;
  };
  struct SkillEntry {
    int32_t id = 0;
    int32_t level = 0;
    uint8_t on = 0;
  };

  virtual ~ShadowOwnStatePort() = default;
  // MyInfoState::GetMoveSpeed and GetMoveSpeedB.
  virtual float GetMoveSpeed() = 0;
  virtual float GetMoveSpeedB() = 0;
  // MyInfoState::FindSkill; false when the character has no such skill.
  virtual bool FindSkill(int32_t id, SkillEntry* out) = 0;
  // Record `index` (0..19) of skill tab 1 or 3: its skill id, 0 when empty.
  virtual int32_t TabSkillId(int32_t tab, int32_t index) = 0;
  // The record's timerA2.
  virtual int32_t TabTimerA2(int32_t tab, int32_t index) = 0;
  virtual void SetTabTimerA2(int32_t tab, int32_t index, int32_t ticks) = 0;
  // The character's attack values as they stand, and the shadow's (the field values filled when
  // the shadow was made).
  virtual AttackValues GetAttackValues() = 0;
  virtual void SetAttackValues(const AttackValues& values) = 0;
  virtual AttackValues GetShadowAttackValues() = 0;
  // MyInfoState::RollAttackDamage (1), its value dropped.
  virtual void RollAttackDamage() = 0;
};

class NullShadowOwnStatePort final : public ShadowOwnStatePort {
 public:
  float GetMoveSpeed() override { return kWalkSpeed; }
  float GetMoveSpeedB() override { return kWalkSpeed; }
  bool FindSkill(int32_t, SkillEntry*) override { return false; }
  int32_t TabSkillId(int32_t, int32_t) override { return 0; }
  int32_t TabTimerA2(int32_t, int32_t) override { return 0; }
  void SetTabTimerA2(int32_t, int32_t, int32_t) override {}
  AttackValues GetAttackValues() override { return {}; }
  void SetAttackValues(const AttackValues&) override {}
  AttackValues GetShadowAttackValues() override { return {}; }
  void RollAttackDamage() override {}
};

// The installed port (main thread); null restores NullShadowOwnStatePort. Not owned.
void SetShadowOwnStatePort(ShadowOwnStatePort* port);
ShadowOwnStatePort& GetShadowOwnStatePort();

}  // namespace vaelmoor
