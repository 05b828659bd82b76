// The quest journal's tabs: each fills its tab of the journal's tree from the quest table and
// the progress map, under the group nodes the world map's area names give.
#include "ui/events/quest_list_tabs.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "field/field_server.h"
#include "field/world_messages.h"
#include "gui/gui_check_box.h"
#include "gui/gui_list_box_tree.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "scripting/quest_table.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_quests.h"
#include "support/string_table_fixture.h"
#include "support/world_map_port_fake.h"
#include "tables/table_catalogue.h"
#include "tables/tbl_file_builder.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/quest_tree_filling.h"
#include "ui/dialogs/quest_window_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

struct TableQuest {
  int32_t id;
  int16_t group;
  uint8_t minLevel = 1;
};

class QuestListTabsTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    BuildQuestJournalDialog();
    Journal().SetVisible(1);
    if (FindDialog(kQuestJournalDialogId) == nullptr) GUIManager.dialogList.Add(&Journal());
    for (int k = 0; k < 23; ++k) areas_.area_names.push_back(u"Area " + Digits(k));
    state_->loaded = 1;
    state_->Character().level = 50;
  }
  void TearDown() override {
    ClearQuestTable();
    // The letter quest's mark is the field's; the next test starts without one.
    LetterQuestState = 0;
    CurrentLetterQuest = 0;
    QuestMarkValue = 0;
    test::UiCaseTest::TearDown();
  }
  static std::u16string Digits(int k) {
    const std::string s = std::to_string(k);
    return std::u16string(s.begin(), s.end());
  }
  static CGUIDialog& Journal() { return GetNpcQuestDialogs().QuestJournalDialog; }
  static CGUIListBoxTree* Tree() {
    return dynamic_cast<CGUIListBoxTree*>(Journal().GetControlById(kQuestJournalTree));
  }
  // Quest table records that any level-50 character without a job may start.
  static void Table(std::initializer_list<TableQuest> quests) {
    QuestTableBlock& table = GetQuestTable();
    int32_t i = 0;
    for (const TableQuest& q : quests) {
      QuestRecord& r = table.records[i++];
      r.listed = 1;
      r.minLevel = q.minLevel;
      r.maxLevel = 99;
      r.transformerReq = -1;
      r.sexReq = 0;
      r.questNumber = static_cast<uint16_t>(q.id - 1);
      r.category = static_cast<uint16_t>(q.group);
      const std::u16string name = u"[" + Digits(q.id) + u"] quest";
      name.copy(r.name, name.size());
    }
    table.count = i;
  }
  void Show(uint32_t tab) {
    Journal().GetRadioButton(tab)->SetChecked(1, 1, 0);
    Click(Journal().GetRadioButton(tab));
  }
  // The quest ids under group node k of tab t.
  static std::vector<uint32_t> Under(uint32_t t, size_t k) {
    std::vector<uint32_t> ids;
    const int32_t node = GetQuestWindowState().QuestListGroupNodes[t][k];
    if (const ListBoxTreeNode* group = Tree()->FindNodeById(t, node))
      for (const ListBoxTreeNode* child : group->children) ids.push_back(child->data);
    return ids;
  }
  static std::vector<uint32_t> TopLevel(uint32_t t) {
    std::vector<uint32_t> ids;
    for (const ListBoxTreeNode* node : Tree()->categories[t]) ids.push_back(node->data);
    return ids;
  }
  test::WorldMapPortFake areas_;
  test::StringTableFixture strings_{{1120100}};
};

