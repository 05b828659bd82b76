// The game keeper windows draw the game's boards, gauges and counters; without a game nothing.
#include "ui/static/keeper_window_cases.h"

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "../../support/keeper_game_port_fake.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gui/qwkeeper_ids.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "resources/motion_set.h"
#include "resources/resource_services.h"
#include "state/own_display.h"
#include "state/own_pockets.h"
#include "state/state_state.h"
#include "static_test_fixture.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// The whole record is first filled with a pattern, so a field that Reset forgets would show up as
// 0x5A, and the two trailing bytes prove that it leaves them alone. A cursor exists once X1 and Y1
// are set, and ClearMove takes it away.
TEST(QWKeeperPlayerRecordTest, ResetGivesTheStartValuesAndKeepsTheTrailingBytes) {
  QWKeeperPlayerRecord record;
  std::memset(static_cast<void*>(&record), 0x5A, sizeof record);
  record.Reset();
  EXPECT_EQ(record.Alpha0, 255);
  EXPECT_EQ(record.Alpha1, 255);
  EXPECT_EQ(record.Alpha2, 255);
  EXPECT_EQ(record.BoardState, -1);
  EXPECT_EQ(record.Value0, 0);
  EXPECT_EQ(record.TimeValue, 0u);
  EXPECT_EQ(record.TrickShownTimer, -1);
  for (int32_t word : {record.UnitA, record.UnitB, record.X1, record.Y1, record.X2, record.Y2})
    EXPECT_EQ(word, -1);
  EXPECT_FALSE(record.HasCursor());
  EXPECT_EQ(record.trailing[0], 0x5A);
  EXPECT_EQ(record.trailing[1], 0x5A);

  record.X1 = 2;
  record.Y1 = 3;
  EXPECT_TRUE(record.HasCursor());
  record.ClearMove();
  EXPECT_FALSE(record.HasCursor());
}

// Puts a keeper game with its own recorded sprites behind the fake port and draws single controls
// of the 1P and 2P windows. The controls read boards, player records and the game state from the
// shared picture, so a test changes a field, clears the log and draws again. The boards start
// empty and the records reset, and each sprite has its own list of draws, which tells units,
// cursor, digits and gauge apart.
class KeeperWindowCasesTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    MakeSprite(units_,
               {{40, 40},
                {40, 40},
                {40, 40},
                {40, 40},
                {40, 40},
                {40, 40},
                {40, 40},
                {40, 40},
                {40, 40},
                {40, 40},
                {40, 40},
                {40, 40},
                {40, 40},
                {40, 40}},
               &calls_, &releases_);
    MakeSprite(cursor_, {{40, 40}, {40, 40}, {40, 40}}, &calls_, &releases_);
    MakeSprite(digits_,
               {{8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}},
               &calls_, &releases_);
    MakeSprite(pieces_, {{20, 118}, {24, 128}}, &calls_, &releases_);
    MakeSprite(base_, {{18, 2}}, &calls_, &releases_);
    keeper_.hasPicture = true;
    QWKeeperPicture& game = keeper_.picture;
    for (auto& board : game.boards) board.fill(-1);
    for (QWKeeperPlayerRecord& r : game.players) r.Reset();
    game.units = &units_;
    game.cursor = &cursor_;
    game.digits = &digits_;
    game.pieces = &pieces_;
    game.gaugeBase = &base_;
    game.state = 5;
    CGUIDialog& one = Dialog(kKeeperOnePlayerWindow, 100, 50, 700, 500);
    board_ = &Static(one, kKeeperOnePlayerBoard, 10, 20, nullptr);
    gauge_ = &Static(one, kKeeperOnePlayerGauge, 400, 30, nullptr);
    counter_ = &Static(one, kKeeperOnePlayerValue1, 500, 10, nullptr);
    CGUIDialog& two = Dialog(kKeeperTwoPlayerWindow, 0, 0, 700, 500);
    board2_ = &Static(two, kKeeperBoardB, 300, 100, nullptr);
    counter2_ = &Static(two, kKeeperValue1B, 200, 0, nullptr);
    // The cursor's frame depends on this global counter, so it starts at 0 here and is put back in
    // TearDown for the tests that follow.
    UpdateFrameCounter = 0;
  }
  void TearDown() override {
    UpdateFrameCounter = 0;
    StaticTest::TearDown();
  }
  // The 1P board's corner on the screen: window (100, 50) plus control (10, 20).
  static constexpr int32_t kPx = 110;
  static constexpr int32_t kPy = 70;

  KeeperGamePortFake keeper_;
  jSprite units_, cursor_, digits_, pieces_, base_;
  CGUIStatic* board_ = nullptr;
  CGUIStatic* gauge_ = nullptr;
  CGUIStatic* counter_ = nullptr;
  CGUIStatic* board2_ = nullptr;
  CGUIStatic* counter2_ = nullptr;
};

