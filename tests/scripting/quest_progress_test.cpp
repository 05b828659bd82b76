/*
 * Checks the quest progress list end to end: which quests are collected, how they are ordered and
 * what text and colour their rows get. FillQuestProgressList gathers quests that are in the quest
 * table and under way into the scripting state, and BuildQuestListRows turns that collection into
 * rows, so the fill has to run first. Names, levels and goals come from a Lua script whose table Q
 * each test sets, while kills and held items come from the player's own state. The last test
 * covers RefreshNpcQuestStates, which runs the quest check of the NPC scripts on the map.
 */
#include "scripting/quest_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/world_messages.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/quest_call_ids.h"
#include "net/wire_bytes.h"
#include "objects/npc_object.h"
#include "scripting/quest_table.h"
#include "scripting_fixture.h"
#include "state/own_pockets.h"
#include "state/own_quests.h"
#include "support/monster_dictionary_port_fake.h"
#include "support/quest_alarm_list_port_fake.h"
#include "support/string_table_fixture.h"
#include "support/test_text_renderer.h"
#include "tables/table_catalogue.h"
#include "tables/tbl_file_builder.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// A quest script whose quests are given as a Lua table by the test.
constexpr const char* kProgressScript = R"lua(
Q = {}
local function q(id) return Q[id] or {} end
function getNeedLevel(id) return q(id).level or 0 end
function getName(id) return q(id).name or "" end
function getGoalItemKind(id) return #(q(id).items or {}) end
function getGoalItem(id, n) return (q(id).items or {})[n] or 0 end
function getGoalItemCount(id, n) return (q(id).counts or {})[n] or 0 end
function getkillMonsterID(id) return q(id).monster or 0 end
function getkillMonsterCount(id) return q(id).kills or 0 end
)lua";

class QuestProgressTest : public test::ScriptingTest {
 protected:
  QuestProgressTest() { EXPECT_EQ(Run(kProgressScript), ""); }
  // NPC index, item section and quest data are shared beyond a single test, so what a test added
  // is emptied here before the base fixture takes its own part down.
  void TearDown() override {
    NpcIndex.clear();
    GetItemDatabase().Section<7>().Clear();
    test::ScriptingTest::TearDown();
  }

  // Quest table slots for the quest ids, all listed unless said otherwise.
  static void SetQuests(const std::vector<int32_t>& ids, uint8_t listed = 1) {
    QuestTableBlock& table = GetQuestTable();
    for (int32_t id : ids) {
      QuestRecord& r = table.records[table.count++];
      r.questNumber = static_cast<uint16_t>(id - 1);
      r.listed = listed;
    }
  }
  void UnderWay(int32_t id) { state_->Quests().m_QuestData[id].state = 1; }
  std::vector<int32_t> ListedIds() const {
    std::vector<int32_t> ids;
    const ScriptingState& s = GetScriptingState();
    // Only the first questListCount slots belong to the current list.
    for (int32_t i = 0; i < s.questListCount; ++i) ids.push_back(s.questList[i].questId);
    return ids;
  }
  test::StringTableFixture strings_{{1032007}};
};

TEST_F(QuestProgressTest, NoQuestUnderWayListsFourEmptyRowsThenTheNotice) {
  // Quest 5 is in the table but has no state record, so it is not under way and nothing is
  // collected.
  SetQuests({5});
  FillQuestProgressList();
  const std::vector<QuestListRow> rows = BuildQuestListRows();
  ASSERT_EQ(rows.size(), 5u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rows[i].text, u"") << i;
  EXPECT_EQ(rows[4].text, u"T1032007");
  EXPECT_EQ(rows[4].colour, 0xFFFFFFFFu);
}

