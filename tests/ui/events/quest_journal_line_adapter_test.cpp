// A game master's "//nq" chat line, run through the stage's chat line into the real quest
// journal: the windows flip, the checked tab's quests and the category nodes with the quests on
// offer fill the journal's tree.
#include "ui/events/quest_journal_line_adapter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "gamedata/quest_tables.h"
#include "gui/gui_list_box_tree.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "scripting/quest_table.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_windows_data.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_quests.h"
#include "support/string_table_fixture.h"
#include "support/world_map_port_fake.h"
#include "ui/dialogs/menu_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/quest_tree_filling.h"
#include "ui/dialogs/quest_window_state.h"
#include "ui/events/quest_tree_adapter.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

class QuestJournalLineTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    areas_.area_names = {u"Moor", u"Fen", u"Heath", u"Vale"};
    BuildQuestJournalDialog();
    if (FindDialog(kQuestJournalDialogId) == nullptr) GUIManager.dialogList.Add(&Journal());
    Journal().SetVisible(0);
    Info().SetVisible(0);
    state_->loaded = 1;
    state_->Character().level = 20;
    AccountLevel = 1;
    saved_code_page_ = ClientCodePage;
    ClientCodePage = 949;  // the chat line is read in the client's code page
    // Quest table: 20 (group 3) and 194 in progress, 21 (group 4) completed.
    QuestTableBlock& table = GetQuestTable();
    const int32_t ids[] = {20, 194, 21};
    const int16_t groups[] = {3, 3, 4};
    for (int32_t i = 0; i < 3; ++i) {
      QuestRecord& r = table.records[i];
      r.listed = 1;
      r.maxLevel = 99;
      r.questNumber = static_cast<uint16_t>(ids[i] - 1);
      r.category = static_cast<uint16_t>(groups[i]);
    }
    table.count = 3;
    auto& progress = state_->Quests().m_QuestData;
    progress[20].state = 1;
    progress[194].state = 1;
    progress[21].state = 2;
    // Quest list records: 30 (category 1) and 31 (category 0, level 15) on offer, 32 unlisted.
    QuestArrays& lists = GetQuestArrays();
    lists.dialogList.assign(3, QuestDialogRecord{});
    const int32_t offered[] = {30, 31, 32};
    const uint8_t levels[] = {1, 15, 1};
    const uint16_t categories[] = {1, 0, 1};
    for (size_t i = 0; i < 3; ++i) {
      QuestDialogRecord& r = lists.dialogList[i];
      r.started = i < 2 ? 1 : 0;
      r.bytes[0] = levels[i];
      r.bytes[1] = 99;
      r.bytes[3] = 0xFF;  // any faction
      r.bytes[5] = 0xFF;  // no transformer needed
      r.words[0] = static_cast<uint16_t>(offered[i] - 1);
      r.words[1] = 0xFFFF;  // no prerequisite
      r.words[3] = categories[i];
    }
    lists.dialogCount = 3;
    for (uint32_t id :
         {kQuestJournalDescription, kQuestJournalTitle, kQuestJournalHeading, kQuestJournalHint})
      Journal().GetStatic(id)->SetText(u"x");
  }
  void TearDown() override {
    AccountLevel = 0;
    ClientCodePage = saved_code_page_;
    GetQuestArrays() = {};
    ClearQuestTable();
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& Journal() { return GetNpcQuestDialogs().QuestJournalDialog; }
  static CGUIDialog& Info() { return GetMenuDialogs().InformationWindowDialog; }
  static CGUIListBoxTree* Tree() {
    return dynamic_cast<CGUIListBoxTree*>(Journal().GetControlById(kQuestJournalTree));
  }
  static std::u16string Text(uint32_t id) { return Journal().GetStatic(id)->text; }
  // Checks a tab without clicking it, after making its group nodes as its handler would.
  static void CheckTab(uint32_t radio, uint32_t tab) {
    Tree()->ClearCategory(tab);
    InitQuestListGroupNodes(tab);
    Journal().GetRadioButton(radio)->SetChecked(1, 1, 0);
  }
  static std::vector<uint32_t> Children(uint32_t tab, int32_t node) {
    std::vector<uint32_t> ids;
    if (const ListBoxTreeNode* n = Tree()->FindNodeById(tab, node))
      for (const ListBoxTreeNode* child : n->children) ids.push_back(child->data);
    return ids;
  }
  static std::vector<uint32_t> Group(uint32_t tab, size_t k) {
    return Children(tab, GetQuestWindowState().QuestListGroupNodes[tab][k]);
  }
  bool Line(const char16_t* text) { return ProcessChatLine(stage_, text); }

  test::WorldMapPortFake areas_;
  MyStage stage_;
  uint32_t saved_code_page_ = 0;
  test::StringTableFixture strings_{
      {1120100, 1015120, 1015121, 1015122, 1015123, 1015124, 1015125, 1015126, 1015570}};
};

