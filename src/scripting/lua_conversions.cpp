/*
 * Moves values between C++ and the Lua stack, testing a value's type before converting it, so that
 * a mismatch gives false or a default and not a Lua error. Text passes through UTF-16, where it is
 * cut to a unit limit, and narrow results are then cut to a byte limit in the script code page.
 * Tables are built through NewTable and walked by ForEachEntry, both working with absolute stack
 * indexes. ReadLuaTable pops the table it has read, while GetLuaGlobalTable leaves the global's
 * value on the stack. LuaToWideText and the two text pops share one static buffer.
 */
#include "scripting/lua_conversions.h"

#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "core/code_page_fonts.h"
#include "platform/code_page.h"

namespace vaelmoor {

namespace {

// One unit longer than the longest text, 2048 in all, so a terminating zero remains even when all
// 2047 units are used.
std::array<char16_t, kLuaSharedTextUnits + 1> shared_text{};

bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}

// lua_tolstring rewrites a number as a string in place, so callers first make sure that the value
// is a string. The view points into Lua's memory and holds only while Lua still references that
// string.
std::string_view BytesAt(lua_State* state, int index) {
  size_t length = 0;
  const char* text = lua_tolstring(state, index, &length);
  return text != nullptr ? std::string_view(text, length) : std::string_view();
}

// The string at `index` converted from `code_page` and cut to `units`. Only the bytes the cut
// can keep are converted (a code page takes at most 4 bytes a unit): a script's text may be as
// long as the state's cap, and it is converted outside every call.
std::u16string WideCut(lua_State* state, int index, uint32_t code_page, size_t units) {
  // For 511 units this takes 2048 bytes, enough for 512 units of 4 bytes each. If the byte cut
  // splits a character, at least 511 whole units stand before it, so the damaged tail is dropped
  // by CutWideText.
  return CutWideText(MultiByteToWide(code_page, BytesAt(state, index).substr(0, 4 * (units + 1))),
                     units);
}

// A copy of the value at `index` as text: numbers as decimal integers (list elements), strings
// converted from `code_page`; false for any other value.
bool ElementText(lua_State* state, int index, uint32_t code_page, std::u16string& out) {
  if (lua_type(state, index) == LUA_TNUMBER) {
    out = IntToWString(LuaNumberToInt32(lua_tonumber(state, index)));
    return true;
  }
  if (lua_type(state, index) != LUA_TSTRING) return false;
  out = WideCut(state, index, code_page, kLuaListTextUnits);
  // An element is a terminated text, as the single pops are: it ends at a NUL inside the string.
  if (const size_t nul = out.find(u'\0'); nul != std::u16string::npos) out.resize(nul);
  return true;
}

// The limit is applied again in bytes because one unit can need several: 255 characters of two
// bytes each make 510 bytes.
std::string NarrowElement(std::u16string_view wide, size_t bytes) {
  const std::string narrow = WideToMultiByte(ScriptCodePage(), wide);
  return std::string(CutToByteLimit(ScriptCodePage(), narrow, bytes));
}

// A key or value read as a number: numbers as they are, numeric strings converted, else 0.
int32_t NumberOrZero(lua_State* state, int index) {
  const int type = lua_type(state, index);
  if (type != LUA_TNUMBER && type != LUA_TSTRING) return 0;
  return LuaNumberToInt32(lua_tonumber(state, index));
}

// Byte-for-byte text of a key or value without converting it in place.
std::string RawText(lua_State* state, int index) {
  // Numbers are formatted here because lua_tolstring would turn the slot into a string, and
  // lua_next needs the key unchanged to go on. 1.7 gives "1"; a boolean or a table gives an empty
  // text.
  if (lua_type(state, index) == LUA_TNUMBER)
    return IntToString(LuaNumberToInt32(lua_tonumber(state, index)));
  if (lua_type(state, index) == LUA_TSTRING) return std::string(BytesAt(state, index));
  return {};
}

// Visits the entries of the table at `table` (absolute index) with the key at -2 and the value
// at -1; the visitor must leave the stack as it found it. Stops when it answers false.
template <typename Visit>
bool ForEachEntry(lua_State* state, int table, Visit visit) {
  // A nil key starts the traversal. lua_next takes the key and pushes the next pair, or nothing at
  // the end, so each round pops the value and leaves the key. An early stop pops both; either way
  // the table is on top again. An empty table answers true.
  lua_pushnil(state);
  while (lua_next(state, table) != 0) {
    if (!visit()) {
      lua_pop(state, 2);
      return false;
    }
    lua_pop(state, 1);
  }
  return true;
}

// `fill` gets an absolute index because the keys and values it pushes would shift an index counted
// from the top.
template <typename Fill>
void NewTable(lua_State* state, Fill fill) {
  lua_newtable(state);
  fill(lua_gettop(state));
}

// The name is pushed first because lua_rawset takes the key below the value; it then pops both.
// The raw set bypasses a metatable on the globals, so no script handler runs here.
template <typename Container>
void SetGlobal(lua_State* state, const char* name, const Container& values) {
  lua_pushstring(state, name);
  PushLuaTable(state, values);
  lua_rawset(state, LUA_GLOBALSINDEX);
}

// Pushes the raw global `name`, whatever it holds; false when it is no table.
bool PushGlobalTable(lua_State* state, const char* name) {
  lua_pushstring(state, name);
  lua_rawget(state, LUA_GLOBALSINDEX);
  return lua_istable(state, -1);
}

}  // namespace

