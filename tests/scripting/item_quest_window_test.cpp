/*
 * Checks how the item quest window is filled from a quest script and how its three buttons follow
 * the quest's state. A test writes its quest into the Lua table Q, puts a quest scroll in a
 * pocket, calls one of the two update functions and reads back the controls and the scripting
 * state. The update functions receive only the game state, so the script runner, the dialog and
 * the system message have to be registered globally before the call. The Lua state counts the
 * getter calls, which lets a test prove that something was not asked.
 */
#include "scripting/item_quest_window.h"

#include <gtest/gtest.h>

#include <string>

#include "core/app_globals.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "gui/system_message.h"
#include "scripting/npc_script_runner.h"
#include "scripting_fixture.h"
#include "state/own_pockets.h"
#include "state/own_quests.h"
#include "support/monster_dictionary_port_fake.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

// The same number is written out as Q[1901] in the Lua texts, and 8800101 as a goal there.
// Changing either constant alone would leave the scroll or the held item pointing at data the
// script does not have.
constexpr int32_t kQuest = 1901;
constexpr int32_t kGoalItem = 8800101;  // a pocket-3 item

// The quest script's getters over a table Q of the test's quests; `asked` counts the calls of
// each getter.
constexpr const char* kQuestScript = R"lua(
Q = {} asked = {}
local function q(name, id) asked[name] = (asked[name] or 0) + 1 return Q[id] or {} end
function getName(id) return q("getName", id).name or "" end
function getContents(id) return q("getContents", id).contents or {} end
function getInfo(id) return q("getInfo", id).info or {} end
function getRewardSkill(id) return q("getRewardSkill", id).skill or 0 end
function getRewardItemKind(id) return #(q("getRewardItemKind", id).items or {}) end
function getRewardItem(id, n)
  lastItem = math.max(lastItem or 0, n)
  return (q("getRewardItem", id).items or {})[n] or 0
end
function getRewardItemCount(id, n) return (q("getRewardItemCount", id).counts or {})[n] or 0 end
function getkillMonsterID(id) return q("getkillMonsterID", id).monster or 0 end
function getkillMonsterCount(id) return q("getkillMonsterCount", id).kills or 0 end
function getGoalItemKind(id) return #(q("getGoalItemKind", id).goals or {}) end
function getGoalItem(id, n) return (q("getGoalItem", id).goals or {})[n] or 0 end
function getGoalItemCount(id, n) return (q("getGoalItemCount", id).needs or {})[n] or 0 end
function getRewardMoney(id) return q("getRewardMoney", id).money or 0 end
function getRewardExp(id) return q("getRewardExp", id).exp or 0 end
function getRewardFame(id) return q("getRewardFame", id).fame or 0 end
function getRewardMileage(id) return q("getRewardMileage", id).mileage or 0 end
function getRewardPvpPoint(id) return q("getRewardPvpPoint", id).pvp or 0 end
)lua";

