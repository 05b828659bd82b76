/*
 * Sends the quiz question for id 71116 and the quiz answer for any other id.
 */
#include "ui/events/kb_quiz_buttons_case.h"

#include "ui/feature_replies_port.h"

namespace vaelmoor {

bool KbQuizButtonsCase::OnGuiEvent(GuiEvent& event) {
  if (event.id == 71116)
    GetFeatureRepliesPort().KbQuizSendQuestion();
  else
    GetFeatureRepliesPort().KbQuizSendAnswer();
  return true;
}

}  // namespace vaelmoor
