#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "lauxlib.h"
#include "lua.h"

namespace vaelmoor {

// The client's one Lua state: null until start-up creates it, closed at shutdown. Only the
// scripting's start-up and close steps write it; main thread only.
extern lua_State* ScriptState;

// A new sandboxed state: capped allocator, base (with coroutines), table, string and math, the
// time functions of os, `_TRACEBACK` (after which the debug library is dropped), and `load` and
// `loadstring` that take source text only. No io, package, dofile, loadfile or string.dump.
// Null when the state cannot be made. The caller owns it (CloseSandboxedState).
lua_State* OpenSandboxedState();
void CloseSandboxedState(lua_State* state);

// Closes ScriptState and sets it to null (the close step of shutdown); nothing when null.
void CloseScriptState();

// Bytes the state's allocator holds now.
size_t ScriptMemoryInUse(lua_State* state);

// A protected call of the function below `nargs` arguments on top, with the limits of the
// settings: the instruction budget starts afresh when no other such call is running, and the
// memory cap applies while one is. `handler` as for lua_pcall. Returns lua_pcall's code.
int ProtectedScriptCall(lua_State* state, int nargs, int nresults, int handler);

// Whether a protected call of ProtectedScriptCall is running on the state now.
bool InsideScriptCall(lua_State* state);

// A line for the client's log and the standard error stream (start-up runs before the log is
// enabled). The text is passed as an argument, never as a format.
void ScriptLog(std::string_view line);

}  // namespace vaelmoor
