// The quest windows' goal lines, texts, goal panel and complete button.
#include "ui/static/quest_window_cases.h"

#include <initializer_list>
#include <string>

#include "gamedata/item_database.h"
#include "gui/gui_button.h"
#include "gui/gui_list_box_tree.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_services.h"
#include "scripting/script_loader.h"
#include "scripting/script_state.h"
#include "scripting/scripting_state.h"
#include "state/own_display.h"
#include "state/own_pockets.h"
#include "state/own_quests.h"
#include "static_test_fixture.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/quest_window_state.h"

namespace vaelmoor::test {
namespace {

// Builds the quest window and the journal side by side, each with its tree and four tabs, because
// the drawn goals depend on the checked tab and the selected row. The goals themselves come from
// Lua functions that Goals() writes for each case.
class QuestWindowTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    ScriptState = OpenSandboxedState();
    window_ = &Dialog(kQuestDialogId, 100, 50, 500, 500);
    journal_ = &Dialog(kQuestJournalDialogId, 20, 30, 600, 500);
    // The order of the two entries matters: trees_[0] becomes the quest window's tree and
    // trees_[1] the journal's, and Select() picks them by that index.
    for (auto [dialog, tree, tabs] :
         {std::tuple{window_, uint32_t{kQuestTree},
                     std::array<uint32_t, 4>{kQuestAvailableTab, kQuestUnderWayTab,
                                             kQuestCompletedTab, kQuestLevelTab}},
          std::tuple{journal_, uint32_t{kQuestJournalTree},
                     std::array<uint32_t, 4>{kQuestJournalListTab, kQuestJournalUnderWayTab,
                                             kQuestJournalCompletedTab, kQuestJournalLetterTab}}}) {
      CGUIListBoxTree* t = nullptr;
      // A fatal failure here ends SetUp, and the test body then does not run, so the tests can use
      // the trees without checking them.
      ASSERT_TRUE(dialog->AddListBoxTree(tree, 0, 0, 200, 20, 10, &t));
      trees_.push_back(t);
      for (uint32_t id : tabs) {
        CGUIRadioButton* r = nullptr;
        ASSERT_TRUE(dialog->AddRadioButton(id, 1, 0, 0, nullptr, 0, 0, 0, &r));
      }
    }
    ASSERT_TRUE(window_->AddButton(kQuestLevelCompleteButton, 0, 0, nullptr, 0, 1, &complete_));
    // Its corner on screen is (110, 70): the window's (100, 50) plus (10, 20). The expected
    // heights below count from that 70.
    description_ = &Static(*window_, kQuestDescription, 10, 20, nullptr);
    description_->SetTextNoResize(u"Bring the herbs");
    description_->SetSize(300, 100);
  }
  void TearDown() override {
    ResetScriptingState();
    StaticTest::TearDown();
  }
  void Script(const std::string& code) {
    ASSERT_EQ(LoadSourceChunk(ScriptState, code, "=test"), 0);
    ASSERT_EQ(ProtectedScriptCall(ScriptState, 0, 0, 0), 0);
  }
  // Goals of quest 7: the monster (0 none) and its count, and the item goals.
  void Goals(int32_t monster, int32_t kills,
             const std::vector<std::pair<int32_t, int32_t>>& items) {
    // The functions ignore the quest number, so the same goals answer for quest 7 and for the
    // level quest 1612. The item list is a local of the chunk that the two item functions capture.
    // Running a new chunk replaces both functions and their list, so one test can change its goals
    // between draws.
    std::string code = "function getkillMonsterID(q) return " + std::to_string(monster) +
                       " end function getkillMonsterCount(q) return " + std::to_string(kills) +
                       " end function getGoalItemKind(q) return " + std::to_string(items.size()) +
                       " end local items = {";
    // Lua accepts the trailing comma and numbers the entries from 1, so getGoalItem(q, 1) returns
    // the first pair. With no items the table is simply empty and the kind count is 0.
    for (auto [id, count] : items)
      code += "{" + std::to_string(id) + "," + std::to_string(count) + "},";
    code +=
        "} function getGoalItem(q, n) return items[n][1] end "
        "function getGoalItemCount(q, n) return items[n][2] end";
    Script(code);
  }
  // The tree gets one visible row that carries the quest number as its data, and that row is
  // selected. Earlier rows are replaced.
  void Select(size_t window, uint32_t quest) {
    ListBoxTreeRow row;
    row.data = quest;
    trees_[window]->visibleRows = {row};
    trees_[window]->selected = 0;
  }
  // Walks the tab ids of both windows. An id the dialog lacks gives null and is skipped, so one
  // helper serves both, and within the dialog just the given tab stays checked.
  void Tab(CGUIDialog& dialog, uint32_t id) {
    for (uint32_t t : std::initializer_list<uint32_t>{
             kQuestAvailableTab, kQuestUnderWayTab, kQuestCompletedTab, kQuestLevelTab,
             kQuestJournalListTab, kQuestJournalUnderWayTab, kQuestJournalCompletedTab,
             kQuestJournalLetterTab})
      if (CGUIRadioButton* r = dialog.GetRadioButton(t)) r->checked = t == id ? 1 : 0;
  }
  // Writes straight into the first pocket. Two slots may hold the same id, which lets a test check
  // that stacks are added up.
  void Hold(size_t slot, int32_t id, int16_t count) {
    ItemData& item = Own().Pockets().pockets[0][slot];
    item.itemId = id;
    SetItemStackCount(item, count);
  }
  // Goal lines are picked out by their colour, so the description text does not count. The result
  // keeps the draw order and is relative to the top of the description at 50 + 20 = 70.
  std::vector<int32_t> GoalYs() const {
    std::vector<int32_t> out;
    for (const QueuedText& t : Texts())
      if (t.colour == 0xFFFF6600) out.push_back(t.y - 70);
    return out;
  }

