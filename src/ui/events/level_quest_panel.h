#pragma once

#include <cstdint>

#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

class CGUIControl;

// The quest window's level quests (1600 to 1799, one per character level): whether one can be
// offered, its texts, and the level-quest tab and its complete button. Main thread.

// Sets the hint and the accept button; true when a level quest is under way or one fits the
// player's level.
bool UpdateLevelQuestButtons();
// Fills the quest line, description and rewards of the level quest to show and keeps it as
// the current level quest.
void ShowLevelQuestText();
// 16044: the level-quest tab.
void OnLevelQuestTab(CGUIControl* control);
// 16052: reports the current level quest as done.
void OnLevelQuestComplete();
// 16006: the tab of the quests the player may start.
void OnQuestWindowAvailableTab(CGUIControl* control);
// 16063: asks the field server for the quest item (216) when the bag has room.
void ClaimQuestItem();

// The quest window's tabs, its level-quest complete button, its quest-item button and the
// journal's three entry buttons.
class QuestTabsCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kQuestJournalAcceptButton,
                                      kQuestJournalRefuseButton,
                                      kQuestJournalCompleteButton,
                                      kQuestAvailableTab,
                                      kQuestLevelTab,
                                      kQuestLevelCompleteButton,
                                      16063};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
