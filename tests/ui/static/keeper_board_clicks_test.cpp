// The game keeper boards' clicks choose, swap and cancel in 1P at once and through relay
// messages in 2P; a click while a move runs is ignored.
#include "ui/static/keeper_board_clicks.h"

#include <string>
#include <vector>

#include "../../support/keeper_game_port_fake.h"
#include "gui/qwkeeper_ids.h"
#include "static_test_fixture.h"

namespace vaelmoor::test {
namespace {

// Sends mouse messages straight to the boards' handlers and checks the player records, the cells
// and the messages kept by the fake port. It starts as a 1P game, state 5, with the local player
// as player 1. Choosing and swapping are two clicks that share the record's X1 and Y1, so the
// order of clicks matters.
class KeeperBoardClicksTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    keeper_.hasPicture = true;
    QWKeeperPicture& game = keeper_.picture;
    // Each cell holds 1 + index % 14, so neighbours always differ and a swapped pair can be told
    // apart.
    for (auto& board : game.boards)
      for (size_t i = 0; i < board.size(); ++i) board[i] = static_cast<int8_t>(1 + i % 14);
    for (QWKeeperPlayerRecord& r : game.players) r.Reset();
    game.state = 5;
    game.PlayerSide = 1;
    CGUIDialog& one = Dialog(kKeeperOnePlayerWindow, 100, 50, 700, 500);
    board_ = &Static(one, kKeeperOnePlayerBoard, 0, 0, nullptr);
    CGUIDialog& two = Dialog(kKeeperTwoPlayerWindow, 0, 0, 700, 500);
    board1_ = &Static(two, kKeeperBoardA, 0, 0, nullptr);
    board2_ = &Static(two, kKeeperBoardB, 300, 0, nullptr);
  }
  // A message at cell (column, row) of a board of `cell` px at (x, y).
  bool At(CGUIStatic& control, uint32_t message, int32_t x, int32_t y) {
    // The handler is looked up by control id and called directly, so a point outside the control
    // reaches it too.
    StaticMouseCase* handler = GetStaticCaseTable().MouseCases(message)->Find(control.id);
    EXPECT_NE(handler, nullptr);
    return handler != nullptr && handler->OnMouse(control, StaticMouse{message, x, y, 0, 0});
  }
  void Cell1P(int32_t column, int32_t row) {
    // Cells are 41 px here and 31 px on the 2P boards; the 5 px land inside the cell.
    At(*board_, 0x202, 100 + 41 * column + 5, 50 + 41 * row + 5);
  }
  int8_t Unit(int32_t column, int32_t row) const {
    return keeper_.picture.boards[0][row * 8 + column];
  }

  KeeperGamePortFake keeper_;
  CGUIStatic* board_ = nullptr;
  CGUIStatic* board1_ = nullptr;
  CGUIStatic* board2_ = nullptr;
};

TEST_F(KeeperBoardClicksTest, ANeighbourLiftsBothUnitsAndAnyOtherCellMovesTheChoice) {
  QWKeeperPlayerRecord& r = keeper_.picture.players[0];
  const int8_t first = Unit(2, 3);
  const int8_t second = Unit(3, 3);
  Cell1P(2, 3);
  EXPECT_EQ(r.X1, 2);
  EXPECT_EQ(r.Y1, 3);
  EXPECT_EQ(keeper_.picture.selectedColumn, 2) << "the side flag gives player 1's choice";
  Cell1P(4, 4);
  EXPECT_EQ(r.X1, 4) << "not a neighbour: the choice moves";
  EXPECT_EQ(r.BoardState, -1);
  Cell1P(2, 3);
  Cell1P(3, 3);
  EXPECT_EQ(r.BoardState, 0);
  EXPECT_EQ(r.UnitA, first);
  EXPECT_EQ(r.UnitB, second);
  EXPECT_EQ(r.X2, 3);
  // Lifted cells hold -1 while the units themselves wait in UnitA and UnitB.
  EXPECT_EQ(Unit(2, 3), -1);
  EXPECT_EQ(Unit(3, 3), -1);

  // A move runs: every click is ignored.
  Cell1P(5, 5);
  EXPECT_EQ(r.X1, 2);
  At(*board_, 0x204, 100, 50);
  EXPECT_EQ(r.X1, 2);
}

