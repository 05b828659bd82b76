#pragma once

#include <array>
#include <cstdint>
#include <map>

namespace vaelmoor {

// One row of the reward preview: the item or skill id, a value the preview does not write, the
// count. -1 in every field is an empty row.
struct QuestRewardRecord {
  int32_t id = -1;
  int32_t value = -1;
  int32_t count = -1;
};

// The quest conversation's values that live between clicks. Main thread.
struct QuestTalkState {
  // The page of the offer conversation (one for the whole client).
  int32_t QuestOfferPage = 0;
  // The NPC of the last offer page shown.
  int32_t TalkNpcId = 0;
  // The reward preview the reward slots and tooltips draw, and its quest (-1 none).
  int32_t RewardQuestId = -1;
  std::array<QuestRewardRecord, 4> QuestRewardPreview{};
  // Each NPC's talk page, by NPC id (the talk page of its NPC object).
  std::map<int32_t, int32_t> talkPages;
};

QuestTalkState& GetQuestTalkState();

}  // namespace vaelmoor
