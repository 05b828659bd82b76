#pragma once

#include "stage/stage_games_port.h"

namespace vaelmoor {

// The stage's handlers and clicks ask the one QWKeeper game: record 0 is side A's, so the "own"
// score is record 0's time value and the "opponent" score record 1's. The stage's direction
// object is not a QWKeeper matter: nothing is armed or started here.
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
  // Waits for: the stage's dungeon direction object.
  void ArmStageDirection(int32_t, int32_t, int32_t) override {}
  // Waits for: the stage's dungeon direction object.
  void StartStageDirection(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {
  }
};

}  // namespace vaelmoor
