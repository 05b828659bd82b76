#include "scripting/scripting_wiring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "gamedata/quest_tables.h"
#include "gui/npc_sell_script_port.h"
#include "gui/quest_script_port.h"
#include "objects/object_script_port.h"
#include "scripting/quest_messages.h"
#include "scripting/quest_table.h"
#include "scripting_fixture.h"
#include "state/own_pockets.h"
#include "state/own_quest_script_port.h"
#include "state/own_quests.h"
#include "world/npc_script_port.h"

namespace vaelmoor {
namespace {

// The fixture's reset puts the null ports back.
using ScriptingWiringTest = test::ScriptingTest;

TEST_F(ScriptingWiringTest, TheWorldsNpcScriptsAndTheOwnStatesQuestQuestionsReachTheScripts) {
  InstallScripting();
  WriteScript("npc_guard.luc", "function chkQState(id) checkedBy = id end");
  GetNpcScriptPort().RunNpcScript("./zKorea/Script/npc_guard.luc", 300117);
  EXPECT_EQ(Eval("checkedBy"), "300117");
  // A script outside the folder does not run, and its check is not made.
  GetNpcScriptPort().RunNpcScript("../npc_guard.luc", 5);
  EXPECT_EQ(Eval("checkedBy"), "300117");

  ASSERT_EQ(Run("function getGoalItem(id, n) return id * 10 + n end "
                "function getkillMonsterID(id, n) return (n or 0) + id end"),
            "");
  OwnQuestScriptPort& quests = GetOwnQuestScriptPort();
  EXPECT_EQ(quests.QuestGoal("getGoalItem", 5, 2), 52);
  EXPECT_EQ(quests.QuestGoal("getkillMonsterID", 5, 9), 5);  // one argument only
  EXPECT_EQ(quests.QuestGoal("noSuchGetter", 5, 0), 0);
  EXPECT_EQ(lua_gettop(ScriptState), 0);
}

TEST_F(ScriptingWiringTest, TheNpcShopReadsItsSellListFromTheNpcsScript) {
  InstallScripting();
  WriteScript("npc_7.luc", "function getsell() return 2, {[30]=5, [10]=8} end");
  WriteScript("npc_8.luc", "x = 1");
  std::map<int32_t, int32_t> list;
  // A script without "getsell" runs, and its list is empty: the shop stays shut.
  EXPECT_TRUE(GetNpcSellScriptPort().ReadNpcSellList("./zKorea/Script/npc_8.luc", &list));
  EXPECT_TRUE(list.empty());
  ASSERT_TRUE(GetNpcSellScriptPort().ReadNpcSellList("./zKorea/Script/npc_7.luc", &list));
  EXPECT_EQ(list, (std::map<int32_t, int32_t>{{10, 8}, {30, 5}}));
  // A file that does not run, or one outside the folder, gives no list.
  list.clear();
  EXPECT_FALSE(GetNpcSellScriptPort().ReadNpcSellList("./zKorea/Script/missing.luc", &list));
  EXPECT_FALSE(GetNpcSellScriptPort().ReadNpcSellList("../npc_7.luc", &list));
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(lua_gettop(ScriptState), 0);
}

TEST_F(ScriptingWiringTest, NpcChatterAndSpiritChecksRunTheirScriptFiles) {
  InstallScripting();
  WriteScript("npc_chat.luc", "function npcchat(id) return 'Fine day, ' .. id end");
  WriteScript("npc_quiet.luc", "x = 1");
  WriteScript("npc_5.luc", "function chkQState(id) spiritChecked = id end");
  ObjectScriptPort& scripts = GetObjectScriptPort();
  // No npcchat defined yet, no such file, or a path out of the folder: no line.
  EXPECT_EQ(scripts.RunNpcChatScript("./zKorea/Script/npc_quiet.luc", 1), u"");
  EXPECT_EQ(scripts.RunNpcChatScript("./zKorea/Script/missing.luc", 1), u"");
  EXPECT_EQ(scripts.RunNpcChatScript("../npc_chat.luc", 1), u"");
  EXPECT_EQ(scripts.RunNpcChatScript("./zKorea/Script/npc_chat.luc", 4300101),
            u"Fine day, 4300101");
  // A file that does not run gives no line even though npcchat is defined by now.
  EXPECT_EQ(scripts.RunNpcChatScript("./zKorea/Script/missing.luc", 1), u"");
  scripts.RunSeanceQuestState("./zKorea/Script/npc_5.luc", 6000005);
  EXPECT_EQ(Eval("spiritChecked"), "6000005");
  EXPECT_EQ(lua_gettop(ScriptState), 0);
}

TEST_F(ScriptingWiringTest, TheQuestTreesAskTheScriptsTheTableAndTheReportedRecords) {
  InstallScripting();
  ASSERT_EQ(Run("function getName(id) return 'Quest ' .. id end "
                "function getInfo(id) return {'first', 2.5, 'third'} end "
                "function getRewardItem(id, n) return id + n end"),
            "");
  QuestTableBlock& table = GetQuestTable();
  table.count = 2;
  table.records[1].questNumber = 41;
  table.records[1].minLevel = 12;
  std::copy_n(u"Wolves", 6, table.records[1].name);
  table.records[1].stepTexts[2] = u"step two";
  QuestScriptPort& quests = GetQuestScriptPort();
  EXPECT_EQ(quests.QuestName(42), u"Quest 42");
  EXPECT_EQ(quests.QuestTexts("getInfo", 42),
            (std::vector<std::u16string>{u"first", u"2", u"third"}));
  EXPECT_EQ(quests.QuestInteger("getRewardItem", 42, 3), 45);
  EXPECT_EQ(quests.QuestTableIndex(42), 1);
  EXPECT_EQ(quests.QuestTableIndex(43), -1);
  EXPECT_EQ(quests.QuestTableLevel(42), 12);
  EXPECT_EQ(quests.QuestTableName(42), u"Wolves");
  EXPECT_EQ(quests.QuestTableStepText(42, 2), u"step two");
  EXPECT_EQ(quests.QuestTableStepText(42, 4), u"");
  int32_t step = -1;
  EXPECT_FALSE(quests.QuestProgressStep(42, &step));
  EXPECT_TRUE(state_->Quests().m_QuestData.empty());  // asking made no record
  state_->Quests().m_QuestData[42] = {42, 1, {}, {}, {}, {}, 0, 3};
  EXPECT_TRUE(quests.QuestProgressStep(42, &step));
  EXPECT_EQ(step, 3);
}

TEST_F(ScriptingWiringTest, TheQuestMessagesAndTheRewardTableReachTheOwnStatesRecords) {
  InstallScripting();
  state_->loaded = 1;
  // The list: entry 0 reports quest 7 under way at step 2; the progress moves it to step 3.
  std::vector<uint8_t> list(kQuestListMessageBytes, 0);  // no state characters
  QuestProgressEntry entry{0, 0, 2, 7, 1, 0};
  std::memcpy(list.data() + 12, &entry, sizeof(entry));
  OwnQuestScriptPort& quests = GetOwnQuestScriptPort();
  quests.ApplyQuestList(list.data(), list.size());
  ASSERT_EQ(state_->Quests().m_QuestData.count(7), 1u);
  EXPECT_EQ(state_->Quests().m_QuestData[7].state, 1);
  std::vector<uint8_t> progress(kQuestProgressMessageBytes, 0);
  entry.step = 3;
  std::memcpy(progress.data() + 12, &entry, sizeof(entry));
  quests.ApplyQuestProgress(progress.data(), progress.size());
  EXPECT_EQ(state_->Quests().m_QuestData[7].info, 3);
  // The carried scroll's rewards fill the one table the NPC dialogue's quest functions fill.
  ASSERT_EQ(Run("function getRewardSkill(q) return 0 end "
                "function getRewardItemKind(q) return 1 end "
                "function getRewardItem(q, n) return q * 100 + n end "
                "function getRewardItemCount(q, n) return 5 end"),
            "");
  ItemData& scroll = state_->Pockets().pockets[2][0];
  scroll.itemId = 8890155;
  scroll.ValueA = 7;
  EXPECT_EQ(state_->GetQuestRewards(), 7);
  EXPECT_EQ(GetScriptingState().RewardQuestId, 7);
  EXPECT_EQ(GetScriptingState().QuestRewardSlots[0].rewardId, 701);
  EXPECT_EQ(GetScriptingState().QuestRewardSlots[0].count, 5);
}

// The quest window's available tab reads the quest list record by its quest key (the quest id's
// number): the needed-level byte and the joined text. Viewing a quest marks it viewed once and
// lowers the new-quest count only the first time.
TEST_F(ScriptingWiringTest, TheAvailableTabReadsTheQuestListRecordsAndMarksQuestsViewed) {
  InstallScripting();
  QuestArrays& arrays = GetQuestArrays();
  arrays.dialogList.assign(3, QuestDialogRecord{});
  arrays.dialogList[1].words[0] = 41;
  arrays.dialogList[1].bytes[0] = 25;
  std::copy_n(u"Find the wolves", 15, arrays.dialogList[1].text);
  arrays.dialogList[2].words[0] = 50;  // past the loaded count
  arrays.dialogList[2].bytes[0] = 9;
  arrays.dialogCount = 2;
  QuestScriptPort& quests = GetQuestScriptPort();
  EXPECT_EQ(quests.QuestRecordLevel(42), 25);
  EXPECT_EQ(quests.QuestRecordText(42), u"Find the wolves");
  EXPECT_EQ(quests.QuestRecordLevel(41), 0);
  EXPECT_EQ(quests.QuestRecordLevel(51), 0);
  EXPECT_EQ(quests.QuestRecordText(51), u"");
  std::fill(std::begin(arrays.dialogList[1].text), std::end(arrays.dialogList[1].text), u'w');
  EXPECT_EQ(quests.QuestRecordText(42), std::u16string(512, u'w'));

  state_->Quests().newQuestCount = 2;
  state_->Quests().viewedQuests[7] = 1;
  quests.MarkQuestRead(42);
  quests.MarkQuestRead(42);
  quests.MarkQuestRead(8);  // quest number 7, viewed before
  EXPECT_EQ(state_->Quests().viewedQuests[41], 1);
  EXPECT_EQ(state_->Quests().newQuestCount, 1);
  arrays = {};
}

TEST_F(ScriptingWiringTest, WithoutTheScriptStateTheAnswersAreNeutral) {
  InstallScripting();
  CloseScriptState();
  GetNpcScriptPort().RunNpcScript("./zKorea/Script/npc_guard.luc", 1);
  EXPECT_EQ(GetOwnQuestScriptPort().QuestGoal("getGoalItem", 5, 2), 0);
  GetOwnQuestScriptPort().FillQuestProgressList();
  EXPECT_EQ(GetScriptingState().questListCount, 0);
  EXPECT_EQ(GetObjectScriptPort().RunNpcChatScript("./zKorea/Script/npc_chat.luc", 1), u"");
}

}  // namespace
}  // namespace vaelmoor
