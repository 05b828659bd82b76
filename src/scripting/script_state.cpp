#include "scripting/script_state.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "core/client_log.h"
#include "lualib.h"
#include "scripting/script_loader.h"
#include "scripting/scripting_settings.h"

namespace vaelmoor {

lua_State* ScriptState = nullptr;

namespace {

// What the allocator and the instruction hook keep for one state; owned by the state's
// allocator user data and freed after lua_close.
struct StateAccount {
  size_t used = 0;
  int32_t depth = 0;  // protected calls of ours running now
  int64_t instructions = 0;
};

StateAccount* AccountOf(lua_State* state) {
  void* ud = nullptr;
  lua_getallocf(state, &ud);
  return static_cast<StateAccount*>(ud);
}

void* CappedAlloc(void* ud, void* ptr, size_t osize, size_t nsize) {
  StateAccount* account = static_cast<StateAccount*>(ud);
  if (nsize == 0) {
    std::free(ptr);
    account->used -= osize;
    return nullptr;
  }
  // The cap holds inside script calls; the client's own small pushes between calls always fit.
  if (nsize > osize && account->depth > 0 &&
      account->used - osize + nsize > GetScriptingSettings().memoryLimitBytes)
    return nullptr;
  void* grown = std::realloc(ptr, nsize);
  if (grown == nullptr) return nullptr;
  account->used = account->used - osize + nsize;
  return grown;
}

// An error with no protected call to catch it: Lua ends the process after this returns.
int Panic(lua_State* state) {
  const char* text = lua_tostring(state, -1);
  ScriptLog(std::string("Script: unprotected error: ") + (text != nullptr ? text : "?"));
  return 0;
}

void CountHook(lua_State* state, lua_Debug*) {
  StateAccount* account = AccountOf(state);
  account->instructions += GetScriptingSettings().instructionCheckInterval;
  if (account->instructions > GetScriptingSettings().instructionLimit)
    luaL_error(state, "instruction limit reached");
}

// os keeps its clock and calendar functions only.
void KeepOsTimeFunctions(lua_State* state) {
  lua_getglobal(state, "os");
  lua_newtable(state);
  for (const char* name : {"clock", "date", "difftime", "time"}) {
    lua_getfield(state, -2, name);
    lua_setfield(state, -2, name);
  }
  lua_setglobal(state, "os");
  lua_pop(state, 1);
}

void SetGlobalNil(lua_State* state, const char* name) {
  lua_pushnil(state);
  lua_setglobal(state, name);
}

int OpenLibraries(lua_State* state) {
  // The order of the libraries matters only to the globals table they fill.
  const luaL_Reg libraries[] = {{"", luaopen_base},
                                {LUA_TABLIBNAME, luaopen_table},
                                {LUA_OSLIBNAME, luaopen_os},
                                {LUA_STRLIBNAME, luaopen_string},
                                {LUA_MATHLIBNAME, luaopen_math},
                                {LUA_DBLIBNAME, luaopen_debug}};
  for (const luaL_Reg& library : libraries) {
    lua_pushcfunction(state, library.func);
    lua_pushstring(state, library.name);
    lua_call(state, 1, 0);
  }
  KeepOsTimeFunctions(state);
  // The traceback is all the scripts keep of the debug library.
  lua_getglobal(state, "debug");
  lua_getfield(state, -1, "traceback");
  lua_setglobal(state, "_TRACEBACK");
  lua_pop(state, 1);
  SetGlobalNil(state, "debug");
  SetGlobalNil(state, "dofile");
  SetGlobalNil(state, "loadfile");
  SetGlobalNil(state, "require");
  SetGlobalNil(state, "module");
  lua_getglobal(state, "string");
  lua_pushnil(state);
  lua_setfield(state, -2, "dump");
  lua_pop(state, 1);
  InstallSourceOnlyLoaders(state);
  return 0;
}

}  // namespace

lua_State* OpenSandboxedState() {
  StateAccount* account = new (std::nothrow) StateAccount();
  if (account == nullptr) return nullptr;
  lua_State* state = lua_newstate(&CappedAlloc, account);
  if (state == nullptr) {
    delete account;
    return nullptr;
  }
  lua_atpanic(state, &Panic);
  if (lua_cpcall(state, &OpenLibraries, nullptr) != 0) {
    ScriptLog("Script: the libraries could not be opened");
    CloseSandboxedState(state);
    return nullptr;
  }
  return state;
}

void CloseSandboxedState(lua_State* state) {
  if (state == nullptr) return;
  StateAccount* account = AccountOf(state);
  lua_close(state);
  delete account;
}

void CloseScriptState() {
  CloseSandboxedState(ScriptState);
  ScriptState = nullptr;
}

size_t ScriptMemoryInUse(lua_State* state) {
  return AccountOf(state)->used;
}

int ProtectedScriptCall(lua_State* state, int nargs, int nresults, int handler) {
  StateAccount* account = AccountOf(state);
  const bool outermost = account->depth == 0;
  if (outermost) {
    account->instructions = 0;
    lua_sethook(state, &CountHook, LUA_MASKCOUNT, GetScriptingSettings().instructionCheckInterval);
  }
  ++account->depth;
  const int result = lua_pcall(state, nargs, nresults, handler);
  --account->depth;
  if (outermost) lua_sethook(state, nullptr, 0, 0);
  return result;
}

bool InsideScriptCall(lua_State* state) {
  return AccountOf(state)->depth > 0;
}

void ScriptLog(std::string_view line) {
  g_ClientLog.WriteLine("%s", line);
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace vaelmoor
