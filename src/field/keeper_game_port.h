#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "field/keeper_player_record.h"

namespace vaelmoor {

class jSprite;

// One item cell's cooldown as the game keeps it: the total in seconds, the frames left (40 a
// second).
struct QWKeeperCooldown {
  int32_t totalSeconds = 0;
  int32_t remainingFrames = 0;
};

// The game keeper's picture as its windows' statics draw it: the state (5, 6: 1P board; 12, 13:
// 2P boards), the side flag, both players' records, boards (row-major 8 x 8, -1 empty, units
// 1..14) and cell marks (the first word of each cell's mark), and the sprites of the mode, each
// null until loaded. Owned by the game.
struct QWKeeperPicture {
  static constexpr int32_t kSide = 8;
  int32_t state = 0;
  uint8_t PlayerSide = 0;
  std::array<QWKeeperPlayerRecord, 2> players{};
  std::array<std::array<int8_t, kSide * kSide>, 2> boards{};
  std::array<std::array<uint32_t, kSide * kSide>, 2> marks{};
  jSprite* cursor = nullptr;
  jSprite* pieces = nullptr;  // the UI pieces: frame 0 the gauge fill, 1 its frame
  jSprite* digits = nullptr;
  jSprite* units = nullptr;
  jSprite* gaugeBase = nullptr;
  jSprite* items = nullptr;        // "QWKeeper_Pencil.spr"
  jSprite* comboDigits = nullptr;  // "QWKeeper_ComboNumber.spr"
  std::array<QWKeeperCooldown, 6> cooldowns{};
  // The ranking window's visible flag and background frame.
  uint8_t rankingVisible = 0;
  uint32_t rankingFrame = 0;
  // The 1P choice as the game keeps it, and the 1P removals.
  int32_t selectedColumn = -1;
  int32_t selectedRow = -1;
  uint8_t removalByte = 0;
  int32_t removalCount = 0;
};

// The game keeper mini-game (QWKeeperGame) as its window's buttons and the stage's handlers ask
// it: whether it exists, its state, selected entry, tick count, the two command flags and the
// side flag (set when the own character plays side A), its delay counter, the next turn, the
// ranking page and its two text lists. Main thread.
// Implemented by: features/
class KeeperGamePort {
 public:
  virtual ~KeeperGamePort() = default;
  virtual bool Exists() = 0;
  // The game's first running byte: the one-player game is under way.
  virtual bool OnePlayerRunning() = 0;
  virtual int32_t State() = 0;
  virtual void SetState(int32_t state) = 0;
  // -1 when none.
  virtual int32_t SelectedEntry() = 0;
  virtual int32_t TickCount() = 0;
  virtual bool CommandAAllowed() = 0;
  virtual bool CommandBAllowed() = 0;
  virtual bool SideFlag() = 0;
  // Ticks; 0 while input is taken.
  virtual int32_t DelayCounter() = 0;
  virtual void SetDelayCounter(int32_t ticks) = 0;
  // QWKeeperGame::BeginRound, ShowRankingPage (1 or 0), SetList1 and SetList2 (ARGB colour).
  virtual void BeginRound() = 0;
  virtual void ShowRankingPage(int32_t page) = 0;
  virtual void SetList1(const std::u16string& text, uint32_t colour) = 0;
  virtual void SetList2(const std::u16string& text, uint32_t colour) = 0;
  // The picture; null while no game exists.
  virtual QWKeeperPicture* Picture() = 0;
  // QWKeeperGame::UseItemCell (item cell 0-5, 2P flag), the relay messages 561 (choose), 562
  // (swap) and 560 (relay code), and QWKeeperGame::RestartCooldown of an item cell.
  virtual void UseItemCell(QWKeeperPlayerRecord& record, int32_t cell, int32_t twoPlayer) = 0;
  virtual void SendChoose(int32_t side, int32_t column, int32_t row) = 0;
  virtual void SendSwap(int32_t kind, int32_t column1, int32_t row1, int32_t column2, int32_t row2,
                        int32_t unit1, int32_t unit2) = 0;
  virtual void SendRelay(int32_t code) = 0;
  virtual void RestartCooldown(int32_t cell) = 0;

  // The stage's handlers and clicks, inside a field handler or the release: the opponent's
  // character id (-1 none), the two players' scores (record 0 is side A's, so the "own" score is
  // record 0's time value), the state timer with the state, QWKeeperGame::StartGame (1P or 2P,
  // side A, opponent), the end of the room (the game reset, its windows hidden) and the board
  // result 552 with its local record.
  virtual int32_t QWKeeperOpponent() = 0;
  virtual void SetQWKeeperOpponent(int32_t id) = 0;
  virtual void SetQWKeeperOwnScore(uint32_t value) = 0;
  virtual void SetQWKeeperOpponentScore(uint32_t value) = 0;
  virtual void SetQWKeeperTimerAndState(int32_t timer, int32_t state) = 0;
  virtual void StartQWKeeperGame(bool is1P, bool isSideA, int32_t opponent) = 0;
  virtual void EndQWKeeperGame() = 0;
  virtual void OnQWKeeperBoardResult(const uint8_t* record, size_t size) = 0;
};

// No game keeper yet: no game exists, so its buttons do nothing.
class NullKeeperGamePort final : public KeeperGamePort {
 public:
  bool Exists() override { return false; }
  bool OnePlayerRunning() override { return false; }
  int32_t State() override { return 0; }
  void SetState(int32_t) override {}
  int32_t SelectedEntry() override { return -1; }
  int32_t TickCount() override { return 0; }
  bool CommandAAllowed() override { return false; }
  bool CommandBAllowed() override { return false; }
  bool SideFlag() override { return false; }
  int32_t DelayCounter() override { return 0; }
  void SetDelayCounter(int32_t) override {}
  void BeginRound() override {}
  void ShowRankingPage(int32_t) override {}
  void SetList1(const std::u16string&, uint32_t) override {}
  void SetList2(const std::u16string&, uint32_t) override {}
  QWKeeperPicture* Picture() override { return nullptr; }
  void UseItemCell(QWKeeperPlayerRecord&, int32_t, int32_t) override {}
  void SendChoose(int32_t, int32_t, int32_t) override {}
  void SendSwap(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {}
  void SendRelay(int32_t) override {}
  void RestartCooldown(int32_t) override {}
  int32_t QWKeeperOpponent() override { return -1; }
  void SetQWKeeperOpponent(int32_t) override {}
  void SetQWKeeperOwnScore(uint32_t) override {}
  void SetQWKeeperOpponentScore(uint32_t) override {}
  void SetQWKeeperTimerAndState(int32_t, int32_t) override {}
  void StartQWKeeperGame(bool, bool, int32_t) override {}
  void EndQWKeeperGame() override {}
  void OnQWKeeperBoardResult(const uint8_t*, size_t) override {}
};

// Not owned; null restores the null port. Main thread.
void SetKeeperGamePort(KeeperGamePort* port);
KeeperGamePort& GetKeeperGamePort();

}  // namespace vaelmoor
