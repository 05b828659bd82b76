/*
 * Answers two script state queries by asking for the quiz object afresh on each call, so a quiz
 * that does not exist reads as 0.
 */
#include "features/minigame/oxquiz/script_event_state_adapter.h"

#include "features/minigame/oxquiz/ox_quiz_event.h"
#include "features/quiz/kb_quiz_event.h"

namespace vaelmoor {

int32_t ScriptEventStateAdapter::OxQuizState() {
  const OxQuizEvent* quiz = GetOxQuizEvent();
  return quiz != nullptr ? quiz->GetState() : 0;
}

int32_t ScriptEventStateAdapter::KeyboardBattleState() {
  const KbQuizEvent* quiz = GetKbQuizEvent();
  return quiz != nullptr ? quiz->GetState() : 0;
}

}  // namespace vaelmoor