TEST_F(QuestListTabsTest, TheAvailableTabListsTheOfferedQuestsUnderTheirGroups) {
  Table({{10, 2}, {11, 101}, {12, 102}, {13, 103}, {14, 40}, {15, 2, 60}});
  state_->Quests().m_QuestData[16].state = 1;
  Show(kQuestJournalListTab);
  ASSERT_NE(Tree(), nullptr);
  EXPECT_EQ(Under(0, 2), (std::vector<uint32_t>{10}));
  EXPECT_EQ(Under(0, 20), (std::vector<uint32_t>{11})) << "group 101 has node 20";
  EXPECT_EQ(Under(0, 21), (std::vector<uint32_t>{12})) << "group 102 has node 21";
  // 13 (group 103) and 14 (no node for group 40) are not listed, 15 is above the level.
  EXPECT_EQ(Tree()->FindNodeByData(0, 13), nullptr);
  EXPECT_EQ(Tree()->FindNodeByData(0, 14), nullptr);
  EXPECT_EQ(Tree()->FindNodeByData(0, 15), nullptr);
  // The title node and the 23 area groups, in that order, at the top.
  const std::vector<uint32_t> top = TopLevel(0);
  EXPECT_EQ(top.size(), 24u);
  EXPECT_EQ(std::u16string(Tree()->categories[0][1]->text), u"Area 0");
  EXPECT_FALSE(Journal().GetButton(kQuestJournalGiveUpButton)->visible)
      << "no give-up on the available tab";
}

TEST_F(QuestListTabsTest, TheInProgressTabStartsWithItsTitleAndListsQuestsInStateOne) {
  Table({{20, 3}, {21, 40}, {22, 103}, {194, 3}, {1474, 3}, {23, 3}});
  auto& progress = state_->Quests().m_QuestData;
  for (int32_t q : {20, 21, 22, 194, 1474}) progress[q].state = 1;
  progress[23].state = 2;
  Show(kQuestJournalUnderWayTab);
  EXPECT_EQ(Under(1, 3), (std::vector<uint32_t>{20}));
  // Quest 21's group has no node: it stands at the top level; 22 (group 103) is not listed.
  const std::vector<uint32_t> top = TopLevel(1);
  EXPECT_NE(std::find(top.begin(), top.end(), 21u), top.end());
  EXPECT_EQ(Tree()->FindNodeByData(1, 22), nullptr);
  EXPECT_EQ(Tree()->FindNodeByData(1, 194), nullptr);
  EXPECT_EQ(Tree()->FindNodeByData(1, 23), nullptr) << "completed quests are on tab 2";
  // The title node holds one child of value 1474 with the title text, the quest 1474 none.
  const ListBoxTreeNode* title = Tree()->FindNodeById(1, GetQuestWindowState().QuestListTitleNode);
  ASSERT_NE(title, nullptr);
  ASSERT_EQ(title->children.size(), 1u);
  EXPECT_EQ(title->children[0]->data, 1474u);
  EXPECT_TRUE(Journal().GetButton(kQuestJournalGiveUpButton)->visible)
      << "the give-up shows while in progress";
  EXPECT_GT(Tree()->GetItemCount(), 0) << "the tab's rows were rebuilt";
}

TEST_F(QuestListTabsTest, TheFilterHidesQuestsFarBelowThePlayerAndRebuildsTheCheckedTab) {
  Table({{30, 1, 29}, {31, 1, 30}, {32, 102, 29}, {1474, 1, 40}});
  auto& progress = state_->Quests().m_QuestData;
  for (int32_t q : {30, 31, 32, 1474}) progress[q].state = 2;
  Show(kQuestJournalCompletedTab);
  EXPECT_EQ(Under(2, 1), (std::vector<uint32_t>{30, 31}));
  EXPECT_EQ(Under(2, 21), (std::vector<uint32_t>{32}));
  EXPECT_EQ(Tree()->FindNodeByData(2, 1474), nullptr) << "1474 is never listed as completed";
  auto* filter = dynamic_cast<CGUICheckBox*>(Journal().GetControlById(kQuestJournalFilterCheck));
  ASSERT_NE(filter, nullptr);
  Click(filter);
  EXPECT_EQ(Under(2, 1), (std::vector<uint32_t>{31})) << "29 < 50 - 20 is hidden, 30 is not";
  EXPECT_EQ(Under(2, 21), (std::vector<uint32_t>{32})) << "group 102 is never hidden";
  Click(filter);
  EXPECT_EQ(Under(2, 1), (std::vector<uint32_t>{30, 31}));
}

