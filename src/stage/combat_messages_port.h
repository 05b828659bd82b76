#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The combat handlers of the stage's field messages, and the drain of a map that damages the own
// character: the soul change (609), the position correction (1044), the condition end (136), the
// toggled skill's stance (97) and the transformation (99) with the received record (`size`
// bytes), and one field-damage step per drawn frame. Main thread.
// Implemented by: skills/
class CombatMessagesPort {
 public:
  virtual ~CombatMessagesPort() = default;
  virtual void OnSoulChange(const uint8_t* record, size_t size) = 0;
  virtual void OnPositionCorrect(const uint8_t* record, size_t size) = 0;
  virtual void OnConditionEnd(const uint8_t* record, size_t size) = 0;
  virtual void OnToggleSkillState(const uint8_t* record, size_t size) = 0;
  virtual void OnTransform(const uint8_t* record, size_t size) = 0;
  virtual void TickFieldDamage() = 0;
};

// Without the combat code no character changes and no HP drains.
class NullCombatMessagesPort final : public CombatMessagesPort {
 public:
  void OnSoulChange(const uint8_t*, size_t) override {}
  void OnPositionCorrect(const uint8_t*, size_t) override {}
  void OnConditionEnd(const uint8_t*, size_t) override {}
  void OnToggleSkillState(const uint8_t*, size_t) override {}
  void OnTransform(const uint8_t*, size_t) override {}
  void TickFieldDamage() override {}
};

// Not owned; null restores the null port.
void SetCombatMessagesPort(CombatMessagesPort* port);
CombatMessagesPort& GetCombatMessagesPort();

}  // namespace vaelmoor
