#include "scripting/npc_sell_script_runner.h"

#include "scripting/lua_dispatcher.h"
#include "scripting/script_loader.h"
#include "scripting/script_state.h"

namespace vaelmoor {

bool NpcSellScriptRunner::ReadNpcSellList(const std::string& scriptPath,
                                          std::map<int32_t, int32_t>* out) {
  if (out == nullptr || ScriptState == nullptr) return false;
  if (RunScriptFile(ScriptState, scriptPath) != 0) return false;
  // "getsell" gives a number, then the list; the last result comes off first.
  LuaDispatcher sell(ScriptState, "getsell", 2);
  sell.PopIntMap(*out);
  return true;
}

}  // namespace vaelmoor
