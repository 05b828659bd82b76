#pragma once

#include "lua.h"

namespace vaelmoor {

// Replaces the string and table functions whose work a single call can make large with versions
// that charge it to the running call's budget (ChargeScriptWork): find, match, gmatch and gsub
// run on a pattern matcher of Lua's own rules that counts its steps (and refuses patterns nested
// deeper than the C stack can take), rep refuses results past the memory cap, the functions
// that build strings are charged by the bytes they make (and read whole), insert and remove by
// the elements they move, sort by the table's length, and collectgarbage by the heap, with the
// collector's pace kept bounded. Called once the libraries and the loaders are
// in place.
void InstallBoundedLibrary(lua_State* state);

}  // namespace vaelmoor
