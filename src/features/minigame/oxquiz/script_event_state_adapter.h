#pragma once

#include "scripting/script_event_state_port.h"

namespace vaelmoor {

// EVENT_OX_STATE's answer: the OX quiz object's state, 0 without it.
class ScriptEventStateAdapter final : public ScriptEventStatePort {
 public:
  int32_t OxQuizState() override;
  // Waits for: the keyboard battle quiz.
  int32_t KeyboardBattleState() override { return 0; }
};

}  // namespace vaelmoor
