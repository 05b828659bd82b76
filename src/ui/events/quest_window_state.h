#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// One reward row offered for a quest being completed (12 bytes, item id first).
struct CompletionReward {
  int32_t itemId = 0;
  int32_t value = 0;
  int32_t count = 0;
};

// The quest windows' values between clicks. Main thread.
struct QuestWindowState {
  // The quest whose completion dialog is open, and the reward row chosen there (-1 none).
  int32_t CompletionQuestId = 0;
  int32_t ChosenRewardIndex = -1;
  std::array<CompletionReward, 4> CompletionRewardTable{};
  // Whether a timed quest runs and which.
  int32_t TimedQuestActive = 0;
  int32_t TimedQuestId = 0;
  // Which of the two quest call panels is showing.
  uint8_t QuestCallPanelOpen = 0;
  uint8_t QuestCallPanelClosed = 0;
  // The journal's filter switch.
  uint8_t QuestJournalFilter = 0;
  // The level quest that the quest window's level-quest panel shows (0 none).
  int32_t CurrentLevelQuest = 0;
};

QuestWindowState& GetQuestWindowState();

}  // namespace vaelmoor
