// The yut board's buttons with its rule window, and the coin-charge page's amount boxes.
#include "features/minigame/yut/yut_board_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../ui/ui_case_fixture.h"
#include "features/minigame/yut/yut_game.h"
#include "gui/event_league_ids.h"
#include "gui/gui_check_box.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/event_league_dialogs.h"

namespace vaelmoor {
namespace {

// Written out in full because it is compared as a literal; the yut notices come through the string
// table fixture instead, which turns id 1140095 into T1140095.
constexpr char16_t kRefund[] = u"To avoid any Refund, only above 110 lv can charge this value.";

// Drives YutBoardCase through clicks on the real board and rule dialogs, plus a charge page built
// here with just the controls the case needs.
class YutBoardCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    // The game is one shared object, so it is reset before the test as well as after it.
    ResetYutGame();
    // As the features' installer registers them.
    for (uint32_t id : YutBoardCase::kIds) GetGuiEventTable().cases.Register(id, case_);
    BuildYutNoriBoardDialog();
    BuildYutNoriRuleDialog();
    charge_.id = 71654;
    // Five boxes with consecutive ids; Checked() reports them in this order, so box 71660 is index
    // 2 and box 71662 is index 4.
    for (uint32_t id = 71658; id <= 71662; ++id)
      charge_.AddCheckBox(id, 0, 0, nullptr, 0, 1, 0, nullptr);
    charge_.AddButton(71655, 0, 0, nullptr, 0, 1, nullptr);
  }
  void TearDown() override {
    // Both dialogs live outside the fixture, so controls built in SetUp() would otherwise still be
    // there when the next test builds them again.
    for (CGUIDialog* d : {&Board(), &Rules()}) {
      d->RemoveAllControls();
      d->visible = 0;
    }
    GUIManager.dialogList.RemoveAll();
    ResetYutGame();
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& Board() { return GetEventLeagueDialogs().YutNoriBoardDialog; }
  static CGUIDialog& Rules() { return GetEventLeagueDialogs().YutNoriRuleDialog; }
  static bool Shown(const CGUIDialog& d, uint32_t id) { return d.GetControlById(id)->visible != 0; }
  // Puts a stack of the throwing sticks, item 8980254, into one cell of pocket 3.
  void Sticks(size_t cell, int16_t count) {
    ItemData& r = state_->Pockets().pockets[3][cell];
    r.itemId = 8980254;
    r.Count = count;
  }
  // Besides listing the types, holds every 698 to the asking form: 16 bytes, a zero serial at
  // offset 8 and the value 2 at offset 12, where a throw on target carries 1.
  std::vector<uint16_t> SentTypes() {
    std::vector<uint16_t> types;
    for (const auto& m : Sent()) {
      types.push_back(Type(m));
      if (Type(m) == 698) {
        EXPECT_EQ(m.size(), 16u);
        EXPECT_EQ(GetLe32(m.data() + 12), 2u);
        EXPECT_EQ(GetLe32(m.data() + 8), 0u);
      }
    }
    return types;
  }
  std::vector<uint8_t> Checked() {
    std::vector<uint8_t> states;
    for (uint32_t id = 71658; id <= 71662; ++id) states.push_back(charge_.GetCheckBox(id)->checked);
    return states;
  }

  static YutGame& Yut() { return GetYutGame(); }

  YutBoardCase case_;
  CGUIDialog charge_;
  test::StringTableFixture strings_{{1140095}};
};

TEST_F(YutBoardCaseTest, TheReadyButtonOffersTheThrowOnlyWithASticksItem) {
  // Both passes share one character and one board, so whatever a click changes has to be put back
  // at the top or the bottom of the loop.
  for (int16_t sticks : {0, 2}) {
    SCOPED_TRACE(sticks);
    // Hidden beforehand, so that on the second pass only the click can have shown it.
    Board().GetControlById(kYutNoriThrowButton)->visible = 0;
    state_->Pockets().pockets[3][70] = {};
    // the last of the 72 cells counts too
    if (sticks != 0) Sticks(70, sticks);
    Board().GetControlById(kYutNoriStartButton)->visible = 1;
    Click(Board().GetControlById(kYutNoriStartButton));
    EXPECT_FALSE(Shown(Board(), kYutNoriStartButton));
    EXPECT_EQ(Shown(Board(), kYutNoriThrowButton), sticks != 0);
    EXPECT_TRUE(Shown(Board(), kYutNoriServerCount));
    EXPECT_TRUE(Shown(Board(), kYutNoriStickCount));
    EXPECT_TRUE(Shown(Board(), kYutNoriRuleButton));
    EXPECT_EQ(Yut().state, 3);
    EXPECT_EQ(Board().frameIndex, 1u) << "the board's own background";
    // The click sets the background to 1; going back to 0 lets the next pass see it set again.
    Board().frameIndex = 0;
  }
}

TEST_F(YutBoardCaseTest, TheThrowNeedsASticksItemOrAThrowEarned) {
  // One row per way to a throw: a sticks item in the pocket, or a stored result of 4 or 5, which
  // earns a throw without one. Results 0 and 6 bracket those two.
  struct Case {
    int16_t sticks;
    int32_t second;
    bool throws;
  };
  for (const Case& c : {Case{0, 0, false}, Case{1, 0, true}, Case{0, 4, true}, Case{0, 5, true},
                        Case{0, 6, false}}) {
    SCOPED_TRACE(testing::Message() << c.sticks << " " << c.second);
    // Notices pile up across the rows, and BoxTexts() is compared as a whole list.
    ClearRecentSystemMessages();
    state_->Pockets().pockets[3][2] = {};
    if (c.sticks != 0) Sticks(2, c.sticks);
    Yut().state = 3;
    Yut().result = c.second;
    Click(Board().GetControlById(kYutNoriThrowButton));
    // A refused click stays in state 3, whereas a refused YutGame::Throw() starting from state 9
    // falls back to 0.
    EXPECT_EQ(Yut().state, c.throws ? 9 : 3);
    EXPECT_EQ(BoxTexts(),
              c.throws ? std::vector<std::u16string>{} : std::vector<std::u16string>{u"T1140095"});
  }
}

TEST_F(YutBoardCaseTest, ANewGameAsksTheServerResetsTheBoardAndOpensTheLobby) {
  // Shown first, so that the hidden checks at the end prove the new game put away the result and
  // its OK button.
  for (uint32_t id :
       {kYutNoriResultNumber, kYutNoriResultName, kYutNoriOkButton, kYutNoriStartButton})
    Board().GetControlById(id)->visible = 1;
  // Leftovers of a finished throw, which must not survive into the new game.
  Yut().state = 9;
  Yut().result = 4;
  Click(Board().GetControlById(kYutNoriOkButton));
  EXPECT_EQ(SentTypes(), std::vector<uint16_t>{698});
  // The board's state goes back to idle and the game opens again in its lobby: the start and
  // exit buttons only, on the lobby's background.
  EXPECT_EQ(Yut().state, 0);
  EXPECT_EQ(Yut().result, -1);
  // Closing leaves the timer at -1 and opening sets it to 80, so 80 shows that the game was opened
  // again after its reset.
  EXPECT_EQ(Yut().timer, 80);
  EXPECT_TRUE(Board().visible);
  EXPECT_EQ(Board().frameIndex, 0u);
  for (uint32_t id : {kYutNoriStartButton, kYutNoriExitButton})
    EXPECT_TRUE(Shown(Board(), id)) << id;
  for (uint32_t id :
       {kYutNoriThrowButton, kYutNoriServerCount, kYutNoriStickCount, kYutNoriResultNumber,
        kYutNoriResultName, kYutNoriRuleButton, kYutNoriOkButton})
    EXPECT_FALSE(Shown(Board(), id)) << id;
}

TEST_F(YutBoardCaseTest, TheRulesReplaceTheBoardAndTheirOkBringsItBack) {
  Board().visible = 1;
  Rules().GetControlById(kYutNoriRuleOkButton)->visible = 0;
  Click(Board().GetControlById(kYutNoriRuleButton));
  EXPECT_TRUE(Rules().visible);
  EXPECT_FALSE(Board().visible);
  EXPECT_TRUE(Shown(Rules(), kYutNoriRuleOkButton));
  // a game under way: the board comes back and nothing is asked
  Yut().state = 3;
  Click(Rules().GetControlById(kYutNoriRuleOkButton));
  EXPECT_FALSE(Rules().visible);
  EXPECT_TRUE(Board().visible);
  EXPECT_TRUE(SentTypes().empty());
  // no game: the server is asked once, with the board hidden or shown
  Yut().state = 0;
  // The OK leaves the board as it found it when no game runs. Each pass expects exactly one 698,
  // so Sent() has to hand over only what arrived since the previous call.
  for (bool boardShown : {false, true}) {
    SCOPED_TRACE(boardShown);
    Board().visible = boardShown ? 1 : 0;
    Rules().visible = 1;
    Click(Rules().GetControlById(kYutNoriRuleOkButton));
    EXPECT_FALSE(Rules().visible);
    EXPECT_EQ(Board().visible, boardShown ? 1 : 0);
    EXPECT_EQ(SentTypes(), std::vector<uint16_t>{698});
  }
}

TEST_F(YutBoardCaseTest, TheChargeBoxesAreOneChoiceAndTheLargestNeedLevel110) {
  // The level limit is inclusive: at 110 the largest box can be ticked and confirmed.
  state_->Character().level = 110;
  Click(charge_.GetCheckBox(71660));
  EXPECT_EQ(Checked(), (std::vector<uint8_t>{0, 0, 1, 0, 0}));
  // Ticking 71662 clears 71660, which is what makes the boxes a single choice.
  Click(charge_.GetCheckBox(71662));
  EXPECT_EQ(Checked(), (std::vector<uint8_t>{0, 0, 0, 0, 1}));
  EXPECT_TRUE(RecentSystemMessages().empty());
  Click(charge_.GetButton(71655));
  EXPECT_TRUE(RecentSystemMessages().empty());

  // Box 71662 is still ticked from level 110, so the confirm button has to check the level itself
  // and not rely on the check made when the box was clicked.
  state_->Character().level = 109;
  Click(charge_.GetButton(71655));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{kRefund});
  ClearRecentSystemMessages();
  // A refused box clears the whole choice: neither 71661 nor the earlier 71662 stays ticked.
  Click(charge_.GetCheckBox(71661));
  EXPECT_EQ(Checked(), (std::vector<uint8_t>{0, 0, 0, 0, 0}));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{kRefund});
  ClearRecentSystemMessages();
  // The smaller amounts have no such limit, so at level 109 both the tick and the confirmation
  // pass without a notice.
  Click(charge_.GetCheckBox(71659));
  EXPECT_EQ(Checked(), (std::vector<uint8_t>{0, 1, 0, 0, 0}));
  Click(charge_.GetButton(71655));
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace vaelmoor