  CGUIDialog* window_ = nullptr;
  CGUIDialog* journal_ = nullptr;
  std::vector<CGUIListBoxTree*> trees_;
  CGUIButton* complete_ = nullptr;
  CGUIStatic* description_ = nullptr;
  // Ids in the first list come back as "T" and the number, as in "T1015153" below. The second list
  // gives a text of its own, here the kill line's format.
  StringTableFixture texts_{{1015153, 100072}, {{1015029, "%d of %d"}}};
};

TEST_F(QuestWindowTest, ItemGoalsStandHigherWhenAKillGoalTakesTheLastLine) {
  Tab(*window_, kQuestUnderWayTab);
  Select(0, 7);
  Goals(0, 0, {{8010001, 1}, {8010002, 1}, {8010003, 1}});
  Draw(*description_);
  // Lines are 13 pixels apart and the last one stands at 105, so the first of three is at 105 - 2
  // * 13 = 79.
  EXPECT_EQ(GoalYs(), (std::vector<int32_t>{79, 92, 105}));
  ClearDrawn();
  Goals(4100001, 10, {{8010001, 1}, {8010002, 1}, {8010003, 1}});
  Draw(*description_);
  // The kill goal takes 105, so the three item goals end one line higher, at 92, and begin at 66.
  // The kill line comes first in the list because it is drawn first.
  EXPECT_EQ(GoalYs(), (std::vector<int32_t>{105, 66, 79, 92})) << "the kill line first";
  ClearDrawn();
  Goals(0, 0, {{8010001, 1}, {8010002, 1}, {8010003, 1}, {8010004, 1}, {8010005, 1}});
  Draw(*description_);
  EXPECT_TRUE(GoalYs().empty()) << "five item goals draw no line";
}

