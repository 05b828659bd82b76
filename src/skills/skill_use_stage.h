#pragma once

#include <cstdint>

#include "state/skill_use_port.h"

namespace vaelmoor {

// The stage's side of the own state's skill-use step: message 118 goes to the field server, the
// option byte and the global cool-down live in the skills state, the card of slot 1 comes from
// the card album. Main thread.
class SkillUseStage final : public SkillUsePort {
 public:
  void SendMsg118(uint8_t tab, uint8_t index, uint8_t level, uint8_t kind, uint8_t on,
                  uint8_t extra) override;
  bool OptionByte() override;
  void SetGlobalCoolDown(int32_t frames) override;
  uint32_t EquippedCardSlot1() override;
};

}  // namespace vaelmoor