class ItemQuestWindowTest : public test::ScriptingTest {
 protected:
  void SetUp() override {
    // Runs before the port, the dialog and the system message are set up, so that the reset cannot
    // undo them.
    ResetGuiState();
    SetOwnQuestScriptPort(&runner_);
    // The getters fall back to 0, an empty text or an empty list for a quest or field that Q
    // lacks, so a test need only name the fields it is about. List getters count from 1, as Lua
    // does.
    ASSERT_EQ(Run(kQuestScript), "");
    dialog_.id = kItemQuestDialogId;
    dialog_.width = 470;
    // Makes one static for each id in the range, which relies on the ids being consecutive. They
    // must exist before the GetStatic calls below, and Text() uses the result without a null
    // check.
    for (uint32_t id = kItemQuestName; id <= kItemQuestAmounts; ++id)
      dialog_.AddStatic(id, 0, 0, nullptr, 0, 1, nullptr);
    // Both goal texts start at the same height. The fill is expected to move the item goal down
    // when there is a kill goal as well, and to put it back at 137 when there is not.
    dialog_.GetStatic(kItemQuestKillGoal)->SetY(137);
    dialog_.GetStatic(kItemQuestItemGoal)->SetY(137);
    // The cell ids run on from kItemQuestFirstRewardCell; the fourth, k = 3, is the one the tests
    // read as kItemQuestLastRewardCell.
    for (uint32_t k = 0; k < 4; ++k)
      dialog_.AddSlot(kItemQuestFirstRewardCell + k, 281 + 41 * static_cast<int32_t>(k), 251, 0, 34,
                      34, 1, nullptr);
    for (uint32_t id : {kItemQuestAcceptButton, kItemQuestCancelButton, kItemQuestCompleteButton}) {
      CGUIButton* button = nullptr;
      dialog_.AddButton(id, 0, 0, nullptr, 0, 0, &button);
      // All buttons start hidden, so a shown button in a test was shown by the update or by the
      // test itself.
      button->visible = 0;
    }
    // The list gets a pointer to a member of the fixture, not ownership; TearDown has to take it
    // out again.
    GUIManager.dialogList.Add(&dialog_);
    BuildSystemMessageDialog(nullptr);
  }
  void TearDown() override {
    // dialog_ dies with the fixture, so the list must let go of it here or it would keep a
    // dangling pointer into the next test. AccountLevel is global too and is put back to 0 because
    // one test raises it. The base class is torn down last.
    GUIManager.dialogList.RemoveAll();
    AccountLevel = 0;
    ResetGuiState();
    test::ScriptingTest::TearDown();
  }
  // The quest scroll for `quest` in pocket 3, slot `slot`.
  void Carry(int32_t quest, size_t slot = 2) {
    // Pockets are indexed from 0, so index 2 is pocket 3.
    ItemData& scroll = state_->Pockets().pockets[2][slot];
    scroll.itemId = 8890155;
    // The quest id travels in ValueA. An id of 0 means that the scroll carries no quest.
    scroll.ValueA = quest;
    SetItemStackCount(scroll, 1);
  }
  std::u16string Text(uint32_t id) const { return dialog_.GetStatic(id)->text; }
  int32_t SlotContent(uint32_t id) const {
    // The cast is not checked, so the id must be that of one of the four reward cells. An empty
    // cell reads as -1.
    return dynamic_cast<const CGUISlot*>(dialog_.GetControlById(id))->ContentId;
  }
  uint8_t Shown(uint32_t id) const { return dialog_.GetControlById(id)->visible; }
  // A getter that was never called has no entry in asked, and "or 0" turns that nil into a number.
  // Eval answers with text, so callers compare with "0".
  static std::string Asked(const std::string& getter) { return Eval("asked." + getter + " or 0"); }

  NpcScriptRunner runner_;
  CGUIDialog dialog_;
  // The two formats fix the order of the values in the amounts text: gold and pvp on the first
  // line, then exp, fame and miles.
  test::StringTableFixture texts_{
      {}, {{140002, "%d gold %d pvp"}, {140003, "%d exp %d fame %d miles"}}};
};

TEST_F(ItemQuestWindowTest, TheWindowShowsTheCarriedQuestsTextsGoalsAndRewards) {
  // The first reward item is 0 although it has a count of 9. It has to come out as an empty place,
  // and 7001 has to stay in the second place instead of moving up.
  ASSERT_EQ(Run(R"(Q[1901] = {name = "Lost Letter", contents = {"Find ", "it."},
                             info = {"First", "Second"}, monster = 1000101, kills = 5,
                             goals = {8800101}, needs = {2}, items = {0, 7001, 7002},
                             counts = {9, 3, 4}, money = 100, exp = 50, fame = 7,
                             mileage = 2, pvp = 3})"),
            "");
  Carry(kQuest);
  state_->Quests().m_QuestData[kQuest].killMonster[1000101] = 9;
  ItemData& goal = state_->Pockets().pockets[2][5];
  goal.itemId = kGoalItem;
  SetItemStackCount(goal, 4);
  // The chosen reward and the old time line are set to values that the fill has to clear; left at
  // their defaults, the checks below would prove nothing.
  GetScriptingState().ChosenRewardIndex = 2;
  dialog_.GetStatic(kItemQuestTimeLine)->SetTextNoResize(u"old line");

  UpdateUseItemQuestData(*state_);
  const ScriptingState& s = GetScriptingState();
  EXPECT_EQ(s.CompletionQuestId, kQuest);
  EXPECT_EQ(s.ChosenRewardIndex, -1) << "a fill drops the chosen reward";
  EXPECT_EQ(s.UseItemQuestReward[0].rewardId, -1);
  EXPECT_EQ(s.UseItemQuestReward[1].rewardId, 7001);
  EXPECT_EQ(s.UseItemQuestReward[1].rewardCount, 3);
  EXPECT_EQ(s.UseItemQuestReward[2].rewardCount, 4);
  EXPECT_EQ(Text(kItemQuestName), u"Lost Letter");
  EXPECT_EQ(Text(kItemQuestContents), u"Find it.");
  EXPECT_EQ(Text(kItemQuestTimeLine), u"");
  EXPECT_EQ(Text(kItemQuestInfo), u"First");
  // min(9, 5) gives 5 / 5. The brackets hold the bare monster id because this test installs no
  // monster dictionary.
  EXPECT_EQ(Text(kItemQuestKillGoal), u"[1000101] 5 / 5\n") << "kills above the goal show the goal";
  EXPECT_EQ(Text(kItemQuestItemGoal), u"[] 4 / 2\n")
      << "held items above the goal show the real number";
  // The kill goal takes one line, so the item goal moves down by 15, from 137 to 152.
  EXPECT_EQ(dialog_.GetStatic(kItemQuestItemGoal)->y, 137 + 15);
  EXPECT_EQ(Text(kItemQuestAmounts), u"100 gold 3 pvp\n50 exp 7 fame 2 miles");
  EXPECT_EQ(SlotContent(kItemQuestFirstRewardCell), -1);
  EXPECT_EQ(SlotContent(kItemQuestFirstRewardCell + 1), 7001);
  EXPECT_EQ(SlotContent(kItemQuestFirstRewardCell + 2), 7002);
  // The quest has three reward entries, so the fourth cell stays empty.
  EXPECT_EQ(SlotContent(kItemQuestLastRewardCell), -1);
}