// The letter quest that message 862 marks lists its table rows, with the count the message
// reported, in place of the empty list's notice.
TEST_F(QuestProgressTest, TheMarkedLetterQuestListsItsRowsInPlaceOfTheNotice) {
  struct Row {
    uint32_t quest;
    uint8_t low, high;
    const char* goal;
    uint16_t count;
    const char* name;
  };
  test::TblFileBuilder table;
  // The column kinds have to match the calls that write each record below, in the same order: 5
  // with U32, 1 with U8, 3 with U16 and 7 with Text.
  table.Column(5, "nID").Column(1, "c4").Column(5, "quest").Column(1, "low").Column(1, "high");
  table.Column(1, "value").Column(7, "area").Column(5, "c16").Column(7, "goal").Column(1, "c24");
  table.Column(3, "count").Column(5, "c27").Column(1, "c31").Column(7, "name").Column(7, "c36");
  int32_t key = 1;
  // The row of quest 4200 stands between the two of 4100, so the list has to pick rows by quest
  // and not simply take neighbours.
  for (const Row& r : {Row{4100, 10, 20, "Deliver", 5, "Letters"}, Row{4200, 1, 9, "Other", 1, "X"},
                       Row{4100, 21, 30, "Return", 3, "Replies"}})
    table.Record()
        .U32(static_cast<uint32_t>(key++))
        .U8(0)
        .U32(r.quest)
        .U8(r.low)
        .U8(r.high)
        .U8(0)
        .Text("[Area]")
        .U32(0)
        .Text(r.goal)
        .U8(0)
        .U16(r.count)
        .U32(0)
        .U8(0)
        .Text(r.name)
        .Text("");
  // The chart has to be on disk before the table object is made from it.
  table.WriteChart("tb_LetterQuest.tbl");
  g_pLetterQuestTbl = std::make_unique<LetterQuestTbl>();
  CurrentLetterQuest = 4100;
  // The one reported count serves both rows: it gives 3 / 5, still open, and 3 / 3, which is done
  // and changes colour.
  QuestMarkValue = 3;
  FillQuestProgressList();
  const std::vector<QuestListRow> rows = BuildQuestListRows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].text, u"[10 ~ 20] Letters");
  EXPECT_EQ(rows[0].colour, 0xFF00FFFFu);
  EXPECT_EQ(rows[1].text, u"     Deliver 3 / 5\n");
  EXPECT_EQ(rows[1].colour, 0xFFFFFFFFu);
  EXPECT_EQ(rows[2].text, u"[21 ~ 30] Replies");
  EXPECT_EQ(rows[3].text, u"     Return 3 / 3\n");
  EXPECT_EQ(rows[3].colour, 0xFFFF6533u) << "the count reached";
  // These are globals, so they are reset here to keep the letter quest out of later tests.
  CurrentLetterQuest = 0;
  QuestMarkValue = 0;
  g_pLetterQuestTbl.reset();
}

TEST_F(QuestProgressTest, TheRowsReplaceWhatTheListBesideTheMinimapShowed) {
  CGUIDialog dialog;
  dialog.id = kQuestCallDialogId;
  CGUIListBox* list = nullptr;
  ASSERT_TRUE(dialog.AddListBox(kQuestCallList, 0, 0, 200, 100, nullptr, 0, 0, &list));
  GUIManager.dialogList.Add(&dialog);
  // A row left from before, which the fill must remove even though the new rows go to the alarm
  // fake and not into this list box.
  list->AddItem(u"stale", 0xFF000000u, 7);
  // The rows reach the list through the quest alarm's wrap, which the window fills.
  test::QuestAlarmListPortFake alarm;
  alarm.dialog_width = 200;
  SetQuests({7});
  UnderWay(7);
  ASSERT_EQ(Run("Q[7] = {level = 3, name = 'Wolves', monster = 501, kills = 5}"), "");
  FillQuestProgressList();
  // The manager holds a pointer to the local dialog, so it is dropped before an ASSERT can end the
  // test.
  GUIManager.dialogList.RemoveAll();
  EXPECT_EQ(list->GetItemCount(), 0) << "the stale row is gone";
  // One row for the heading and one for the kill goal; this quest has no items to gather.
  ASSERT_EQ(alarm.items.size(), 2u);
  EXPECT_EQ(alarm.items[0], u"[3]Wolves");
  EXPECT_EQ(alarm.colours[0], 0xFF00FFFFu);
  EXPECT_NE(alarm.items[1].find(u"0 / 5"), std::u16string::npos);
}

TEST_F(QuestProgressTest, TheExchangeSortPutsTiesBehindALowerLevelInReverseOrder) {
  SetQuests({10, 20, 30});
  for (int32_t id : {10, 20, 30}) UnderWay(id);
  ASSERT_EQ(Run("Q[10] = {level = 10} Q[20] = {level = 10} Q[30] = {level = 5}"), "");
  FillQuestProgressList();
  // From 10, 20, 30 the first pass swaps quest 30, with level 5, into the front and sends quest 10
  // to the end. The next pass compares 20 with 10, finds equal levels and leaves them. A stable
  // sort would give 30, 10, 20 instead and fail here.
  EXPECT_EQ(ListedIds(), (std::vector<int32_t>{30, 20, 10}));
  EXPECT_EQ(GetScriptingState().questList[0].needLevel, 5);
}

