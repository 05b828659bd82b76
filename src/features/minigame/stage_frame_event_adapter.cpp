#include "features/minigame/stage_frame_event_adapter.h"

#include "features/minigame/fatewar/fate_war_status.h"
#include "features/minigame/omok_game.h"
#include "features/minigame/oxquiz/ox_quiz_event.h"
#include "features/minigame/qwkeeper/qwkeeper_game.h"
#include "features/minigame/yut/yut_game.h"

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

// The map's music may come back only while neither game window is up.
bool StageFrameEventAdapter::QWKeeperLetsMusicRestart() {
  const QWKeeperGame* game = GetQWKeeperGame();
  return game != nullptr && game->OnePlayerWindow.visible == 0 &&
         game->TwoPlayerWindow.visible == 0;
}

void StageFrameEventAdapter::UpdateQWKeeperGame() {
  QWKeeperGame* game = GetQWKeeperGame();
  if (game == nullptr) return;
  game->Update();
  game->TickRequestCooldown();
}

void StageFrameEventAdapter::UpdateYutGame() {
  GetYutGame().Update();
}

void StageFrameEventAdapter::UpdateFateWarStatus() {
  FateWarStatus& war = GetFateWarStatus();
  war.Update();
  war.StepBanner();
  war.StepDelayedEntry();
}

}  // namespace vaelmoor
