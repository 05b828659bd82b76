#pragma once

#include "gui/gui_dialog.h"
#include "gui/quest_timer_ids.h"

namespace vaelmoor {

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

// The control ids of the quest-call panel under the minimap, open (with the quest alarm list)
// and collapsed.
enum QuestCallControlId {
  kQuestCallDialogId = 16053,
  kQuestCallOpenButton = 16054,
  kQuestCallCollapseButton = 16055,
  kQuestCallList = 16056,
  kQuestCallClosedDialogId = 16060,
};

// The control ids of the NPC dialog beside those the NPC scripts use (kNpcDialogId,
// kNpcTextStaticId, kNpcNameStaticId in scripting/npc_dialog_buttons.h): the portrait, the time
// limit, the BYE button, and the reward figures and quest-complete button it shares with the
// quest reward panel (16010).
enum NpcSayControlId {
  kNpcSayRewards = 16013,
  kNpcSayCompleteButton = 16014,
  kNpcSayPortrait = 49186,
  kNpcSayTimeLimit = 49187,
  kNpcSayByeButton = 49188,
};

// The run and quest timer windows name their ids in gui/quest_timer_ids.h (QuestTimerControlId),
// since the field, the own state and the stage reach them too.

// The dialogs through which the player talks to NPCs and follows quests: the NPC dialog with
// its reward area, the quest journal and the quest window, the available-quest panel in its
// open and collapsed forms, the run timer and ranking, and the quest time and reward panels.
// Main thread.
struct NpcQuestDialogs {
  CGUIDialog NpcSayDialog;           // kNpcDialogId
  CGUIDialog QuestJournalDialog;     // kQuestJournalDialogId
  CGUIDialog QuestDialog;            // kQuestDialogId
  CGUIDialog QuestCallDialog;        // kQuestCallDialogId
  CGUIDialog QuestCallClosedDialog;  // kQuestCallClosedDialogId
  CGUIDialog RunTimeDialog;          // kRunTimeDialogId
  CGUIDialog RunListDialog;          // kRunListDialogId
  CGUIDialog QuestTimeDialog;        // kQuestTimeDialogId
  CGUIDialog QuestRewardDialog;      // kQuestRewardDialogId
};

NpcQuestDialogs& GetNpcQuestDialogs();

void BuildNpcSayDialog();
// Builds the journal without refreshing or registering it: the quest window's block does both
// after registering itself.
void BuildQuestJournalDialog();
void BuildQuestDialog();
void BuildQuestCallDialog();
void BuildQuestCallClosedDialog();
void BuildRunTimeDialog();
void BuildRunListDialog();
void BuildQuestTimeDialog();
void BuildQuestRewardDialog();

// The quest-call panels' place: the right screen edge, right under the minimap's background
// (its current frame); the top of the screen while no minimap is built.
void PlaceQuestCallPanel(CGUIDialog& panel);

}  // namespace vaelmoor