TEST_F(QuestProgressTest, GoalRowsShowHeldItemsAndKillsWithTheirColours) {
  SetQuests({7});
  UnderWay(7);
  // Nine kills against a goal of five, to show that the count is held to the goal and reads 5 / 5.
  state_->Quests().m_QuestData[7].killMonster[501] = 9;
  ASSERT_EQ(Run("Q[7] = {level = 12, name = 'Wolves', items = {0}, counts = {3}, "
                "monster = 501, kills = 5}"),
            "");
  FillQuestProgressList();
  const std::vector<QuestListRow> rows = BuildQuestListRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].text, u"[12]Wolves");
  EXPECT_EQ(rows[0].colour, 0xFF00FFFFu);
  // The script names item 0, which no pocket holds, so the row stays at 0 of 3 in the colour of an
  // open goal.
  EXPECT_NE(rows[1].text.find(u"0 / 3"), std::u16string::npos);  // none held
  EXPECT_EQ(rows[1].colour, 0xFFFFFFFFu);
  // Kills above the goal show the goal twice, done.
  EXPECT_NE(rows[2].text.find(u"5 / 5"), std::u16string::npos);
  EXPECT_EQ(rows[2].colour, 0xFFFF6533u);
}

TEST_F(QuestProgressTest, TheKillRowNamesTheMonsterFromTheDictionaryOrByItsId) {
  test::MonsterDictionaryPortFake dictionary;
  dictionary.names[501] = u"Moor Beetle";
  dictionary.names[502] = std::u16string(70, u'w');
  struct Case {
    int32_t monster;
    std::u16string row;
  };
  const Case cases[] = {
      {501, u"     Moor Beetle 2 / 5\n"},
      // A name longer than the dictionary's buffer is cut to 63 characters.
      {502, u"     " + std::u16string(63, u'w') + u" 2 / 5\n"},
      // A kind the dictionary does not name: its id.
      {503, u"     503 2 / 5\n"},
  };
  SetQuests({7});
  UnderWay(7);
  // The same quest is given another monster each time, and the row must follow it, so the fill may
  // not keep a name from the round before.
  for (const Case& c : cases) {
    state_->Quests().m_QuestData[7].killMonster[c.monster] = 2;
    ASSERT_EQ(Run("Q[7] = {level = 1, name = 'Beetles', monster = " + std::to_string(c.monster) +
                  ", kills = 5}"),
              "");
    FillQuestProgressList();
    const std::vector<QuestListRow> rows = BuildQuestListRows();
    ASSERT_EQ(rows.size(), 2u) << c.monster;
    EXPECT_EQ(rows[1].text, c.row) << c.monster;
  }
}

TEST_F(QuestProgressTest, HeldItemsCountInTheirPocketAndWornInItemsOnlyWhenWornIn) {
  constexpr int32_t kHerb = 8010001;    // an item of pocket 1
  constexpr int32_t kWornIn = 8510011;  // counted once a copy is worn in
  const int32_t herb_pocket = GetItemPocket(kHerb, -1);
  const int32_t worn_pocket = GetItemPocket(kWornIn, -1);
  // Pocket numbers start at 1 and put subtracts 1 to index the array, so a result of 0 or less
  // would reach outside it.
  ASSERT_GE(herb_pocket, 1);
  ASSERT_GE(worn_pocket, 1);
  ItemRecord<7> kind{};
  PutLe32(kind.bytes, static_cast<uint32_t>(kWornIn));
  // The item's record sets its use limit to 10. Below, a copy with 5 uses does not count and one
  // with 10 does.
  PutLe32(kind.bytes + GetItemSectionLayout(7).memoryOffset[3], 10);  // its use limit
  GetItemDatabase().Section<7>().Append(kind);
  // Writes a stack straight into a slot, including its use count, a 16-bit number at byte 36 of
  // the item.
  auto put = [&](int32_t pocket, size_t slot, int32_t id, int16_t count, uint16_t uses) {
    ItemData& item = state_->Pockets().pockets[static_cast<size_t>(pocket - 1)][slot];
    item.itemId = id;
    SetItemStackCount(item, count);
    PutLe16(reinterpret_cast<uint8_t*>(&item) + 36, uses);
  };
  // Two stacks of one in separate slots add up to 2 of 3, so the count covers the pocket and does
  // not stop at the first match or at an empty slot.
  put(herb_pocket, 0, kHerb, 1, 0);
  put(herb_pocket, 3, kHerb, 1, 0);
  put(worn_pocket, 1, kWornIn, 1, 5);
  SetQuests({9});
  UnderWay(9);
  ASSERT_EQ(Run("Q[9] = {name = 'Gather', items = {8010001, 8510011}, counts = {3, 1}}"), "");
  // Rows are built from what the last fill collected, so each look at them fills again first.
  auto rows = [&] {
    FillQuestProgressList();
    return BuildQuestListRows();
  };
  std::vector<QuestListRow> shown = rows();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_NE(shown[1].text.find(u"2 / 3"), std::u16string::npos);
  EXPECT_EQ(shown[1].colour, 0xFFFFFFFFu);
  EXPECT_NE(shown[2].text.find(u"0 / 1"), std::u16string::npos);  // held, not worn in
  EXPECT_EQ(shown[2].colour, 0xFFFFFFFFu);
  // This makes four herbs, yet the row reads 3 / 3, because held items are limited to the goal
  // just as kills are.
  put(herb_pocket, 5, kHerb, 2, 0);
  // A second copy with its uses at the limit counts as 1; the copy with 5 uses stays out.
  put(worn_pocket, 2, kWornIn, 1, 10);
  shown = rows();
  EXPECT_NE(shown[1].text.find(u"3 / 3"), std::u16string::npos);
  EXPECT_EQ(shown[1].colour, 0xFFFF6533u);
  EXPECT_NE(shown[2].text.find(u"1 / 1"), std::u16string::npos);
  EXPECT_EQ(shown[2].colour, 0xFFFF6533u);
  GetItemDatabase().Section<7>().Clear();
}

