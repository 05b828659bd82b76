#pragma once

#include <cstdint>

#include "scripting/item_quest_window.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The quest windows' cases with work of their own: the quest call panel's collapse and open
// buttons, the item-quest dialog's take, give-up and report buttons with their message-box
// replies, the journal's filter box and the accept button of an NPC's quest offer. Main thread.
class QuestWindowCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kQuestJournalMenuButton,
                                      kQuestJournalFilterCheck,
                                      kQuestJournalGiveUpButton,
                                      kQuestJournalOptionCheck,
                                      kQuestGiveUpButton,
                                      kQuestUnderWayTab,
                                      kQuestCompletedTab,
                                      kNpcSayCompleteButton,
                                      kItemQuestAcceptButton,
                                      kItemQuestCancelButton,
                                      kItemQuestCompleteButton,
                                      16040,
                                      16042,
                                      kQuestLevelAcceptButton,
                                      kQuestLevelCancelButton,
                                      kQuestCallOpenButton,
                                      kQuestCallCollapseButton,
                                      29109,
                                      49012};
  bool OnGuiEvent(GuiEvent& event) override;
};

// 15359: the journal's option box tells the field server its state.
void OnQuestListOptionCheck();

}  // namespace vaelmoor
