#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// Which of the three aura handlers of message 400 a message goes to (MyStage::
// OnSkillAuraState400A, B and C); every other aura message has one handler, kOnly.
enum class AuraHandler : uint8_t { kOnly, k400A, k400B, k400C };

// The stage's skill aura and effect handlers (MyStage::OnSkillAuraState367 and the rest), each
// given the dispatcher's local copy of its message. Main thread, inside a receive step.
// Implemented by: features/
class SkillAuraPort {
 public:
  virtual ~SkillAuraPort() = default;
  // 367, 380, 399, 400, 402, 403 and 404: an aura or stance on or off for a character.
  virtual void OnSkillAuraState(uint32_t id, AuraHandler handler, const uint8_t* record,
                                size_t size) = 0;
  virtual void OnAnchoredEffect(const uint8_t* record) = 0;  // 383, 20 bytes
  virtual void OnEffect2516(const uint8_t* record) = 0;      // 401, 16 bytes
};

// Installed until the owner installs its own: no aura or effect changes.
class NullSkillAuraPort final : public SkillAuraPort {
 public:
  void OnSkillAuraState(uint32_t, AuraHandler, const uint8_t*, size_t) override {}
  void OnAnchoredEffect(const uint8_t*) override {}
  void OnEffect2516(const uint8_t*) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetSkillAuraPort(SkillAuraPort* port);
SkillAuraPort& GetSkillAuraPort();

}  // namespace vaelmoor
