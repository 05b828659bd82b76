#pragma once

#include "stage/stage_games_port.h"

namespace vaelmoor {

// The stage's handlers and clicks ask the one QWKeeper game: record 0 is side A's, so the "own"
// score is record 0's time value and the "opponent" score record 1's. The direction members
// reach the one YangyakDirection.
class QWKeeperStageGames final : public StageGamesPort {
 public:
  bool QWKeeperExists() override;
  int32_t QWKeeperState() override;
  bool QWKeeperSide() override;
  int32_t QWKeeperOpponent() override;
  void SetQWKeeperOpponent(int32_t id) override;
  void SetQWKeeperOwnScore(uint32_t value) override;
  void SetQWKeeperOpponentScore(uint32_t value) override;
  void SetQWKeeperTimerAndState(int32_t timer, int32_t state) override;
  void SetQWKeeperState(int32_t state) override;
  void StartQWKeeperGame(bool is1P, bool isSideA, int32_t opponent) override;
  void EndQWKeeperGame() override;
  void OnQWKeeperBoardResult(const uint8_t* record, size_t size) override;
  // The direction screens: the title object with its sequence, or a text box.
  void ArmStageDirection(int32_t running, int32_t countdown, int32_t state) override;
  void StartStageDirection(int32_t illustration, int32_t name, int32_t hold, int32_t namePlate,
                           int32_t layout, int32_t text, int32_t autoClose) override;
};

}  // namespace vaelmoor