uint32_t ScriptCodePage() {
  return IsSupportedCodePage(ClientCodePage) ? ClientCodePage : ServiceCodePage();
}

// NaN is tested first because it fails both comparisons and would reach the cast, where a value
// outside the 32-bit range is undefined. 2.9 gives 2, -2.9 gives -2 and 3000000000 gives
// 2147483647.
int32_t LuaNumberToInt32(lua_Number value) {
  const double cut = std::trunc(static_cast<double>(value));
  if (std::isnan(cut)) return 0;
  if (cut <= static_cast<double>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  if (cut >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(cut);
}

std::u16string CutWideText(std::u16string text, size_t units) {
  if (text.size() <= units) return text;
  // With a limit of 255 and a high surrogate at position 254, only 254 units are kept. The test
  // for zero prevents a read before the start of the text.
  if (units > 0 && IsHighSurrogate(text[units - 1])) --units;
  text.resize(units);
  return text;
}

std::string IntToString(int32_t value) {
  return std::to_string(value);
}

std::u16string IntToWString(int32_t value) {
  const std::string narrow = std::to_string(value);
  return std::u16string(narrow.begin(), narrow.end());
}

const char16_t* LuaToWideText(lua_State* state, int index, uint32_t code_page) {
  if (lua_type(state, index) != LUA_TSTRING) return nullptr;
  const std::u16string wide = WideCut(state, index, code_page, kLuaSharedTextUnits);
  // Clearing the whole buffer terminates the new text and removes the tail of a longer earlier
  // one. PopLuaWString and PopLuaString come through here too, so they also invalidate a pointer
  // returned before.
  shared_text.fill(u'\0');
  std::copy(wide.begin(), wide.end(), shared_text.begin());
  return shared_text.data();
}

void PushLuaBool(lua_State* state, bool value) {
  lua_pushboolean(state, value ? 1 : 0);
}

void PushLuaInt(lua_State* state, int32_t value) {
  lua_pushnumber(state, value);
}

void PushLuaPointer(lua_State* state, void* value) {
  lua_pushlightuserdata(state, value);
}

void PushLuaString(lua_State* state, const std::string& value) {
  lua_pushstring(state, value.c_str());
}

// Only a real boolean is accepted: lua_toboolean alone would read nil as false and the number 0 as
// true.
bool PopLuaBool(lua_State* state, bool& out) {
  if (!lua_isboolean(state, -1)) return false;
  out = lua_toboolean(state, -1) != 0;
  lua_pop(state, 1);
  return true;
}

bool PopLuaInt(lua_State* state, int32_t& out) {
  if (!lua_isnumber(state, -1)) return false;
  out = LuaNumberToInt32(lua_tonumber(state, -1));
  lua_pop(state, 1);
  return true;
}

bool PopLuaPointer(lua_State* state, void*& out) {
  if (!lua_islightuserdata(state, -1)) return false;
  out = lua_touserdata(state, -1);
  lua_pop(state, 1);
  return true;
}

bool PopLuaWString(lua_State* state, std::u16string& out) {
  // A number becomes text by Lua's own rule (2.5 gives "2.5").
  if (!lua_isstring(state, -1)) return false;
  // Rewrites a number on the stack as a string, since LuaToWideText answers null for a number.
  lua_tostring(state, -1);
  const char16_t* wide = LuaToWideText(state, -1, ScriptCodePage());
  out = CutWideText(wide != nullptr ? std::u16string(wide) : std::u16string(), kLuaSingleTextUnits);
  lua_pop(state, 1);
  return true;
}

bool PopLuaString(lua_State* state, std::string& out) {
  std::u16string wide;
  if (!PopLuaWString(state, wide)) return false;
  out = NarrowElement(wide, kLuaSingleTextUnits);
  return true;
}

// Lua lists start at 1, so values[0] is stored under key 1. An empty vector still leaves an empty
// table on the stack.
void PushLuaTable(lua_State* state, const std::vector<int32_t>& values) {
  NewTable(state, [&](int table) {
    for (size_t i = 0; i < values.size(); ++i) {
      lua_pushnumber(state, static_cast<lua_Number>(i + 1));
      lua_pushnumber(state, values[i]);
      lua_rawset(state, table);
    }
  });
}

void PushLuaTable(lua_State* state, const std::vector<std::string>& values) {
  NewTable(state, [&](int table) {
    for (size_t i = 0; i < values.size(); ++i) {
      lua_pushnumber(state, static_cast<lua_Number>(i + 1));
      lua_pushstring(state, values[i].c_str());
      lua_rawset(state, table);
    }
  });
}

void PushLuaTable(lua_State* state, const std::map<std::string, std::string>& values) {
  NewTable(state, [&](int table) {
    for (const auto& [key, value] : values) {
      lua_pushstring(state, key.c_str());
      lua_pushstring(state, value.c_str());
      lua_rawset(state, table);
    }
  });
}

void PushLuaTable(lua_State* state, const std::map<int32_t, void*>& values) {
  NewTable(state, [&](int table) {
    for (const auto& [key, value] : values) {
      lua_pushnumber(state, key);
      lua_pushlightuserdata(state, value);
      lua_rawset(state, table);
    }
  });
}

void PushLuaTable(lua_State* state, const std::map<int32_t, int32_t>& values) {
  NewTable(state, [&](int table) {
    for (const auto& [key, value] : values) {
      lua_pushnumber(state, key);
      lua_pushnumber(state, value);
      lua_rawset(state, table);
    }
  });
}

void SetLuaGlobalTable(lua_State* state, const char* name, const std::vector<std::string>& v) {
  SetGlobal(state, name, v);
}
void SetLuaGlobalTable(lua_State* state, const char* name, const std::vector<int32_t>& v) {
  SetGlobal(state, name, v);
}
void SetLuaGlobalTable(lua_State* state, const char* name,
                       const std::map<std::string, std::string>& v) {
  SetGlobal(state, name, v);
}
void SetLuaGlobalTable(lua_State* state, const char* name, const std::map<int32_t, void*>& v) {
  SetGlobal(state, name, v);
}
void SetLuaGlobalTable(lua_State* state, const char* name, const std::map<int32_t, int32_t>& v) {
  SetGlobal(state, name, v);
}

// Only real numbers are taken: {1, "2", 3} adds 1 and 3. Keys are ignored, and the order is that
// of lua_next, which Lua does not promise to be index order.
bool ReadLuaTable(lua_State* state, std::vector<int32_t>& out) {
  if (!lua_istable(state, -1)) return false;
  ForEachEntry(state, lua_gettop(state), [&] {
    if (lua_type(state, -1) == LUA_TNUMBER)
      out.push_back(LuaNumberToInt32(lua_tonumber(state, -1)));
    return true;
  });
  lua_pop(state, 1);
  return true;
}

// Elements are decoded as UTF-8 and encoded again in the script code page. Values that are neither
// text nor number are skipped.
bool ReadLuaTable(lua_State* state, std::vector<std::string>& out) {
  if (!lua_istable(state, -1)) return false;
  ForEachEntry(state, lua_gettop(state), [&] {
    std::u16string wide;
    if (ElementText(state, -1, kCodePageUtf8, wide))
      out.push_back(NarrowElement(wide, kLuaListTextUnits));
    return true;
  });
  lua_pop(state, 1);
  return true;
}

bool ReadLuaTable(lua_State* state, std::vector<std::u16string>& out) {
  if (!lua_istable(state, -1)) return false;
  ForEachEntry(state, lua_gettop(state), [&] {
    std::u16string wide;
    if (ElementText(state, -1, ScriptCodePage(), wide)) out.push_back(std::move(wide));
    return true;
  });
  lua_pop(state, 1);
  return true;
}

bool ReadLuaTable(lua_State* state, std::map<int32_t, int32_t>& out) {
  if (!lua_istable(state, -1)) return false;
  out.clear();
  ForEachEntry(state, lua_gettop(state), [&] {
    // Keys that are not numeric become 0, and a numeric string shares the key of its number, so
    // {[7]=1, ["7"]=2} yields one entry with the value visited last.
    out[NumberOrZero(state, -2)] = NumberOrZero(state, -1);
    return true;
  });
  lua_pop(state, 1);
  return true;
}

bool ReadLuaTable(lua_State* state, std::map<std::string, std::string>& out) {
  if (!lua_istable(state, -1)) return false;
  ForEachEntry(state, lua_gettop(state), [&] {
    // emplace leaves an existing key alone, so entries the map already held win over the table's.
    // The keys 1 and "1" meet under one text, and the first visited stays.
    out.emplace(RawText(state, -2), RawText(state, -1));
    return true;
  });
  lua_pop(state, 1);
  return true;
}

bool ReadLuaTable(lua_State* state, std::map<int32_t, void*>& out) {
  if (!lua_istable(state, -1)) return false;
  ForEachEntry(state, lua_gettop(state), [&] {
    const int32_t key =
        lua_type(state, -2) == LUA_TNUMBER ? LuaNumberToInt32(lua_tonumber(state, -2)) : 0;
    void* block = lua_type(state, -1) == LUA_TUSERDATA ? lua_touserdata(state, -1) : nullptr;
    out.emplace(key, block);
    return true;
  });
  lua_pop(state, 1);
  return true;
}

// A value that is no number, numeric strings included, is stored as 0 and not skipped as in
// ReadLuaTable, so each visited entry gives one element.
bool GetLuaGlobalTable(lua_State* state, const char* name, std::vector<int32_t>& out) {
  out.clear();
  if (!PushGlobalTable(state, name)) return false;
  return ForEachEntry(state, lua_gettop(state), [&] {
    if (lua_type(state, -2) != LUA_TNUMBER) return false;
    out.push_back(lua_type(state, -1) == LUA_TNUMBER ? LuaNumberToInt32(lua_tonumber(state, -1))
                                                     : 0);
    return true;
  });
}

bool GetLuaGlobalTable(lua_State* state, const char* name, std::map<int32_t, int32_t>& out) {
  out.clear();
  if (!PushGlobalTable(state, name)) return false;
  return ForEachEntry(state, lua_gettop(state), [&] {
    if (lua_type(state, -2) != LUA_TNUMBER) return false;
    out[LuaNumberToInt32(lua_tonumber(state, -2))] =
        lua_type(state, -1) == LUA_TNUMBER ? LuaNumberToInt32(lua_tonumber(state, -1)) : 0;
    return true;
  });
}

bool GetLuaGlobalTable(lua_State* state, const char* name, std::vector<std::string>& out) {
  out.clear();
  if (!PushGlobalTable(state, name)) return false;
  return ForEachEntry(state, lua_gettop(state), [&] {
    if (lua_type(state, -2) != LUA_TNUMBER) return false;
    // Copies the bytes without code page conversion or length limit, unlike ReadLuaTable; a
    // boolean or a table adds an empty text.
    out.push_back(RawText(state, -1));
    return true;
  });
}

bool GetLuaGlobalTable(lua_State* state, const char* name,
                       std::map<std::string, std::string>& out) {
  out.clear();
  if (!PushGlobalTable(state, name)) return false;
  return ForEachEntry(state, lua_gettop(state), [&] {
    if (lua_type(state, -2) != LUA_TSTRING) return false;
    out[RawText(state, -2)] = lua_type(state, -1) == LUA_TSTRING ? RawText(state, -1) : "";
    return true;
  });
}

}  // namespace vaelmoor