TEST_F(KeeperWindowCasesTest, TheBoardDrawsUnitsOneToFourteenAndHidesMarkedCellsInPhaseNine) {
  auto& board = keeper_.picture.boards[0];
  board[0] = 1;           // (0, 0)
  board[1 * 8 + 2] = 14;  // column 2, row 1
  // Only 1 to 14 are units and each draws the frame one below its value, so 15, 0 and the empty -1
  // draw nothing.
  board[2 * 8 + 0] = 15;  // no such unit
  board[3 * 8 + 3] = 0;   // no such unit
  board[4 * 8 + 4] = 5;   // marked
  keeper_.picture.marks[0][4 * 8 + 4] = 1;
  Draw(*board_);
  auto units = DrawsOf(units_);
  ASSERT_EQ(units.size(), 3u);
  EXPECT_EQ(units[0].first, 0);
  EXPECT_EQ(units[0].second.x, kPx);
  EXPECT_EQ(units[1].first, 13);
  // Column 2, row 1 with 41 px cells gives (110 + 82, 70 + 41) = (192, 111).
  EXPECT_EQ(units[1].second.x, kPx + 82);
  EXPECT_EQ(units[1].second.y, kPy + 41);
  EXPECT_EQ(units[2].first, 4);

  // A mark has no effect in other phases: the marked unit 5 was drawn above as frame 4 and
  // disappears only now.
  keeper_.picture.players[0].BoardState = 9;
  ClearDrawn();
  Draw(*board_);
  EXPECT_EQ(DrawsOf(units_).size(), 2u) << "the marked cell is hidden, the others draw";

  keeper_.picture.state = 12;
  ClearDrawn();
  Draw(*board_);
  EXPECT_TRUE(DrawsOf(units_).empty()) << "the 1P board shows in states 5 and 6 only";
}

TEST_F(KeeperWindowCasesTest, TheCursorAnimatesAndTakesTheItemModesTint) {
  QWKeeperPlayerRecord& record = keeper_.picture.players[0];
  record.X1 = 2;
  record.Y1 = 3;
  struct Case {
    int32_t tick;
    int frame;
  };
  // Each of the three frames lasts four ticks: 11 / 4 = 2 gives the last frame, and 12 / 4 = 3
  // wraps to 0.
  for (const Case& c :
       {Case{0, 0}, Case{3, 0}, Case{4, 1}, Case{7, 1}, Case{8, 2}, Case{11, 2}, Case{12, 0}}) {
    UpdateFrameCounter = c.tick;
    ClearDrawn();
    Draw(*board_);
    auto cursor = DrawsOf(cursor_);
    ASSERT_EQ(cursor.size(), 1u) << c.tick;
    EXPECT_EQ(cursor[0].first, c.frame) << c.tick;
  }
  EXPECT_EQ(DrawsOf(cursor_)[0].second.colour, 0xFFFFFFFFu);
  record._bTrick2Pending = 1;
  ClearDrawn();
  Draw(*board_);
  EXPECT_EQ(DrawsOf(cursor_).at(0).second.colour, 0xFF96FA96u);
  // Both item modes are pending now, and the tint of the first one wins.
  record._bTrick0Pending = 1;
  ClearDrawn();
  Draw(*board_);
  EXPECT_EQ(DrawsOf(cursor_).at(0).second.colour, 0xFF9696FAu);

  record.BoardState = 0;
  ClearDrawn();
  Draw(*board_);
  EXPECT_TRUE(DrawsOf(cursor_).empty()) << "no cursor while a move runs";
  record.BoardState = -1;
  // X1 is still 2, so one missing coordinate is enough to hide the cursor.
  record.Y1 = -1;
  ClearDrawn();
  Draw(*board_);
  EXPECT_TRUE(DrawsOf(cursor_).empty()) << "no cursor without a chosen cell";
}

