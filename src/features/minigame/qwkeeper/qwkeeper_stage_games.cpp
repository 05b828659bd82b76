#include "features/minigame/qwkeeper/qwkeeper_stage_games.h"

#include "features/minigame/qwkeeper/qwkeeper_game.h"
#include "features/minigame/yangyak/yangyak_direction.h"
#include "tables/string_tbl.h"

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

void QWKeeperStageGames::SetQWKeeperState(int32_t state) {
  if (QWKeeperGame* game = GetQWKeeperGame()) game->GameState = state;
}

void QWKeeperStageGames::StartQWKeeperGame(bool is1P, bool isSideA, int32_t opponent) {
  if (QWKeeperGame* game = GetQWKeeperGame()) game->StartGame(is1P, isSideA ? 1 : 0, opponent);
}

void QWKeeperStageGames::EndQWKeeperGame() {
  // Reset hides the three windows as well.
  if (QWKeeperGame* game = GetQWKeeperGame()) game->Reset();
}

void QWKeeperStageGames::OnQWKeeperBoardResult(const uint8_t* record, size_t size) {
  if (QWKeeperGame* game = GetQWKeeperGame()) game->OnBoardResult(record, size);
}

void QWKeeperStageGames::ArmStageDirection(int32_t running, int32_t countdown, int32_t state) {
  YangyakDirection& direction = GetYangyakDirection();
  direction.PlayTitleObject();
  direction.StartSequenceA(running, countdown, state);
}

void QWKeeperStageGames::StartStageDirection(int32_t illustration, int32_t name, int32_t hold,
                                             int32_t namePlate, int32_t layout, int32_t text,
                                             int32_t autoClose) {
  GetYangyakDirection().ShowText(illustration, name, hold, namePlate, static_cast<int8_t>(layout),
                                 StringText(text), autoClose != 0);
}

}  // namespace vaelmoor
