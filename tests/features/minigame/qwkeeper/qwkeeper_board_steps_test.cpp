// The QWKeeper board steps: swaps, deletions, falls and the confirmations the other client sends.
#include <gtest/gtest.h>

#include "qwkeeper_test_fixture.h"

namespace vaelmoor::test {
namespace {

// Plays one board's steps by calling StepBoard frame by frame and checks on which frame BoardState
// moves on. The match is two-player with this client on side A, so record 0 is its own and record
// 1 the opponent's. A step's owner changes its board and reports moves, while the other client
// answers each shown step with a 565 confirmation. Reading the sent messages also empties the
// list, so each check sees what was sent since the one before.
class QWKeeperBoardStepsTest : public QWKeeperTest {
 protected:
  void SetUp() override {
    QWKeeperTest::SetUp();
    game_->StartGame(false, 1, kOpponent);
    Sent();
  }
  // Runs record `r`'s step (board A for 0) `frames` times.
  void Step(int32_t r, int32_t frames, bool mine) {
    // `r` has to be 0 or 1: `1 - r` picks the opposite record, where the step looks for the other
    // client's confirmations.
    QWKeeperGame& g = *game_;
    for (int32_t i = 0; i < frames; ++i)
      g.StepBoard(g.Players[static_cast<size_t>(r)], g.Players[static_cast<size_t>(1 - r)],
                  r == 0 ? g.BoardA : g.BoardB, r == 0 ? g.FallA : g.FallB, mine);
  }
};

TEST_F(QWKeeperBoardStepsTest, AHorizontalSwapEndsOnTheEleventhFrameWithTheCellsExchanged) {
  QWKeeperPlayerRecord& p = game_->Players[0];
  // UnitA belongs to the first cell and UnitB to the second. Ten frames give an offset of 30,
  // three pixels a frame, and the eleventh would make 33, past the 31 pixels of a cell, so the
  // swap ends there.
  p.X1 = 3, p.Y1 = 5, p.X2 = 4, p.Y2 = 5;
  p.UnitA = 6, p.UnitB = 2;
  p.BoardState = 0;
  Step(0, 10, true);
  EXPECT_EQ(p.BoardState, 0);
  EXPECT_EQ(p.OffsetX, 30);
  Step(0, 1, true);
  EXPECT_EQ(p.BoardState, 1);
  EXPECT_EQ(p.OffsetX, 0);
  EXPECT_EQ(CellOf(game_->BoardA, 4, 5), 6);
  EXPECT_EQ(CellOf(game_->BoardA, 3, 5), 2);
  EXPECT_EQ(p.X1, 4);
  EXPECT_EQ(p.X2, 3);
  EXPECT_TRUE(SentCodes().empty()) << "the owner confirms nothing";

  // The owner reports the move once the other client's confirmation is in.
  Step(0, 1, true);
  EXPECT_TRUE(SentCodes().empty());
  // The confirmation lives in the confirming side's record, not in the mover's. Sending the move
  // uses it up, so it is 0 again below and one confirmation cannot release two moves.
  game_->Players[1]._bWait = 1;
  Step(0, 1, true);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 551);
  // The body starts after the 12-byte header. X1 and X2 were exchanged when the swap ended (4 and
  // 3 now), yet the move names the cells in their order before the swap, 3 then 4.
  EXPECT_EQ(std::vector<uint8_t>(sent[0].begin() + 12, sent[0].end()),
            (std::vector<uint8_t>{3, 4, 5, 5}))
      << "first x, second x, first y, second y";
  EXPECT_EQ(game_->Players[1]._bWait, 0);
  EXPECT_EQ(p.BoardState, 1);
}

TEST_F(QWKeeperBoardStepsTest, TheOtherClientConfirmsEachShownStepWithItsSidesCode) {
  // This client is side A; record 1 is the other's, so its confirmations are codes 2 to 6.
  QWKeeperPlayerRecord& p = game_->Players[1];
  p.X1 = 0, p.Y1 = 0, p.X2 = 0, p.Y2 = 1;
  p.UnitA = 1, p.UnitB = 2;
  p.BoardState = 0;
  Step(1, 11, false);
  EXPECT_EQ(SentCodes(), (std::vector<std::pair<uint16_t, uint8_t>>{{565, 2}}));
  p.BoardState = 7;
  // The timer runs from 20 to 0 in twenty frames, and the frame that finds it at 0 ends the
  // deletion and sends the confirmation, hence 21 steps.
  p.DeleteTimer = 20;
  Step(1, 21, false);
  EXPECT_EQ(p.BoardState, 8);
  EXPECT_EQ(SentCodes(), (std::vector<std::pair<uint16_t, uint8_t>>{{565, 3}}));
  // Already confirmed: nothing is sent again.
  game_->Players[0]._bDieOK = 1;
  p.BoardState = 7;
  p.DeleteTimer = 0;
  Step(1, 1, false);
  EXPECT_TRUE(SentCodes().empty());
}

TEST_F(QWKeeperBoardStepsTest, TheDeletionPlaysTwentyOneFrames) {
  QWKeeperPlayerRecord& p = game_->Players[0];
  p.BoardState = 7;
  p.DeleteTimer = 20;
  Step(0, 20, true);
  EXPECT_EQ(p.BoardState, 7);
  Step(0, 1, true);
  EXPECT_EQ(p.BoardState, 8);
}

TEST_F(QWKeeperBoardStepsTest, ADeletedPairFallsInFromTheRefillAreaAndLandsOnTheSixteenthFrame) {
  QWKeeperGame& g = *game_;
  // Only the bottom two cells, the 9s, are marked below. The mask has 64 cells indexed y * 8 + x,
  // so they are 48 and 56.
  const uint8_t column[8] = {1, 2, 3, 4, 5, 6, 9, 9};
  for (int32_t y = 0; y < 8; ++y) CellOf(g.BoardA, 0, y) = column[y];
  uint8_t mask[64] = {};
  mask[6 * 8] = mask[7 * 8] = 1;
  g.DeleteMarkedA(mask);
  // The removed units are kept in DeletedA at their old cells for the deletion picture, and
  // unmarked cells there stay empty.
  EXPECT_EQ(g.DeletedA[48], 9);
  EXPECT_EQ(g.DeletedA[56], 9);
  EXPECT_EQ(g.DeletedA[0], QWKeeperGame::kEmpty);
  EXPECT_EQ(CellOf(g.BoardA, 0, 6), QWKeeperGame::kEmpty);

  uint8_t final[64];
  std::fill(std::begin(final), std::end(final), QWKeeperGame::kEmpty);
  // A board array has 16 rows, the refill area in 0 to 7 and the visible board in 8 to 15. The new
  // units 7 and 8 wait in rows 6 and 7, above the old 1 to 6 in rows 8 to 13, so eight rows fall
  // two cells, 2 * 31 = 62 pixels.
  const uint8_t after[8] = {7, 8, 1, 2, 3, 4, 5, 6};
  for (int32_t y = 0; y < 8; ++y) final[y * 8] = after[y];
  for (int32_t c = 0; c < 8; ++c) g.ApplyFallA(c, final);
  for (int32_t row = 6; row <= 13; ++row) {
    EXPECT_EQ(g.FallA[row * 8].Distance, 62) << row;
    EXPECT_EQ(g.FallA[row * 8].Remaining, 62) << row;
  }
  EXPECT_EQ(g.FallA[14 * 8].Distance, 0);
  EXPECT_EQ(g.FallA[6 * 8 + 1].Distance, 0) << "a column without a gap falls nowhere";
  EXPECT_EQ(g.BoardA[7 * 8], 8);
  EXPECT_EQ(g.BoardA[6 * 8], 7);
  EXPECT_EQ(g.BoardA[13 * 8], 6) << "the units move only as they fall";
  EXPECT_EQ(g.Players[0].DeleteTimer, 20);

  g.Players[0].BoardState = 9;
  // Four pixels a frame make 60 after 15 frames, short of 62, so the sixteenth lands. Until then
  // the bottom row stays empty, because the cells are written on landing.
  Step(0, 15, true);
  EXPECT_EQ(g.Players[0].BoardState, 9);
  EXPECT_EQ(g.BoardA[15 * 8], QWKeeperGame::kEmpty);
  Step(0, 1, true);
  EXPECT_EQ(g.Players[0].BoardState, 10);
  for (int32_t y = 0; y < 8; ++y) EXPECT_EQ(CellOf(g.BoardA, 0, y), after[y]) << y;
  EXPECT_EQ(g.BoardA[6 * 8], QWKeeperGame::kEmpty);
}

TEST_F(QWKeeperBoardStepsTest, AFallWithAnEmptyRefillAreaCompletesOnTheFirstFrame) {
  game_->Players[0].BoardState = 9;
  Step(0, 1, true);
  EXPECT_EQ(game_->Players[0].BoardState, 10);
}

TEST_F(QWKeeperBoardStepsTest, AStepWithUnsetCellsWaits) {
  QWKeeperPlayerRecord& p = game_->Players[0];
  for (int32_t state : {0, 2, 4}) {
    p.BoardState = state;
    p.X1 = 1, p.Y1 = 1, p.X2 = -1, p.Y2 = 1;
    // Forty frames are well past the 11 of a swap and the 16 of this file's longest change, so an
    // unchanged state means the step waits for both cells.
    Step(0, 40, true);
    EXPECT_EQ(p.BoardState, state);
    EXPECT_EQ(p.OffsetX, 0);
  }
}

TEST_F(QWKeeperBoardStepsTest, AChangeMovesAcrossTheBoardThenStartsTheTrickCooldown) {
  game_->Tricks[0].CooldownSec = 30;
  QWKeeperPlayerRecord& p = game_->Players[0];
  // The cells lie two columns and one row apart, so the change ends when the longer way, the 62
  // pixels in x, is done.
  p.X1 = 0, p.Y1 = 0, p.X2 = 2, p.Y2 = 1;
  p.UnitA = 3, p.UnitB = 4;
  p.BoardState = 4;
  Step(0, 15, true);
  EXPECT_EQ(p.BoardState, 4);
  Step(0, 1, true);  // x passes 62 on the 16th frame, y passed 31 on the 8th
  EXPECT_EQ(p.BoardState, 5);
  EXPECT_EQ(CellOf(game_->BoardA, 2, 1), 3);
  EXPECT_EQ(CellOf(game_->BoardA, 0, 0), 4);
  // 30 seconds at 40 frames a second.
  EXPECT_EQ(game_->Tricks[0].CooldownLeft, 1200);
}

}  // namespace
}  // namespace vaelmoor::test
