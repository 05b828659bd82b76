#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace vaelmoor {

// Runs an NPC's script and asks its sell list. Implemented by the scripting; main thread.
// Implemented by: scripting/
class NpcSellScriptPort {
 public:
  virtual ~NpcSellScriptPort() = default;
  // Runs the script file (a multibyte path in the client's code page) and calls its "getsell";
  // false when the script cannot run. The map holds the table's integer keys and values.
  virtual bool ReadNpcSellList(const std::string& scriptPath, std::map<int32_t, int32_t>* out) = 0;
};

// Installed until the owner installs its own: no script runs.
class NullNpcSellScriptPort final : public NpcSellScriptPort {
 public:
  bool ReadNpcSellList(const std::string&, std::map<int32_t, int32_t>*) override { return false; }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetNpcSellScriptPort(NpcSellScriptPort* port);
NpcSellScriptPort& GetNpcSellScriptPort();

}  // namespace vaelmoor
