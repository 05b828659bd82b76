#pragma once

namespace vaelmoor {

// The quest journal and the quest window name their ids here rather than beside the builders
// because gui's quest trees and button drawing reach them too.

// The control ids of the quest journal: its four tabs, the quest tree, the description, title
// and text lines of the chosen quest, the filter and option boxes, the give-up and letter-quest
// buttons, the four reward cells and the daily mission's reward button.
enum QuestJournalControlId {
  kQuestJournalDialogId = 15335,
  kQuestJournalUnderWayTab = 15337,
  kQuestJournalCompletedTab = 15338,
  kQuestJournalListTab = 15339,
  kQuestJournalLetterTab = 15340,
  kQuestJournalDescription = 15341,
  kQuestJournalTitle = 15342,
  kQuestJournalFilterCheck = 15343,
  kQuestJournalHeading = 15344,
  kQuestJournalInfo = 15345,
  kQuestJournalMoney = 15346,
  kQuestJournalGoals = 15347,
  kQuestJournalHint = 15348,
  kQuestJournalAcceptButton = 15349,
  kQuestJournalRefuseButton = 15350,
  kQuestJournalCompleteButton = 15351,
  kQuestJournalTree = 15352,
  kQuestJournalGiveUpButton = 15353,
  kQuestJournalRewardCell1 = 15354,
  kQuestJournalRewardCell2 = 15355,
  kQuestJournalRewardCell3 = 15356,
  kQuestJournalRewardCell4 = 15357,
  kQuestJournalOptionCheck = 15359,
  kQuestJournalMissionRewardButton = 24231,
  // The information window's quest button, which opens the journal.
  kQuestJournalMenuButton = 15336,
};

// The control ids of the quest window: its four tabs (the quests one may start, those under
// way, the completed ones and the level quests), the quest tree and description, the give-up
// button and the level-quest panel's lines and buttons.
enum QuestWindowControlId {
  kQuestDialogId = 16000,
  kQuestGiveUpButton = 16001,
  kQuestUnderWayTab = 16002,
  kQuestCompletedTab = 16003,
  kQuestAvailableTab = 16006,
  kQuestTree = 16007,
  kQuestDescription = 16008,
  kQuestLevelTab = 16044,
  kQuestLevelTitle = 16045,
  kQuestLevelInfo = 16046,
  kQuestLevelMoney = 16047,
  kQuestLevelExp = 16048,
  kQuestLevelHint = 16049,
  kQuestLevelAcceptButton = 16050,
  kQuestLevelCancelButton = 16051,
  kQuestLevelCompleteButton = 16052,
};

}  // namespace vaelmoor
