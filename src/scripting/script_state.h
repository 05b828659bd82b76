#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "lauxlib.h"
#include "lua.h"

namespace vaelmoor {

// The client's one Lua state: null until start-up creates it, closed at shutdown. Only the
// scripting's start-up and close steps write it; main thread only.
extern lua_State* ScriptState;

// Thrown by the state's panic function in place of ending the process: an error raised where no
// protected call can catch it (the state is reset to an empty stack by Lua first).
class ScriptPanic : public std::runtime_error {
 public:
  explicit ScriptPanic(const std::string& text);
};

// A new sandboxed state: capped allocator, base (with coroutines), table, string and math, the
// time functions of os, `_TRACEBACK` (after which the debug library is dropped), and `load` and
// `loadstring` that take source text only. No io, package, dofile, loadfile, string.dump or
// newproxy (no script can give a value a finalizer). Null when the state cannot be made. The
// caller owns it (CloseSandboxedState).
lua_State* OpenSandboxedState();
// Closes the state under its memory cap, its instruction hook and its deadline; finalizers that
// fail or are refused memory are logged.
void CloseSandboxedState(lua_State* state);

// Keeps what the globals hold now (the end of start-up), and the fields of the tables they hold,
// for a state that a script fills for good: see ProtectedScriptCall.
void KeepStartUpGlobals(lua_State* state);

// Closes ScriptState and sets it to null (the close step of shutdown); nothing when null.
void CloseScriptState();

// Bytes the state's allocator holds now.
size_t ScriptMemoryInUse(lua_State* state);

// A protected call of the function below `nargs` arguments on top, with the limits of the
// settings: the instruction budget and the deadline start afresh when no other such call is
// running, and the memory cap applies while one is. Once the budget or the deadline is spent,
// every further instruction of the call raises, on every coroutine, so no pcall, xpcall or
// coroutine inside it can go on; the call returns with the error. The garbage collector runs
// only inside such calls, each starting at Lua's default pace. A state more than half full as
// the call begins is collected first, and when it stays so, the globals and their tables are
// put back as KeepStartUpGlobals kept them (when it did). `handler` as for lua_pcall. Returns
// lua_pcall's code.
int ProtectedScriptCall(lua_State* state, int nargs, int nresults, int handler);

// Charges `steps` of work done by a library function to the running call's instruction budget
// and checks the budget and the deadline; raises a script error once either is spent. Nothing
// outside a call.
void ChargeScriptWork(lua_State* state, int64_t steps);

// Bytes built, copied or compared per step charged to the instruction budget.
constexpr size_t kScriptBytesPerStep = 16;

// The game has no console: a script's print goes to the log, at most this many bytes a line and
// this many a call from the client; the rest is dropped.
constexpr size_t kScriptPrintLineBytes = 256;
constexpr size_t kScriptPrintBytesPerCall = 2048;
// Of `bytes` a print would write, those the running call may still write (0 outside a call).
size_t TakeScriptPrintBytes(lua_State* state, size_t bytes);
// The bytes the running call may still print (0 outside a call).
size_t ScriptPrintBytesLeft(lua_State* state);

// How often the state's panic function has run: each run reset the state's stack, so what a
// caller kept on it (indexes, pushed arguments) is gone.
int64_t ScriptStateResets(lua_State* state);

// Whether a protected call of ProtectedScriptCall is running on the state now.
bool InsideScriptCall(lua_State* state);

// A line for the client's log and the standard error stream (start-up runs before the log is
// enabled). The text is passed as an argument, never as a format.
void ScriptLog(std::string_view line);

}  // namespace vaelmoor