TEST_F(QuestListTabsTest, ASingleQuestGoesUnderItsGroupAndTheSkippedOnesNowhere) {
  Table({{40, 1}, {41, 0}, {1600, 1}, {1474, 2}, {1800, 23}});
  Tree()->ClearCategory(1);
  InitQuestListGroupNodes(1);
  for (int32_t q : {40, 41, 1600, 1474, 1800, 99}) AddQuestToQuestListTree(1, q);
  EXPECT_EQ(Under(1, 0), (std::vector<uint32_t>{40})) << "group 1 is group node 0";
  EXPECT_EQ(Under(1, 1), (std::vector<uint32_t>{1474}));
  EXPECT_EQ(Under(1, 22), (std::vector<uint32_t>{1800}));
  EXPECT_EQ(Tree()->FindNodeByData(1, 41), nullptr) << "group 0 has no node";
  EXPECT_EQ(Tree()->FindNodeByData(1, 1600), nullptr) << "level quests are never listed";
}

TEST_F(QuestListTabsTest, WithoutAreaNamesTheTabsHaveOnlyTheirTitle) {
  areas_.area_names.clear();
  Table({{50, 1}});
  Show(kQuestJournalListTab);
  EXPECT_EQ(TopLevel(0).size(), 1u);
  EXPECT_EQ(Tree()->FindNodeByData(0, 50), nullptr);
}

// The letters tab lists the listed rows of the letter quest table under their area's group,
// each carrying its letter quest; the filter leaves out the rows whose level the player passed.
TEST_F(QuestListTabsTest, TheLettersTabListsTheListedLetterQuestsUnderTheirAreas) {
  struct Row {
    uint8_t listed;
    uint32_t quest;
    uint8_t level, group;
    const char* title;
  };
  test::TblFileBuilder table;
  table.Column(5, "nID").Column(1, "listed").Column(5, "quest").Column(1, "low").Column(1, "high");
  table.Column(1, "group").Column(7, "area").Column(5, "c16").Column(7, "goal").Column(1, "c24");
  table.Column(3, "count").Column(5, "c27").Column(1, "c31").Column(7, "name").Column(7, "c36");
  int32_t key = 1;
  for (const Row& r : {Row{1, 4100, 60, 2, "Letters"}, Row{0, 4200, 60, 2, "Unlisted"},
                       Row{1, 4300, 40, 5, "Old letters"}, Row{1, 4400, 70, 5, "Far letters"}})
    table.Record()
        .U32(static_cast<uint32_t>(key++))
        .U8(r.listed)
        .U32(r.quest)
        .U8(r.level)
        .U8(99)
        .U8(r.group)
        .Text("[Area]")
        .U32(0)
        .Text("goal")
        .U8(0)
        .U16(1)
        .U32(0)
        .U8(0)
        .Text(r.title)
        .Text("");
  table.WriteChart("tb_LetterQuest.tbl");
  g_pLetterQuestTbl = std::make_unique<LetterQuestTbl>();
  Show(kQuestJournalLetterTab);
  EXPECT_EQ(Under(3, 2), (std::vector<uint32_t>{4100}));
  EXPECT_EQ(Under(3, 5), (std::vector<uint32_t>{4300, 4400}));
  const ListBoxTreeNode* node = Tree()->FindNodeByData(3, 4100);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(std::u16string(node->text), u"Letters");
  // The filter: the player (level 50) has passed level 40.
  GetQuestWindowState().HideLowLevelQuests = 1;
  Show(kQuestJournalLetterTab);
  EXPECT_EQ(Under(3, 5), (std::vector<uint32_t>{4400}));
  GetQuestWindowState().HideLowLevelQuests = 0;
  g_pLetterQuestTbl.reset();
}

