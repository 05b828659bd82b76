#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "gamedata/quest_definitions.h"
#include "lua.h"

namespace vaelmoor {

struct QuestGoals {
  std::map<int32_t, int32_t> killMonster;  // monster to count
  std::vector<int32_t> meetNpc;
  std::map<int32_t, int32_t> getItem;   // item to count
  std::map<int32_t, int32_t> delivery;  // NPC to item
  int32_t timeOut = -1;
};

// A record the reader creates: the fields a script table leaves out stay "none".
QuestDefinition NewQuestDefinition();

// Read the global table `name` (quests keyed by quest number into the quest records that the
// quest table file keeps, or one flat goal table) into the container, which is not emptied first. A
// table of the wrong shape (a value that must be a table or a number and is not, a field key that
// is not a string) stops the read with false; what was read before it is kept. The global's value
// is left on the stack for the caller.
bool ReadQuestDefinition(lua_State* state, const char* name, QuestDefinitionMap& out);
bool ReadQuestGoals(lua_State* state, const char* name, QuestGoals& out);

}  // namespace vaelmoor