TEST_F(ItemQuestWindowTest, TheKillGoalNamesTheMonsterFromTheDictionary) {
  ASSERT_EQ(Run(R"(Q[1901] = {name = "Beetles", monster = 1000101, kills = 5})"), "");
  Carry(kQuest);
  state_->Quests().m_QuestData[kQuest].killMonster[1000101] = 2;
  // Nothing passes the fake to the update; it takes effect by existing, so it has to be alive
  // during the call.
  test::MonsterDictionaryPortFake dictionary;
  dictionary.names[1000101] = u"Moor Beetle";
  UpdateUseItemQuestData(*state_);
  EXPECT_EQ(Text(kItemQuestKillGoal), u"[Moor Beetle] 2 / 5\n");
}

TEST_F(ItemQuestWindowTest, ASkillRewardTakesTheFirstSlotAndNoItemIsAsked) {
  ASSERT_EQ(Run(R"(Q[1901] = {skill = 3301, items = {7001}, counts = {1},
                             goals = {8800101}, needs = {1}})"),
            "");
  Carry(kQuest);
  // An earlier quest's reward and goal place do not stay.
  dynamic_cast<CGUISlot*>(dialog_.GetControlById(kItemQuestFirstRewardCell + 1))->ContentId = 7777;
  // 152 is 137 + 15, the place a quest with both kinds of goal leaves behind.
  dialog_.GetStatic(kItemQuestItemGoal)->SetY(152);
  UpdateUseItemQuestData(*state_);
  EXPECT_EQ(GetScriptingState().UseItemQuestReward[0].rewardId, 3301);
  EXPECT_EQ(SlotContent(kItemQuestFirstRewardCell), 3301);
  EXPECT_EQ(SlotContent(kItemQuestFirstRewardCell + 1), -1);
  // The quest also lists item 7001. A count of 0 shows that the skill replaces the items before
  // the script is asked for them, not afterwards.
  EXPECT_EQ(Asked("getRewardItem"), "0");
  EXPECT_EQ(dialog_.GetStatic(kItemQuestItemGoal)->y, 137)
      << "only item goals: kItemQuestItemGoal stays at y 137";
  EXPECT_EQ(Text(kItemQuestKillGoal), u"");
}

TEST_F(ItemQuestWindowTest, AtMostFourRewardItemsAreAsked) {
  ASSERT_EQ(Run(R"(Q[1901] = {items = {1, 2, 3, 4, 5, 6}, counts = {1, 1, 1, 1, 1, 1}})"), "");
  Carry(kQuest);
  UpdateUseItemQuestData(*state_);
  // lastItem is the highest index passed to getRewardItem. The script offers six items, but there
  // are four cells and four are asked; the fourth lands in index 3.
  EXPECT_EQ(Eval("lastItem"), "4");
  EXPECT_EQ(GetScriptingState().UseItemQuestReward[3].rewardId, 4);
  EXPECT_EQ(SlotContent(kItemQuestLastRewardCell), 4);
}