TEST_F(KeeperWindowCasesTest, TheSecondPlayersBoardUsesItsOwnBoardAndSmallCells) {
  keeper_.picture.state = 13;
  keeper_.picture.boards[0][0] = 3;
  // Index 9 is column 1, row 1. With 31 px cells the unit stands at (331, 131), and the 3 on the
  // first board must not appear.
  keeper_.picture.boards[1][8 + 1] = 2;
  Draw(*board2_);
  auto units = DrawsOf(units_);
  ASSERT_EQ(units.size(), 1u);
  EXPECT_EQ(units[0].first, 1);
  EXPECT_EQ(units[0].second.x, 300 + 31);
  EXPECT_EQ(units[0].second.y, 100 + 31);
}

TEST_F(KeeperWindowCasesTest, CountersSkipLeadingZerosAndShowTheSecondFigureLessSix) {
  QWKeeperPlayerRecord& one = keeper_.picture.players[0];
  struct Case {
    int32_t Value1;
    std::vector<int> frames;
    int32_t firstX;
  };
  // The last digit stays at x 628 and each further digit starts 8 px to the left: 126 less 6 is
  // 120, three digits, so the first is at 628 - 16 = 612. Ten digits start at 628 - 72 = 556. A
  // result of zero still shows one 0, and a value of 3, which is below six, shows the single frame
  // 1.
  for (const Case& c : {Case{6, {0}, 600 + 28}, Case{3, {1}, 600 + 28},
                        Case{1000000006, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 600 - 44},
                        Case{126, {1, 2, 0}, 600 + 12}}) {
    one.Value1 = c.Value1;
    ClearDrawn();
    Draw(*counter_);
    auto digits = DrawsOf(digits_);
    ASSERT_EQ(digits.size(), c.frames.size()) << c.Value1;
    for (size_t i = 0; i < digits.size(); ++i) EXPECT_EQ(digits[i].first, c.frames[i]);
    EXPECT_EQ(digits[0].second.x, c.firstX) << c.Value1;
  }
  // Only the low byte 0x80 reaches the colour, as green and blue; the 0x12 above it must not leak
  // into red or alpha.
  one.Alpha1 = 0x1280;
  ClearDrawn();
  Draw(*counter_);
  EXPECT_EQ(DrawsOf(digits_).at(0).second.colour, 0xFFFA8080u) << "red 0xFA, green and blue b";

  // The second counter reads player 2's record, while player 1 still holds another value.
  keeper_.picture.players[1].Value1 = 3;
  ClearDrawn();
  Draw(*counter2_);
  auto digits = DrawsOf(digits_);
  ASSERT_EQ(digits.size(), 1u);
  EXPECT_EQ(digits[0].first, 1);
  EXPECT_EQ(digits[0].second.x, 200 + 28);
}

