/*
 * Passes both calls on to the quiz object and does nothing while GetKbQuizEvent returns null.
 */
#include "features/events/quiz_question_adapter.h"

#include "features/quiz/kb_quiz_event.h"

namespace vaelmoor {

void QuizQuestionAdapter::OpenQuestionWindow() {
  if (KbQuizEvent* quiz = GetKbQuizEvent()) quiz->OpenQuestionEntry();
}

void QuizQuestionAdapter::SendAnswer() {
  if (KbQuizEvent* quiz = GetKbQuizEvent()) quiz->SendAnswer();
}

}  // namespace vaelmoor
