/*
 * Answers from the shared quest window state, without computing anything itself.
 */
#include "ui/dialogs/quest_progress_adapter.h"

#include "ui/dialogs/quest_window_state.h"

namespace vaelmoor {

uint32_t QuestProgressAdapter::Quest1100State() {
  return GetQuestWindowState().Quest1100State;
}

}  // namespace vaelmoor
