#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "lua.h"

namespace vaelmoor {

struct QuestItemReq {
  int32_t meetcnt = 0;
  int32_t itemid = 0;
  int32_t itemcnt = 0;
  bool operator==(const QuestItemReq&) const = default;
};

struct QuestGoals {
  std::map<int32_t, int32_t> killMonster;  // monster to count
  std::vector<int32_t> meetNpc;
  std::map<int32_t, int32_t> getItem;   // item to count
  std::map<int32_t, int32_t> delivery;  // NPC to item
  int32_t timeOut = -1;
};

struct QuestReward {
  int32_t money = 0;
  int32_t exp = 0;
  int32_t fame = 0;
  std::map<int32_t, int32_t> getItem;  // item to count
  std::vector<int32_t> getSkill;
};

// A quest as a script table defines it.
struct QuestDefinition {
  uint16_t id = 0xFFFF;
  uint16_t needLevel = 0;
  int32_t needItem = -1;
  uint16_t needQuest = 0xFFFF;
  uint8_t bQLoop = 0;
  std::vector<QuestItemReq> requstItem;
  std::vector<QuestItemReq> deleteItem;
  QuestGoals goal;
  QuestReward reward;
};

using QuestDefinitionMap = std::map<int32_t, QuestDefinition>;

// Read the global table `name` (quests keyed by quest number, or one flat goal table) into the
// container, which is not emptied first. A table of the wrong shape (a value that must be a
// table or a number and is not, a field key that is not a string) stops the read with false;
// what was read before it is kept. The global's value is left on the stack for the caller.
bool ReadQuestDefinition(lua_State* state, const char* name, QuestDefinitionMap& out);
bool ReadQuestGoals(lua_State* state, const char* name, QuestGoals& out);

}  // namespace vaelmoor