TEST_F(QuestWindowTest, ShownCountsFollowTheTabAndTheKillsAreCutToTheGoal) {
  // Twelve kills against a goal of ten are shown as 10 / 10.
  Own().Quests().m_QuestData[7].killMonster[4100001] = 12;
  Hold(0, 8010001, 4);
  // The second stack brings the total to 4 + 3 = 7, two more than the goal of 5, so a capped count
  // and an uncapped one look different.
  Hold(1, 8010001, 3);
  Goals(4100001, 10, {{8010001, 5}});
  Select(0, 7);
  Tab(*window_, kQuestUnderWayTab);
  Draw(*description_);
  EXPECT_EQ(TextStrings(),
            (std::vector<std::string>{"Bring the herbs", "[] 10 / 10", "[]  5 / 5\n"}));
  ClearDrawn();
  // Without the kill goal this is a pure item quest, and then the tab decides: the level tab shows
  // the full 7, the under way tab cuts it to 5.
  Goals(0, 0, {{8010001, 5}});
  Tab(*window_, kQuestLevelTab);
  Draw(*description_);
  EXPECT_EQ(TextStrings().back(), "[]  7 / 5\n") << "an item quest off the tabs shows all it holds";
  ClearDrawn();
  Tab(*window_, kQuestUnderWayTab);
  Draw(*description_);
  EXPECT_EQ(TextStrings().back(), "[]  5 / 5\n");
  ClearDrawn();
  Tab(*window_, kQuestAvailableTab);
  Draw(*description_);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"Bring the herbs"})) << "the list tab";
  ClearDrawn();
  // The row stays in the tree and only the selection goes. The clock is already set for quest 7,
  // so the missing time line is due to the selection alone.
  trees_[0]->selected = -1;
  Own().Display().displayState.targetMark = 7;
  Own().Display().displayState.levelPair[1] = 148920;
  Tab(*window_, kQuestUnderWayTab);
  Draw(*description_);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"Bring the herbs"})) << "no node selected";
  ClearDrawn();
  trees_[0]->selected = 0;
  Draw(*description_);
  ASSERT_FALSE(Texts().empty());
  // 148920 units at 40 a second are 3723 seconds, here with two digits for each part. The line is
  // drawn after the goals and stands 150 right and 300 down from the window's corner.
  EXPECT_EQ(Texts().back().text, " 01 : 02 : 03 ");
  EXPECT_EQ(Texts().back().x, 250);
  EXPECT_EQ(Texts().back().y, 350);
}

TEST_F(QuestWindowTest, AChargeItemCountsOnlyWhenTheFirstIsFullyCharged) {
  Goals(0, 0, {{8590001, 2}});
  Select(0, 7);
  Tab(*window_, kQuestLevelTab);
  const int32_t pocket = GetItemPocket(8590001, -1);
  // The pocket number counts from 1 while the array counts from 0. A result of 0 would turn into a
  // huge index after the cast, so the test stops here first.
  ASSERT_GE(pocket, 1);
  ItemData& first = Own().Pockets().pockets[static_cast<size_t>(pocket - 1)][0];
  first.itemId = 8590001;
  // The stack of 3 would cover the goal of 2, so the 0 in the expected line comes from the charge
  // and not from a lack of items.
  SetItemStackCount(first, 3);
  Draw(*description_);
  EXPECT_EQ(TextStrings().back(), "[]  0 / 2\n") << "no charge record reads 0 %";
}

TEST_F(QuestWindowTest, TheJournalFillsTwoColumnsAndHidesInTheDailyMissionView) {
  CGUIStatic& text = Static(*journal_, kQuestJournalDescription, 10, 20, nullptr);
  text.SetTextNoResize(u"Journal");
  text.SetSize(300, 100);
  Goals(0, 0, {{8010001, 1}, {8010002, 1}, {8010003, 1}, {8010004, 1}, {8010005, 1}});
  Select(1, 7);
  Tab(*journal_, kQuestJournalUnderWayTab);
  Draw(text);
  std::vector<std::pair<int32_t, int32_t>> at;
  // Taking off the journal's origin plus the text's offset, (20 + 10, 30 + 20), leaves positions
  // inside the text.
  for (const QueuedText& t : Texts())
    if (t.colour == 0xFFFF6600) at.emplace_back(t.x - 30, t.y - 50);
  // Goals fill the rows from left to right, with columns 150 apart and rows 13 apart. The fifth
  // starts a third row, where the quest window would draw no goal line at all.
  EXPECT_EQ(at, (std::vector<std::pair<int32_t, int32_t>>{
                    {0, 105}, {150, 105}, {0, 118}, {150, 118}, {0, 131}}));
  ClearDrawn();
  QuestTrees.DailyMissionViewShown = 1;  // as the journal tree's first row toggles it
  Draw(text);
  EXPECT_TRUE(Texts().empty());
}

