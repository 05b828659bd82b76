#include "features/minigame/stage_frame_event_adapter.h"

#include "features/minigame/omok_game.h"
#include "features/minigame/oxquiz/ox_quiz_event.h"

namespace vaelmoor {

void StageFrameEventAdapter::UpdateOxQuiz() {
  if (OxQuizEvent* quiz = GetOxQuizEvent()) quiz->Update();
}

void StageFrameEventAdapter::UpdateOxQuizState() {
  if (OxQuizEvent* quiz = GetOxQuizEvent()) quiz->UpdateWinnerWindow();
}

void StageFrameEventAdapter::UpdateOmokGame() {
  GetOmokGame().Update();
}

}  // namespace vaelmoor
