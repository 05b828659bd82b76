#pragma once

namespace vaelmoor {

// After the server's quest list (message 121): the journal's tree (15352 of dialog 15335) gets
// every tab again, the quest window's tree (16007 of dialog 16000) its tabs 0 to 2 with the
// quests in progress and the completed ones; the selection and the detail texts are emptied.
// Main thread.
void RebuildQuestTrees();

}  // namespace vaelmoor
