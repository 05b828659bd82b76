// The QWKeeper windows: what CreateWindows builds, the two message lists and the ranking window.
#include <gtest/gtest.h>

#include <cstring>

#include "core/screen_size.h"
#include "features/minigame/qwkeeper/qwkeeper_windows.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "qwkeeper_test_fixture.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::test {
namespace {

// Checks the controls that CreateWindows builds and how the message lists and ranking tables fill
// them. Every test starts from freshly built, hidden windows and reads the controls back by id.
// Ranking data reaches the screen in two steps: a RankTables entry is filled, directly or by
// OnRankTables, and ShowRanking then writes it as rows into the list of the chosen tab.
class QWKeeperWindowsTest : public QWKeeperTest {
 protected:
  void SetUp() override {
    QWKeeperTest::SetUp();
    game_->CreateWindows();
  }
  // The first four cells of a ranking row: the name and the three figures.
  static std::vector<std::u16string> Shown(const ListControlRow* row) {
    // A missing or short row gives an empty vector, so a comparison fails cleanly and nothing is
    // read out of bounds.
    if (row == nullptr || row->cells.size() < 4) return {};
    return {row->cells.begin(), row->cells.begin() + 4};
  }
  CGUIListControl* RankList(uint32_t id) const {
    // The cast relies on the kind passed to GetControl, so the two must name the same control
    // type.
    return static_cast<CGUIListControl*>(game_->RankingWindow.GetControl(id, kGuiListControl));
  }

  StringTableFixture strings_{{1015566, 1034027, 1090056, 1073081, 1074324, 1010108, 1074162,
                               1090049, 1112008, 1074202, 1090055, 1090050}};
};

TEST_F(QWKeeperWindowsTest, TheThreeWindowsAreBuiltHiddenCentredAndManaged) {
  struct Case {
    const CGUIDialog* window;
    uint32_t id;
  } cases[] = {{&game_->OnePlayerWindow, 29249},
               {&game_->TwoPlayerWindow, 29262},
               {&game_->RankingWindow, 29287}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(c.window->id, c.id);
    EXPECT_EQ(c.window->visible, 0);
    // Screen and window size are halved separately, each rounding down, so with odd sizes the
    // result can differ by a pixel from halving the difference.
    EXPECT_EQ(c.window->x, GetScreenWidth() / 2 - c.window->width / 2);
    EXPECT_EQ(c.window->y, GetScreenHeight() / 2 - c.window->height / 2);
    EXPECT_GE(GUIManager.dialogList.IndexOf(const_cast<CGUIDialog*>(c.window)), 0);
  }
  // The game's end takes its windows off the manager's list.
  const int32_t managed = GUIManager.dialogList.GetSize();
  DestroyQWKeeperGame();
  EXPECT_EQ(GUIManager.dialogList.GetSize(), managed - 3);
  // A new game is made so that game_ is valid again and TearDown has one to destroy.
  game_ = &CreateQWKeeperGame();
}

TEST_F(QWKeeperWindowsTest, TheBoardsListsAndPanelsSitWhereTheirWindowsPutThem) {
  struct Case {
    const CGUIDialog* window;
    uint32_t id;
    int32_t x, y, w, h;
  } cases[] = {
      {&game_->OnePlayerWindow, kKeeperOnePlayerBoard, 23, 56, 328, 328},
      {&game_->OnePlayerWindow, kKeeperOnePlayerTricks, 479, 216, 152, 38},
      {&game_->OnePlayerWindow, kKeeperOnePlayerSoulItem, 433, 216, 34, 34},
      {&game_->OnePlayerWindow, kKeeperList1, 424, 268, 208, 85},
      {&game_->TwoPlayerWindow, kKeeperBoardA, 20, 238, 248, 248},
      {&game_->TwoPlayerWindow, kKeeperBoardB, 394, 238, 248, 248},
      {&game_->TwoPlayerWindow, kKeeperTricksB, 564, 50, 71, 108},
      {&game_->TwoPlayerWindow, kKeeperList2, 228, 54, 207, 108},
      {&game_->RankingWindow, kKeeperRankingTodayList, 126, 84, 244, 262},
      {&game_->RankingWindow, kKeeperRankingTotalList, 126, 84, 244, 262},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const CGUIControl* control = c.window->GetControlById(c.id);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->x, c.x);
    EXPECT_EQ(control->y, c.y);
    EXPECT_EQ(control->width, c.w);
    EXPECT_EQ(control->height, c.h);
  }
  // The ranking button is in both game windows; neither ranking list shows at first.
  EXPECT_NE(game_->OnePlayerWindow.GetButton(kKeeperRankingRequest), nullptr);
  EXPECT_NE(game_->TwoPlayerWindow.GetButton(kKeeperRankingRequest), nullptr);
  EXPECT_EQ(RankList(kKeeperRankingTodayList)->visible, 0);
  EXPECT_EQ(RankList(kKeeperRankingTotalList)->visible, 0);
  const auto* list1 =
      static_cast<CGUIListBox*>(game_->OnePlayerWindow.GetControl(kKeeperList1, kGuiListBox));
  EXPECT_EQ(list1->rowHeight, 16);
  EXPECT_EQ(list1->scrollBarWidth, 16);
  EXPECT_EQ(RankList(kKeeperRankingTodayList)->rowHeight, 23);
}