TEST_F(QuestProgressTest, AnUnlistedQuestGetsRowsOnlyInTheKillBand) {
  // Both quests are unlisted, under way and have the same kill goal, so only their ids can explain
  // why 1700 gets rows and 1900 does not.
  SetQuests({1700, 1900}, 0);
  UnderWay(1700);
  UnderWay(1900);
  ASSERT_EQ(Run("Q[1700] = {name = 'Band', monster = 3, kills = 2} "
                "Q[1900] = {name = 'Other', monster = 3, kills = 2}"),
            "");
  FillQuestProgressList();
  const std::vector<QuestListRow> rows = BuildQuestListRows();
  ASSERT_EQ(rows.size(), 2u);
  // The script gives this quest no level, and it is shown as 0.
  EXPECT_EQ(rows[0].text, u"[0]Band");
  EXPECT_NE(rows[1].text.find(u"0 / 2"), std::u16string::npos);
}

TEST_F(QuestProgressTest, OnlySixteenQuestsUnderWayAreCollected) {
  std::vector<int32_t> ids;
  for (int32_t id = 1; id <= 20; ++id) ids.push_back(id);
  SetQuests(ids);
  // All twenty have level 0, so sorting moves nothing and the list keeps the table's order: quests
  // 1 to 16 are taken, 17 to 20 are left out.
  for (int32_t id : ids) UnderWay(id);
  FillQuestProgressList();
  EXPECT_EQ(GetScriptingState().questListCount, 16);
  EXPECT_EQ(ListedIds().back(), 16);
}

TEST_F(QuestProgressTest, AFailingQuestScriptReadsZeroAndTheRebuildGoesOn) {
  SetQuests({4});
  UnderWay(4);
  // Replaces one function with one that raises, so the fill has to cope with an error in the
  // middle of its work.
  ASSERT_EQ(Run("function getNeedLevel(id) error('broken') end"), "");
  FillQuestProgressList();
  ASSERT_EQ(GetScriptingState().questListCount, 1);
  EXPECT_EQ(GetScriptingState().questList[0].needLevel, 0);
  // A failed call leaves its error message on the Lua stack; unless it is popped, the stack would
  // grow with each rebuild.
  EXPECT_EQ(lua_gettop(ScriptState), 0);
}

TEST_F(QuestProgressTest, EveryNpcScriptOfTheMapRunsItsQuestCheck) {
  // The check appends its id to a global, so the final text shows both which checks ran and how
  // often.
  WriteScript("npc_a.luc", "function chkQState(id) checked = (checked or '') .. id .. ';' end");
  WriteScript("npc_b.luc", "error('broken npc')");
  jObject_NPC a, b, c;
  a.scriptPath = "./zKorea/Script/npc_a.luc";
  b.scriptPath = "./zKorea/Script/npc_b.luc";
  c.scriptPath = "../npc_a.luc";
  // The key under which an NPC is filed is the id its check receives, hence 300 for a.
  NpcIndex[300] = &a;
  NpcIndex[200] = &b;
  NpcIndex[100] = &c;
  RefreshNpcQuestStates(false);
  // b's script failed, c's path is refused; only a ran its check.
  EXPECT_EQ(Eval("checked"), "300;");
  EXPECT_EQ(lua_gettop(ScriptState), 0);
}

}  // namespace
}  // namespace vaelmoor
