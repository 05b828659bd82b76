#include "features/minigame/oxquiz/script_event_state_adapter.h"

#include "features/minigame/oxquiz/ox_quiz_event.h"

namespace vaelmoor {

int32_t ScriptEventStateAdapter::OxQuizState() {
  const OxQuizEvent* quiz = GetOxQuizEvent();
  return quiz != nullptr ? quiz->GetState() : 0;
}

}  // namespace vaelmoor
