#pragma once

#include <cstdint>
#include <map>

#include "state/quest_data.h"

namespace vaelmoor {

// The server's quest progress and the quests the user has viewed.
struct OwnQuests {
  QuestProgressMap m_QuestData;  // the server's quest progress, by quest id
  std::map<int32_t, uint8_t> viewedQuests;
  uint8_t viewedQuestsLoaded = 0;
  int32_t newQuestCount = 0;
  // The timed quest's run timer in ticks of 1/40 second; below 0 no timer runs.
  int32_t runQuestTicks = -1;
};

}  // namespace vaelmoor
