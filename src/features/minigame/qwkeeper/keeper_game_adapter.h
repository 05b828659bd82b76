#pragma once

#include "ui/keeper_game_port.h"

namespace vaelmoor {

// The windows' buttons and statics ask the one QWKeeper game; without a game they get the null
// answers.
class KeeperGameAdapter final : public KeeperGamePort {
 public:
  bool Exists() override;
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
};

}  // namespace vaelmoor
