// A release on the omok board places the local stone in its turn, sends the move and announces a
// won or drawn game.
#include "ui/static/omok_board_clicks.h"

#include <memory>
#include <string>
#include <vector>

#include "field/field_state.h"
#include "gui/gui_list_box.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "stage/stage_state.h"
#include "support/omok_game_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/mini_game_dialogs.h"
#include "ui/static/static_case_table.h"
#include "ui_case_fixture.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Feeds left-button releases to the omok board's handler and checks their effect on the game
// record, the chat lines and the outgoing messages. SetUp builds a state in which a release is
// legal, with the local player to move, and the tests then change the condition they are about.
// Release finds the handler by control id, the fake game port records the placement and supplies
// its outcome, and Lines and Sent read the results back. The dialog list, the project and the ids
// are global, so TearDown has to undo them.
class OmokBoardClicksTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    g_pProject = &project_;
    project_.CreateMyPlayer(&body_, &motions_, 1, 0, 100.0, 100.0, 1, 1, 1.0f);
    project_.GetMyPlayer()->name.Assign(u"Rowan");
    // Seat 0 plays colour 1, so activeColour 1 below makes it the local player's turn.
    project_.GetMyPlayer()->m_omokSeatB = 0;
    MyCharacterId = 41;
    GetStageState().OmokOpponentId = 77;
    omok_.id = kOmokDialogId;
    omok_.visible = 1;
    omok_.x = 100;
    omok_.y = 50;
    omok_.AddListBox(kOmokChatLines, 0, 0, 212, 190, nullptr, 0, 0, nullptr);
    omok_.AddStatic(kOmokBoard, 10, 20, nullptr, 0, 1, &board_);
    GUIManager.dialogList.Add(&omok_);
    game_.board = true;
    game_.hasWindow = true;
    game_.activeColour = 1;
    game_.window.running = 1;
    game_.window.timerMode = 2;
    // The highest timer value these tests see accepted; at 1160 a release is still ignored. A sent
    // move puts the timer back to 1200.
    game_.window.moveTimer = 1159;
    game_.window.figure = 19;
  }
  void TearDown() override {
    // omok_ is a member of the fixture, so its pointer must leave the global list before the
    // fixture is destroyed. Counting down keeps the indices still to be visited valid after a
    // removal.
    for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i)
      if (GUIManager.dialogList.GetAt(i) == &omok_) GUIManager.dialogList.Remove(i);
    GetStageState().OmokOpponentId = -1;
    MyCharacterId = 0;
    g_pProject = nullptr;
    test::UiCaseTest::TearDown();
  }
  // A release at P + (dx, dy).
  bool Release(int32_t dx, int32_t dy) {
    StaticMouseCase* handler = GetStaticCaseTable().leftUps.Find(kOmokBoard);
    EXPECT_NE(handler, nullptr);
    // The handler answers false for moves and ignored releases alike, so true here also fails the
    // tests that check the result.
    if (handler == nullptr) return true;
    return handler->OnMouse(*board_, StaticMouse{0x202, kPx + dx, kPy + dy, 0, 0});
  }
  std::vector<std::u16string> Lines() {
    std::vector<std::u16string> out;
    auto* list = static_cast<CGUIListBox*>(omok_.GetControl(kOmokChatLines, kGuiListBox));
    for (int32_t i = 0; list != nullptr && i < list->GetItemCount(); ++i)
      out.emplace_back(list->GetItem(i)->text);
    return out;
  }
  std::vector<std::vector<uint8_t>> SentOf(uint16_t type,
                                           const std::vector<std::vector<uint8_t>>& all) {
    std::vector<std::vector<uint8_t>> out;
    for (const auto& m : all)
      if (Type(m) == type) out.push_back(m);
    return out;
  }
  static constexpr int32_t kPx = 110;
  static constexpr int32_t kPy = 70;

  test::OmokGamePortFake game_;
  jProject project_;
  jSprite body_;
  jMotionSet motions_;
  CGUIDialog omok_;
  CGUIStatic* board_ = nullptr;
  // Ids in the first list read back as T and the id, such as T1030055; the second list supplies
  // format texts.
  test::StringTableFixture strings_{
      {1030055, 1030060, 1030007},
      {{1030008, "%s wins"}, {1030017, "round %d"}, {1030016, "%s draws"}}};
};

TEST_F(OmokBoardClicksTest, AReleaseInsideTheBoardPlacesOnTheCellAndSendsTheMove) {
  // 397 / 21 is 18 in whole numbers, the last of the 19 columns and rows.
  EXPECT_FALSE(Release(397, 397));
  ASSERT_EQ(game_.calls, (std::vector<std::string>{"place 18 18"}));
  EXPECT_EQ(game_.window.lastMoveColumn, 18);
  EXPECT_EQ(game_.window.lastMoveRow, 18);
  EXPECT_EQ(game_.window.moveTimer, 1200u) << "the opponent's turn starts";
  // Reading the sent messages also empties the queue, so both checks below share one copy.
  const auto sent = Sent();
  const auto moves = SentOf(396, sent);
  ASSERT_EQ(moves.size(), 1u);
  ASSERT_EQ(moves[0].size(), 256u);
  // From byte 12 on the move holds the own id, the opponent's id, the value 10, the column and the
  // row, as little-endian 32-bit numbers.
  EXPECT_EQ(GetLe32(moves[0].data() + 12), 41u);
  EXPECT_EQ(GetLe32(moves[0].data() + 16), 77u);
  EXPECT_EQ(GetLe32(moves[0].data() + 20), 10u);
  EXPECT_EQ(GetLe32(moves[0].data() + 24), 18u);
  EXPECT_EQ(GetLe32(moves[0].data() + 28), 18u);
  EXPECT_EQ(GetLe32(moves[0].data() + 32), 0xFFFFFFFFu);
  EXPECT_TRUE(SentOf(398, sent).empty()) << "nobody won";
}