TEST_F(QuestWindowTest, AKillGoalSetsTheMarkAndAShortItemGoalAfterItClearsItAndHidesTheButton) {
  CGUIStatic& panel = Static(*window_, kQuestLevelExp, 10, 20, nullptr);
  panel.SetTextNoResize(u"Goals");
  Ui().ShownQuestId = 7;
  Own().Quests().m_QuestData[7].state = 1;
  // 25 kills are more than the goal of 20, so the mark is set while the drawn figure stops at 20.
  Own().Quests().m_QuestData[7].killMonster[4100001] = 25;
  Goals(4100001, 20, {});
  Draw(panel);
  EXPECT_EQ(Ui().QuestGoalReached, 1);
  EXPECT_EQ(complete_->visible, 1);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"Goals", "20 of 20"}));
  EXPECT_EQ(Texts()[1].y, 50 + 20 + 160);
  ClearDrawn();
  // The kill goal is still met, but the item goal asks for 3 and none is held. One missing item is
  // enough to undo the mark that the kills would give.
  Goals(4100001, 20, {{8010001, 3}});
  Draw(panel);
  EXPECT_EQ(Ui().QuestGoalReached, 0);
  EXPECT_EQ(complete_->visible, 0);
  EXPECT_EQ(TextStrings().back(), "[] 0 / 3\n");
  ClearDrawn();
  // Kind 155 moves the text and the kill line up; a quest out of state 1 hides the button.
  Ui().ShownQuestKind = 155;
  Goals(4100001, 20, {});
  Draw(panel);
  EXPECT_EQ(Texts()[0].y, 70 + 105);
  EXPECT_EQ(Texts()[1].y, 70 + 120);
  EXPECT_EQ(complete_->visible, 1);
  ClearDrawn();
  // The kills still reach the goal, so the hidden button and the missing kill line come from the
  // state alone.
  Own().Quests().m_QuestData[7].state = 2;
  Draw(panel);
  EXPECT_EQ(complete_->visible, 0);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"Goals"}));
}

// The level-quest panel marks its own quest, whatever quest the window shows: every goal item
// held in its count. The journal's goal panel leaves the mark alone.
TEST_F(QuestWindowTest, TheLevelPanelMarksItsQuestWhenEveryGoalItemIsHeld) {
  CGUIStatic& panel = Static(*window_, kQuestLevelExp, 10, 20, nullptr);
  panel.SetTextNoResize(u"Goals");
  CGUIStatic& journal = Static(*journal_, kQuestJournalGoals, 10, 20, nullptr);
  journal.SetTextNoResize(u"Goals");
  GetQuestWindowState().CurrentLevelQuest = 1612;
  // No quest is shown here, so the mark can only come from CurrentLevelQuest.
  Ui().ShownQuestId = 0;
  Goals(0, 0, {{8010001, 3}, {8010002, 1}});
  Hold(0, 8010001, 3);
  Draw(panel);
  EXPECT_EQ(GetQuestWindowState().LevelQuestGoalReached, 0) << "the second item is missing";
  Hold(1, 8010002, 1);
  Draw(panel);
  EXPECT_EQ(GetQuestWindowState().LevelQuestGoalReached, 1);
  // The stock drops to 2 of 3 before the journal draws. If the journal panel worked out the mark
  // as well, it would clear it here; the level panel's next draw does.
  Hold(0, 8010001, 2);
  Draw(journal);
  EXPECT_EQ(GetQuestWindowState().LevelQuestGoalReached, 1) << "not the journal's to change";
  Draw(panel);
  EXPECT_EQ(GetQuestWindowState().LevelQuestGoalReached, 0) << "one short of the first item";
}

TEST_F(QuestWindowTest, TheTitleIsCutAtTheWidthThatReaches279) {
  CGUIStatic& title = Static(*journal_, kQuestJournalTitle, 10, 20, nullptr);
  CTextRenderer& r = Renderer();
  const int32_t per = r.GetTextWidth(u"a");
  // The width is a divisor below, so a zero has to end the test here.
  ASSERT_GT(per, 0);
  // The longest run of letters within 298 pixels. With 8-pixel letters that is 37, or 296 pixels,
  // and it is drawn uncut.
  const int32_t whole = 298 / per;
  title.SetTextNoResize(std::u16string(static_cast<size_t>(whole), u'a').c_str());
  Draw(title);
  EXPECT_EQ(Texts().at(0).text, std::string(static_cast<size_t>(whole), 'a'));
  ClearDrawn();
  // One letter more than fits in 310 pixels, so the text is sure to be too wide: 39 letters at 8
  // pixels each make 312.
  title.SetTextNoResize(std::u16string(static_cast<size_t>(310 / per + 1), u'a').c_str());
  Draw(title);
  // Rounds up, because letters are kept until their width reaches 279. At 8 pixels each, 286 / 8
  // gives 35 letters, or 280 pixels, and the dots are added after them.
  const size_t kept = static_cast<size_t>((279 + per - 1) / per);
  EXPECT_EQ(Texts().at(0).text, std::string(kept, 'a') + "...");
  EXPECT_EQ(Texts().at(0).colour, 0xFFFFFF00u);
}

