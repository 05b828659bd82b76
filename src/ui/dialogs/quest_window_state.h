#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// The node handles of one tab of the quest window's tree (-1 none): the tab's first node, the
// category nodes 1 to 5 and the 20 level bands of ten levels each under the level node.
struct QuestTreeTabNodes {
  int32_t first = -1;
  std::array<int32_t, 6> categories{-1, -1, -1, -1, -1, -1};  // index = category; 0 unused
  int32_t levels = -1;
  std::array<int32_t, 20> bands{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

// The quest windows' values between clicks. Main thread.
struct QuestWindowState {
  std::array<QuestTreeTabNodes, 4> QuestTreeNodes{};
  // The same category nodes of the journal's tree (15352), which a developer's line fills.
  std::array<QuestTreeTabNodes, 4> QuestListCategoryNodes{};
  // The completion dialog's quest, rewards and chosen reward are the scripting's
  // (CompletionQuestId, UseItemQuestReward, ChosenRewardIndex).
  // Which of the two quest call panels is showing.
  uint8_t QuestCallPanelOpen = 0;
  uint8_t QuestCallPanelClosed = 0;
  // The journal's filter switch (check box 15343): while set, the journal's tabs leave out
  // quests far below the player.
  uint8_t HideLowLevelQuests = 0;
  // The journal tree's group nodes per tab (-1 none), one per area name, and the title node
  // that the tabs share (the last tab built keeps it).
  std::array<std::array<int32_t, 23>, 4> QuestListGroupNodes = [] {
    std::array<std::array<int32_t, 23>, 4> none{};
    for (auto& tab : none) tab.fill(-1);
    return none;
  }();
  int32_t QuestListTitleNode = -1;
  // The quest the journal's tree selected (-1 none) and the letter quest picked in it (0 none).
  int32_t QuestListSelectedQuest = -1;
  uint32_t ChosenLetterQuest = 0;
  // The level quest that the quest window's level-quest panel shows (0 none), its lowest
  // level, and whether every goal item of it is held (set by the window's goal display).
  int32_t CurrentLevelQuest = 0;
  uint16_t CurrentLevelQuestLevel = 0;
  uint8_t LevelQuestGoalReached = 0;
  // The journal's entry ids that its entry buttons 15349-15351 send (0 none): the current
  // entry and the selected one.
  uint32_t QuestEntryCurrentId = 0;
  uint32_t QuestEntrySelectedId = 0;
  // Quest 1100's progress state as the last tree fill saw it.
  uint32_t Quest1100State = 0;
  // Set when a guided quest is accepted, with the step it starts at.
  uint8_t TutorialQuestActive = 0;
  uint32_t TutorialQuestStep = 0;
  // Quest 861's flag and counter, set and zeroed when it is accepted, cleared on a give-up or
  // its completion at the NPC.
  uint8_t Quest861Flag = 0;
  uint32_t Quest861Counter = 0;
  // While 1 the journal's reward cells draw their items one pixel right and two down.
  uint8_t QuestRewardDisplayOffset = 0;
};

QuestWindowState& GetQuestWindowState();

// Whether a timed quest runs (1 while the own state's clock has time left, else 0) and which
// quest the clock names (0 none): the clock is the only record of it.
int32_t TimedQuestActive();
int32_t TimedQuestId();

}  // namespace vaelmoor
