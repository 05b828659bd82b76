#include "scripting/npc_script_registry.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/quest_list_records.h"
#include "lauxlib.h"
#include "net/field_msg_header.h"
#include "platform/code_page.h"
#include "scripting/lua_conversions.h"
#include "scripting/npc_button_functions.h"
#include "scripting/npc_script_names.h"
#include "scripting/npc_talk.h"
#include "scripting/quest_data_binding.h"
#include "scripting/quest_state_functions.h"
#include "scripting/quest_table.h"
#include "scripting/script_loader.h"
#include "scripting/script_queries.h"
#include "scripting/script_state.h"
#include "scripting/scripting_state.h"

namespace vaelmoor {

namespace {

constexpr size_t kQuestScriptPathBytes = 256;

// A name no list binds: accepts any arguments, returns nothing.
int Placeholder(lua_State*) {
  return 0;
}

// "ADD_QUEST_LIST_DIALOG": the quest script fills the quest dialog list record by record. Only
// a real number or string counts: a numeral string is no number here.
int AddQuestListDialogFunction(lua_State* state) {
  constexpr int kArgs = 16;
  std::vector<ScriptValue> args(kArgs);
  for (int i = 1; i <= kArgs; ++i) {
    const int type = lua_type(state, i);
    if (type == LUA_TNUMBER) {
      args[static_cast<size_t>(i - 1)] = static_cast<double>(lua_tonumber(state, i));
    } else if (type == LUA_TSTRING) {
      size_t length = 0;
      const char* text = lua_tolstring(state, i, &length);
      args[static_cast<size_t>(i - 1)] = std::string(text, length);
    }
  }
  if (const std::optional<ScriptArgError> error = AddQuestListDialog(args))
    return luaL_typerror(state, error->index, error->expected);
  return 0;
}

// Start-up cannot go on without its scripts. The process ends at once with code 0, as it always
// has: no clean-up runs, so the running connection thread is not torn down by exit's destructors.
[[noreturn]] void EndStartUp(const char* why) {
  ScriptLog(why);
  std::fflush(nullptr);
  std::_Exit(0);
}

lua_CFunction FunctionFor(const char* name) {
  if (lua_CFunction talk = FindNpcTalkFunction(name)) return talk;
  if (lua_CFunction quest = FindQuestStateFunction(name)) return quest;
  if (lua_CFunction query = FindScriptQuery(name)) return query;
  if (std::string_view(name) == kAddQuestListDialogName) return &AddQuestListDialogFunction;
  return &Placeholder;
}

int RegisterAll(lua_State* state) {
  RegisterQuestDataBinding(state);
  RegisterScriptFunctions(state);
  return 0;
}

}  // namespace

int32_t CheckScriptInt(lua_State* state, int index) {
  return LuaNumberToInt32(luaL_checknumber(state, index));
}

void ResetQuestStateMemory() {
  ScriptingState& s = GetScriptingState();
  s.lastQuestStateNpc = 0;
  s.lastQuestStateMark = -1;
}

void RegisterScriptFunctions(lua_State* state) {
  GetScriptingState().meetReportSerial = SendSerial.load();
  for (const char* name : kNpcScriptFunctionNames) {
    // The trade shop registers its own function, in its place in the list.
    if (std::string_view(name) == "ADD_10YEAR_TRADE_SHOP_BTN") {
      RegisterTradeShopScriptFunction(state, 10);
      continue;
    }
    lua_pushstring(state, name);
    if (!PushNpcButtonFunction(state, name)) lua_pushcclosure(state, FunctionFor(name), 0);
    lua_settable(state, LUA_GLOBALSINDEX);
  }
}

void RegisterNpcScriptFunctions() {
  if (ScriptState != nullptr) return;
  ScriptState = OpenSandboxedState();
  if (ScriptState == nullptr) EndStartUp("Script: the script state cannot be created");
  if (lua_cpcall(ScriptState, &RegisterAll, nullptr) != 0)
    EndStartUp("Script: the script functions cannot be registered");
  const std::u16string folder = MultiByteToWide(ScriptCodePage(), ScriptFolder());
  const std::string path = WideToMultiByte(ScriptCodePage(), folder + u"/quest.luc");
  if (path.size() >= kQuestScriptPathBytes)
    EndStartUp("Script: the quest script's path is too long");
  // A failure has its own line first.
  if (RunScriptFile(ScriptState, path) != 0)
    EndStartUp("Script: quest.luc did not run; the client ends");
  ScriptLog("Script: quest.luc ran");
  KeepStartUpGlobals(ScriptState);
  LoadAndBuildQuestTable();
}

}  // namespace vaelmoor
