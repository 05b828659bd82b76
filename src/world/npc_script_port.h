#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// NPC scripts of the placed NPCs. Implemented by the scripting; main thread.
// Implemented by: scripting/
class NpcScriptPort {
 public:
  virtual ~NpcScriptPort() = default;
  // Runs an NPC's own script file on the game's Lua state and, when it ran, calls "chkQState"
  // with the NPC's type id.
  virtual void RunNpcScript(const std::string& scriptPath, int32_t typeId) = 0;
};

// No scripting: the script is not run.
class NullNpcScriptPort final : public NpcScriptPort {
 public:
  void RunNpcScript(const std::string& scriptPath, int32_t typeId) override {}
};

// The installed NpcScriptPort (not owned); null restores the null one. Main thread.
void SetNpcScriptPort(NpcScriptPort* port);
NpcScriptPort& GetNpcScriptPort();

}  // namespace vaelmoor
