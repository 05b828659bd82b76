/*
 * Forwards the port's quiz calls to the quiz object, which is fetched anew on every call so that
 * no pointer outlives a release or a re-creation. Without the object the queries give 0, false or
 * null, and joining or leaving does nothing.
 */
#include "features/minigame/oxquiz/ox_quiz_adapter.h"

#include "features/minigame/oxquiz/ox_quiz_event.h"

namespace vaelmoor {

int32_t OxQuizAdapter::OxQuizState() {
  const OxQuizEvent* quiz = GetOxQuizEvent();
  return quiz != nullptr ? quiz->GetState() : 0;
}

void OxQuizAdapter::JoinOxQuiz() {
  if (OxQuizEvent* quiz = GetOxQuizEvent()) quiz->Join();
}

bool OxQuizAdapter::OxQuizJoined() {
  const OxQuizEvent* quiz = GetOxQuizEvent();
  return quiz != nullptr && quiz->joined == 1;
}

void OxQuizAdapter::LeaveOxQuiz() {
  if (OxQuizEvent* quiz = GetOxQuizEvent()) quiz->Leave();
}

bool OxQuizAdapter::OxQuizShown() {
  const OxQuizEvent* quiz = GetOxQuizEvent();
  return quiz != nullptr && quiz->IsQuestionWindowShown();
}

int32_t OxQuizAdapter::OxQuizTimeLeft() {
  const OxQuizEvent* quiz = GetOxQuizEvent();
  return quiz != nullptr ? quiz->countdown : 0;
}

int32_t OxQuizAdapter::OxQuizQuestionNumber() {
  const OxQuizEvent* quiz = GetOxQuizEvent();
  return quiz != nullptr ? quiz->questionNumber : 0;
}

jSprite* OxQuizAdapter::OxQuizDigits() {
  const OxQuizEvent* quiz = GetOxQuizEvent();
  return quiz != nullptr ? quiz->DigitSprite() : nullptr;
}

// With `alive` true the answer is yes only for a joined player whose question window is hidden;
// with `alive` false those two conditions drop out. State 7 or a non-zero resultFrames gives false
// either way.
bool OxQuizAdapter::OxQuizLeaveAsked(bool alive) {
  const OxQuizEvent* quiz = GetOxQuizEvent();
  if (quiz == nullptr || !IsOxQuizMap() || quiz->resultFrames != 0 || quiz->GetState() == 7)
    return false;
  return !(alive && (quiz->joined == 0 || quiz->IsQuestionWindowShown()));
}

}  // namespace vaelmoor