TEST_F(KeeperWindowCasesTest, TheGaugeFillsFromTheBottomAndStacksItsBaseOnlyAboveZero) {
  Draw(*gauge_);
  auto fill = DrawsOf(pieces_);
  ASSERT_EQ(fill.size(), 2u) << "the empty fill and the frame";
  EXPECT_EQ(fill[0].first, 0);
  // The fill is 118 px tall and the gauge's corner is at (500, 80). An empty fill starts at its
  // lower edge, 198, and rises from there.
  EXPECT_EQ(fill[0].second.y, 80 + 118);
  EXPECT_EQ(fill[1].first, 1);
  // The frame piece is larger than the fill, so it starts 4 px to the left and 5 px above it.
  EXPECT_EQ(fill[1].second.x, 500 - 4);
  EXPECT_EQ(fill[1].second.y, 80 - 5);
  EXPECT_TRUE(DrawsOf(base_).empty());

  // 118 is exactly full, and 500 has to look the same because the height is capped.
  for (uint32_t g : {118u, 500u}) {
    keeper_.picture.players[0].TimeValue = g;
    ClearDrawn();
    Draw(*gauge_);
    fill = DrawsOf(pieces_);
    ASSERT_EQ(fill.size(), 2u);
    EXPECT_EQ(fill[0].second.y, 80) << "full at " << g;
    // Rounding may cost a pixel or two of the 118, so the test accepts 116 or more instead of an
    // exact edge.
    EXPECT_GE(fill[0].second.bottom, 116) << "the whole frame but rounding, at " << g;
    auto base = DrawsOf(base_);
    // The six base lines overlap, going down from y 191 to 196.
    ASSERT_EQ(base.size(), 6u);
    EXPECT_EQ(base[0].second.y, 80 + 118 - 7);
    EXPECT_EQ(base[5].second.y, 80 + 118 - 2);
  }
}

TEST_F(KeeperWindowCasesTest, NothingDrawsWithoutTheGame) {
  // Board and gauge have something to show, so the empty log can only come from the absent game.
  keeper_.picture.boards[0][0] = 1;
  keeper_.picture.players[0].TimeValue = 50;
  keeper_.hasPicture = false;
  for (CGUIStatic* s : {board_, gauge_, counter_, board2_, counter2_}) Draw(*s);
  EXPECT_TRUE(calls_.empty());
}

TEST_F(KeeperWindowCasesTest, TheRankingLineShowsTheOwnFiguresAndSetsAnEmptySecondFigure) {
  CGUIDialog& ranking = Dialog(kKeeperRankingRequest, 0, 0, 300, 200);
  CGUIStatic& line = Static(ranking, kKeeperRankingOwnEntry, 10, 20, nullptr);
  jProject project;
  jSprite body;
  jMotionSet motions;
  MakeSprite(body, {{10, 10}}, &calls_, &releases_);
  g_pProject = &project;
  project.CreateMyPlayer(&body, &motions, 1, 0, 100.0, 100.0, 1, 1, 1.0f);
  project.GetMyPlayer()->name.Assign(u"Rowan");
  QWKeeperPlayerRecord& one = keeper_.picture.players[0];
  one.Value0 = 12;
  // Drawing the line changes the record: a second figure of 0 is stored as 6, so it then shows as
  // 6 - 6 = 0. Reading the record before and after the draw gives different values.
  one.Value1 = 0;
  one.Value2 = 345;
  keeper_.picture.rankingVisible = 1;
  keeper_.picture.PlayerSide = 1;  // the local player is player 1
  Draw(line);
  // The order on the line is name, Value2, Value0 and then Value1 less six.
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"Rowan", "345", "12", "0"}));
  EXPECT_EQ(one.Value1, 6);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[3].colour, 0xFFECFF4Cu);
  EXPECT_EQ(texts[3].y, 23);

  // The figure is no longer 0, so it is left alone and 3 - 6 is shown with its sign.
  one.Value1 = 3;
  ClearDrawn();
  Draw(line);
  EXPECT_EQ(TextStrings().back(), "-3") << "the ranking line shows the figure as it is";

  keeper_.picture.rankingFrame = 1;
  ClearDrawn();
  Draw(line);
  EXPECT_TRUE(TextStrings().empty()) << "another background page";
  // The project is local to this test, so the global must not keep pointing at it.
  g_pProject = nullptr;
}

