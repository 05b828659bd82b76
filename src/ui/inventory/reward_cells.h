#pragma once

namespace vaelmoor {

class CGUISlot;

// The reward choice cells: the quest rewards 432-435 (shown by dialogs 40000 and 16010, always
// at dialog 40000's cells) and the item-quest rewards 16032-16035 of dialog 16024. They draw the
// lists the quest scripts keep, not their content words; a click chooses a reward. Main thread.
void RenderQuestRewardCell(CGUISlot& slot);
void RenderItemQuestRewardCell(CGUISlot& slot);
// The quest journal's (15335) reward cells 15354-15357, drawn from its reward list while its
// running or finished page is shown; the daily mission window (24100) shows its one reward.
void RenderEventRewardCell(CGUISlot& slot);
// The same cells name their reward entry for the tooltip; with the display offset the list
// holds the mission's two fixed rewards instead.
void EventRewardHover(CGUISlot& slot);
void QuestRewardCellLeftClick(CGUISlot& slot);
void ItemQuestRewardCellLeftClick(CGUISlot& slot);

}  // namespace vaelmoor
