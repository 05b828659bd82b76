/*
 * Holds a QWKeeper game as plain fields that are both the answers and the place where writes land,
 * so a value a handler sets is what the next question returns. Starting and ending only count and
 * keep arguments: neither touches `exists` or `state`, which the test must change itself if the
 * code expects it.
 */
#pragma once

#include <cstddef>
#include <cstdint>

#include "stage/stage_games_port.h"

namespace vaelmoor::test {

// A QWKeeper game in the state a test gives, keeping what the handlers write, and the dungeon
// direction's last arm or start; installs itself while it lives.
class StageGamesPortFake : public StageGamesPort {
 public:
  StageGamesPortFake() { SetStageGamesPort(this); }
  ~StageGamesPortFake() override { SetStageGamesPort(nullptr); }
  bool QWKeeperExists() override { return exists; }
  int32_t QWKeeperState() override { return state; }
  bool QWKeeperSide() override { return side; }
  int32_t QWKeeperOpponent() override { return opponent; }
  void SetQWKeeperOpponent(int32_t id) override { opponent = id; }
  void SetQWKeeperOwnScore(uint32_t v) override { own_score = v; }
  void SetQWKeeperOpponentScore(uint32_t v) override { opponent_score = v; }
  void SetQWKeeperTimerAndState(int32_t t, int32_t s) override {
    timer = t;
    state = s;
  }
  void SetQWKeeperState(int32_t s) override { state = s; }
  void StartQWKeeperGame(bool is1P, bool isSideA, int32_t id) override {
    started_1p = is1P;
    start_side_a = isSideA;
    // Shares the field with SetQWKeeperOpponent, so the later of the two calls wins.
    opponent = id;
    ++starts;
  }
  void EndQWKeeperGame() override { ++ends; }
  // Keeps the size alone and doesn't read the bytes.
  void OnQWKeeperBoardResult(const uint8_t*, size_t size) override { result_size = size; }
  void ArmStageDirection(int32_t a, int32_t, int32_t) override { armed = a; }
  void StartStageDirection(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t text,
                           int32_t) override {
    started_text = text;
  }

  bool exists = true;
  int32_t state = 0;
  bool side = false;
  int32_t opponent = -1;
  uint32_t own_score = 0;
  uint32_t opponent_score = 0;
  int32_t timer = 0;
  // Holds the first argument of the last arm; arming with 0 looks the same as not arming.
  int32_t armed = 0;
  int32_t started_text = 0;
  bool started_1p = false;
  bool start_side_a = false;
  int32_t starts = 0;
  int32_t ends = 0;
  size_t result_size = 0;
};

}  // namespace vaelmoor::test