// Adds the item icons, the sixty-frame cooldown dial and the combo digits to the keeper windows,
// for the panels that need them. Pop-up tests also call MakeLocalPlayer, which puts a named
// character into the project; TearDown clears the global pointer before the project goes.
class KeeperItemPanelTest : public KeeperWindowCasesTest {
 protected:
  void SetUp() override {
    KeeperWindowCasesTest::SetUp();
    std::initializer_list<std::pair<int, int>> sixty = {
        {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4},
        {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4},
        {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4},
        {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4},
        {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4},
        {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}};
    MakeSprite(dial_, sixty, &calls_, &releases_);
    Ui().sprites.cooltime = &dial_;
    MakeSprite(items_, {{36, 36}, {36, 36}, {36, 36}, {36, 36}, {36, 36}, {36, 36}}, &calls_,
               &releases_);
    MakeSprite(
        combo_,
        {{8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {20, 8}},
        &calls_, &releases_);
    keeper_.picture.items = &items_;
    keeper_.picture.comboDigits = &combo_;
  }
  void TearDown() override {
    g_pProject = nullptr;
    KeeperWindowCasesTest::TearDown();
  }
  void MakeLocalPlayer() {
    MakeSprite(body_, {{10, 10}}, &calls_, &releases_);
    g_pProject = &project_;
    project_.CreateMyPlayer(&body_, &motions_, 1, 0, 100.0, 100.0, 1, 1, 1.0f);
    project_.GetMyPlayer()->name.Assign(u"Rowan");
  }
  jSprite dial_, items_, combo_, body_;
  jProject project_;
  jMotionSet motions_;
};

TEST_F(KeeperItemPanelTest, TheCooldownDialStepsThroughSixtyFramesAndNeedsATotal) {
  const struct {
    float total;
    float remaining;
    int frame;  // -1: nothing drawn
  } cases[] = {{400.0f, 400.0f, 0}, {400.0f, 200.0f, 30},
               {400.0f, 0.0f, -1},  {400.0f, 1.0f, -1 /* frame 60 */},
               {0.0f, 10.0f, -1},   {400.0f, 800.0f, -1}};
  for (const auto& c : cases) {
    ClearDrawn();
    DrawCooldown(30.0f, 40.0f, c.total, c.remaining);
    const auto drawn = DrawsOf(dial_);
    if (c.frame < 0 || c.frame > 59) {
      EXPECT_TRUE(drawn.empty()) << c.total << " " << c.remaining;
      continue;
    }
    ASSERT_EQ(drawn.size(), 1u) << c.remaining;
    EXPECT_EQ(drawn[0].first, c.frame);
    EXPECT_EQ(drawn[0].second.colour, 0x7FFFFFFFu);
  }
}

TEST_F(KeeperItemPanelTest, OnlyTheOwnTwoPlayerPanelShowsDialsAndHighlights) {
  keeper_.picture.state = 12;
  keeper_.picture.PlayerSide = 0;  // the local player is player 2
  // The first cell has time left but draws no dial, because a dial needs a total as well; only the
  // second cell shows one.
  keeper_.picture.cooldowns[1] = {10, 200};
  keeper_.picture.players[1]._bGuardHit = 1;
  CGUIDialog& two = Dialog(kKeeperTwoPlayerWindow, 0, 0, 700, 500);
  CGUIStatic& first = Static(two, kKeeperTricksA, 100, 200, nullptr);
  CGUIStatic& second = Static(two, kKeeperTricksB, 400, 200, nullptr);
  Draw(first);
  EXPECT_EQ(DrawsOf(items_).size(), 6u);
  EXPECT_TRUE(DrawsOf(dial_).empty()) << "the other player's panel";
  EXPECT_TRUE(DrawsOf(cursor_).empty());
  ClearDrawn();
  Draw(second);
  const auto items = DrawsOf(items_);
  ASSERT_EQ(items.size(), 6u);
  // Icon 4 is the second one of the second row: the six icons stand three to a row, 37 px across
  // and 40 px down.
  EXPECT_EQ(items[4].second.x, 400 + 37);
  EXPECT_EQ(items[4].second.y, 200 + 40);
  const auto dials = DrawsOf(dial_);
  ASSERT_EQ(dials.size(), 1u) << "only the cell with a total and time left";
  // The division is written out in floats instead of as 30, so that the test rounds exactly as the
  // code under test is expected to.
  EXPECT_EQ(dials[0].first, 60 - static_cast<int>(200.0f / (400.0f / 60.0f)));
  EXPECT_EQ(DrawsOf(cursor_).size(), 1u) << "the mark time's highlight";
  ClearDrawn();
  // State 13 still shows the 2P window, but the dials need state 12.
  keeper_.picture.state = 13;
  Draw(second);
  EXPECT_TRUE(DrawsOf(dial_).empty()) << "no dials outside play";
}

TEST_F(KeeperItemPanelTest, TheGainPopUpShiftsByItsDigitCountAndCountsDown) {
  MakeLocalPlayer();
  CGUIStatic& panel = Static(Dialog(kKeeperOnePlayerWindow, 100, 50, 700, 500),
                             kKeeperOnePlayerPanel, 10, 20, nullptr);
  const struct {
    int32_t Gain;
    std::vector<int> digits;
    int32_t shift;
  } cases[] = {{25, {2, 5}, 0}, {1230, {1, 2, 3, 0}, 16}, {7, {7}, -8}, {0, {0}, -8}};
  QWKeeperPlayerRecord& one = keeper_.picture.players[0];
  for (const auto& c : cases) {
    ClearDrawn();
    one.Gain = c.Gain;
    // Set again for each case, because each draw takes one off the timer.
    one.GainTimer = 40;
    Draw(panel);
    const auto drawn = DrawsOf(digits_);
    ASSERT_EQ(drawn.size(), c.digits.size()) << c.Gain;
    const auto n = static_cast<int32_t>(c.digits.size());
    for (int32_t i = 0; i < n; ++i) {
      EXPECT_EQ(drawn[static_cast<size_t>(i)].first, c.digits[static_cast<size_t>(i)]);
      EXPECT_EQ(drawn[static_cast<size_t>(i)].second.x, kPx + c.shift - 54 + 18 * (4 - n + i))
          << c.Gain;
    }
    EXPECT_EQ(drawn[0].second.y, kPy + 20 - 100);
    // At timer 40 the digits are drawn with alpha 120 over a fixed red.
    EXPECT_EQ(drawn[0].second.colour, (120u << 24) | 0xFF3232u);
    EXPECT_EQ(one.GainTimer, 39);
  }
  one.GainTimer = 0;
  ClearDrawn();
  Draw(panel);
  EXPECT_TRUE(DrawsOf(digits_).empty());
  // A timer at 0 stays there and does not run below zero, so the pop-up stays away.
  EXPECT_EQ(one.GainTimer, 0);
}

TEST_F(KeeperItemPanelTest, TheComboPopUpDrawsTensOnlyAboveNineThenTheMark) {
  MakeLocalPlayer();
  CGUIStatic& panel = Static(Dialog(kKeeperOnePlayerWindow, 100, 50, 700, 500),
                             kKeeperOnePlayerPanel, 10, 20, nullptr);
  QWKeeperPlayerRecord& one = keeper_.picture.players[0];
  one.Value0 = 7;
  one.RiseTimer = 10;
  Draw(panel);
  auto drawn = DrawsOf(combo_);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].first, 7);
  // A single digit stands 10 px left of the control. Two digits start 18 px left, with the second
  // on the control's own x. The mark, frame 10, is drawn last either way.
  EXPECT_EQ(drawn[0].second.x, kPx - 10);
  EXPECT_EQ(drawn[0].second.y, kPy + 5 - 48);
  EXPECT_EQ(drawn[1].first, 10);
  EXPECT_EQ(one.RiseTimer, 9);
  // The timer still has 9 draws left, so the pop-up shows again without being set.
  one.Value0 = 42;
  ClearDrawn();
  Draw(panel);
  drawn = DrawsOf(combo_);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].first, 4);
  EXPECT_EQ(drawn[0].second.x, kPx - 18);
  EXPECT_EQ(drawn[1].first, 2);
  EXPECT_EQ(drawn[1].second.x, kPx);
  EXPECT_EQ(TextStrings(), std::vector<std::string>{}) << "the name was flushed at once";
}

