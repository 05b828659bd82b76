#include "scripting/script_state.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "core/client_log.h"
#include "lualib.h"
#include "scripting/bounded_library.h"
#include "scripting/script_loader.h"
#include "scripting/scripting_settings.h"

namespace vaelmoor {

lua_State* ScriptState = nullptr;

namespace {

using Clock = std::chrono::steady_clock;

// Growth of at least this many bytes checks the deadline in the allocator: a string or table
// built inside one C function or one instruction cannot outrun it by much.
constexpr size_t kLargeAllocation = 64 * 1024;
// What the close may allocate beyond what the state held when it began (or beyond the cap, when
// it held less): the collector's own small needs; finalizers get no more.
constexpr size_t kCloseSlack = 256 * 1024;
// The hook's interval shrinks in proportion as the state grows past this: one instruction on
// large strings (a comparison, a conversion to a number) can take as long as their length, and
// no single instruction is longer than the state is large.
constexpr size_t kIntervalReferenceBytes = size_t{1} << 20;
// Passes of the collector before the close, each of which may stop at a failing finalizer.
constexpr int32_t kCloseCollectPasses = 64;
// The registry key of the real debug.traceback, the one handler still called once a call is
// stopped.
constexpr const char* kTracebackKey = "vaelmoor.traceback";
// The registry keys of what start-up left (KeepStartUpGlobals), found from the globals and the
// strings' metatable through fields, keys, metatables, and the environments and upvalues of Lua
// functions: a table mapping each such table to a copy of its fields; one mapping each to its
// metatable (false for none); one mapping each such Lua function to its environment (at 1) and
// its upvalues (from 2, `n` of them); and the globals table itself.
constexpr const char* kStartUpTablesKey = "vaelmoor.startup_tables";
constexpr const char* kStartUpMetatablesKey = "vaelmoor.startup_metatables";
constexpr const char* kStartUpFunctionsKey = "vaelmoor.startup_functions";
constexpr const char* kStartUpGlobalsKey = "vaelmoor.startup_globals";
// The thread's globals as the outermost call began, put back as it ends (setfenv(0, t)).
constexpr const char* kCallGlobalsKey = "vaelmoor.call_globals";

enum class Stop : uint8_t { kNone, kInstructions, kTime };

// What the allocator and the instruction hook keep for one state; owned by the state's
// allocator user data and freed after lua_close.
struct StateAccount {
  size_t used = 0;
  int32_t depth = 0;  // protected calls of ours running now
  bool closing = false;
  Stop stop = Stop::kNone;
  int64_t instructions = 0;
  Clock::time_point deadline{};
  int64_t refused = 0;     // allocations refused by the cap or the stop
  int64_t resets = 0;      // runs of the panic function
  size_t close_limit = 0;  // the cap while the state closes
  size_t printed = 0;      // bytes the running call's print wrote to the log
  // The state's main thread, whose interval a large allocation shortens at once (a coroutine's
  // is shortened at its next check: it may be gone by the time of an allocation).
  lua_State* main = nullptr;
};

StateAccount* AccountOf(lua_State* state) {
  void* ud = nullptr;
  lua_getallocf(state, &ud);
  return static_cast<StateAccount*>(ud);
}

// Whether the limits apply now: inside one of our calls, or while the state closes.
bool Limited(const StateAccount& account) {
  return account.depth > 0 || account.closing;
}

void StartBudget(StateAccount& account) {
  account.instructions = 0;
  account.printed = 0;
  account.stop = Stop::kNone;
  account.deadline =
      Clock::now() + std::chrono::milliseconds(GetScriptingSettings().callTimeLimitMs);
}

// Counts `steps` and sets the stop when the budget or the deadline is spent.
void Account(StateAccount& account, int64_t steps) {
  if (account.stop != Stop::kNone) return;
  account.instructions += steps;
  if (account.instructions > GetScriptingSettings().instructionLimit)
    account.stop = Stop::kInstructions;
  else if (Clock::now() > account.deadline)
    account.stop = Stop::kTime;
}

const char* StopText(Stop stop) {
  return stop == Stop::kTime ? "time limit reached" : "instruction limit reached";
}

void CountHook(lua_State* state, lua_Debug*);

// The instructions between two checks for a state holding `used` bytes.
int HookInterval(size_t used) {
  const int interval = GetScriptingSettings().instructionCheckInterval;
  if (used <= kIntervalReferenceBytes) return interval;
  const size_t scaled = static_cast<size_t>(interval) * kIntervalReferenceBytes / used;
  return scaled < 1 ? 1 : static_cast<int>(scaled);
}

void* CappedAlloc(void* ud, void* ptr, size_t osize, size_t nsize) {
  StateAccount* account = static_cast<StateAccount*>(ud);
  if (nsize == 0) {
    std::free(ptr);
    account->used -= osize;
    return nullptr;
  }
  // The cap holds inside script calls and at close; the client's own small pushes between calls
  // always fit, and no script code runs then.
  if (nsize > osize && Limited(*account)) {
    const size_t growth = nsize - osize;
    if (growth >= kLargeAllocation) {
      Account(*account, static_cast<int64_t>(growth / kScriptBytesPerStep));
      const int interval = HookInterval(account->used + growth);
      if (account->main != nullptr && account->stop == Stop::kNone &&
          lua_gethookcount(account->main) > interval)
        lua_sethook(account->main, &CountHook, LUA_MASKCOUNT, interval);
    } else {
      account->instructions += static_cast<int64_t>(growth / kScriptBytesPerStep);
    }
    const size_t limit =
        account->closing ? account->close_limit : GetScriptingSettings().memoryLimitBytes;
    if (account->used + growth > limit ||
        (growth >= kLargeAllocation && account->stop != Stop::kNone)) {
      ++account->refused;
      return nullptr;
    }
  }
  void* grown = std::realloc(ptr, nsize);
  if (grown == nullptr) return nullptr;
  account->used = account->used - osize + nsize;
  return grown;
}

// An error with no protected call to catch it: Lua ends the process after this returns, so it
// never returns (the client's calls into the state are all protected; this is the last guard).
int Panic(lua_State* state) {
  ++AccountOf(state)->resets;
  const char* text = lua_tostring(state, -1);
  const std::string message = text != nullptr ? text : "?";
  lua_settop(state, 0);
  ScriptLog("Script: unprotected error: " + message);
  throw ScriptPanic(message);
}

// Once a call is stopped, the thread's hook fires at every instruction and raises again, so an
// error caught by pcall, xpcall or a coroutine's resume is raised anew in its caller, up to the
// outermost call. Coroutines made in a call inherit the hook of the thread that made them.
void CountHook(lua_State* state, lua_Debug*) {
  StateAccount* account = AccountOf(state);
  if (!Limited(*account)) return;
  if (account->stop == Stop::kNone) {
    Account(*account, lua_gethookcount(state));
    if (account->stop == Stop::kNone) {
      // Also puts back the interval of a coroutine left at every instruction by an earlier,
      // stopped call.
      const int interval = HookInterval(account->used);
      if (lua_gethookcount(state) != interval)
        lua_sethook(state, &CountHook, LUA_MASKCOUNT, interval);
      return;
    }
  }
  if (lua_gethookcount(state) != 1) lua_sethook(state, &CountHook, LUA_MASKCOUNT, 1);
  luaL_error(state, "%s", StopText(account->stop));
}

void InstallHook(lua_State* state) {
  lua_sethook(state, &CountHook, LUA_MASKCOUNT, HookInterval(AccountOf(state)->used));
}

// The error handler a call runs with (upvalue 1: the handler asked for). An error raised by the
// stop is raised from the hook, where Lua runs no hooks: a script's handler would run there
// without limits, so once stopped only the real traceback (C code) still runs.
int GuardedHandler(lua_State* state) {
  if (AccountOf(state)->stop != Stop::kNone) {
    lua_getfield(state, LUA_REGISTRYINDEX, kTracebackKey);
    const bool traceback = lua_rawequal(state, -1, lua_upvalueindex(1)) != 0;
    lua_pop(state, 1);
    if (!traceback) return 1;  // the message as it is
  }
  lua_pushvalue(state, lua_upvalueindex(1));
  lua_insert(state, 1);
  lua_call(state, lua_gettop(state) - 1, 1);
  return 1;
}

// xpcall(f, handler) with the handler guarded as above.
int GuardedXpcall(lua_State* state) {
  luaL_checkany(state, 2);
  lua_settop(state, 2);
  lua_pushcclosure(state, &GuardedHandler, 1);
  lua_insert(state, 1);  // the handler below f
  const int status = lua_pcall(state, 0, LUA_MULTRET, 1);
  lua_pushboolean(state, status == 0);
  lua_replace(state, 1);
  return lua_gettop(state);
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
  lua_pushvalue(state, -1);
  lua_setfield(state, LUA_REGISTRYINDEX, kTracebackKey);
  lua_setglobal(state, "_TRACEBACK");
  lua_pop(state, 1);
  SetGlobalNil(state, "debug");
  SetGlobalNil(state, "dofile");
  SetGlobalNil(state, "loadfile");
  SetGlobalNil(state, "require");
  SetGlobalNil(state, "module");
  // newproxy is the one way a script could give a value a finalizer, which Lua runs without
  // hooks.
  SetGlobalNil(state, "newproxy");
  lua_pushcfunction(state, &GuardedXpcall);
  lua_setglobal(state, "xpcall");
  lua_getglobal(state, "string");
  lua_pushnil(state);
  lua_setfield(state, -2, "dump");
  lua_pop(state, 1);
  InstallSourceOnlyLoaders(state);
  InstallBoundedLibrary(state);
  return 0;
}

int CollectGarbage(lua_State* state) {
  lua_gc(state, LUA_GCCOLLECT, 0);
  return 0;
}

// A new table on top with the fields of the table at `index`.
void PushCopy(lua_State* state, int index) {
  if (index < 0 && index > LUA_REGISTRYINDEX) index = lua_gettop(state) + index + 1;
  lua_newtable(state);
  lua_pushnil(state);
  while (lua_next(state, index) != 0) {
    lua_pushvalue(state, -2);
    lua_insert(state, -2);
    lua_rawset(state, -4);
  }
}

// Adds the value on top to the walk (and pops it): a table or a Lua function not met before.
// C functions keep what they were made with: no script can change their environment or upvalues.
void Meet(lua_State* state, int seen, int queue, int& queued) {
  const int type = lua_type(state, -1);
  const bool walked =
      type == LUA_TTABLE || (type == LUA_TFUNCTION && lua_iscfunction(state, -1) == 0);
  if (!walked) {
    lua_pop(state, 1);
    return;
  }
  lua_pushvalue(state, -1);
  lua_rawget(state, seen);
  const bool met = !lua_isnil(state, -1);
  lua_pop(state, 1);
  if (met) {
    lua_pop(state, 1);
    return;
  }
  lua_pushvalue(state, -1);
  lua_pushboolean(state, 1);
  lua_rawset(state, seen);
  lua_rawseti(state, queue, ++queued);
}

// Keeps the table on top (left there): a copy of its fields and its metatable; meets what it
// holds.
void KeepTable(lua_State* state, int tables, int metatables, int seen, int queue, int& queued) {
  const int table = lua_gettop(state);
  lua_pushvalue(state, table);
  PushCopy(state, table);
  lua_rawset(state, tables);
  lua_pushvalue(state, table);
  if (lua_getmetatable(state, table) == 0) lua_pushboolean(state, 0);
  lua_pushvalue(state, -1);
  lua_insert(state, -3);
  lua_rawset(state, metatables);
  Meet(state, seen, queue, queued);
  lua_pushnil(state);
  while (lua_next(state, table) != 0) {
    lua_pushvalue(state, -2);
    Meet(state, seen, queue, queued);
    Meet(state, seen, queue, queued);
  }
}

// Keeps the Lua function on top (left there): its environment and its upvalues; meets them.
void KeepFunction(lua_State* state, int functions, int seen, int queue, int& queued) {
  const int function = lua_gettop(state);
  lua_pushvalue(state, function);
  lua_newtable(state);
  const int record = lua_gettop(state);
  lua_getfenv(state, function);
  lua_pushvalue(state, -1);
  lua_rawseti(state, record, 1);
  Meet(state, seen, queue, queued);
  int n = 0;
  while (lua_getupvalue(state, function, n + 1) != nullptr) {
    ++n;
    lua_pushvalue(state, -1);
    lua_rawseti(state, record, n + 1);
    Meet(state, seen, queue, queued);
  }
  lua_pushinteger(state, n);
  lua_setfield(state, record, "n");
  lua_rawset(state, functions);
}

int KeepStartUp(lua_State* state) {
  lua_newtable(state);
  const int tables = lua_gettop(state);
  lua_newtable(state);
  const int metatables = lua_gettop(state);
  lua_newtable(state);
  const int functions = lua_gettop(state);
  lua_newtable(state);
  const int seen = lua_gettop(state);
  lua_newtable(state);
  const int queue = lua_gettop(state);
  int queued = 0;
  lua_pushvalue(state, LUA_GLOBALSINDEX);
  Meet(state, seen, queue, queued);
  lua_pushliteral(state, "");
  if (lua_getmetatable(state, -1) != 0) Meet(state, seen, queue, queued);
  lua_pop(state, 1);
  // Breadth first, so that deep data needs no deeper C stack.
  for (int next = 1; next <= queued; ++next) {
    lua_rawgeti(state, queue, next);
    if (lua_istable(state, -1))
      KeepTable(state, tables, metatables, seen, queue, queued);
    else
      KeepFunction(state, functions, seen, queue, queued);
    lua_pop(state, 1);
  }
  lua_pushvalue(state, tables);
  lua_setfield(state, LUA_REGISTRYINDEX, kStartUpTablesKey);
  lua_pushvalue(state, metatables);
  lua_setfield(state, LUA_REGISTRYINDEX, kStartUpMetatablesKey);
  lua_pushvalue(state, functions);
  lua_setfield(state, LUA_REGISTRYINDEX, kStartUpFunctionsKey);
  lua_pushvalue(state, LUA_GLOBALSINDEX);
  lua_setfield(state, LUA_REGISTRYINDEX, kStartUpGlobalsKey);
  return 0;
}

// Gives the table at `table` the fields of its copy at `copy`, raw: no script code runs.
void RestoreFields(lua_State* state, int table, int copy) {
  // What differs is cleared first (fields may be cleared while the table is walked, not added).
  lua_pushnil(state);
  while (lua_next(state, table) != 0) {
    lua_pushvalue(state, -2);
    lua_rawget(state, copy);
    const bool same = lua_rawequal(state, -1, -2) != 0;
    lua_pop(state, 2);
    if (!same) {
      lua_pushvalue(state, -1);
      lua_pushnil(state);
      lua_rawset(state, table);
    }
  }
  lua_pushnil(state);
  while (lua_next(state, copy) != 0) {
    lua_pushvalue(state, -2);
    lua_insert(state, -2);
    lua_rawset(state, table);
  }
}

// Gives each kept table its start-up metatable again and the thread its globals (those of
// start-up when kept, else those the call began with). Allocates nothing and raises nothing, so
// it runs after every call, outside any protection.
void RestoreMetatablesAndGlobals(lua_State* state) {
  if (lua_checkstack(state, 6) == 0) return;
  lua_getfield(state, LUA_REGISTRYINDEX, kStartUpMetatablesKey);
  const int metatables = lua_gettop(state);
  if (lua_istable(state, metatables)) {
    lua_pushnil(state);
    while (lua_next(state, metatables) != 0) {
      const int table = lua_gettop(state) - 1;
      if (lua_getmetatable(state, table) == 0) lua_pushboolean(state, 0);
      const bool same = lua_rawequal(state, -1, -2) != 0;
      lua_pop(state, 1);
      if (!same) {
        if (!lua_istable(state, -1)) {
          lua_pop(state, 1);
          lua_pushnil(state);
        }
        lua_setmetatable(state, table);
      } else {
        lua_pop(state, 1);
      }
    }
  }
  lua_pop(state, 1);
  lua_getfield(state, LUA_REGISTRYINDEX, kStartUpGlobalsKey);
  if (!lua_istable(state, -1)) {
    lua_pop(state, 1);
    lua_getfield(state, LUA_REGISTRYINDEX, kCallGlobalsKey);
  }
  if (lua_istable(state, -1))
    lua_replace(state, LUA_GLOBALSINDEX);
  else
    lua_pop(state, 1);
}

int RestoreStartUp(lua_State* state) {
  lua_getfield(state, LUA_REGISTRYINDEX, kStartUpTablesKey);
  const int tables = lua_gettop(state);
  if (!lua_istable(state, tables)) return 0;
  lua_pushnil(state);
  while (lua_next(state, tables) != 0) {
    RestoreFields(state, lua_gettop(state) - 1, lua_gettop(state));
    lua_pop(state, 1);
  }
  lua_getfield(state, LUA_REGISTRYINDEX, kStartUpFunctionsKey);
  const int functions = lua_gettop(state);
  lua_pushnil(state);
  while (lua_istable(state, functions) && lua_next(state, functions) != 0) {
    const int function = lua_gettop(state) - 1;
    const int record = lua_gettop(state);
    lua_rawgeti(state, record, 1);
    lua_setfenv(state, function);
    lua_getfield(state, record, "n");
    const int n = static_cast<int>(lua_tointeger(state, -1));
    lua_pop(state, 1);
    for (int i = 1; i <= n; ++i) {
      lua_rawgeti(state, record, i + 1);
      if (lua_setupvalue(state, function, i) == nullptr) lua_pop(state, 1);
    }
    lua_pop(state, 1);
  }
  RestoreMetatablesAndGlobals(state);
  return 0;
}

bool MoreThanHalfFull(const StateAccount& account) {
  return account.used > GetScriptingSettings().memoryLimitBytes / 2;
}

// Before a call from the client: what the client's own pushes and pops left between calls (the
// collector is stopped there) is collected when the state is more than half full. A state that
// stays so is one a script filled through what outlives calls; the globals, and the tables
// start-up left in them, are put back as start-up left them, so the calls after it have room
// (each NPC's script defines its functions again when it runs next).
void MakeRoom(lua_State* state, const StateAccount& account) {
  if (!MoreThanHalfFull(account)) return;
  if (lua_cpcall(state, &CollectGarbage, nullptr) != 0) lua_pop(state, 1);
  if (!MoreThanHalfFull(account)) return;
  lua_getfield(state, LUA_REGISTRYINDEX, kStartUpTablesKey);
  const bool kept = lua_istable(state, -1);
  lua_pop(state, 1);
  if (!kept) return;
  const size_t before = account.used;
  if (lua_cpcall(state, &RestoreStartUp, nullptr) != 0) lua_pop(state, 1);
  if (lua_cpcall(state, &CollectGarbage, nullptr) != 0) lua_pop(state, 1);
  ScriptLog("Script: the state stayed full (" + std::to_string(before / 1024) +
            " KB); the globals are put back as start-up left them (" +
            std::to_string(account.used / 1024) + " KB)");
}

}  // namespace

ScriptPanic::ScriptPanic(const std::string& text) : std::runtime_error(text) {}

lua_State* OpenSandboxedState() {
  StateAccount* account = new (std::nothrow) StateAccount();
  if (account == nullptr) return nullptr;
  lua_State* state = lua_newstate(&CappedAlloc, account);
  if (state == nullptr) {
    delete account;
    return nullptr;
  }
  account->main = state;
  lua_atpanic(state, &Panic);
  if (lua_cpcall(state, &OpenLibraries, nullptr) != 0) {
    ScriptLog("Script: the libraries could not be opened");
    CloseSandboxedState(state);
    return nullptr;
  }
  // Collection, and with it any finalizer, happens inside calls only.
  lua_gc(state, LUA_GCSTOP, 0);
  return state;
}

void CloseSandboxedState(lua_State* state) {
  if (state == nullptr) return;
  StateAccount* account = AccountOf(state);
  account->closing = true;
  account->refused = 0;
  account->close_limit =
      std::max(account->used, GetScriptingSettings().memoryLimitBytes) + kCloseSlack;
  StartBudget(*account);
  InstallHook(state);
  const Clock::time_point start = Clock::now();
  // What is unreachable is finalized here first, where a failing finalizer can be logged; each
  // failure has left the collector's list, so the passes advance.
  lua_gc(state, LUA_GCRESTART, 0);
  for (int32_t pass = 0; pass < kCloseCollectPasses && Clock::now() <= account->deadline; ++pass) {
    if (lua_cpcall(state, &CollectGarbage, nullptr) == 0) break;
    const char* text = lua_tostring(state, -1);
    ScriptLog(std::string("Script: a finalizer failed at close: ") +
              (text != nullptr ? text : "?"));
    lua_pop(state, 1);
  }
  lua_close(state);
  const auto took =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
  if (account->refused > 0)
    ScriptLog("Script: " + std::to_string(account->refused) +
              " allocations of finalizers refused at close");
  if (took > GetScriptingSettings().callTimeLimitMs)
    ScriptLog("Script: closing the state took " + std::to_string(took) + " ms");
  delete account;
}

void KeepStartUpGlobals(lua_State* state) {
  if (lua_cpcall(state, &KeepStartUp, nullptr) != 0) {
    ScriptLog("Script: what start-up left in the globals could not be kept");
    lua_pop(state, 1);
  }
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
  // The handler is called through its guard, which sits where the handler was asked for, or,
  // without one, below the function.
  const int function = lua_gettop(state) - nargs;
  int guard = 0;
  if (handler != 0) {
    if (handler < 0) handler = lua_gettop(state) + handler + 1;
    lua_pushvalue(state, handler);
    lua_pushcclosure(state, &GuardedHandler, 1);
    lua_insert(state, function);
    guard = function;
  }
  if (outermost) {
    lua_pushvalue(state, LUA_GLOBALSINDEX);
    lua_setfield(state, LUA_REGISTRYINDEX, kCallGlobalsKey);
    StartBudget(*account);
    MakeRoom(state, *account);
    InstallHook(state);
    lua_gc(state, LUA_GCRESTART, 0);
    // A pace a script set does not carry into the calls after it.
    lua_gc(state, LUA_GCSETPAUSE, LUAI_GCPAUSE);
    lua_gc(state, LUA_GCSETSTEPMUL, LUAI_GCMUL);
  }
  ++account->depth;
  const int result = lua_pcall(state, nargs, nresults, guard);
  --account->depth;
  // What a call changed that outlives it only to keep data or to break the calls after it is
  // put back: a kept table's metatable, and the thread's globals.
  if (outermost) RestoreMetatablesAndGlobals(state);
  // The collector runs only inside calls: a call that leaves the state more than half full
  // collects as it ends, so the next call does not start at the cap with this one's garbage.
  // (No script can make a finalizer, so this runs no script code.)
  if (outermost && account->used > GetScriptingSettings().memoryLimitBytes / 2 &&
      lua_cpcall(state, &CollectGarbage, nullptr) != 0)
    lua_pop(state, 1);
  if (outermost) {
    lua_sethook(state, nullptr, 0, 0);
    lua_gc(state, LUA_GCSTOP, 0);
    // A large allocation refused once the call was stopped ends it as a memory error: it is
    // reported as the limit it was.
    if (result == LUA_ERRMEM && account->stop != Stop::kNone) {
      lua_pop(state, 1);
      lua_pushstring(state, StopText(account->stop));
    }
  }
  if (guard != 0) lua_remove(state, guard);
  return result;
}

void ChargeScriptWork(lua_State* state, int64_t steps) {
  StateAccount* account = AccountOf(state);
  if (!Limited(*account)) return;
  Account(*account, steps);
  if (account->stop == Stop::kNone) return;
  if (lua_gethookcount(state) != 1) lua_sethook(state, &CountHook, LUA_MASKCOUNT, 1);
  luaL_error(state, "%s", StopText(account->stop));
}

size_t ScriptPrintBytesLeft(lua_State* state) {
  const StateAccount* account = AccountOf(state);
  if (account->depth == 0 || account->printed >= kScriptPrintBytesPerCall) return 0;
  return kScriptPrintBytesPerCall - account->printed;
}

size_t TakeScriptPrintBytes(lua_State* state, size_t bytes) {
  const size_t taken = std::min(bytes, ScriptPrintBytesLeft(state));
  AccountOf(state)->printed += taken;
  return taken;
}

int64_t ScriptStateResets(lua_State* state) {
  return AccountOf(state)->resets;
}

bool InsideScriptCall(lua_State* state) {
  return AccountOf(state)->depth > 0;
}

void ScriptLog(std::string_view line) {
  g_ClientLog.WriteLine("%s", line);
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace vaelmoor
