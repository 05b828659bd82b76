/*
 * Gives Lua scripts live access to quest progress records through userdata that carry a quest key
 * instead of a pointer. Indexing qData yields a record value, indexing that by an array name
 * yields an array value, and both go back through FindRecord when they touch data. Field access
 * then converts between Lua numbers and the record's narrower integer fields. The metatables have
 * to be registered before a value is pushed, because the push code fetches them by name.
 */
#include "scripting/quest_data_binding.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "lauxlib.h"
#include "scripting/lua_conversions.h"
#include "state/my_info_state.h"
#include "state/own_quests.h"
#include "state/quest_data.h"

namespace vaelmoor {

namespace {

constexpr const char* kRecordType = "QUESTDATA";
constexpr const char* kTableType = "qData";

enum class QuestArray : int32_t { kKillMonster, kMeetNpc, kGetItem, kDelivery };

// The key is the map key, not the record's idx field, so a script that writes idx still addresses
// the same record afterwards.
struct RecordRef {
  int32_t key;
};
struct ArrayRef {
  int32_t key;
  QuestArray array;
};

// Indexed by the QuestArray value, so the order must match the enum. RegisterQuestDataBinding
// relies on the same positions 0 to 3.
constexpr const char* kArrayTypes[] = {"QUESTDATA.killMonster", "QUESTDATA.meetNpc",
                                       "QUESTDATA.getItem", "QUESTDATA.delivery"};

// Uses find so that a lookup never creates a record. The pointer is good for the current call
// only, which is why the userdata hold keys.
QUESTDATA* FindRecord(int32_t key) {
  if (g_pMyInfoState == nullptr) return nullptr;
  auto it = g_pMyInfoState->Quests().m_QuestData.find(key);
  return it == g_pMyInfoState->Quests().m_QuestData.end() ? nullptr : &it->second;
}

// The value-type form of the binding's errors: the message, then the type given and expected.
[[noreturn]] void ValueTypeError(lua_State* state, const char* message, int index) {
  luaL_error(state, "%s\n     value is '%s'; 'number' expected.", message,
             luaL_typename(state, index));
  std::abort();  // luaL_error does not return
}

// A number truncated toward zero into 64 bits, for the narrowing stores below.
int64_t Truncated(lua_Number value) {
  const double cut = std::trunc(static_cast<double>(value));
  // NaN and values beyond the 64-bit range are handled first, because converting such a double to
  // an integer is undefined in C++.
  if (std::isnan(cut)) return 0;
  if (cut <= -9.2e18) return std::numeric_limits<int64_t>::min();
  if (cut >= 9.2e18) return std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(cut);
}

// Array keys and element values: a number, a numeric string as its number, anything else 0.
int32_t LooseNumber(lua_State* state, int index) {
  return LuaNumberToInt32(lua_tonumber(state, index));
}

void PushArray(lua_State* state, int32_t key, QuestArray array) {
  // Lua hands out raw memory here, so both fields must be filled in. No finalizer is registered,
  // so the struct has to stay trivially destructible.
  auto* ref = static_cast<ArrayRef*>(lua_newuserdata(state, sizeof(ArrayRef)));
  ref->key = key;
  ref->array = array;
  luaL_getmetatable(state, kArrayTypes[static_cast<int32_t>(array)]);
  lua_setmetatable(state, -2);
}

// The field name serves the error text alone. luaL_error does not return, so the dereference is
// reached only with a record found.
QUESTDATA& SelfRecord(lua_State* state, const char* field) {
  const auto* ref = static_cast<const RecordRef*>(luaL_checkudata(state, 1, kRecordType));
  QUESTDATA* record = FindRecord(ref->key);
  if (record == nullptr) luaL_error(state, "invalid 'self' in accessing variable '%s'", field);
  return *record;
}

int TableIndex(lua_State* state) {
  // A numeric string works as its number, so "12" finds quest 12. Any other key type is looked up
  // as 0 and raises unless a record 0 exists.
  const int32_t key = lua_isnumber(state, 2) ? LuaNumberToInt32(lua_tonumber(state, 2)) : 0;
  if (FindRecord(key) == nullptr) return luaL_error(state, "m_QuestData[] indexing out of range.");
  auto* ref = static_cast<RecordRef*>(lua_newuserdata(state, sizeof(RecordRef)));
  ref->key = key;
  luaL_getmetatable(state, kRecordType);
  lua_setmetatable(state, -2);
  return 1;
}

int TableNewIndex(lua_State* state) {
  return luaL_error(state, "qData can only be read.");
}

// The four array names are tried first, then the four plain fields. An unknown name gives nil
// without checking that the record still exists.
int RecordIndex(lua_State* state) {
  const char* field = luaL_checkstring(state, 2);
  const auto* ref = static_cast<const RecordRef*>(luaL_checkudata(state, 1, kRecordType));
  const struct {
    const char* name;
    QuestArray array;
  } arrays[] = {{"killMonster", QuestArray::kKillMonster},
                {"meetNpc", QuestArray::kMeetNpc},
                {"getItem", QuestArray::kGetItem},
                {"delivery", QuestArray::kDelivery}};
  for (const auto& a : arrays) {
    if (std::strcmp(field, a.name) != 0) continue;
    // Called for its check alone: it raises if the record is gone, before an array value is handed
    // out for it.
    SelfRecord(state, field);
    PushArray(state, ref->key, a.array);
    return 1;
  }
  for (const char* name : {"idx", "state", "limitTime", "info"}) {
    if (std::strcmp(field, name) != 0) continue;
    const QUESTDATA& record = SelfRecord(state, name);
    // The second letter is needed because "idx" and "info" both start with i. The idx value is
    // pushed unsigned, so a stored -1 reads as 4294967295.
    if (name[0] == 'i' && name[1] == 'd')
      lua_pushnumber(state, static_cast<uint32_t>(record.idx));
    else if (name[0] == 's')
      lua_pushnumber(state, record.state);
    else if (name[0] == 'l')
      lua_pushnumber(state, record.limitTime);
    else
      lua_pushnumber(state, record.info);
    return 1;
  }
  lua_pushnil(state);
  return 1;
}

int RecordNewIndex(lua_State* state) {
  const char* field = luaL_checkstring(state, 2);
  for (const char* name : {"idx", "state", "limitTime", "info"}) {
    if (std::strcmp(field, name) != 0) continue;
    QUESTDATA& record = SelfRecord(state, name);
    // The record is looked up before the value is checked, so a dropped record is reported first.
    // Numeric strings pass this test.
    if (!lua_isnumber(state, 3)) ValueTypeError(state, "invalid type in variable assignment.", 3);
    // Going through 64 bits makes the narrowing below wrap: 300 stored in state becomes 44, and
    // 4294967295 stored in idx becomes -1.
    const int64_t value = Truncated(lua_tonumber(state, 3));
    if (name[0] == 'i' && name[1] == 'd')
      record.idx = static_cast<int32_t>(static_cast<uint32_t>(value));
    else if (name[0] == 's')
      record.state = static_cast<uint8_t>(value);
    else if (name[0] == 'l')
      record.limitTime = static_cast<int32_t>(static_cast<uint32_t>(value));
    else
      record.info = static_cast<int32_t>(static_cast<uint32_t>(value));
    return 0;
  }
  // Reading an unknown name gives nil, but writing one raises. The array names end here too, so a
  // script can change array elements but cannot replace a whole array.
  return luaL_error(state, "QUESTDATA has no variable '%s'.", field);
}

// Must not be called for kMeetNpc, which is a vector and would fall through to delivery. Both
// callers rule it out at compile time.
std::map<int32_t, int32_t>& MapOf(QUESTDATA& record, QuestArray array) {
  if (array == QuestArray::kKillMonster) return record.killMonster;
  if (array == QuestArray::kGetItem) return record.getItem;
  return record.delivery;
}

const char* MapName(QuestArray array) {
  if (array == QuestArray::kKillMonster) return "killMonster";
  if (array == QuestArray::kGetItem) return "getItem";
  return "delivery";
}

QUESTDATA& ArrayRecord(lua_State* state, const ArrayRef& ref) {
  QUESTDATA* record = FindRecord(ref.key);
  if (record == nullptr)
    luaL_error(state, "invalid 'self' in accessing variable '%s'",
               ref.array == QuestArray::kMeetNpc ? "meetNpc" : MapName(ref.array));
  return *record;
}

// One instance per array gives Lua a plain function pointer, and the type name checked against
// argument 1 keeps the arrays' userdata apart.
template <QuestArray kArray>
int ArrayIndex(lua_State* state) {
  const auto& ref = *static_cast<const ArrayRef*>(
      luaL_checkudata(state, 1, kArrayTypes[static_cast<int32_t>(kArray)]));
  QUESTDATA& record = ArrayRecord(state, ref);
  if constexpr (kArray == QuestArray::kMeetNpc) {
    if (!lua_isnumber(state, 2)) ValueTypeError(state, "invalid type in array indexing.", 2);
    const int32_t i = LooseNumber(state, 2);
    // Script indexes start at 1: with three entries, 3 reads the last one, while 0 and 4 give nil.
    // Testing i >= 1 first keeps a negative index from turning into a huge size_t.
    if (i >= 1 && static_cast<size_t>(i) <= record.meetNpc.size())
      lua_pushnumber(state, record.meetNpc[static_cast<size_t>(i - 1)]);
    else
      lua_pushnil(state);
  } else {
    if (!lua_isnumber(state, 2)) {
      const std::string message = std::string("invalid type in ") + MapName(kArray) + " indexing.";
      ValueTypeError(state, message.c_str(), 2);
    }
    // A key without an entry reads 0 and gets one, as the map's own lookup does.
    lua_pushnumber(state, MapOf(record, kArray)[LooseNumber(state, 2)]);
  }
  return 1;
}

template <QuestArray kArray>
int ArrayNewIndex(lua_State* state) {
  const auto& ref = *static_cast<const ArrayRef*>(
      luaL_checkudata(state, 1, kArrayTypes[static_cast<int32_t>(kArray)]));
  QUESTDATA& record = ArrayRecord(state, ref);
  if constexpr (kArray == QuestArray::kMeetNpc) {
    if (!lua_isnumber(state, 2)) ValueTypeError(state, "invalid type in meetNpc indexing.", 2);
    const int32_t i = LooseNumber(state, 2);
    const int32_t value = LooseNumber(state, 3);
    // An index outside the list appends instead of leaving a gap: with two entries, writing index
    // 10 stores the value as the third.
    if (i >= 1 && static_cast<size_t>(i) <= record.meetNpc.size())
      record.meetNpc[static_cast<size_t>(i - 1)] = value;
    else
      record.meetNpc.push_back(value);
  } else {
    if (!lua_isnumber(state, 2)) {
      const std::string message = std::string("invalid type in ") + MapName(kArray) + " indexing.";
      ValueTypeError(state, message.c_str(), 2);
    }
    // The value's type is not checked: assigning nil stores 0 and keeps the entry, so a script
    // cannot remove a key this way.
    MapOf(record, kArray)[LooseNumber(state, 2)] = LooseNumber(state, 3);
  }
  return 0;
}

void NewMetatable(lua_State* state, const char* name, lua_CFunction index,
                  lua_CFunction new_index) {
  luaL_newmetatable(state, name);
  lua_pushcfunction(state, index);
  lua_setfield(state, -2, "__index");
  lua_pushcfunction(state, new_index);
  lua_setfield(state, -2, "__newindex");
  // With __metatable set, a script's getmetatable returns this name and setmetatable raises, so
  // scripts cannot swap the accessors by those calls.
  lua_pushstring(state, name);
  lua_setfield(state, -2, "__metatable");
  lua_pop(state, 1);
}

}  // namespace

int RegisterQuestDataBinding(lua_State* state) {
  NewMetatable(state, kRecordType, &RecordIndex, &RecordNewIndex);
  NewMetatable(state, kArrayTypes[0], &ArrayIndex<QuestArray::kKillMonster>,
               &ArrayNewIndex<QuestArray::kKillMonster>);
  NewMetatable(state, kArrayTypes[1], &ArrayIndex<QuestArray::kMeetNpc>,
               &ArrayNewIndex<QuestArray::kMeetNpc>);
  NewMetatable(state, kArrayTypes[2], &ArrayIndex<QuestArray::kGetItem>,
               &ArrayNewIndex<QuestArray::kGetItem>);
  NewMetatable(state, kArrayTypes[3], &ArrayIndex<QuestArray::kDelivery>,
               &ArrayNewIndex<QuestArray::kDelivery>);
  NewMetatable(state, kTableType, &TableIndex, &TableNewIndex);
  // The single byte is never read; the userdata exists to carry the metatable. Unlike a table it
  // has no raw fields, so every index and assignment on it reaches TableIndex or TableNewIndex.
  lua_newuserdata(state, 1);
  luaL_getmetatable(state, kTableType);
  lua_setmetatable(state, -2);
  lua_setglobal(state, "qData");
  return 1;
}

}  // namespace vaelmoor
