#pragma once

#include "gui/gui_dialog.h"
#include "gui/npc_dialog_ids.h"
#include "gui/quest_call_ids.h"
#include "gui/quest_timer_ids.h"
#include "gui/quest_window_ids.h"

namespace vaelmoor {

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