TEST_F(QWKeeperWindowsTest, TheSixTricksTakeTheirTextsCostsAndCooldowns) {
  // The three arrays run in parallel by trick index: trick 1 costs 8000, cools down for 80 seconds
  // and takes its name from text 1090056.
  const int32_t costs[6] = {2500, 8000, 20000, 10000, 8000, 12000};
  const int32_t seconds[6] = {30, 80, 60, 50, 60, 40};
  const int32_t names[6] = {1015566, 1090056, 1074324, 1074162, 1112008, 1090055};
  for (size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(game_->Tricks[i].Cost, costs[i]);
    EXPECT_EQ(game_->Tricks[i].CooldownSec, seconds[i]);
    EXPECT_EQ(std::u16string(game_->Tricks[i].Name), StringText(names[i]));
  }
  EXPECT_EQ(std::u16string(game_->Tricks[2].Desc), StringText(1010108));
}

TEST_F(QWKeeperWindowsTest, TheListsTakeLinesOnlyWhileTheyAreShown) {
  game_->SetList1(u"one", 0xFF7FFA7Fu);
  game_->SetList2(u"two", 0xFF7FFA7Fu);
  // The windows themselves are still hidden at this point and the lines arrive all the same, so it
  // is the list control's own visible flag that decides.
  EXPECT_EQ(Lines(game_->OnePlayerWindow, kKeeperList1), std::vector<std::u16string>{u"one"});
  EXPECT_EQ(Lines(game_->TwoPlayerWindow, kKeeperList2), std::vector<std::u16string>{u"two"});
  game_->OnePlayerWindow.GetControlById(kKeeperList1)->visible = 0;
  game_->SetList1(u"hidden", 0xFF7FFA7Fu);
  EXPECT_EQ(Lines(game_->OnePlayerWindow, kKeeperList1).size(), 1u);
}

TEST_F(QWKeeperWindowsTest, ListTwoWrapsOnlyTextsWiderThanItsLines) {
  struct Case {
    std::u16string text;
    size_t lines;
  } cases[] = {{std::u16string(23, u'a') + u"i|", 1},   // 23 x 8 + 2 + 1 = 187 pixels
               {std::u16string(23, u'a') + u"ii", 2}};  // 188 pixels
  for (const Case& c : cases) {
    // The list keeps the lines of the earlier case, so only the growth since this count belongs to
    // the text under test.
    const size_t before = Lines(game_->TwoPlayerWindow, kKeeperList2).size();
    game_->SetList2(c.text, 0xFF7FFA7Fu);
    const auto lines = Lines(game_->TwoPlayerWindow, kKeeperList2);
    EXPECT_EQ(lines.size() - before, c.lines) << c.text.size();
    std::u16string joined;
    for (size_t i = before; i < lines.size(); ++i) joined += lines[i];
    EXPECT_EQ(joined, c.text) << "nothing of the text is lost at the break";
  }
}

