#pragma once

#include "lua.h"

namespace vaelmoor {

// Replaces the string and table functions whose work a single call can make large with versions
// that charge it to the running call's budget (ChargeScriptWork): find, match, gmatch and gsub
// run on a pattern matcher of Lua's own rules that counts its steps (a step on a set by the
// set's length) and refuses patterns nested deeper than the C stack can take, rep refuses
// results past the memory cap, the functions that build strings are charged by the bytes they
// make (and read whole; os.date too), print writes a bounded line to the log (ScriptLog) within
// the call's allowance (TakeScriptPrintBytes), insert and remove by the elements they move,
// sort (Lua's own quicksort) by its comparisons and the bytes they compare, foreach and foreachi
// by the elements they call for, maxn by the table's length, and collectgarbage by the heap,
// with the collector's pace kept within bounds. Called once the libraries and the loaders are in
// place.
void InstallBoundedLibrary(lua_State* state);

}  // namespace vaelmoor
