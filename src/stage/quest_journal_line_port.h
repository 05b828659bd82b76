#pragma once

namespace vaelmoor {

// The windows a game master's "//nq" line flips: the information window and the quest journal
// with its tree refilled. Main thread.
// Implemented by: ui/
class QuestJournalLinePort {
 public:
  virtual ~QuestJournalLinePort() = default;
  // Shows the information window (dialog 29100) when hidden, hides it when shown.
  virtual void ToggleInformationWindow() = 0;
  // Flips the quest journal (dialog 15335) and empties its statics 15341 and 15342; once shown,
  // its tree is filled again for the checked tab and the journal takes the focus.
  virtual void ToggleQuestJournal() = 0;
};

// No windows: nothing flips.
class NullQuestJournalLinePort final : public QuestJournalLinePort {
 public:
  void ToggleInformationWindow() override {}
  void ToggleQuestJournal() override {}
};

// Not owned; null restores the null port.
void SetQuestJournalLinePort(QuestJournalLinePort* port);
QuestJournalLinePort& GetQuestJournalLinePort();

}  // namespace vaelmoor
