// The five-in-a-row board: turns, refusals, the double-three rule of side 1 and the win tests.
#include "features/minigame/omok_board.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "features/minigame/omok_game.h"

namespace vaelmoor {
namespace {

using Moves = std::vector<std::pair<uint32_t, uint32_t>>;

// A board as every game sets it up: side 2 (1, 1), side 1 (0, 1).
OmokBoard GameBoard() {
  // A new board is inactive until ClearBoard runs. In both rule calls the first number allows a
  // double three when 1, and the second lets a line of more than five win when 1.
  OmokBoard board;
  board.ClearBoard();
  board.SetSide2Rules(1, 1);
  board.SetSide1Rules(0, 1);
  return board;
}

// Sides alternate, so the first, third and fifth moves in a list belong to side 1. A failed ASSERT
// leaves only this helper, and the message names the move that was refused.
void Play(OmokBoard& board, const Moves& moves) {
  for (const auto& [x, y] : moves)
    ASSERT_EQ(board.PlaceStone(x, y), OmokBoard::kPlaced) << x << "," << y;
}

TEST(OmokBoardTest, StonesAlternateFromSideOneAndFillTheirCells) {
  OmokBoard board = GameBoard();
  EXPECT_EQ(board.GetSideToMove(), 1u);
  EXPECT_EQ(board.PlaceStone(3, 4), OmokBoard::kPlaced);
  EXPECT_EQ(board.GetCell(3, 4), 1u);
  // Cells are stored row by row, 19 to a row, so (3, 4) is index 4 * 19 + 3 = 79 and (18, 18) is
  // the last one, 360.
  EXPECT_EQ(board.State().cells[4 * 19 + 3], 1u);
  EXPECT_EQ(board.GetSideToMove(), 2u);
  EXPECT_EQ(board.PlaceStone(18, 18), OmokBoard::kPlaced);
  EXPECT_EQ(board.GetCell(18, 18), 2u);
  EXPECT_EQ(board.GetSideToMove(), 1u);
}

TEST(OmokBoardTest, RefusalsLeaveTheBoardAsItWas) {
  // Without ClearBoard there is no game: even (0, 0) counts as off the board and the side to move
  // is 0.
  OmokBoard inactive;
  EXPECT_EQ(inactive.PlaceStone(0, 0), OmokBoard::kRefused);
  EXPECT_EQ(inactive.GetCell(0, 0), OmokBoard::kOffBoard);
  EXPECT_EQ(inactive.GetSideToMove(), 0u);

  OmokBoard board = GameBoard();
  ASSERT_EQ(board.PlaceStone(5, 5), OmokBoard::kPlaced);
  EXPECT_EQ(board.PlaceStone(5, 5), OmokBoard::kOccupied);
  EXPECT_EQ(board.GetCell(5, 5), 1u);
  EXPECT_EQ(board.GetSideToMove(), 2u);
  // Coordinates are unsigned, so 0xFFFFFFFF stands for a -1 that wrapped round; it must be caught
  // by the upper limit like 19.
  for (const auto& [x, y] : Moves{{19, 0}, {0, 19}, {0xFFFFFFFFu, 3}, {3, 0xFFFFFFFFu}}) {
    EXPECT_EQ(board.PlaceStone(x, y), OmokBoard::kRefused) << x << "," << y;
    EXPECT_EQ(board.GetCell(x, y), OmokBoard::kOffBoard);
  }
  EXPECT_EQ(board.GetSideToMove(), 2u);
}

// The sequence: side 1 builds a horizontal and a vertical three meeting at (9, 9).
const Moves kDoubleThreeSetUp = {{7, 9}, {0, 0},  {8, 9}, {0, 18},
                                 {9, 7}, {18, 0}, {9, 8}, {18, 18}};

// The move would join 7-8-9 in row 9 and in column 9, both with free ends, while side 2's corner
// stones block neither. The refusal keeps the cell empty and the turn with side 1, so another move
// can follow.
TEST(OmokBoardTest, SideOneMayNotMakeTwoOpenThrees) {
  OmokBoard board = GameBoard();
  Play(board, kDoubleThreeSetUp);
  EXPECT_EQ(board.PlaceStone(9, 9), OmokBoard::kDoubleThree);
  EXPECT_EQ(board.GetCell(9, 9), 0u);
  EXPECT_EQ(board.GetSideToMove(), 1u);
}

TEST(OmokBoardTest, AClosedEndMakesTheThreeNoLongerOpen) {
  OmokBoard board = GameBoard();
  // Side 2's first stone closes the horizontal three's left end.
  Play(board, {{7, 9}, {6, 9}, {8, 9}, {0, 18}, {9, 7}, {18, 0}, {9, 8}, {18, 18}});
  // With (6, 9) taken by side 2, only the vertical three is open, and a single open three is
  // allowed.
  EXPECT_EQ(board.PlaceStone(9, 9), OmokBoard::kPlaced);
  EXPECT_EQ(board.GetCell(9, 9), 1u);
}

TEST(OmokBoardTest, SideTwoMayMakeTheSameShape) {
  OmokBoard board = GameBoard();
  // Side 1 moves first, so its distant stone at (2, 2) is needed as a ninth move to give side 2
  // the turn for (9, 9).
  Play(board, {{0, 0}, {7, 9}, {0, 18}, {8, 9}, {18, 0}, {9, 7}, {18, 18}, {9, 8}, {2, 2}});
  EXPECT_EQ(board.PlaceStone(9, 9), OmokBoard::kPlaced);
  EXPECT_EQ(board.GetCell(9, 9), 2u);
}

TEST(OmokBoardTest, GappedThreesCountAndFourStonesDoNot) {
  struct Case {
    const char* what;
    Moves sideOne;  // side 1's stones before the tested move at (9, 9)
    int32_t expected;
  };
  const Case cases[] = {
      // x x _ X with the vertical three: a gapped three, both open.
      {"gapped horizontal", {{6, 9}, {7, 9}, {9, 7}, {9, 8}}, OmokBoard::kDoubleThree},
      // Diagonal and anti-diagonal threes.
      {"two diagonals", {{7, 7}, {8, 8}, {11, 7}, {10, 8}}, OmokBoard::kDoubleThree},
      // A four beside the vertical three is no three.
      {"four and three", {{6, 9}, {7, 9}, {8, 9}, {9, 7}, {9, 8}}, OmokBoard::kPlaced},
      // A three against the board's edge is closed.
      {"edge", {{9, 0}, {9, 1}, {7, 2}, {8, 2}}, OmokBoard::kPlaced},
  };
  // The distant stones side 2 plays in between.
  const Moves filler = {{0, 18}, {2, 18}, {4, 18}, {6, 18}, {8, 18}, {10, 18}};
  for (const Case& c : cases) {
    OmokBoard board = GameBoard();
    uint32_t tx = 9, ty = 9;
    // The edge case is tested at (9, 2): column 9 then holds rows 0 to 2 with no cell above, while
    // the three in row 2 stays open, which makes one open three and not two.
    if (std::string_view(c.what) == "edge") ty = 2;
    // Each pass places one stone for both sides, so side 1 has the turn again for the tested move.
    // The filler list must be at least as long as the longest sideOne, and its gaps keep side 2
    // from building a line.
    for (size_t i = 0; i < c.sideOne.size(); ++i) {
      ASSERT_EQ(board.PlaceStone(c.sideOne[i].first, c.sideOne[i].second), OmokBoard::kPlaced)
          << c.what;
      ASSERT_EQ(board.PlaceStone(filler[i].first, filler[i].second), OmokBoard::kPlaced) << c.what;
    }
    EXPECT_EQ(board.PlaceStone(tx, ty), c.expected) << c.what;
  }
}

TEST(OmokBoardTest, FiveAndOverlinesWinAndEndTheGame) {
  struct Case {
    const char* what;
    Moves sideOne;  // the last one completes the line
  };
  const Case cases[] = {
      {"five across", {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}},
      {"five down the edge", {{0, 14}, {0, 15}, {0, 16}, {0, 17}, {0, 18}}},
      {"five diagonal", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
      {"six joined in the middle", {{2, 5}, {3, 5}, {5, 5}, {6, 5}, {7, 5}, {4, 5}}},
      {"five down the right edge", {{18, 3}, {18, 4}, {18, 5}, {18, 6}, {18, 2}}},
  };
  // These stones lie far apart so that side 2 never wins first, and none falls on a cell side 1
  // needs.
  const Moves filler = {{0, 0}, {12, 0}, {12, 18}, {0, 9}, {12, 9}, {9, 0}};
  for (const Case& c : cases) {
    OmokBoard board = GameBoard();
    const Moves& order = c.sideOne;
    // Stops before the last stone, so the winner is checked as 0 until the move that completes the
    // line. In the joined case 2, 3, 5, 6 and 7 are no five until 4 makes them six.
    for (size_t i = 0; i + 1 < order.size(); ++i) {
      ASSERT_EQ(board.PlaceStone(order[i].first, order[i].second), OmokBoard::kPlaced) << c.what;
      ASSERT_EQ(board.GetWinner(), 0u) << c.what;
      ASSERT_EQ(board.PlaceStone(filler[i].first, filler[i].second), OmokBoard::kPlaced) << c.what;
    }
    EXPECT_EQ(board.PlaceStone(order.back().first, order.back().second), OmokBoard::kPlaced)
        << c.what;
    EXPECT_EQ(board.GetWinner(), 1u) << c.what;
    // The winning move does not hand the turn over, and afterwards neither a stone on a free cell
    // nor a pass changes anything.
    EXPECT_EQ(board.GetSideToMove(), 1u) << c.what;
    EXPECT_EQ(board.PlaceStone(10, 10), OmokBoard::kRefused) << c.what;
    board.PassTurn();
    EXPECT_EQ(board.GetSideToMove(), 1u) << c.what;
    EXPECT_EQ(board.GetWinner(), 1u) << c.what;
  }
}

TEST(OmokBoardTest, AnOverlineWithoutItsRuleDoesNotWin) {
  OmokBoard board;
  board.ClearBoard();
  // The second number is 0 for both sides, so six in a row does not win; the first is 1, so the
  // double-three rule cannot interfere.
  board.SetSide2Rules(1, 0);
  board.SetSide1Rules(1, 0);
  Play(board, {{2, 5}, {0, 0}, {3, 5}, {18, 0}, {4, 5}, {18, 18}, {6, 5}, {0, 9}, {7, 5}, {18, 9}});
  // Fills the gap between 2-3-4 and 6-7. The stone stands, nobody has won and the turn moves on as
  // after an ordinary move.
  EXPECT_EQ(board.PlaceStone(5, 5), OmokBoard::kPlaced);
  EXPECT_EQ(board.GetWinner(), 0u);
  EXPECT_EQ(board.GetSideToMove(), 2u);
}

TEST(OmokBoardTest, PassTurnAndTheFullBoard) {
  OmokBoard board = GameBoard();
  board.PassTurn();
  EXPECT_EQ(board.GetSideToMove(), 2u);
  board.PassTurn();
  EXPECT_EQ(board.GetSideToMove(), 1u);
  // A pattern whose runs are at most two long on every line, each stone given to its side by
  // passing the turn where needed.
  board.SetSide1Rules(1, 1);
  for (uint32_t y = 0; y < 19; ++y) {
    for (uint32_t x = 0; x < 19; ++x) {
      ASSERT_FALSE(board.IsBoardFull());
      // Row 0 runs 1, 1, 2, 2, 1, 1 and row 1 runs 2, 2, 1, 1, so columns alternate with each row
      // and no line gets near five.
      const uint32_t side = (x / 2 + y) % 2 + 1;
      if (board.GetSideToMove() != side) board.PassTurn();
      ASSERT_EQ(board.PlaceStone(x, y), OmokBoard::kPlaced) << x << "," << y;
    }
  }
  EXPECT_TRUE(board.IsBoardFull());
  EXPECT_EQ(board.GetWinner(), 0u);
  // On a board that was never cleared a pass does nothing, and having no game is not reported as
  // full.
  OmokBoard idle;
  idle.PassTurn();
  EXPECT_EQ(idle.GetSideToMove(), 0u);
  EXPECT_FALSE(idle.IsBoardFull());
}

TEST(OmokBoardTest, ClearingAgainStartsANewGame) {
  OmokBoard board = GameBoard();
  // The ninth move completes 2 to 6 in row 5, so the board refuses further stones until it is
  // cleared.
  Play(board, {{2, 5}, {0, 0}, {3, 5}, {18, 0}, {4, 5}, {18, 18}, {5, 5}, {0, 9}, {6, 5}});
  ASSERT_EQ(board.GetWinner(), 1u);
  board.ClearBoard();
  EXPECT_EQ(board.GetWinner(), 0u);
  EXPECT_EQ(board.GetSideToMove(), 1u);
  EXPECT_EQ(board.GetCell(2, 5), 0u);
  EXPECT_EQ(board.PlaceStone(2, 5), OmokBoard::kPlaced);
}

TEST(OmokBoardTest, TheGameAnswersWithoutABoard) {
  OmokGame game;
  // The game answers with plain numbers: 4 when there is no board, where a placed stone gives 0
  // and a double three 1.
  EXPECT_EQ(game.PlaceStone(0, 0), 4);
  EXPECT_EQ(game.GetCell(0, 0), 3u);
  EXPECT_EQ(game.GetWinner(), 0u);
  EXPECT_EQ(game.GetSideToMove(), 0u);
  EXPECT_FALSE(game.IsBoardFull());
  game.PassTurn();
  // Clearing does not create a board; the cell still reads 3 afterwards.
  game.ClearBoard();
  EXPECT_EQ(game.GetCell(0, 0), 3u);
}

}  // namespace
}  // namespace vaelmoor