TEST_F(QuestListTabsTest, TheLettersTabShowsTheButtonOfTheLetterQuestsState) {
  for (const auto& [state, shown] : {std::pair<uint32_t, uint32_t>{0, kQuestJournalAcceptButton},
                                     {1, kQuestJournalRefuseButton},
                                     {2, kQuestJournalCompleteButton}}) {
    LetterQuestState = state;
    GetQuestWindowState().ChosenLetterQuest = 7;
    Show(kQuestJournalLetterTab);
    for (uint32_t id :
         {kQuestJournalAcceptButton, kQuestJournalRefuseButton, kQuestJournalCompleteButton})
      EXPECT_EQ(Journal().GetButton(id)->visible != 0, id == shown) << state << " " << id;
    EXPECT_EQ(GetQuestWindowState().ChosenLetterQuest, 0u);
    EXPECT_TRUE(Journal().GetControlById(kQuestJournalOptionCheck)->visible);
  }
  // Another state leaves the buttons as they were.
  LetterQuestState = 3;
  Show(kQuestJournalLetterTab);
  EXPECT_TRUE(Journal().GetButton(kQuestJournalCompleteButton)->visible);
  Show(kQuestJournalListTab);
  EXPECT_FALSE(Journal().GetControlById(kQuestJournalOptionCheck)->visible)
      << "the available tab hides the box";
}

// The in-progress and completed tabs give their first 13 and 12 rows the open and selected
// flags the tree saved when it was clicked: a saved open group brings its children back, the
// saved selected quest below it is the selected row again, and a row past the limit keeps none.
TEST_F(QuestListTabsTest, TheTabsGiveTheirFirstRowsTheirSavedOpenAndSelectedFlagsBack) {
  struct Case {
    uint32_t radio;
    uint32_t tab;
    size_t list;
    int32_t limit;
  };
  for (const Case& c :
       {Case{kQuestJournalUnderWayTab, 1, 0, 13}, Case{kQuestJournalCompletedTab, 2, 1, 12}}) {
    SCOPED_TRACE(c.tab);
    std::initializer_list<TableQuest> quests = {
        {101, 1}, {102, 2}, {103, 3},  {104, 4},  {105, 5},  {106, 6},  {107, 7},
        {108, 8}, {109, 9}, {110, 10}, {111, 11}, {112, 12}, {113, 13}, {1474, 14}};
    Table(quests);
    for (const TableQuest& q : quests) state_->Quests().m_QuestData[q.id].state = c.tab;
    // The in-progress tab's title row (with 1474) comes first, then one row per group.
    const int32_t first = c.tab == 1 ? 1 : 0;
    auto& saved = QuestTrees.snapshots[c.list];
    saved.assign(static_cast<size_t>(c.limit) + 1, QuestTreeRowSnapshot{});
    saved[static_cast<size_t>(first)].expanded = 1;
    saved[static_cast<size_t>(first) + 1] = {first + 1, 1, 1, 0, 101};
    saved[static_cast<size_t>(c.limit) - 1].expanded = 1;
    saved[static_cast<size_t>(c.limit)] = {c.limit, 1, 1, 0, 0};
    Show(c.radio);
    const ListBoxTreeRow* chosen = Tree()->GetItem(first + 1);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->data, 101u) << "group 1 is open again";
    EXPECT_EQ(Tree()->FindNodeByData(c.tab, 101)->selected, 1);
    EXPECT_EQ(Tree()->GetSelectedIndex(-1), first + 1);
    // The last row within the limit is a group that opens; the quest it brings up is past it.
    const ListBoxTreeRow* last = Tree()->GetItem(c.limit - 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->data, 0u);
    EXPECT_EQ(last->expanded, 1);
    const ListBoxTreeRow* past = Tree()->GetItem(c.limit);
    ASSERT_NE(past, nullptr);
    ASSERT_NE(past->data, 0u);
    EXPECT_EQ(Tree()->FindNodeByData(c.tab, static_cast<int32_t>(past->data))->selected, 0);
    saved.clear();
    state_->Quests().m_QuestData.clear();
  }
}

