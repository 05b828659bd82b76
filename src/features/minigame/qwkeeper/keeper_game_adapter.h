#pragma once

#include "field/keeper_game_port.h"

namespace vaelmoor {

// The windows' buttons and statics and the stage's handlers ask the one QWKeeper game: record 0
// is side A's, so the "own" score is record 0's time value and the "opponent" score record 1's.
// Without a game they get the null answers.
class KeeperGameAdapter final : public KeeperGamePort {
 public:
  bool Exists() override;
  bool OnePlayerRunning() override;
  int32_t State() override;
  void SetState(int32_t state) override;
  int32_t SelectedEntry() override;
  int32_t TickCount() override;
  bool CommandAAllowed() override;
  bool CommandBAllowed() override;
  bool SideFlag() override;
  int32_t DelayCounter() override;
  void SetDelayCounter(int32_t ticks) override;
  void BeginRound() override;
  void ShowRankingPage(int32_t page) override;
  void SetList1(const std::u16string& text, uint32_t colour) override;
  void SetList2(const std::u16string& text, uint32_t colour) override;
  QWKeeperPicture* Picture() override;
  void UseItemCell(QWKeeperPlayerRecord& record, int32_t cell, int32_t twoPlayer) override;
  void SendChoose(int32_t side, int32_t column, int32_t row) override;
  void SendSwap(int32_t kind, int32_t column1, int32_t row1, int32_t column2, int32_t row2,
                int32_t unit1, int32_t unit2) override;
  void SendRelay(int32_t code) override;
  void RestartCooldown(int32_t cell) override;
  // The stage's handlers and clicks.
  int32_t QWKeeperOpponent() override;
  void SetQWKeeperOpponent(int32_t id) override;
  void SetQWKeeperOwnScore(uint32_t value) override;
  void SetQWKeeperOpponentScore(uint32_t value) override;
  void SetQWKeeperTimerAndState(int32_t timer, int32_t state) override;
  void StartQWKeeperGame(bool is1P, bool isSideA, int32_t opponent) override;
  void EndQWKeeperGame() override;
  void OnQWKeeperBoardResult(const uint8_t* record, size_t size) override;
};

}  // namespace vaelmoor
