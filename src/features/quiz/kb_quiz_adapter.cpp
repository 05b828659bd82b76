#include "features/quiz/kb_quiz_adapter.h"

#include "features/quiz/kb_quiz_event.h"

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

}  // namespace vaelmoor
