/*
 * Walks global Lua tables and copies their fields into quest records or a flat goal set. The two
 * public readers pack the table name and one target into a Job, and Read runs ReadJob on it in a
 * protected call. The nested readers expect their table on top of the stack, as ForEach leaves
 * each value there. Fields arrive in whatever order lua_next yields, so no reader may depend on
 * one field coming before another.
 */
#include "scripting/quest_definition.h"

#include <string>

#include "lauxlib.h"
#include "scripting/lua_conversions.h"
#include "scripting/script_state.h"

namespace vaelmoor {

namespace {

// Visits the table at `index` (absolute) with the key at -2 and the value at -1.
template <typename Visit>
void ForEach(lua_State* L, int index, Visit visit) {
  // The index must be absolute, since the key and value pushed here would shift a relative one.
  // The visitor has to leave the stack as it found it: the pop removes the value and keeps the key
  // that lua_next continues from.
  luaL_checktype(L, index, LUA_TTABLE);
  lua_pushnil(L);
  while (lua_next(L, index) != 0) {
    visit();
    lua_pop(L, 1);
  }
}

// The field name of the entry being visited (a string key is required).
std::string FieldName(lua_State* L) {
  // The type is tested first because lua_tolstring turns a number key into a string in place,
  // which would confuse the next lua_next.
  if (lua_type(L, -2) != LUA_TSTRING) luaL_typerror(L, -2, "string");
  size_t length = 0;
  const char* key = lua_tolstring(L, -2, &length);
  return std::string(key, length);
}

// Stricter than NumberOrZero about other types, which raise and end the read, but looser about
// numeric strings: "5" gives 5 here and 0 there.
int32_t Number(lua_State* L, int index) {
  return LuaNumberToInt32(luaL_checknumber(L, index));
}

// The value as a number when it is one, else 0 (what a non-number field contributes).
int32_t NumberOrZero(lua_State* L, int index) {
  return lua_type(L, index) == LUA_TNUMBER ? LuaNumberToInt32(lua_tonumber(L, index)) : 0;
}

void ReadNumbers(lua_State* L, std::vector<int32_t>& out) {
  // A non-number element is stored as 0 rather than skipped, so the list has as many elements as
  // the table has entries.
  ForEach(L, lua_gettop(L), [&] { out.push_back(NumberOrZero(L, -1)); });
}

// Entries holding a pair of named fields, stored once both are above 0.
void ReadPairs(lua_State* L, const char* first, const char* second,
               std::map<int32_t, int32_t>& out) {
  ForEach(L, lua_gettop(L), [&] {
    int32_t key = 0, value = 0;
    ForEach(L, lua_gettop(L), [&] {
      const std::string field = FieldName(L);
      if (field == first) key = NumberOrZero(L, -1);
      if (field == second) value = NumberOrZero(L, -1);
      // Tested after each field, so either order works: id 5 with count 3 stores out[5] = 3, while
      // count 0 stores nothing. A later pair with the same key replaces the earlier one.
      if (key > 0 && value > 0) {
        out[key] = value;
        key = value = 0;
      }
    });
  });
}

void ReadItems(lua_State* L, std::vector<QuestItemTriple>& out) {
  ForEach(L, lua_gettop(L), [&] {
    QuestItemTriple item;
    int32_t fields = 0;
    ForEach(L, lua_gettop(L), [&] {
      // Entries with a non-string key are passed over here, whereas FieldName on its own would
      // raise.
      if (lua_type(L, -2) == LUA_TSTRING) {
        const std::string field = FieldName(L);
        int32_t* target = field == "meetcnt"   ? &item.meetcnt
                          : field == "itemid"  ? &item.itemid
                          : field == "itemcnt" ? &item.itemcnt
                                               : nullptr;
        if (target != nullptr) {
          *target = NumberOrZero(L, -1);
          ++fields;
        }
      }
      // All three fields must be present, though meetcnt may be 0: meetcnt 0, itemid 10, itemcnt 2
      // is stored, but the same entry without meetcnt is not.
      if (fields >= 3 && item.itemid > 0 && item.itemcnt > 0) {
        out.push_back(item);
        item = {};
        fields = 0;
      }
    });
  });
}

void ReadGoal(lua_State* L, QuestDefinition& quest) {
  ForEach(L, lua_gettop(L), [&] {
    const std::string field = FieldName(L);
    if (field == "killMonster") ReadPairs(L, "id", "count", quest.killMonster);
    if (field == "meetNpc") ReadNumbers(L, quest.meetNpc);
    if (field == "getItem") ReadPairs(L, "id", "count", quest.getItem);
    if (field == "delivery") ReadPairs(L, "npcid", "itemid", quest.delivery);
    if (field == "timeOut") quest.timeOut = Number(L, -1);
  });
}

void ReadReward(lua_State* L, QuestDefinition& quest) {
  ForEach(L, lua_gettop(L), [&] {
    const std::string field = FieldName(L);
    if (field == "money") quest.money = Number(L, -1);
    if (field == "exp") quest.exp = Number(L, -1);
    if (field == "fame") quest.fame = Number(L, -1);
    if (field == "getItem") ReadPairs(L, "id", "count", quest.rewardItems);
    if (field == "getSkill") ReadNumbers(L, quest.rewardSkills);
  });
}

void ReadQuest(lua_State* L, int32_t key, QuestDefinitionMap& out) {
  ForEach(L, lua_gettop(L), [&] {
    const std::string field = FieldName(L);
    auto record = [&]() -> QuestDefinition& {
      // The record is created at the first known field, so a quest table with none adds nothing.
      // An existing record is kept, and its item lists are appended to.
      return out.try_emplace(key, NewQuestDefinition()).first->second;
    };
    // Narrowing to 16 bits turns -1 into 0xFFFF, the value NewQuestDefinition uses for "none".
    if (field == "id") record().id = static_cast<uint16_t>(Number(L, -1));
    if (field == "needLevel") record().needLevel = static_cast<uint16_t>(Number(L, -1));
    if (field == "bQLoop") record().bQLoop = static_cast<int16_t>(Number(L, -1)) >= 1 ? 1 : 0;
    if (field == "needItem") record().needItem = Number(L, -1);
    if (field == "needQuest") record().needQuest = static_cast<uint16_t>(Number(L, -1));
    if (field == "requstItem") ReadItems(L, record().requstItem);
    if (field == "deleteItem") ReadItems(L, record().deleteItem);
    if (field == "goal") ReadGoal(L, record());
    if (field == "reward") ReadReward(L, record());
  });
}

// A flat map of number keys to number values; other entries contribute nothing.
void ReadFlatMap(lua_State* L, std::map<int32_t, int32_t>& out) {
  ForEach(L, lua_gettop(L), [&] {
    if (lua_type(L, -2) == LUA_TNUMBER && lua_type(L, -1) == LUA_TNUMBER)
      out[LuaNumberToInt32(lua_tonumber(L, -2))] = LuaNumberToInt32(lua_tonumber(L, -1));
  });
}

// Exactly one of quests and goals is set, and ReadJob picks its path by that. The pointers are
// borrowed for the length of the call.
struct Job {
  const char* name;
  QuestDefinitionMap* quests;
  QuestGoals* goals;
};

// Runs protected: a table of the wrong shape raises, and the raise must land somewhere.
int ReadJob(lua_State* L) {
  const Job& job = *static_cast<const Job*>(lua_touserdata(L, 1));
  lua_pushstring(L, job.name);
  // The raw read bypasses any metamethods on the globals table. A missing global gives nil, which
  // makes ForEach raise and the read fail.
  lua_rawget(L, LUA_GLOBALSINDEX);
  const int table = lua_gettop(L);
  if (job.quests != nullptr) {
    ForEach(L, table, [&] {
      // A quest key that is not a number, numeric strings included, files its quest under 0.
      const int32_t key = NumberOrZero(L, -2);
      ReadQuest(L, key, *job.quests);
    });
    return 0;
  }
  QuestGoals& goal = *job.goals;
  ForEach(L, table, [&] {
    const std::string field = FieldName(L);
    // The number is dropped; the call makes a goal table whose id is not a number fail.
    if (field == "id") Number(L, -1);
    if (field == "killMonster") ReadFlatMap(L, goal.killMonster);
    if (field == "meetNpc") ReadNumbers(L, goal.meetNpc);
    if (field == "getItem") ReadFlatMap(L, goal.getItem);
    if (field == "delivery") ReadFlatMap(L, goal.delivery);
    if (field == "timeOut") goal.timeOut = Number(L, -1);
  });
  return 0;
}

bool Read(lua_State* state, Job job) {
  const bool ok = lua_cpcall(state, &ReadJob, &job) == 0;
  if (!ok) {
    // An error value that is neither a string nor a number converts to null, hence the "?" in the
    // log line.
    const char* text = lua_tostring(state, -1);
    ScriptLog(std::string("Script: table ") + job.name +
              " cannot be read: " + (text != nullptr ? text : "?"));
    // The failed call left its message on the stack; it has to go so that the global's value is
    // the one thing added for the caller.
    lua_pop(state, 1);
  }
  lua_pushstring(state, job.name);
  lua_rawget(state, LUA_GLOBALSINDEX);
  return ok;
}

}  // namespace

QuestDefinition NewQuestDefinition() {
  QuestDefinition quest;
  quest.id = 0xFFFF;
  quest.needItem = -1;
  quest.needQuest = 0xFFFF;
  quest.timeOut = -1;
  return quest;
}

bool ReadQuestDefinition(lua_State* state, const char* name, QuestDefinitionMap& out) {
  return Read(state, {name, &out, nullptr});
}

bool ReadQuestGoals(lua_State* state, const char* name, QuestGoals& out) {
  return Read(state, {name, nullptr, &out});
}

}  // namespace vaelmoor
