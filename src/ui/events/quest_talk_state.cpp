/*
 * Holds the one conversation state, built on the first call.
 */
#include "ui/events/quest_talk_state.h"

namespace vaelmoor {

QuestTalkState& GetQuestTalkState() {
  static QuestTalkState state;
  return state;
}

}  // namespace vaelmoor
