#pragma once

#include <cstdint>

namespace vaelmoor {

// The stage as a skill use changes and reads it: the skill-toggle message 118 (which carries the
// local player's position, so the field side builds it), the global option byte copied into the
// record, the global cool-down counter and the card equipped in card slot 1. Implemented by the
// stage; main thread.
// Implemented by: skills/
class SkillUsePort {
 public:
  virtual ~SkillUsePort() = default;
  virtual void SendMsg118(uint8_t tab, uint8_t index, uint8_t level, uint8_t kind, uint8_t on,
                          uint8_t extra) = 0;
  virtual bool OptionByte() = 0;
  virtual void SetGlobalCoolDown(int32_t frames) = 0;
  virtual uint32_t EquippedCardSlot1() = 0;
};

// No stage: nothing sent, option off, no cool-down kept, no card.
class NullSkillUsePort final : public SkillUsePort {
 public:
  void SendMsg118(uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t) override {}
  bool OptionByte() override { return false; }
  void SetGlobalCoolDown(int32_t /*frames*/) override {}
  uint32_t EquippedCardSlot1() override { return 0; }
};

// Null restores the null implementation; the port is not owned.
void SetSkillUsePort(SkillUsePort* port);
SkillUsePort& GetSkillUsePort();

}  // namespace vaelmoor
