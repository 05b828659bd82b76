/*
 * Answers quest, inventory and element rule queries from preset fields and counts the element
 * calls. Most answers ignore their arguments; the damage and the effect kind are computed from
 * theirs.
 */
#pragma once

#include <cstdint>

#include "skills/dialog_rules_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; answers its fields.
class DialogRulesPortFake final : public DialogRulesPort {
 public:
  DialogRulesPortFake() { SetDialogRulesPort(this); }
  ~DialogRulesPortFake() override { SetDialogRulesPort(nullptr); }
  DialogRulesPortFake(const DialogRulesPortFake&) = delete;
  DialogRulesPortFake& operator=(const DialogRulesPortFake&) = delete;

  bool RuntimeQuestRunning() override { return quest_running; }
  int32_t PropertyInventoryBusy() override { return inventory_busy; }
  // The damage plus `element_bonus`.
  int32_t ApplyElementRelation(int32_t damage, uint8_t, uint8_t, uint8_t, uint8_t) override {
    // The four element arguments play no part: damage 100 with a bonus of 5 returns 105, and the
    // call is counted even when the bonus is 0.
    ++relations;
    return damage + element_bonus;
  }
  bool IsElementStatusImmune() override { return immune; }
  void ApplyElementStatus(jObject_Effect&) override { ++element_statuses; }
  bool HasGuardSkill(uint8_t) override { return guards; }
  int32_t GetElementEffectKind(int32_t element) override {
    // Elements 1 to 5 are added to the base, so the default gives 2550 for 1 and 2554 for 5. Zero,
    // negatives and 6 upwards return 0, not the base.
    return element >= 1 && element <= 5 ? element_effect_base + element : 0;
  }

  bool quest_running = false;
  int32_t inventory_busy = 0;
  int32_t element_bonus = 0;
  bool immune = false;
  bool guards = false;
  int32_t element_effect_base = 2549;
  int32_t relations = 0;
  int32_t element_statuses = 0;
};

}  // namespace vaelmoor::test
