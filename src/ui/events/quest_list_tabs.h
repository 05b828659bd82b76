#pragma once

#include <cstdint>

#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The quest journal's (dialog 15335) four tabs: each click rebuilds its tab of the journal's
// tree and resets the details, reward slots and buttons the tab does not use. Main thread.
class QuestListTabsCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kQuestJournalUnderWayTab, kQuestJournalCompletedTab,
                                      kQuestJournalListTab, kQuestJournalLetterTab};
  bool OnGuiEvent(GuiEvent& event) override;
};

// The tab handlers, also run by the journal's low-level filter box after it toggles.
void OnQuestListTabAvailable();
void OnQuestListTabInProgress();
void OnQuestListTabCompleted();
void OnQuestListTabLetters();
// Runs the handler of whichever tab is checked (15337, 15338, 15339, 15340 in that order).
void RebuildCheckedQuestListTab();

}  // namespace vaelmoor
