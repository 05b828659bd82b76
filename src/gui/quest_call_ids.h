#pragma once

namespace vaelmoor {

// The quest alarm names its ids here rather than beside the builder because gui's drawing and
// re-layout and the item gates reach them too.

// The control ids of the quest-call panel under the minimap, open (with the quest alarm list)
// and collapsed.
enum QuestCallControlId {
  kQuestCallDialogId = 16053,
  kQuestCallOpenButton = 16054,
  kQuestCallCollapseButton = 16055,
  kQuestCallList = 16056,
  kQuestCallClosedDialogId = 16060,
};

}  // namespace vaelmoor
