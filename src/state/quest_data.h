#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace vaelmoor {

// The progress of one quest, as the server reports it and the quest scripts see it (qData). A
// new record holds 0 and empty containers.
struct QUESTDATA {
  int32_t idx = 0;                         // the quest id; 0 in a record a lookup has just made
  uint8_t state = 0;                       // 0 not taken, 1 under way, 2 closed
  std::map<int32_t, int32_t> killMonster;  // monster id to kills
  std::vector<int32_t> meetNpc;            // NPCs met, in order
  std::map<int32_t, int32_t> getItem;      // kept for the scripts
  std::map<int32_t, int32_t> delivery;     // delivery NPC id to item id
  int32_t limitTime = 0;
  int32_t info = 0;  // the current text step
};

// Quest id to its progress record; owned by MyInfoState as m_QuestData.
using QuestProgressMap = std::map<int32_t, QUESTDATA>;

}  // namespace vaelmoor
