#pragma once

#include <string>
#include <string_view>

#include "lua.h"

namespace vaelmoor {

// The one way a script file is read: a name inside the script folder of the resource
// configuration, given bare ("quest.luc") or behind that folder ("./zKorea/Script/npc_a.luc").
// Names with "/", "\", ".." or ":" past the folder are refused. False with the reason in `why`.
bool ResolveScriptPath(std::string_view path, std::string* resolved, std::string* why);

// The script folder of the resource configuration in the client code page ("" without one).
std::string ScriptFolder();

// Resolves, reads, loads and runs a script file on `state` with `_TRACEBACK` as the error handler,
// the load and the run in one call with the limits of ProtectedScriptCall. Only Lua source is
// accepted: a chunk that starts with the bytecode mark 0x1B is refused. 0 when it ran; otherwise
// the failure is logged and non-zero returned (LUA_ERRSYNTAX for a chunk that did not load). The
// stack is left as it was.
int RunScriptFile(lua_State* state, std::string_view path);

// Loads a chunk of source text as a function on top of the stack (lua_load's codes); a binary
// chunk is refused with an error message on top instead, and logged. Inside a call the parse
// charges the text it reads to the call's budget, and stops at its limits.
int LoadSourceChunk(lua_State* state, std::string_view text, const char* chunk_name);

// Replaces the base library's `load` and `loadstring` by ones that refuse binary chunks.
void InstallSourceOnlyLoaders(lua_State* state);

}  // namespace vaelmoor
