/*
 * State questions read fields, and several setters write those same fields, so code under test can
 * see its own changes on the next question. Board clicks become text lines in one ordered list,
 * while list lines and ranking pages have lists of their own. Nothing advances by itself: ticks,
 * scores and flags stay put until a test or a setter changes them. Destruction passes null to the
 * port setter.
 */
#pragma once

// Installed while it lives; a game keeper whose fields the test sets, recording its list lines,
// turns and ranking pages.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "field/keeper_game_port.h"

namespace vaelmoor::test {

class KeeperGamePortFake final : public KeeperGamePort {
 public:
  KeeperGamePortFake() { SetKeeperGamePort(this); }
  ~KeeperGamePortFake() override { SetKeeperGamePort(nullptr); }
  KeeperGamePortFake(const KeeperGamePortFake&) = delete;
  KeeperGamePortFake& operator=(const KeeperGamePortFake&) = delete;

  bool Exists() override { return exists; }
  bool OnePlayerRunning() override { return onePlayer; }
  int32_t State() override { return state; }
  void SetState(int32_t s) override { state = s; }
  int32_t SelectedEntry() override { return selected; }
  int32_t TickCount() override { return ticks; }
  bool CommandAAllowed() override { return commandA; }
  bool CommandBAllowed() override { return commandB; }
  bool SideFlag() override { return side; }
  int32_t DelayCounter() override { return delay; }
  // Writes the delay field, not the tick count; the trailing underscore keeps the parameter from
  // hiding the member named ticks.
  void SetDelayCounter(int32_t ticks_) override { delay = ticks_; }
  // Counts the call and leaves state, ticks and delay as they are, so a test expecting a new state
  // must set it.
  void BeginRound() override { ++rounds; }
  void ShowRankingPage(int32_t page) override { pages.push_back(page); }
  void SetList1(const std::u16string& text, uint32_t colour) override {
    list1.emplace_back(text, colour);
  }
  void SetList2(const std::u16string& text, uint32_t colour) override {
    list2.emplace_back(text, colour);
  }
  // The picture always exists as a member, but callers get null until the test sets hasPicture.
  // The pointer stays valid for the fake's lifetime.
  QWKeeperPicture* Picture() override { return hasPicture ? &picture : nullptr; }
  void UseItemCell(QWKeeperPlayerRecord& record, int32_t cell, int32_t twoPlayer) override {
    // The player is found by address, not by content: the first record of this fake's picture is 1
    // and any other record is 2, so even a copy of the first record counts as 2.
    const int32_t who = &record == &picture.players[0] ? 1 : 2;
    game.push_back("item " + std::to_string(who) + " " + std::to_string(cell) + " " +
                   std::to_string(twoPlayer));
  }
  void SendChoose(int32_t side, int32_t column, int32_t row) override {
    game.push_back("choose " + std::to_string(side) + " " + std::to_string(column) + " " +
                   std::to_string(row));
  }
  void SendSwap(int32_t kind, int32_t column1, int32_t row1, int32_t column2, int32_t row2,
                int32_t unit1, int32_t unit2) override {
    // The order is kind, column and row of the first cell, column and row of the second, then the
    // two units: "swap 1 2 3 2 4 7 8" swaps cell 2,3 with cell 2,4.
    game.push_back("swap " + std::to_string(kind) + " " + std::to_string(column1) + " " +
                   std::to_string(row1) + " " + std::to_string(column2) + " " +
                   std::to_string(row2) + " " + std::to_string(unit1) + " " +
                   std::to_string(unit2));
  }
  void SendRelay(int32_t code) override { game.push_back("relay " + std::to_string(code)); }
  void RestartCooldown(int32_t cell) override {
    game.push_back("cooldown " + std::to_string(cell));
  }
  int32_t QWKeeperOpponent() override { return opponent; }
  void SetQWKeeperOpponent(int32_t id) override { opponent = id; }
  void SetQWKeeperOwnScore(uint32_t v) override { own_score = v; }
  void SetQWKeeperOpponentScore(uint32_t v) override { opponent_score = v; }
  void SetQWKeeperTimerAndState(int32_t t, int32_t s) override {
    timer = t;
    // The same field that SetState writes, so the later of the two calls decides what State
    // answers.
    state = s;
  }
  void StartQWKeeperGame(bool is1P, bool isSideA, int32_t id) override {
    started_1p = is1P;
    start_side_a = isSideA;
    // Overwrites whatever SetQWKeeperOpponent stored; the start flags likewise keep the latest
    // start, while starts counts them all.
    opponent = id;
    ++starts;
  }
  void EndQWKeeperGame() override { ++ends; }
  // Just the length is kept, so a test can check how much arrived but not the bytes.
  void OnQWKeeperBoardResult(const uint8_t*, size_t size) override { result_size = size; }

  bool exists = true;
  bool onePlayer = false;
  int32_t state = 0;
  int32_t selected = -1;
  int32_t ticks = 0;
  bool hasPicture = false;
  QWKeeperPicture picture;
  // What the board clicks asked of the game, in order.
  std::vector<std::string> game;
  bool commandA = false;
  bool commandB = false;
  bool side = false;
  int32_t delay = 0;
  int32_t rounds = 0;
  std::vector<int32_t> pages;
  std::vector<std::pair<std::u16string, uint32_t>> list1;
  std::vector<std::pair<std::u16string, uint32_t>> list2;
  // What the stage's handlers wrote.
  int32_t opponent = -1;
  uint32_t own_score = 0;
  uint32_t opponent_score = 0;
  int32_t timer = 0;
  bool started_1p = false;
  bool start_side_a = false;
  int32_t starts = 0;
  int32_t ends = 0;
  size_t result_size = 0;
};

}  // namespace vaelmoor::test