TEST_F(QuestJournalLineTest, TheLineOpensTheJournalWithTheCheckedTabAndTheOfferedQuests) {
  CheckTab(kQuestJournalUnderWayTab, 1);
  EXPECT_FALSE(Line(u"//nq")) << "the chat box may close";
  EXPECT_TRUE(Journal().visible);
  EXPECT_TRUE(Info().visible) << "the information window flips with it";
  for (uint32_t id :
       {kQuestJournalDescription, kQuestJournalTitle, kQuestJournalHeading, kQuestJournalHint})
    EXPECT_EQ(Text(id), u"") << id;
  EXPECT_EQ(Group(1, 2), (std::vector<uint32_t>{20})) << "group 3 is node 2; 194 is left out";
  EXPECT_EQ(Tree()->FindNodeByData(1, 21), nullptr) << "completed quests stay off tab 1";
  // Tab 0: the category nodes, the offered quests under the first node and their category's.
  const QuestTreeTabNodes& nodes = GetQuestWindowState().QuestListCategoryNodes[0];
  EXPECT_EQ(Tree()->categories[0].size(), 7u) << "first, 4, levels, 1, 2, 3, 5";
  EXPECT_EQ(Children(0, nodes.first), (std::vector<uint32_t>{30, 31}));
  EXPECT_EQ(Children(0, nodes.categories[1]), (std::vector<uint32_t>{30}));
  EXPECT_EQ(Children(0, nodes.bands[1]), (std::vector<uint32_t>{31})) << "level 15: band 1";
  EXPECT_EQ(Children(0, nodes.levels).size(), 20u);
  EXPECT_EQ(std::u16string(Tree()->FindNodeById(0, nodes.first)->text), u"T1015120");
  EXPECT_EQ(Tree()->FindNodeByData(0, 32), nullptr) << "an unlisted record";
  EXPECT_GT(Tree()->GetItemCount(), 0) << "the rows were rebuilt";
  EXPECT_EQ(Journal().focus, 1);

  // The next line closes both; the one after opens them again without doubling a row.
  EXPECT_FALSE(Line(u"//nq"));
  EXPECT_FALSE(Journal().visible);
  EXPECT_FALSE(Info().visible);
  EXPECT_FALSE(Line(u"//nq"));
  EXPECT_TRUE(Journal().visible);
  EXPECT_EQ(Group(1, 2), (std::vector<uint32_t>{20}));
  EXPECT_EQ(Tree()->categories[0].size(), 7u);
  EXPECT_EQ(Children(0, GetQuestWindowState().QuestListCategoryNodes[0].first),
            (std::vector<uint32_t>{30, 31}));
}