// The letters tab opens the group of the letter quest on offer, found by its table row's area
// text without its brackets and in any letter case, and selects the quest's row below it.
TEST_F(QuestListTabsTest, TheLettersTabOpensAndSelectsTheLetterQuestOnOffer) {
  test::TblFileBuilder table;
  table.Column(5, "nID").Column(1, "listed").Column(5, "quest").Column(1, "low").Column(1, "high");
  table.Column(1, "group").Column(7, "area").Column(5, "c16").Column(7, "goal").Column(1, "c24");
  table.Column(3, "count").Column(5, "c27").Column(1, "c31").Column(7, "name").Column(7, "c36");
  int32_t key = 1;
  for (const auto& [quest, group, area] :
       {std::tuple<uint32_t, uint8_t, const char*>{4100, 2, "[area 2]"},
        {4150, 2, "[area 2]"},
        {4300, 5, "[AREA 5]"},
        {4400, 5, "[AREA 5]"}})
    table.Record()
        .U32(static_cast<uint32_t>(key++))
        .U8(1)
        .U32(quest)
        .U8(60)
        .U8(99)
        .U8(group)
        .Text(area)
        .U32(0)
        .Text("goal")
        .U8(0)
        .U16(1)
        .U32(0)
        .U8(0)
        .Text("[1] letter")
        .Text("");
  table.WriteChart("tb_LetterQuest.tbl");
  g_pLetterQuestTbl = std::make_unique<LetterQuestTbl>();
  CurrentLetterQuest = 4400;
  Show(kQuestJournalLetterTab);
  // Rows: Area 2, Area 5 (opened), 4300, 4400.
  const ListBoxTreeNode* area =
      Tree()->FindNodeById(3, GetQuestWindowState().QuestListGroupNodes[3][5]);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->expanded, 1);
  EXPECT_EQ(area->selected, 1);
  EXPECT_EQ(Tree()->FindNodeById(3, GetQuestWindowState().QuestListGroupNodes[3][2])->expanded, 0);
  ASSERT_EQ(Tree()->GetItemCount(), 4);
  EXPECT_EQ(Tree()->GetItem(3)->data, 4400u);
  EXPECT_EQ(Tree()->FindNodeByData(3, 4400)->selected, 1);
  EXPECT_EQ(Tree()->FindNodeByData(3, 4300)->selected, 0);
  EXPECT_EQ(Tree()->GetSelectedIndex(-1), 3);
  EXPECT_EQ(Tree()->savedPositions[3], 3) << "the quest's row is the tab's position";
  // Without a letter quest on offer nothing opens.
  CurrentLetterQuest = 0;
  Show(kQuestJournalLetterTab);
  EXPECT_EQ(Tree()->GetItemCount(), 2);
  EXPECT_EQ(Tree()->GetSelectedIndex(-1), -1);
  g_pLetterQuestTbl.reset();
}

// The letter quest's state comes from message 862 as the field server hands it on.
TEST_F(QuestListTabsTest, TheLetterQuestMarkOfTheFieldChoosesTheLetterButton) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  for (const auto& [state, shown] : {std::pair<uint8_t, uint32_t>{2, kQuestJournalCompleteButton},
                                     {1, kQuestJournalRefuseButton},
                                     {0, kQuestJournalAcceptButton}}) {
    auto mark = NewUnnumberedFieldMessage<24>(862);
    PutLe32(mark.data() + 12, 4100u);
    PutLe32(mark.data() + 16, 3u);
    mark[20] = state;
    mark[21] = 0;  // kept without a box
    GetFieldServer().OnPacket(862, mark.data(), mark.size());
    EXPECT_EQ(CurrentLetterQuest, 4100u);
    Show(kQuestJournalLetterTab);
    for (uint32_t id :
         {kQuestJournalAcceptButton, kQuestJournalRefuseButton, kQuestJournalCompleteButton})
      EXPECT_EQ(Journal().GetButton(id)->visible != 0, id == shown) << int{state} << " " << id;
  }
}

}  // namespace
}  // namespace vaelmoor