TEST_F(KeeperBoardClicksTest, ItemModeASwapsAnyTwoCellsAndOutsideTheBoardCancels) {
  QWKeeperPlayerRecord& r = keeper_.picture.players[0];
  At(*board_, 0x202, 100 + 328, 60);
  // 328 is 8 x 41, the first pixel right of the board.
  EXPECT_FALSE(r.HasCursor()) << "without a choice, outside does nothing";
  Cell1P(0, 0);
  At(*board_, 0x202, 100 + 328, 60);
  EXPECT_FALSE(r.HasCursor()) << "outside cancels the choice";
  EXPECT_EQ(Unit(0, 0), 1);

  r._bTrick0Pending = 1;
  Cell1P(0, 0);
  // These cells are not neighbours. The pending item allows the swap, is used up by it, and gives
  // state 4 where a plain swap gives 0.
  Cell1P(7, 7);
  EXPECT_EQ(r.BoardState, 4);
  EXPECT_EQ(r._bTrick0Pending, 0);
  EXPECT_EQ(Unit(7, 7), -1);

  // Ends the running move, which would otherwise make the next clicks do nothing.
  r.Reset();
  Cell1P(1, 1);
  At(*board_, 0x204, 100, 50);
  EXPECT_FALSE(r.HasCursor()) << "a right press clears the move";
}

TEST_F(KeeperBoardClicksTest, TwoPlayerClicksSendRelaysOnlyOnTheOwnBoard) {
  keeper_.picture.state = 12;
  At(*board2_, 0x202, 305, 5);
  At(*board2_, 0x204, 305, 5);
  EXPECT_TRUE(keeper_.game.empty()) << "player 2's board is the other's";
  At(*board1_, 0x204, 5, 5);
  At(*board1_, 0x202, 31 * 2 + 5, 31 * 3 + 5);
  EXPECT_EQ(keeper_.game, (std::vector<std::string>{"relay 0", "choose 0 2 3"}));

  keeper_.game.clear();
  keeper_.picture.PlayerSide = 0;
  QWKeeperPlayerRecord& two = keeper_.picture.players[1];
  // The choice is written by hand, since the fake only notes a "choose" message and does not apply
  // it.
  two.X1 = 2;
  two.Y1 = 3;
  At(*board2_, 0x202, 300 + 31 * 3 + 5, 31 * 3 + 5);
  At(*board2_, 0x204, 305, 5);
  // Cells 26 and 27 are row 3, columns 2 and 3, and their units 13 and 14 end the message.
  const std::string swap = "swap 5 2 3 3 3 " + std::to_string(keeper_.picture.boards[1][26]) + " " +
                           std::to_string(keeper_.picture.boards[1][27]);
  EXPECT_EQ(keeper_.game, (std::vector<std::string>{swap, "relay 12"}));

  // A chosen cell from a relay outside the board indexes nothing.
  keeper_.game.clear();
  // Column 8 would count as a neighbour of the clicked column 7, so only a range check stops this
  // swap.
  two.X1 = 8;
  At(*board2_, 0x202, 300 + 31 * 7 + 5, 31 * 3 + 5);
  EXPECT_TRUE(keeper_.game.empty());
}

TEST_F(KeeperBoardClicksTest, TheItemPanelUsesTheCellUnderTheMouseAndDropsTheChoice) {
  CGUIStatic& panel =
      Static(*FindDialog(kKeeperOnePlayerWindow), kKeeperOnePlayerTricks, 400, 10, nullptr);
  QWKeeperPlayerRecord& r = keeper_.picture.players[0];
  r.X1 = 1;
  r.Y1 = 1;
  // Item cells are 38 px apart and take offsets 0 to 31, so 76 + 31 is still cell 2 while 32 falls
  // in the gap.
  for (auto [x, cell] : {std::pair{500 + 38 + 5, 1}, std::pair{500 + 76 + 31, 2}}) {
    NoteMousePosition(x, 65);
    At(panel, 0x202, x, 65);
    EXPECT_EQ(keeper_.game.back(), "item 1 " + std::to_string(cell) + " 0");
  }
  EXPECT_FALSE(r.HasCursor());
  keeper_.game.clear();
  NoteMousePosition(500 + 32, 65);  // between two cells
  At(panel, 0x202, 500 + 32, 65);
  // While a move runs, even a click inside cell 0 uses no item.
  r.BoardState = 0;
  NoteMousePosition(505, 65);
  At(panel, 0x202, 505, 65);
  EXPECT_TRUE(keeper_.game.empty());
}

}  // namespace
}  // namespace vaelmoor::test
