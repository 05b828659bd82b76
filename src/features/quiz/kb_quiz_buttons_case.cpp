/*
 * Sends the question for the question window's button and the answer otherwise; it returns true
 * even without a quiz.
 */
#include "features/quiz/kb_quiz_buttons_case.h"

#include "features/quiz/kb_quiz_event.h"

namespace vaelmoor {

bool KbQuizButtonsCase::OnGuiEvent(GuiEvent& event) {
  KbQuizEvent* quiz = GetKbQuizEvent();
  if (quiz == nullptr) return true;
  if (event.id == kKbQuizQuestionOkButton)
    quiz->SendQuestion();
  else
    quiz->SendAnswer();
  return true;
}

}  // namespace vaelmoor
