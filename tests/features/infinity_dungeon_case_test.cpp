// The infinity dungeon's party entry ranking window: its page arrows and its enter button.
#include "features/infinity_dungeon/infinity_dungeon_case.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "../ui/ui_case_fixture.h"
#include "core/code_page_fonts.h"
#include "features/feature_dialog_row_build.h"
#include "features/feature_windows/window_cases_wiring.h"
#include "features/features_state.h"
#include "features/infinity_dungeon/infinity_dungeon_1p_ui.h"
#include "field/field_state.h"
#include "gui/gui_check_box.h"
#include "gui/gui_static.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/party_state.h"
#include "state/state_state.h"
#include "support/string_table_fixture.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {
namespace {

// Presses the windows' buttons and reads the effects from the packets sent, the message boxes and
// the windows' flags. InstallFeatureWindowCases connects the button ids to their actions, so it
// has to run before the first Click. The ranking window is built by hand with a page label and
// three buttons; the label's text is itself the current page, which the arrows read and rewrite.
// The last case presses the single-player windows' buttons in the same way.
class InfinityDungeonCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ResetStateState();
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    ResetFeaturesState();
    InstallFeatureWindowCases();
    rank_.id = 71081;
    rank_.AddStatic(71086, 0, 0, nullptr, 0, 1, &page_);
    // 71083 enters the dungeon, 71084 goes a page back and 71085 a page forward.
    for (uint32_t id : {71083u, 71084u, 71085u}) rank_.AddButton(id, 0, 0, nullptr, 0, 1, nullptr);
    GUIManager.dialogList.Add(&rank_);
  }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    // Party membership is shared state; left on, it would make the next test's player a party
    // member.
    GetPartyState().PartyActive() = 0;
    ResetFeaturesState();
    ClientCodePage = 0;
    test::UiCaseTest::TearDown();
  }
  // Puts a stack of entry tickets into a cell of pocket 3. The cell number matters, because the
  // enter packet carries it.
  void Ticket(size_t cell, int16_t count) {
    ItemData& r = state_->Pockets().pockets[3][cell];
    r.itemId = 8990163;
    r.Count = count;
  }

  CGUIDialog rank_;
  CGUIStatic* page_ = nullptr;
  test::StringTableFixture strings_{{1050031, 1073077}};
};

TEST_F(InfinityDungeonCaseTest, TheArrowsStepThroughPagesOneToSevenAskingFirst) {
  struct Case {
    const char16_t* shown;
    uint32_t arrow;
    int32_t asked;  // 0: nothing
  };
  // The label is read by its leading digits: "3rd" counts as 3 and asks for 4, while "x3" and an
  // empty label give no page and nothing is sent. Neither arrow leaves the range from 1 to 7, and
  // from 9 the back arrow does not ask for 8.
  const Case cases[] = {{u"1", 71085, 2},   {u"6", 71085, 7},  {u"7", 71085, 0}, {u"7", 71084, 6},
                        {u"2", 71084, 1},   {u"1", 71084, 0},  {u"", 71085, 0},  {u"", 71084, 0},
                        {u"3rd", 71085, 4}, {u"x3", 71085, 0}, {u"9", 71084, 0}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    page_->SetTextNoResize(c.shown);
    Click(rank_.GetButton(c.arrow));
    // Each call hands out what was sent since the one before, so the count is per press.
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), c.asked != 0 ? 1u : 0u);
    if (c.asked == 0) {
      EXPECT_EQ(std::u16string(page_->text), c.shown);
      continue;
    }
    EXPECT_EQ(Type(sent[0]), 820);
    ASSERT_EQ(sent[0].size(), 16u);
    EXPECT_EQ(GetLe32(sent[0].data() + 12), static_cast<uint32_t>(c.asked));
    // The label changes with the press itself, before any reply. Pages have one digit, so one
    // character is enough.
    EXPECT_EQ(std::u16string(page_->text),
              std::u16string(1, static_cast<char16_t>(u'0' + c.asked)));
  }
}

