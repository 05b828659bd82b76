#pragma once

#include "scripting/script_event_state_port.h"

namespace vaelmoor {

// EVENT_OX_STATE's and EVENT_KEYBOARD_BATTLE_STATE's answers: the quiz objects' states, 0
// without them.
class ScriptEventStateAdapter final : public ScriptEventStatePort {
 public:
  int32_t OxQuizState() override;
  int32_t KeyboardBattleState() override;
};

}  // namespace vaelmoor
