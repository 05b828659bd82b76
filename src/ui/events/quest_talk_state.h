#pragma once

#include <cstdint>
#include <map>

namespace vaelmoor {

// The quest conversation's values that live between clicks. Main thread.
struct QuestTalkState {
  // The page of the offer conversation (one for the whole client).
  int32_t QuestOfferPage = 0;
  // The NPC of the last offer page shown.
  int32_t TalkNpcId = 0;
  // The reward preview is the scripting's quest reward table (RewardQuestId, QuestRewardSlots).
  // Each NPC's talk page, by NPC id (the talk page of its NPC object).
  std::map<int32_t, int32_t> talkPages;
};

QuestTalkState& GetQuestTalkState();

}  // namespace vaelmoor
