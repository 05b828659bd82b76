// The infinity dungeon's party entry ranking window: its page arrows and its enter button.
#include "ui/events/infinity_dungeon_case.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "field/field_state.h"
#include "gui/gui_static.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/infinity_dungeon_ui_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/static/static_content_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Clicks the window's buttons and reads both the messages that go out and what the window shows
// afterwards. The field is connected first because most checks are made on Sent(), and rank_ is
// built by hand with the page text 71086, the enter button 71083 and the arrows 71084 and 71085.
// rank_ belongs to the fixture, so TearDown takes it off the dialog list before it is destroyed.
class InfinityDungeonCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    rank_.id = 71081;
    rank_.AddStatic(71086, 0, 0, nullptr, 0, 1, &page_);
    for (uint32_t id : {71083u, 71084u, 71085u}) rank_.AddButton(id, 0, 0, nullptr, 0, 1, nullptr);
    GUIManager.dialogList.Add(&rank_);
  }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    GetStageState().PartyActive = 0;
    test::UiCaseTest::TearDown();
  }
  // Writes a stack straight into pocket 3, where the enter button looks for its ticket.
  void Ticket(size_t cell, int16_t count) {
    ItemData& r = state_->Pockets().pockets[3][cell];
    r.itemId = 8990163;
    r.Count = count;
  }

  CGUIDialog rank_;
  CGUIStatic* page_ = nullptr;
  // A text loaded this way reads as T and its id, such as T1073077, so a box can be matched to its
  // string.
  test::StringTableFixture strings_{{1050031, 1073077}};
};

TEST_F(InfinityDungeonCaseTest, TheArrowsStepThroughPagesOneToSevenAskingFirst) {
  struct Case {
    const char16_t* shown;
    uint32_t arrow;
    int32_t asked;  // 0: nothing
  };
  // The page is read from the leading digits of the text: "3rd" counts as 3 and asks for 4, while
  // "x3" and an empty text give no page. Page 7 has no next and page 1 no previous. "9" lies
  // outside the range, so even the step down is refused.
  const Case cases[] = {{u"1", 71085, 2},   {u"6", 71085, 7},  {u"7", 71085, 0}, {u"7", 71084, 6},
                        {u"2", 71084, 1},   {u"1", 71084, 0},  {u"", 71085, 0},  {u"", 71084, 0},
                        {u"3rd", 71085, 4}, {u"x3", 71085, 0}, {u"9", 71084, 0}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    page_->SetTextNoResize(c.shown);
    Click(rank_.GetButton(c.arrow));
    const auto sent = Sent();
    // Each round expects its own message alone, as Sent() hands over what went out since it was
    // last asked.
    ASSERT_EQ(sent.size(), c.asked != 0 ? 1u : 0u);
    if (c.asked == 0) {
      EXPECT_EQ(std::u16string(page_->text), c.shown);
      continue;
    }
    EXPECT_EQ(Type(sent[0]), 820);
    ASSERT_EQ(sent[0].size(), 16u);
    EXPECT_EQ(GetLe32(sent[0].data() + 12), static_cast<uint32_t>(c.asked));
    // Pages end at 7, so the shown page is one character made from '0' plus the number: page 2
    // gives "2".
    EXPECT_EQ(std::u16string(page_->text),
              std::u16string(1, static_cast<char16_t>(u'0' + c.asked)));
  }
}

TEST_F(InfinityDungeonCaseTest, TheEnterButtonSendsTheLastTicketStackAndHidesTheWindow) {
  Ticket(3, 1);
  // Stacks in cells 3 and 9 make the choice visible: the message has to name cell 9.
  Ticket(9, 2);
  rank_.visible = 1;
  Click(rank_.GetButton(71083));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 817);
  ASSERT_EQ(sent[0].size(), 16u);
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
  // No party is active, so the missing ticket is what refuses this click.
  Click(rank_.GetButton(71083));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1073077"});
  ClearRecentSystemMessages();
  Ticket(0, 1);
  GetStageState().PartyActive = 1;
  // The first entry of the party list decides who leads. The own id plus one puts somebody else
  // there, so the click is refused although a ticket is now at hand.
  GetStaticContentState().PartyMemberList[0].characterId = MyCharacterId + 1;
  Click(rank_.GetButton(71083));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1050031"});
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(rank_.visible, 1);
  ClearRecentSystemMessages();
  GetStaticContentState().PartyMemberList[0].characterId = MyCharacterId;
  Click(rank_.GetButton(71083));
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_TRUE(RecentSystemMessages().empty());
}

TEST_F(InfinityDungeonCaseTest, TheSinglePlayerWindowsButtonsGoToTheirWindows) {
  test::InfinityDungeonUiPortFake windows;
  CGUIDialog other;
  // The buttons sit on a bare dialog other than rank_, and the id of each picks its call: 71700
  // gives "rank list", 913 gives "A on".
  for (uint32_t id : {71700u, 71711u, 71730u, 913u, 914u, 915u, 916u}) {
    CGUIButton* b = nullptr;
    other.AddButton(id, 0, 0, nullptr, 0, 1, &b);
    Click(b);
  }
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"rank list", "open", "confirm", "A on",
                                                     "A off", "B on", "B off"}));
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace vaelmoor
