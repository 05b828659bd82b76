#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace vaelmoor {

struct QuestItemTriple {
  int32_t meetcnt = 0;
  int32_t itemid = 0;
  int32_t itemcnt = 0;
};

// One quest's requirements, goals and rewards, as the quest scripts define them.
struct QuestDefinition {
  uint16_t id = 0;
  uint16_t needLevel = 0;
  int32_t needItem = 0;
  uint16_t needQuest = 0;
  uint8_t bQLoop = 0;
  std::vector<QuestItemTriple> requstItem;
  std::vector<QuestItemTriple> deleteItem;
  std::map<int32_t, int32_t> killMonster;  // monster id -> count
  std::vector<int32_t> meetNpc;
  std::map<int32_t, int32_t> getItem;   // item id -> count
  std::map<int32_t, int32_t> delivery;  // NPC id -> item id
  int32_t timeOut = 0;
  int32_t money = 0;
  int32_t exp = 0;
  int32_t fame = 0;
  std::map<int32_t, int32_t> rewardItems;  // item id -> count
  std::vector<int32_t> rewardSkills;
};
using QuestDefinitionMap = std::map<int32_t, QuestDefinition>;

// A "./qt.tab" longer than this is damaged (32767 entries of generous lists fit well inside).
inline constexpr uintmax_t kQtTabMaxBytes = 64u << 20;

// The quest-definition cache "./qt.tab". Keys are stored in 16 bits and read back
// sign-extended. LoadQtTab empties the map and reads the file; a missing file leaves it empty,
// and so does a damaged one (cut, inconsistent, bytes after the last entry, longer than
// kQtTabMaxBytes), which is refused with a logged reason. SaveQtTab
// replaces the file as a whole; at most 32767 entries fit the count its reader takes. Main thread.
void LoadQtTab(QuestDefinitionMap& map);
void SaveQtTab(QuestDefinitionMap map);

}  // namespace vaelmoor
