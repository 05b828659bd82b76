#pragma once

#include <cstdint>

namespace vaelmoor {

// The quiz events' states as EVENT_OX_STATE and EVENT_KEYBOARD_BATTLE_STATE report them.
// Implemented by: features/
class ScriptEventStatePort {
 public:
  virtual ~ScriptEventStatePort() = default;
  virtual int32_t OxQuizState() = 0;
  virtual int32_t KeyboardBattleState() = 0;
};

// No events: both states 0.
class NullScriptEventStatePort final : public ScriptEventStatePort {
 public:
  int32_t OxQuizState() override { return 0; }
  int32_t KeyboardBattleState() override { return 0; }
};

// The installed port (not owned); null puts the null one back. Main thread.
void SetScriptEventStatePort(ScriptEventStatePort* port);
ScriptEventStatePort& GetScriptEventStatePort();

}  // namespace vaelmoor
