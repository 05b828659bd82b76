#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "lua.h"

namespace vaelmoor {

// Moving values, containers and texts between the program and Lua. Narrow strings are in the
// client code page; texts past a limit are cut on a character boundary. Type mismatches that
// the Lua library would raise as errors are answered with false here instead, so that nothing
// raises outside a protected call. Main thread, on the state given.

inline constexpr size_t kLuaSingleTextUnits = 255;  // single pops, wide and narrow
inline constexpr size_t kLuaListTextUnits = 511;    // list elements
inline constexpr size_t kLuaSharedTextUnits = 2047;

// The client code page, or the platform's service code page while none is chosen yet.
uint32_t ScriptCodePage();

// A Lua number truncated toward zero to 32 bits; NaN gives 0 and the ends clamp.
int32_t LuaNumberToInt32(lua_Number value);

void PushLuaBool(lua_State* state, bool value);
void PushLuaInt(lua_State* state, int32_t value);
void PushLuaPointer(lua_State* state, void* value);
void PushLuaString(lua_State* state, const std::string& value);

// Each checks the type of the top value; on a match stores it, pops it and answers true.
// Otherwise the value stays and the destination is unchanged.
bool PopLuaBool(lua_State* state, bool& out);
bool PopLuaInt(lua_State* state, int32_t& out);  // a number or a numeric string
bool PopLuaPointer(lua_State* state, void*& out);
bool PopLuaWString(lua_State* state, std::u16string& out);  // a string or a number
bool PopLuaString(lua_State* state, std::string& out);

// A new table on top of the stack, filled with raw sets in container order.
void PushLuaTable(lua_State* state, const std::vector<int32_t>& values);
void PushLuaTable(lua_State* state, const std::vector<std::string>& values);
void PushLuaTable(lua_State* state, const std::map<std::string, std::string>& values);
void PushLuaTable(lua_State* state, const std::map<int32_t, void*>& values);
void PushLuaTable(lua_State* state, const std::map<int32_t, int32_t>& values);

// The same table stored as the global `name` with a raw set; the stack is left as it was.
void SetLuaGlobalTable(lua_State* state, const char* name, const std::vector<std::string>& v);
void SetLuaGlobalTable(lua_State* state, const char* name, const std::vector<int32_t>& v);
void SetLuaGlobalTable(lua_State* state, const char* name,
                       const std::map<std::string, std::string>& v);
void SetLuaGlobalTable(lua_State* state, const char* name, const std::map<int32_t, void*>& v);
void SetLuaGlobalTable(lua_State* state, const char* name, const std::map<int32_t, int32_t>& v);

// Reads the table on top into the container and pops it. False when the top value is no table
// (it stays). Vectors and the string and pointer maps keep what they held; the int map is
// emptied first.
bool ReadLuaTable(lua_State* state, std::vector<int32_t>& out);
bool ReadLuaTable(lua_State* state, std::vector<std::string>& out);
bool ReadLuaTable(lua_State* state, std::vector<std::u16string>& out);
bool ReadLuaTable(lua_State* state, std::map<int32_t, int32_t>& out);
bool ReadLuaTable(lua_State* state, std::map<std::string, std::string>& out);
bool ReadLuaTable(lua_State* state, std::map<int32_t, void*>& out);

// Empties the container and reads the global table `name` (raw read). The global's value stays
// on the stack for the caller to remove, table or not. False when it is no table or a key has
// the wrong type (the entries before it are kept).
bool GetLuaGlobalTable(lua_State* state, const char* name, std::vector<int32_t>& out);
bool GetLuaGlobalTable(lua_State* state, const char* name, std::map<int32_t, int32_t>& out);
bool GetLuaGlobalTable(lua_State* state, const char* name, std::vector<std::string>& out);
bool GetLuaGlobalTable(lua_State* state, const char* name, std::map<std::string, std::string>& out);

std::string IntToString(int32_t value);
std::u16string IntToWString(int32_t value);

// The string at `index` converted from `code_page` into the one shared buffer (at most 2047
// units), or null when the value is no string. Valid until the next conversion.
const char16_t* LuaToWideText(lua_State* state, int index, uint32_t code_page);

// `text` cut to at most `units` UTF-16 units without splitting a surrogate pair.
std::u16string CutWideText(std::u16string text, size_t units);

}  // namespace vaelmoor
