#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// What the stage's handlers and clicks ask of two mini-game objects (their folder implements
// it): the QWKeeper board game (its state, side, opponent, scores and timer) and the stage's
// dungeon direction object. Main thread, inside a field handler or the release.
// Implemented by: features/
class StageGamesPort {
 public:
  virtual ~StageGamesPort() = default;
  virtual bool QWKeeperExists() = 0;
  virtual int32_t QWKeeperState() = 0;
  // The side byte: set when the own character plays the second side.
  virtual bool QWKeeperSide() = 0;
  virtual int32_t QWKeeperOpponent() = 0;
  virtual void SetQWKeeperOpponent(int32_t id) = 0;
  virtual void SetQWKeeperOwnScore(uint32_t value) = 0;
  virtual void SetQWKeeperOpponentScore(uint32_t value) = 0;
  virtual void SetQWKeeperTimerAndState(int32_t timer, int32_t state) = 0;
  virtual void SetQWKeeperState(int32_t state) = 0;
  // QWKeeperGame::StartGame (1P or 2P, side A, opponent) and the end of the room (the game reset,
  // its windows hidden).
  virtual void StartQWKeeperGame(bool is1P, bool isSideA, int32_t opponent) = 0;
  virtual void EndQWKeeperGame() = 0;
  // The board result 552 with its local record.
  virtual void OnQWKeeperBoardResult(const uint8_t* record, size_t size) = 0;
  // The dungeon direction object: armed with its three display values, or started.
  virtual void ArmStageDirection(int32_t a, int32_t b, int32_t c) = 0;
  virtual void StartStageDirection(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e,
                                   int32_t text, int32_t f) = 0;
};

// No mini-games yet: no board game, nothing armed or started.
class NullStageGamesPort final : public StageGamesPort {
 public:
  bool QWKeeperExists() override { return false; }
  int32_t QWKeeperState() override { return 0; }
  bool QWKeeperSide() override { return false; }
  int32_t QWKeeperOpponent() override { return -1; }
  void SetQWKeeperOpponent(int32_t) override {}
  void SetQWKeeperOwnScore(uint32_t) override {}
  void SetQWKeeperOpponentScore(uint32_t) override {}
  void SetQWKeeperTimerAndState(int32_t, int32_t) override {}
  void SetQWKeeperState(int32_t) override {}
  void StartQWKeeperGame(bool, bool, int32_t) override {}
  void EndQWKeeperGame() override {}
  void OnQWKeeperBoardResult(const uint8_t*, size_t) override {}
  void ArmStageDirection(int32_t, int32_t, int32_t) override {}
  void StartStageDirection(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {
  }
};

// Not owned; null restores the null port.
void SetStageGamesPort(StageGamesPort* port);
StageGamesPort& GetStageGamesPort();

}  // namespace vaelmoor