TEST_F(QuestWindowTest, TextBlocksShowTheStateLineThePaperAndTheGameMasterLine) {
  jSprite paper, paper2;
  MakeSprite(paper, {{10, 10}}, &calls_, &releases_);
  MakeSprite(paper2, {{10, 10}, {10, 10}}, &calls_, &releases_);
  Ui().sprites.questPaper = &paper;
  Ui().sprites.questPaper2 = &paper2;
  CGUIStatic& block = Static(*window_, kQuestLevelInfo, 10, 20, nullptr);
  Draw(block);
  EXPECT_TRUE(Texts().empty());
  EXPECT_TRUE(calls_.empty()) << "an empty text draws nothing at all";
  block.SetTextNoResize(u"Story");
  Ui().ShownQuestId = 9;
  // Kind 151 in state 1 is the case that adds the state line T1015153 under the story.
  Ui().ShownQuestKind = 151;
  Own().Quests().m_QuestData[9].state = 1;
  Draw(block);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"Story", "T1015153"}));
  EXPECT_EQ(Texts()[1].x, 120);
  EXPECT_EQ(Texts()[1].y, 160);
  ASSERT_EQ(DrawsOf(paper2).size(), 1u);
  EXPECT_EQ(DrawsOf(paper2)[0].first, 0);
  ClearDrawn();
  CGUIStatic& journal_block = Static(*journal_, kQuestJournalInfo, 10, 20, nullptr);
  journal_block.SetTextNoResize(u"Story");
  // The extra line appears at level 2 and not at 3. For quest 9 it reads "8( 9 )", one less than
  // the id and then the id itself.
  AccountLevel = 3;
  Draw(journal_block);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"Story", "T1015153"}));
  ClearDrawn();
  AccountLevel = 2;
  Draw(journal_block);
  EXPECT_EQ(TextStrings().at(2), "QN: 8( 9 )");
  ASSERT_EQ(DrawsOf(paper2).size(), 1u);
  // The journal takes frame 1 of the same sprite, while the quest window above took frame 0.
  EXPECT_EQ(DrawsOf(paper2)[0].first, 1);
}

TEST_F(QuestWindowTest, TheLetterTabDrawsItsPicturesAndTooltipWithAnEmptyDescription) {
  jSprite side, goal, automatic;
  MakeSprite(side, {{10, 10}, {10, 10}}, &calls_, &releases_);
  MakeSprite(goal, {{10, 10}}, &calls_, &releases_);
  MakeSprite(automatic, {{10, 10}}, &calls_, &releases_);
  Ui().sprites.questWindow[1] = &goal;
  Ui().sprites.questWindow[2] = &side;
  Ui().sprites.questWindow[22] = &automatic;
  CGUIStatic& text = Static(*journal_, kQuestJournalDescription, 10, 20, nullptr);
  // The static has no text at all. On this tab the pictures are drawn all the same, unlike the
  // text blocks, which draw nothing when empty.
  Tab(*journal_, kQuestJournalLetterTab);
  // The point lies 380 right and 420 down from the journal's corner at (20, 30).
  NoteMousePosition(20 + 380, 30 + 420);
  Draw(text);
  ASSERT_EQ(DrawsOf(side).size(), 1u);
  EXPECT_EQ(DrawsOf(side)[0].first, 1);
  EXPECT_EQ(DrawsOf(automatic).size(), 1u);
  EXPECT_TRUE(DrawsOf(goal).empty());
  EXPECT_TRUE(Texts().empty()) << "the tooltip is flushed at once, the empty text adds nothing";
}

}  // namespace
}  // namespace vaelmoor::test
