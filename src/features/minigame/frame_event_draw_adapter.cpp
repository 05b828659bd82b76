#include "features/minigame/frame_event_draw_adapter.h"

#include "features/minigame/omok_game.h"
#include "features/minigame/oxquiz/ox_quiz_event.h"

namespace vaelmoor {

bool FrameEventDrawAdapter::IsOmokOpen() {
  return GetOmokGame().record.running != 0;
}

void FrameEventDrawAdapter::DrawOmokBoard() {
  GetOmokGame().DrawBackground();
}

void FrameEventDrawAdapter::DrawOmokStones() {
  GetOmokGame().DrawOverlay();
}

void FrameEventDrawAdapter::DrawOxQuiz() {
  if (OxQuizEvent* quiz = GetOxQuizEvent()) quiz->Draw();
}

}  // namespace vaelmoor