// A new quest list (message 121) builds both trees again from the progress map: the journal's
// every tab, the quest window's tabs 1 and 2 (quests 194 to 196 stay off its tab 1).
TEST_F(QuestJournalLineTest, TheQuestListRebuildsBothQuestTrees) {
  BuildQuestDialog();
  CGUIDialog& window = GetNpcQuestDialogs().QuestDialog;
  auto* window_tree = dynamic_cast<CGUIListBoxTree*>(window.GetControlById(kQuestTree));
  ASSERT_NE(window_tree, nullptr);
  // The quest window's tree finds the three quests by their quest list records (category 1).
  QuestArrays& lists = GetQuestArrays();
  for (int32_t q : {20, 194, 21}) {
    QuestDialogRecord r{};
    r.words[0] = static_cast<uint16_t>(q - 1);
    r.words[3] = 1;
    lists.dialogList.push_back(r);
  }
  lists.dialogCount = static_cast<int32_t>(lists.dialogList.size());
  window.GetStatic(kQuestDescription)->SetText(u"x");
  areas_.area_names.push_back(u"Dale");  // group 4's node
  CheckTab(kQuestJournalUnderWayTab, 1);
  Tree()->AddQuestNodeB(1, GetQuestWindowState().QuestListGroupNodes[1][2], 77, u"stale");
  GetQuestWindowState().QuestListSelectedQuest = 20;

  QuestTreeAdapter adapter;
  adapter.RebuildQuestTrees();
  EXPECT_EQ(GetQuestWindowState().QuestListSelectedQuest, -1);
  EXPECT_EQ(Text(kQuestJournalDescription), u"");
  EXPECT_EQ(std::u16string(window.GetStatic(kQuestDescription)->text), u"");
  EXPECT_EQ(Tree()->FindNodeByData(1, 77), nullptr) << "the old rows are gone";
  // The journal's tab fill hangs a quest of group g under group node g.
  EXPECT_EQ(Group(1, 3), (std::vector<uint32_t>{20}));
  EXPECT_EQ(Group(2, 4), (std::vector<uint32_t>{21}));
  EXPECT_NE(window_tree->FindNodeByData(1, 20), nullptr);
  EXPECT_EQ(window_tree->FindNodeByData(1, 194), nullptr);
  EXPECT_EQ(window_tree->FindNodeByData(1, 21), nullptr) << "completed quests go to tab 2";
  EXPECT_NE(window_tree->FindNodeByData(2, 21), nullptr);
  // Twice gives the same trees, not doubled rows.
  adapter.RebuildQuestTrees();
  EXPECT_EQ(Group(1, 3), (std::vector<uint32_t>{20}));
  const ListBoxTreeNode* first =
      window_tree->FindNodeById(1, GetQuestWindowState().QuestTreeNodes[1].first);
  ASSERT_NE(first, nullptr);
  size_t under_first = 0;
  for (const ListBoxTreeNode* n : first->children) under_first += n->data == 20 ? 1 : 0;
  EXPECT_EQ(under_first, 1u);
}

TEST_F(QuestJournalLineTest, TheJournalsOwnButtonKeepsTheInformationWindowOnce) {
  stage_.WindowsData().QuestJournalInfoLinked = 1;
  Info().SetVisible(1);
  EXPECT_FALSE(Line(u"//nq"));
  EXPECT_TRUE(Journal().visible);
  EXPECT_TRUE(Info().visible) << "left as it was";
  EXPECT_EQ(stage_.WindowsData().QuestJournalInfoLinked, 0);
  EXPECT_FALSE(Line(u"//nq"));
  EXPECT_FALSE(Info().visible) << "the cleared flag lets the next line flip it";
}

TEST_F(QuestJournalLineTest, EachTabAddsItsOwnStateAndEmptiesTheDetailsForWhatItSees) {
  struct Case {
    uint32_t radio;
    uint32_t tab;
    int32_t quest;  // the quest that goes to the tab's group, 0 none
    size_t group;   // its group node
    bool detailsEmptied;
  } cases[] = {{kQuestJournalCompletedTab, 2, 21, 3, true},
               {kQuestJournalLetterTab, 3, 0, 0, true},
               {kQuestJournalListTab, 0, 0, 0, false}};
  for (const Case& c : cases) {
    Journal().SetVisible(0);
    Journal().GetStatic(kQuestJournalHeading)->SetText(u"x");
    CheckTab(c.radio, c.tab);
    EXPECT_FALSE(Line(u"//nq"));
    EXPECT_TRUE(Journal().visible) << c.radio;
    EXPECT_EQ(Text(kQuestJournalHeading).empty(), c.detailsEmptied) << c.radio;
    if (c.quest != 0) {
      EXPECT_EQ(Group(c.tab, c.group), (std::vector<uint32_t>{static_cast<uint32_t>(c.quest)}));
    }
    if (c.tab == 3) {
      for (size_t k = 0; k < 4; ++k) EXPECT_TRUE(Group(3, k).empty()) << "no letter is added";
    }
    EXPECT_EQ(Tree()->FindNodeByData(2, 20), nullptr) << "a quest in progress is not completed";
  }
}

TEST_F(QuestJournalLineTest, APlayerOrAnotherTextLeavesTheWindowsAlone) {
  const std::pair<int32_t, const char16_t*> lines[] = {{0, u"//nq"}, {1, u"//NQ"}, {1, u"//nqx"}};
  for (const auto& [level, text] : lines) {
    AccountLevel = level;
    Line(text);
    EXPECT_FALSE(Journal().visible) << level;
    EXPECT_FALSE(Info().visible) << level;
  }
}

}  // namespace
}  // namespace vaelmoor
