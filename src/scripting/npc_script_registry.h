#pragma once

#include <cstdint>

#include "lua.h"

namespace vaelmoor {

// The start-up step of the scripts: creates ScriptState, binds `qData`, registers the script
// functions, runs "quest.luc" of the script folder and builds the quest table. A quest script
// that is missing, binary or fails ends the process with code 0 after its log line. Main
// thread, once; a second call does nothing.
void RegisterNpcScriptFunctions();

// Stores every name of kNpcScriptFunctionNames as a global C function of `state`: the
// conversation, the quest functions, the queries and the buttons; a name that none of them binds
// (none today) accepts its arguments and returns nothing.
void RegisterScriptFunctions(lua_State* state);

// The number argument at `index` (validated with luaL_checknumber, raising the Lua argument
// error) truncated toward zero to 32 bits; values outside the range give the nearest end.
int32_t CheckScriptInt(lua_State* state, int index);

// QSTATE's memory of its last call (the NPC id 0 and mark -1), so the next marks apply afresh.
void ResetQuestStateMemory();

}  // namespace vaelmoor