TEST_F(OmokBoardClicksTest, ReleasesOutsideTheBoardOrOutOfTurnPlaceNothing) {
  struct Case {
    const char* what;
    int32_t dx, dy;
    uint32_t timer;
    int32_t colour;
    int32_t mode;
  };
  // Each case spoils one condition of a legal release. 398 is already outside, although 19 cells
  // of 21 pixels would reach to 399.
  for (const Case& c :
       {Case{"right edge", 398, 0, 1159, 1, 2}, Case{"bottom edge", 0, 398, 1159, 1, 2},
        Case{"left of it", -1, 5, 1159, 1, 2}, Case{"first frames of a turn", 5, 5, 1160, 1, 2},
        Case{"the opponent's colour", 5, 5, 100, 2, 2}, Case{"game over", 5, 5, 100, 1, 3}}) {
    game_.window.moveTimer = c.timer;
    game_.activeColour = c.colour;
    game_.window.timerMode = c.mode;
    EXPECT_FALSE(Release(c.dx, c.dy));
    EXPECT_TRUE(game_.calls.empty()) << c.what;
  }
  // Legal values again, so that the absent record is the sole reason left to ignore the release.
  game_.window.moveTimer = 100;
  game_.activeColour = 1;
  game_.window.timerMode = 2;
  game_.hasWindow = false;
  Release(5, 5);
  EXPECT_TRUE(game_.calls.empty()) << "no game record";
  EXPECT_TRUE(Sent().empty());
}

TEST_F(OmokBoardClicksTest, ARefusedCellShowsItsBoxAndKeepsTheLastMove) {
  for (auto [result, text] : {std::pair{1, u"T1030055"}, std::pair{3, u"T1030060"}}) {
    ClearRecentSystemMessages();
    game_.placeResult = result;
    // This is column 1, row 2. After a refusal the last move stays at -1 and the timer is not
    // restarted.
    Release(21, 42);
    EXPECT_EQ(BoxTexts(), (std::vector<std::u16string>{text}));
    EXPECT_EQ(game_.window.lastMoveColumn, -1);
    EXPECT_EQ(game_.window.moveTimer, 1159u);
  }
  EXPECT_TRUE(Sent().empty());
}

TEST_F(OmokBoardClicksTest, AWinningMoveAnnouncesTheWinAndSendsTheResultBeforeTheMove) {
  // Colour 1 is the local player's, so the win line carries Rowan's name.
  game_.winner = 1;
  Release(0, 0);
  EXPECT_EQ(game_.window.timerMode, 3);
  EXPECT_EQ(Lines(), (std::vector<std::u16string>{u"Rowan wins", u"round 1"}));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Type(sent[0]), 398);
  ASSERT_EQ(sent[0].size(), 20u);
  EXPECT_EQ(GetLe16(sent[0].data() + 6), 0x02A7);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 77u);
  // 1 stands for a win here; a draw sends 2 in the same place.
  EXPECT_EQ(GetLe16(sent[0].data() + 16), 1);
  EXPECT_EQ(GetLe16(sent[0].data() + 18), 0xFFFF);
  EXPECT_EQ(Type(sent[1]), 396);
}

TEST_F(OmokBoardClicksTest, TheFigureDecidesTheSecondLineAndAFullBoardIsADraw) {
  // With a winner, 19 gives the line "round 1" and 20 gives no second line; the draw below with 3
  // gives T1030007.
  game_.window.figure = 20;
  game_.winner = 1;
  Release(0, 0);
  EXPECT_EQ(Lines(), (std::vector<std::u16string>{u"Rowan wins"}));
  // Drops the messages of the first game, so that the count of two below belongs to the draw
  // alone.
  Sent();

  game_.winner = 0;
  game_.full = true;
  // The win left the mode at 3, in which releases are ignored, so mode and timer must be made
  // legal again. The chat list is not emptied, and its first line below is still the win's.
  game_.window.timerMode = 2;
  game_.window.moveTimer = 100;
  game_.window.figure = 3;
  Release(0, 0);
  EXPECT_EQ(Lines(), (std::vector<std::u16string>{u"Rowan wins", u"Rowan draws", u"T1030007"}));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(GetLe16(sent[0].data() + 16), 2) << "a draw";
  EXPECT_EQ(Type(sent[1]), 396);
}

TEST_F(OmokBoardClicksTest, WithoutAnOpponentTheStoneStaysButNothingIsSent) {
  GetStageState().OmokOpponentId = -1;
  game_.winner = 1;
  Release(0, 0);
  EXPECT_EQ(game_.calls, (std::vector<std::string>{"place 0 0"}));
  EXPECT_EQ(Lines().size(), 2u) << "the win is still shown";
  EXPECT_EQ(game_.window.moveTimer, 1159u) << "the timer is not reset";
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace vaelmoor
