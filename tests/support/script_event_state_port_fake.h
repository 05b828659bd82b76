#pragma once

#include <cstdint>

#include "scripting/script_event_state_port.h"

namespace vaelmoor::test {

// The quiz events' states from the fields below; installs itself while it lives.
class ScriptEventStatePortFake final : public ScriptEventStatePort {
 public:
  ScriptEventStatePortFake() { SetScriptEventStatePort(this); }
  ~ScriptEventStatePortFake() override { SetScriptEventStatePort(nullptr); }
  ScriptEventStatePortFake(const ScriptEventStatePortFake&) = delete;
  ScriptEventStatePortFake& operator=(const ScriptEventStatePortFake&) = delete;

  int32_t OxQuizState() override { return ox; }
  int32_t KeyboardBattleState() override { return keyboard; }

  int32_t ox = 0;
  int32_t keyboard = 0;
};

}  // namespace vaelmoor::test
