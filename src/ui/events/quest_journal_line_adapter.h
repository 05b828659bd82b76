#pragma once

#include "stage/quest_journal_line_port.h"

namespace vaelmoor {

// A game master's "//nq" line reaches the information window and the quest journal: the
// journal's tree is filled by its checked tab, then its category nodes and the quests the
// player may start now go into tab 0. Main thread.
class QuestJournalLineAdapter final : public QuestJournalLinePort {
 public:
  void ToggleInformationWindow() override;
  void ToggleQuestJournal() override;
};

}  // namespace vaelmoor
