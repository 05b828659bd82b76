/*
 * Turns incoming combat records into byte vectors, filed in a separate list for each kind of
 * record, and counts the field damage ticks. Arrival order is kept within one kind, but the order
 * between different kinds can't be read back from the lists.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "stage/combat_messages_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; records the records handed on and counts the drain steps.
class CombatMessagesPortFake final : public CombatMessagesPort {
 public:
  CombatMessagesPortFake() { SetCombatMessagesPort(this); }
  ~CombatMessagesPortFake() override { SetCombatMessagesPort(nullptr); }
  CombatMessagesPortFake(const CombatMessagesPortFake&) = delete;
  CombatMessagesPortFake& operator=(const CombatMessagesPortFake&) = delete;

  void OnSoulChange(const uint8_t* record, size_t size) override {
    // The vector is built from the range record to record + size, so the bytes are copied and stay
    // valid after the caller reuses its buffer. A size of 0 appends an empty vector, which still
    // shows that the call happened.
    soul_changes.emplace_back(record, record + size);
  }
  void OnPositionCorrect(const uint8_t* record, size_t size) override {
    corrections.emplace_back(record, record + size);
  }
  void OnConditionEnd(const uint8_t* record, size_t size) override {
    condition_ends.emplace_back(record, record + size);
  }
  void OnToggleSkillState(const uint8_t* record, size_t size) override {
    toggles.emplace_back(record, record + size);
  }
  void OnTransform(const uint8_t* record, size_t size) override {
    transforms.emplace_back(record, record + size);
  }
  void TickFieldDamage() override { ++ticks; }

  std::vector<std::vector<uint8_t>> soul_changes;
  std::vector<std::vector<uint8_t>> corrections;
  std::vector<std::vector<uint8_t>> condition_ends;
  std::vector<std::vector<uint8_t>> toggles;
  std::vector<std::vector<uint8_t>> transforms;
  int32_t ticks = 0;
};

}  // namespace vaelmoor::test