TEST_F(KeeperItemPanelTest, ThePositionFiveItemsShowOnTheirSidesWithTheirOwnGlows) {
  // Two charge items of section 7, both charged to their maximum of 50.
  constexpr int32_t kOwnCharm = 8510011;
  constexpr int32_t kOtherCharm = 8510021;
  for (int32_t id : {kOwnCharm, kOtherCharm}) {
    // The record needs only its id in the first four bytes and the maximum charge at the offset
    // that the section's layout gives.
    ItemRecord<7> record{};
    PutLe32(record.bytes, static_cast<uint32_t>(id));
    PutLe32(record.bytes + GetItemSectionLayout(7).memoryOffset[3], 50);
    ASSERT_TRUE(GetItemDatabase().Section<7>().Append(record));
    GetResourcesState().item_icons[id].sprite = &items_;
  }
  CGUIDialog& one = Dialog(kKeeperOnePlayerWindow, 100, 50, 700, 500);
  CGUIStatic& single = Static(one, kKeeperOnePlayerSoulItem, 10, 20, nullptr);
  Draw(single);
  EXPECT_TRUE(DrawsOf(items_).empty()) << "no item at position 5";
  ItemData& own = Own().Pockets().equipment[5];
  own.itemId = kOwnCharm;
  // The current charge is the two-byte word at byte 36 of the item. It equals the maximum of 50,
  // and only a full item glows.
  PutLe16(reinterpret_cast<uint8_t*>(&own) + 36, 50);
  // The other player's item is not in the pockets but in this global record, which the test has to
  // empty at the end.
  ItemData& other = g_StateState.secondChargeRecord;
  other.itemId = kOtherCharm;
  PutLe16(reinterpret_cast<uint8_t*>(&other) + 36, 50);
  // The glows breathe with the own state's pulses: 8 per frame for both full items.
  for (int i = 0; i < 3; ++i) Own().UpdateFrame();
  // The other item's pulse is set to a different value, so a panel that used the wrong pulse would
  // show the wrong alpha.
  Own().Display().chargePulses[2][0] = 0x40;
  Draw(single);
  auto drawn = DrawsOf(items_);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].second.x, kPx);
  EXPECT_EQ(drawn[0].second.y, kPy);
  ASSERT_EQ(DrawsOf(white_).size(), 1u);
  EXPECT_EQ(DrawsOf(white_)[0].second.colour, 0x18FA32FAu);
  CGUIDialog& two = Dialog(kKeeperTwoPlayerWindow, 0, 0, 700, 500);
  CGUIStatic& first = Static(two, kKeeperSoulCounterA, 40, 60, nullptr);
  CGUIStatic& second = Static(two, kKeeperSoulCounterB, 400, 60, nullptr);
  keeper_.picture.PlayerSide = 0;  // the local player is player 2
  const struct {
    CGUIStatic* control;
    int32_t x;
    // As player 2, the own item is on the second side with alpha 0x18, and the other player's is
    // on the first side with 0x40.
    uint32_t glow;
  } sides[] = {{&first, 40, 0x40FA32FAu}, {&second, 400, 0x18FA32FAu}};
  for (const auto& side : sides) {
    ClearDrawn();
    Draw(*side.control);
    drawn = DrawsOf(items_);
    ASSERT_EQ(drawn.size(), 1u) << side.x;
    EXPECT_EQ(drawn[0].second.x, side.x);
    ASSERT_EQ(DrawsOf(white_).size(), 1u) << side.x;
    EXPECT_EQ(DrawsOf(white_)[0].second.colour, side.glow) << side.x;
  }
  // Below the maximum charge: no glow.
  PutLe16(reinterpret_cast<uint8_t*>(&other) + 36, 49);
  ClearDrawn();
  Draw(first);
  EXPECT_EQ(DrawsOf(items_).size(), 1u);
  EXPECT_TRUE(DrawsOf(white_).empty());
  // The record, the icon map and the item database are globals. The map also points at this
  // fixture's sprite, so all three are emptied before the next test.
  other = ItemData{};
  GetResourcesState().item_icons.clear();
  ResetGameDataState();
}

}  // namespace
}  // namespace vaelmoor::test