TEST_F(QWKeeperWindowsTest, TheRankingWindowShowsOneTableWithEmptyRowsAsDashes) {
  QWKeeperRankTable& today = game_->RankTables[1];
  // Six bytes copy the five letters and the terminating zero.
  std::memcpy(today.Names[0], "Rowan", 6);
  today.Col1[0] = 40;
  today.Col2[0] = 3;
  // A stored 9 shows as "3", because 6 is taken off the third figure for display.
  today.Col3[0] = 9;
  game_->ShowRanking(1);
  EXPECT_EQ(game_->RankingWindow.visible, 1);
  // Table and page numbers run opposite ways: table 1, today's, is page 0, and table 0, the total,
  // is page 1.
  EXPECT_EQ(game_->RankingPage, 0);
  CGUIListControl* shown = RankList(kKeeperRankingTodayList);
  EXPECT_EQ(shown->visible, 1);
  EXPECT_EQ(RankList(kKeeperRankingTotalList)->visible, 0);
  EXPECT_EQ(game_->RankingWindow.GetRadioButton(kKeeperRankingToday)->checked, 1);
  // The list has ten rows although a single name is filled in; the other nine show dashes and
  // zeros.
  ASSERT_EQ(shown->GetRowCount(), 10);
  EXPECT_EQ(Shown(shown->GetRow(0)), (std::vector<std::u16string>{u"Rowan", u"40", u"3", u"3"}));
  EXPECT_EQ(shown->GetRow(0)->colour, 0xFFECFF4Cu);
  EXPECT_EQ(Shown(shown->GetRow(1)), (std::vector<std::u16string>{u"---", u"0", u"0", u"0"}));
  EXPECT_EQ(shown->GetRow(1)->colour, 0xFFFF9001u);
  EXPECT_EQ(shown->GetRow(9)->colour, 0xFF00ADBCu);
  // The other tab empties the shown list and fills the other one.
  game_->ShowRanking(0);
  // The pointer from the first call still serves here, since switching tabs clears the list's rows
  // and keeps the control.
  EXPECT_EQ(shown->GetRowCount(), 0);
  EXPECT_EQ(shown->visible, 0);
  EXPECT_EQ(RankList(kKeeperRankingTotalList)->GetRowCount(), 10);
  EXPECT_EQ(game_->RankingPage, 1);
}

TEST_F(QWKeeperWindowsTest, ARankingMessageShowsTodaysTable) {
  auto m = Field(558, 652);
  // Today's table is the second in the message: 12 header bytes plus one 320-byte table give
  // offset 332. Handling the message also opens its tab, with no call to ShowRanking by the test.
  std::memcpy(m.data() + 332, "Wren", 5);
  game_->OnRankTables(m.data(), m.size());
  EXPECT_EQ(RankList(kKeeperRankingTodayList)->GetRow(0)->cells[0], u"Wren");
  EXPECT_EQ(RankList(kKeeperRankingTotalList)->visible, 0);
}

TEST_F(QWKeeperWindowsTest, ResetHidesTheWindows) {
  game_->StartGame(true, 1, -1);
  // Both windows are shown by hand first, since they are built hidden and Reset would otherwise
  // have nothing to change.
  game_->OnePlayerWindow.SetVisible(1);
  game_->RankingWindow.SetVisible(1);
  game_->Reset();
  EXPECT_EQ(game_->OnePlayerWindow.visible, 0);
  EXPECT_EQ(game_->RankingWindow.visible, 0);
}

}  // namespace
}  // namespace vaelmoor::test