// The pieces add up to 500 + 500 + 24 = 1024 characters, one more than fits. The name is written
// before the contents are checked and the info after, so the name shows and the info does not.
TEST_F(ItemQuestWindowTest, ContentsTooLongStopTheFillAndTellOnlyGameMasters) {
  ASSERT_EQ(
      Run(R"(Q[1901] = {name = "Long", contents = {string.rep("a", 500), string.rep("b", 500), "cccccccccccccccccccccccc"},
                             info = {"shown only after"}})"),
      "");
  Carry(kQuest);
  for (int32_t level : {0, 2}) {
    SCOPED_TRACE(level);
    // Closes the message left by the previous level, so that visible tells about this turn alone.
    CloseSystemMessage();
    AccountLevel = level;
    UpdateUseItemQuestData(*state_);
    EXPECT_EQ(Text(kItemQuestName), u"Long");
    EXPECT_EQ(Text(kItemQuestContents), u"");
    EXPECT_EQ(Text(kItemQuestInfo), u"") << "the rest of the window stays empty";
    EXPECT_EQ(SystemMessageDialog.visible != 0, level == 2);
  }
  // 1023 characters still fit.
  ASSERT_EQ(
      Run(R"(Q[1901].contents = {string.rep("a", 500), string.rep("b", 500), "ccccccccccccccccccccccc"})"),
      "");
  UpdateUseItemQuestData(*state_);
  EXPECT_EQ(Text(kItemQuestContents).size(), 1023u);
  EXPECT_EQ(Text(kItemQuestInfo), u"shown only after");
}

TEST_F(ItemQuestWindowTest, WithoutAQuestScrollNothingChanges) {
  // Q[0] exists so that a fill that wrongly looked up quest 0 would show "none" as the name.
  ASSERT_EQ(Run(R"(Q[0] = {name = "none"})"), "");
  Carry(0);  // a scroll whose quest id is 0 carries no quest
  GetScriptingState().CompletionQuestId = 55;
  dialog_.GetStatic(kItemQuestName)->SetTextNoResize(u"kept");
  UpdateUseItemQuestData(*state_);
  UpdateUseItemQuestButtons(*state_);
  EXPECT_EQ(GetScriptingState().CompletionQuestId, 55);
  EXPECT_EQ(Text(kItemQuestName), u"kept");
  EXPECT_EQ(Shown(kItemQuestAcceptButton), 0);
  EXPECT_EQ(Asked("getName"), "0");
}

// The steps build on each other: no control is reset between them, so an "unchanged" check
// compares with what the step before left. Reordering them changes what they prove.
TEST_F(ItemQuestWindowTest, TheButtonsFollowTheQuestsState) {
  Carry(kQuest);
  // No record: the buttons stay as they are and no record is made.
  dialog_.GetControlById(kItemQuestCompleteButton)->visible = 1;
  UpdateUseItemQuestButtons(*state_);
  EXPECT_EQ(Shown(kItemQuestCompleteButton), 1);
  // count() is used because operator[] would itself create the record whose absence is checked.
  EXPECT_EQ(state_->Quests().m_QuestData.count(kQuest), 0u);
  // Not taken: accept.
  state_->Quests().m_QuestData[kQuest].state = 0;
  UpdateUseItemQuestButtons(*state_);
  EXPECT_EQ(Shown(kItemQuestAcceptButton), 1);
  EXPECT_EQ(Shown(kItemQuestCancelButton), 0);
  EXPECT_EQ(Shown(kItemQuestCompleteButton), 0);
  // Done (any other state): unchanged.
  state_->Quests().m_QuestData[kQuest].state = 2;
  UpdateUseItemQuestButtons(*state_);
  // Accept is still shown from the state 0 step; state 2 neither hides it nor shows another
  // button.
  EXPECT_EQ(Shown(kItemQuestAcceptButton), 1);
  // Under way: cancel, and the item quest NPC's words; a missing script still sets the buttons.
  state_->Quests().m_QuestData[kQuest].state = 1;
  UpdateUseItemQuestButtons(*state_);
  EXPECT_EQ(Shown(kItemQuestAcceptButton), 0);
  EXPECT_EQ(Shown(kItemQuestCancelButton), 1);
  // The buttons were set although the NPC's script file does not exist yet. It is written next,
  // and the same call then reaches npcsay.
  EXPECT_EQ(Eval("said"), "nil");
  WriteScript("npc_300117.luc", "function npcsay(id) said = id end\n");
  UpdateUseItemQuestButtons(*state_);
  // npcsay receives 4300117, not the 300117 of the file name.
  EXPECT_EQ(Eval("said"), "4300117");
}

}  // namespace
}  // namespace vaelmoor
