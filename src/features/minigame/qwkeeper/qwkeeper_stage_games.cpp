#include "features/minigame/qwkeeper/qwkeeper_stage_games.h"

#include "features/minigame/qwkeeper/qwkeeper_game.h"

namespace vaelmoor {

bool QWKeeperStageGames::QWKeeperExists() {
  return GetQWKeeperGame() != nullptr;
}

int32_t QWKeeperStageGames::QWKeeperState() {
  const QWKeeperGame* game = GetQWKeeperGame();
  return game != nullptr ? game->GameState : -1;
}

bool QWKeeperStageGames::QWKeeperSide() {
  const QWKeeperGame* game = GetQWKeeperGame();
  return game != nullptr && game->_isSideA != 0;
}

int32_t QWKeeperStageGames::QWKeeperOpponent() {
  const QWKeeperGame* game = GetQWKeeperGame();
  return game != nullptr ? game->OpponentIndex : -1;
}

void QWKeeperStageGames::SetQWKeeperOpponent(int32_t id) {
  if (QWKeeperGame* game = GetQWKeeperGame()) game->OpponentIndex = id;
}

void QWKeeperStageGames::SetQWKeeperOwnScore(uint32_t value) {
  if (QWKeeperGame* game = GetQWKeeperGame()) game->Players[0].TimeValue = value;
}

void QWKeeperStageGames::SetQWKeeperOpponentScore(uint32_t value) {
  if (QWKeeperGame* game = GetQWKeeperGame()) game->Players[1].TimeValue = value;
}

void QWKeeperStageGames::SetQWKeeperTimerAndState(int32_t timer, int32_t state) {
  if (QWKeeperGame* game = GetQWKeeperGame()) {
    game->StateTimer = timer;
    game->GameState = state;
  }
}

}  // namespace vaelmoor
