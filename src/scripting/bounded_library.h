#pragma once

#include "lua.h"

namespace vaelmoor {

// Replaces the string and table functions whose work a single call can make large with versions
// that charge it to the running call's budget (ChargeScriptWork): find, match, gmatch and gsub
// run on a pattern matcher of Lua's own rules that counts its steps (and refuses patterns nested
// deeper than the C stack can take), rep refuses results past the memory cap, and format,
// upper, lower, reverse, sub, byte, char, concat, insert, remove, sort, loadstring, load,
// tostring, tonumber and unpack charge the bytes they take and give; collectgarbage is charged by
// the heap and keeps the collector's pace bounded. Called once the libraries and the loaders are
// in place.
void InstallBoundedLibrary(lua_State* state);

}  // namespace vaelmoor