TEST_F(InfinityDungeonCaseTest, TheEnterButtonSendsTheLastTicketStackAndHidesTheWindow) {
  Ticket(3, 1);
  Ticket(9, 2);
  rank_.visible = 1;
  Click(rank_.GetButton(71083));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 817);
  ASSERT_EQ(sent[0].size(), 16u);
  // Cells 3 and 9 both hold tickets; the packet names the later one, and the three bytes after it
  // must be zero.
  EXPECT_EQ(sent[0][12], 9);
  EXPECT_EQ(sent[0][13], 0);
  EXPECT_EQ(sent[0][14], 0);
  EXPECT_EQ(sent[0][15], 0);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u);
  EXPECT_EQ(rank_.visible, 0);
  EXPECT_TRUE(RecentSystemMessages().empty());
}

TEST_F(InfinityDungeonCaseTest, OnlyALeaderOrAPlayerAloneMayEnterAndOnlyWithATicket) {
  rank_.visible = 1;
  Click(rank_.GetButton(71083));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1073077"});
  ClearRecentSystemMessages();
  Ticket(0, 1);
  GetPartyState().PartyActive() = 1;
  // The first entry of the member list is the leader, so any id other than the player's own makes
  // somebody else the leader.
  GetPartyState().PartyMemberList[0].characterId = MyCharacterId + 1;
  Click(rank_.GetButton(71083));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1050031"});
  EXPECT_TRUE(Sent().empty());
  // A refused click leaves the window open; it is hidden when the request goes out.
  EXPECT_EQ(rank_.visible, 1);
  ClearRecentSystemMessages();
  GetPartyState().PartyMemberList[0].characterId = MyCharacterId;
  Click(rank_.GetButton(71083));
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_TRUE(RecentSystemMessages().empty());
}

TEST_F(InfinityDungeonCaseTest, TheSinglePlayerWindowsButtonsGoToTheirWindows) {
  ClientCodePage = 949;
  test::BuildFeatureDialogRow(InfinityDungeon1PUI::kEnterRankDialogId);
  InfinityDungeon1PUI& ui = InfDunDisplay();
  // A plain dialog that is not in the manager's list: the buttons act by their id, whichever
  // window they sit in.
  CGUIDialog other;
  auto press = [&other](uint32_t id) {
    CGUIButton* b = other.GetButton(id);
    // A button is added on the first press of its id and found again after that.
    if (b == nullptr) other.AddButton(id, 0, 0, nullptr, 0, 1, &b);
    Click(b);
  };
  auto checked = [&ui](uint32_t id) { return ui.useCashDialog.GetCheckBox(id)->checked; };
  // 71700 asks for the rank list (a bare header).
  press(71700);
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 844);
  // 71711 opens the cash-use window with both options off.
  ui.optionA = 1;
  ui.enterRankDialog.visible = 1;
  press(71711);
  EXPECT_FALSE(ui.enterRankDialog.visible);
  EXPECT_TRUE(ui.useCashDialog.visible);
  EXPECT_EQ(ui.optionA, 0);
  // 913 to 916 set and clear the two options.
  press(913);
  EXPECT_EQ(checked(913), 1);
  press(915);
  EXPECT_EQ(checked(915), 1);
  press(914);
  EXPECT_EQ(checked(914), 1);
  EXPECT_EQ(checked(913), 0);
  press(916);
  EXPECT_EQ(checked(916), 1);
  EXPECT_EQ(checked(915), 0);
  // 71730 confirms: with the ticket and no option the options go out and the window closes.
  Ticket(2, 1);
  // 914 and 916 have just cleared both options, so no cash-use items are needed and the one ticket
  // is enough.
  press(71730);
  EXPECT_FALSE(ui.useCashDialog.visible);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 846);
  EXPECT_EQ(sent[0][12], 0);
  EXPECT_EQ(sent[0][13], 0);
}

}  // namespace
}  // namespace vaelmoor
