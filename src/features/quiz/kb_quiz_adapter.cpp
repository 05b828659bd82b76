/*
 * Passes calls on to the current quiz object; with none, the state reads 0, the questions give
 * false and the sends do nothing.
 */
#include "features/quiz/kb_quiz_adapter.h"

#include "features/quiz/kb_quiz_event.h"
#include "gamedata/event_map_rules.h"

namespace vaelmoor {

int32_t KbQuizAdapter::KeyboardBattleState() {
  const KbQuizEvent* quiz = GetKbQuizEvent();
  return quiz != nullptr ? quiz->GetState() : 0;
}

void KbQuizAdapter::OpenQuestionWindow() {
  if (KbQuizEvent* quiz = GetKbQuizEvent()) quiz->OpenQuestionEntry();
}

void KbQuizAdapter::SendAnswer() {
  if (KbQuizEvent* quiz = GetKbQuizEvent()) quiz->SendAnswer();
}

// Never true during the confetti or in state 7. Otherwise a living player also needs mayLeave set
// and the answer window closed, while a dead one does not.
bool KbQuizAdapter::KbQuizLeaveAsked(bool alive) {
  const KbQuizEvent* quiz = GetKbQuizEvent();
  if (quiz == nullptr || !IsKbQuizMap() || quiz->confettiTicks != 0 || quiz->GetState() == 7)
    return false;
  return !(alive && (quiz->mayLeave == 0 || quiz->IsAnswerDialogShown()));
}

bool KbQuizAdapter::KbQuizHoldsKeys() {
  const KbQuizEvent* quiz = GetKbQuizEvent();
  return quiz != nullptr && IsKbQuizMap() && quiz->confettiTicks != 0;
}

}  // namespace vaelmoor
