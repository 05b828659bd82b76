#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <utility>

#include "objects/shadow_own_state_port.h"

namespace vaelmoor::test {

// The own character's values as a shadow reads them: move speeds, skill 1, the two skill tabs,
// the attack values and the shadow's own. Records the attack values put in and the damage rolls.
// Installs itself for its lifetime.
class ShadowOwnStatePortFake final : public ShadowOwnStatePort {
 public:
  ShadowOwnStatePortFake() { SetShadowOwnStatePort(this); }
  ~ShadowOwnStatePortFake() override { SetShadowOwnStatePort(nullptr); }
  ShadowOwnStatePortFake(const ShadowOwnStatePortFake&) = delete;
  ShadowOwnStatePortFake& operator=(const ShadowOwnStatePortFake&) = delete;

  float GetMoveSpeed() override { return move_speed; }
  float GetMoveSpeedB() override { return move_speed_b; }
  bool FindSkill(int32_t id, SkillEntry* out) override {
    const auto it = skills.find(id);
    if (it == skills.end()) return false;
    *out = it->second;
    return true;
  }
  int32_t TabSkillId(int32_t tab, int32_t index) override {
    return Tab(tab) != nullptr ? (*Tab(tab))[static_cast<size_t>(index)] : 0;
  }
  int32_t TabTimerA2(int32_t tab, int32_t index) override { return timers[{tab, index}]; }
  void SetTabTimerA2(int32_t tab, int32_t index, int32_t ticks) override {
    timers[{tab, index}] = ticks;
  }
  AttackValues GetAttackValues() override { return values; }
  void SetAttackValues(const AttackValues& v) override {
    values = v;
    ++values_set;
  }
  AttackValues GetShadowAttackValues() override { return shadow_values; }
  void RollAttackDamage() override { ++damage_rolls; }

  float move_speed = 8.0f;
  float move_speed_b = 6.5f;
  std::map<int32_t, SkillEntry> skills;
  std::array<int32_t, kTabRecords> tab1{};
  std::array<int32_t, kTabRecords> tab3{};
  std::map<std::pair<int32_t, int32_t>, int32_t> timers;
  AttackValues values;
  AttackValues shadow_values;
  int32_t values_set = 0;
  int32_t damage_rolls = 0;

 private:
  std::array<int32_t, kTabRecords>* Tab(int32_t tab) {
    return tab == 1 ? &tab1 : tab == 3 ? &tab3 : nullptr;
  }
};

}  // namespace vaelmoor::test
