#include "scripting/scripting_wiring.h"

#include "scripting/npc_script_runner.h"

namespace vaelmoor {

void InstallScripting() {
  static NpcScriptRunner runner;
  SetNpcScriptPort(&runner);
  SetOwnQuestScriptPort(&runner);
}

}  // namespace vaelmoor
