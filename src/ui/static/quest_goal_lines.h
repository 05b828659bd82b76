#pragma once

namespace vaelmoor {

class CGUIStatic;

// The goal lines of the quest selected in a quest tree, drawn below the description of the
// calling static: the kill goal, the item goals with the held counts and the time left of a timed
// quest. They read and draw; they change nothing. Main thread.

// The quest window (16000), from its static 16008.
void BuildQuestGoalText(CGUIStatic& control);
// The quest journal window (15335), from its static 15341; nothing in the daily-mission view.
void BuildJournalQuestGoalText(CGUIStatic& control);

}  // namespace vaelmoor
