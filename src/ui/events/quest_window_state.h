#pragma once

#include <cstdint>

namespace vaelmoor {

// The quest windows' values between clicks. Main thread.
struct QuestWindowState {
  // The completion dialog's quest, rewards and chosen reward are the scripting's
  // (CompletionQuestId, UseItemQuestReward, ChosenRewardIndex).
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
  // Set when a guided quest is accepted, with the step it starts at.
  uint8_t TutorialQuestActive = 0;
  uint32_t TutorialQuestStep = 0;
  // Quest 861's flag and counter, set and zeroed when it is accepted, cleared on a give-up.
  uint8_t Quest861Flag = 0;
  uint32_t Quest861Counter = 0;
};

QuestWindowState& GetQuestWindowState();

}  // namespace vaelmoor
