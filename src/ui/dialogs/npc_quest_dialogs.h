#pragma once

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The dialogs through which the player talks to NPCs and follows quests: the NPC dialog with
// its reward area, the quest journal and the quest window, the available-quest panel in its
// open and collapsed forms, the run timer and ranking, and the quest time and reward panels.
// Main thread.
struct NpcQuestDialogs {
  CGUIDialog NpcSayDialog;           // 40000
  CGUIDialog QuestJournalDialog;     // 15335
  CGUIDialog QuestDialog;            // 16000
  CGUIDialog QuestCallDialog;        // 16053
  CGUIDialog QuestCallClosedDialog;  // 16060
  CGUIDialog RunTimeDialog;          // 49082
  CGUIDialog RunListDialog;          // 49079
  CGUIDialog QuestTimeDialog;        // 16011
  CGUIDialog QuestRewardDialog;      // 16010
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
