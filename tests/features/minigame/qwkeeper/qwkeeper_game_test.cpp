// The QWKeeper game's lifecycle: a fresh object, starting, resetting and the rounds of a match.
#include "features/minigame/qwkeeper/qwkeeper_game.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "qwkeeper_test_fixture.h"

namespace vaelmoor::test {
namespace {

using QWKeeperGameTest = QWKeeperTest;

// An empty cell holds kEmpty and not 0, so a zero-filled array would fail. The caller gives the
// length: 128 for a board with its refill area, 64 for the deleted and saved copies.
bool AllEmpty(const uint8_t* cells, int32_t count) {
  return std::all_of(cells, cells + count, [](uint8_t v) { return v == QWKeeperGame::kEmpty; });
}

TEST_F(QWKeeperGameTest, AFreshGameHasNoGameEmptyBoardsAndFreshRecords) {
  QWKeeperGame& g = *game_;
  EXPECT_EQ(g.GameState, -1);
  EXPECT_EQ(g.OpponentIndex, -1);
  EXPECT_EQ(g.StartAck, -1);
  // Cells, units and states use -1 for "not set", since 0 is a real coordinate and a real state.
  EXPECT_FALSE(g.Selection.AllSet());
  EXPECT_EQ(g.Selection.X1, -1);
  EXPECT_TRUE(AllEmpty(g.BoardA, 128) && AllEmpty(g.BoardB, 128));
  EXPECT_TRUE(AllEmpty(g.DeletedA, 64) && AllEmpty(g.SavedB, 64));
  for (const QWKeeperPlayerRecord& p : g.Players) {
    EXPECT_EQ(p.BoardState, -1);
    EXPECT_EQ(p.GuardTimer, -1);
    EXPECT_EQ(p.GuardHitTimer, -1);
    EXPECT_EQ(p.TrickShown, -1);
    EXPECT_EQ(p.Alpha0, 255);
    EXPECT_EQ(p.UnitA, -1);
  }
  EXPECT_EQ(g.Fireworks, nullptr);
}

TEST_F(QWKeeperGameTest, StartGameOpensTheWindowOfItsModeWithEmptyBoards) {
  struct Case {
    bool is1P;
    uint8_t sideA;
    int32_t state;
  } cases[] = {{true, 1, 1}, {false, 1, 8}, {false, 0, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    // Starting has to wipe what an earlier game left, so a visible cell (row 8, column 6) is
    // filled first. Each case also starts over the game of the case before.
    game_->BoardA[70] = 3;
    game_->StartGame(c.is1P, c.sideA, kOpponent);
    EXPECT_EQ(game_->GameState, c.state);
    EXPECT_EQ(game_->_isSideA, c.sideA);
    EXPECT_EQ(game_->OpponentIndex, kOpponent);
    EXPECT_EQ(game_->CountAlpha, 50);
    EXPECT_NE(game_->Fireworks, nullptr);
    EXPECT_TRUE(AllEmpty(game_->BoardA, 128));
    EXPECT_EQ(game_->SyncPicture().PlayerSide, c.sideA) << "the statics see the side";
  }
}

TEST_F(QWKeeperGameTest, ResetEndsTheGameAtMinusOneAndClearsWhatTheGameHeld) {
  game_->StartGame(false, 1, kOpponent);
  // Each value set here differs from its fresh one, so the checks below fail if Reset passes it
  // over.
  game_->Players[1].BoardState = 9;
  game_->Players[1]._bStarted = 1;
  game_->Tricks[2].CooldownLeft = 50;
  game_->_bRemovePending = 1;
  game_->Reset();
  EXPECT_EQ(game_->GameState, -1);
  EXPECT_EQ(game_->OpponentIndex, -1);
  EXPECT_EQ(game_->Players[1].BoardState, -1);
  EXPECT_EQ(game_->Players[1]._bStarted, 0);
  EXPECT_EQ(game_->Tricks[2].CooldownLeft, 0);
  EXPECT_EQ(game_->_bRemovePending, 0);
  EXPECT_EQ(game_->Fireworks, nullptr);
}

TEST_F(QWKeeperGameTest, ANewRoundKeepsTheBoardsAndTheStartedMarks) {
  game_->StartGame(false, 1, kOpponent);
  // StartGame empties the boards, but the next round's notice must not: cells, saved copies and
  // _bStarted stay, while the step state, timers and confirmations go back to fresh.
  game_->BoardA[100] = 5;
  game_->SavedB[3] = 7;
  QWKeeperPlayerRecord& p = game_->Players[0];
  p._bStarted = 1;
  p.Value2 = 40;
  p.BoardState = 3;
  p._bWait = 1;
  p.GuardTimer = 10;
  game_->_bOpponentReady = 1;
  auto notice = Field(564, 16);
  notice[12] = 2;  // the next round
  game_->OnGameNotice(notice.data(), notice.size());
  EXPECT_EQ(game_->GameState, 10);
  // 400 frames, ten seconds at 40 a second.
  EXPECT_EQ(game_->StateTimer, 400);
  EXPECT_EQ(game_->BoardA[100], 5);
  EXPECT_EQ(game_->SavedB[3], 7);
  EXPECT_EQ(p._bStarted, 1);
  EXPECT_EQ(p.Value2, 0);
  EXPECT_EQ(p.BoardState, -1);
  EXPECT_EQ(p._bWait, 0);
  EXPECT_EQ(p.GuardTimer, -1);
  EXPECT_EQ(game_->_bOpponentReady, 0);
}

TEST_F(QWKeeperGameTest, ATrickCooldownCountsFramesAndTheRankingGateFollowsTheState) {
  game_->StartGame(true, 1, kOwn);
  game_->StartTrickCooldown(0);
  EXPECT_EQ(game_->Tricks[0].CooldownLeft, 1200);
  // Valid indices are 0 to 5, so 6 has to be ignored rather than written past the tricks.
  game_->StartTrickCooldown(6);  // no seventh trick
  for (int32_t state : {2, 6, 9}) {
    game_->GameState = state;
    EXPECT_TRUE(game_->RankingRequestAllowed()) << state;
  }
  game_->GameState = 5;
  EXPECT_FALSE(game_->RankingRequestAllowed());
  game_->GameState = 2;
  // The state still allows a request, so it is the cooldown of 400 frames that closes the gate.
  game_->MarkRankingRequested();
  EXPECT_FALSE(game_->RankingRequestAllowed());
  EXPECT_EQ(game_->RequestCooldown, 400);
}

TEST_F(QWKeeperGameTest, TheStaticsEditsOfThePictureReachTheBoards) {
  game_->StartGame(true, 1, kOwn);
  CellOf(game_->BoardA, 2, 3) = 4;
  // The picture is the copy the statics work on. It marks an empty cell with -1 where the board
  // has kEmpty, and leaves out the refill area, so cell (2, 3) is index 26.
  QWKeeperPicture& picture = game_->SyncPicture();
  EXPECT_EQ(picture.boards[0][3 * 8 + 2], 4);
  EXPECT_EQ(picture.boards[0][0], -1);
  picture.boards[0][3 * 8 + 2] = -1;  // the 1P click takes the unit off
  picture.players[0].X1 = 2;
  // The edit has to be taken into the board before the board is copied out again, or the old 4
  // would come back.
  game_->SyncPicture();
  EXPECT_EQ(CellOf(game_->BoardA, 2, 3), QWKeeperGame::kEmpty);
  EXPECT_EQ(game_->Players[0].X1, 2) << "the records are the picture's";
  // The picture still shows this cell as empty, yet that must not count as an edit, or the sync
  // would wipe the game's own 9.
  CellOf(game_->BoardA, 1, 1) = 9;
  EXPECT_EQ(game_->SyncPicture().boards[0][9], 9) << "a game change is not taken for an edit";
}

}  // namespace
}  // namespace vaelmoor::test
