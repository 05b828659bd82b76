// The offered quest's reward figures, the digit timer and the item quest window's time line.
#include "ui/static/quest_reward_cases.h"
#include "scripting/npc_dialog_buttons.h"
#include "ui/dialogs/npc_quest_dialogs.h"

#include <string>

#include "gui/quest_timer_ids.h"
#include "lua.h"
#include "scripting/item_quest_window.h"
#include "scripting/npc_script_runner.h"
#include "scripting/script_loader.h"
#include "scripting/script_state.h"
#include "scripting/scripting_state.h"
#include "state/own_display.h"
#include "state/own_pockets.h"
#include "state/own_quests.h"
#include "static_test_fixture.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::test {
namespace {

// The Lua side is four small functions that count their calls, so a test can tell figures that
// were asked for from figures that were drawn.
class QuestRewardTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    ScriptState = OpenSandboxedState();
    // The four results differ, so each figure can be recognised in the drawn text, and the shared
    // counter rises by four when one draw asks for all of them.
    Script(
        "calls = 0 "
        "function getRewardMoney(q) calls = calls + 1 return 1000 end "
        "function getRewardExp(q) calls = calls + 1 return 500 end "
        "function getRewardFame(q) calls = calls + 1 return 7 end "
        "function getRewardPvpPoint(q) calls = calls + 1 return 3 end");
    // This dialog stands at (100, 200) and the reward window at (0, 0), so positions taken from
    // the wrong one would not match.
    npc_ = &Dialog(kNpcDialogId, 100, 200, 300, 300);
  }
  void TearDown() override {
    ResetScriptingState();
    StaticTest::TearDown();
  }
  void Script(const std::string& code) {
    ASSERT_EQ(LoadSourceChunk(ScriptState, code, "=test"), 0);
    ASSERT_EQ(ProtectedScriptCall(ScriptState, 0, 0, 0), 0);
  }
  // Pops the value it pushed, so repeated calls leave the Lua stack as it was.
  int32_t Calls() {
    lua_getglobal(ScriptState, "calls");
    const auto n = static_cast<int32_t>(lua_tointeger(ScriptState, -1));
    lua_pop(ScriptState, 1);
    return n;
  }
  CGUIDialog* npc_ = nullptr;
  StringTableFixture texts_{
      {}, {{140000, "%d money %d exp"}, {140001, "%d fame %d pvp"}, {1015059, "%d:%d%d:%d%d"}}};
};

TEST_F(QuestRewardTest, RewardFiguresAreAskedAlwaysAndDrawnForAQuestAtTheNpcDialog) {
  CGUIDialog& reward_window = Dialog(kQuestRewardDialogId, 0, 0, 200, 200);
  CGUIStatic& figures = Static(reward_window, kNpcSayRewards, 40, 50, nullptr);
  figures.SetSize(200, 20);
  GetScriptingState().RewardQuestId = -1;
  Draw(figures);
  EXPECT_EQ(Calls(), 4);
  EXPECT_TRUE(Texts().empty());
  // Quest 1425 draws 0 exp although the script returns 500. Quest 12 below draws the script's 500,
  // so the zero depends on the quest number.
  GetScriptingState().RewardQuestId = 1425;
  Draw(figures);
  EXPECT_EQ(Calls(), 8);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"1000 money 0 exp", "7 fame 3 pvp"}));
  EXPECT_EQ(Texts()[0].x, 100 + 40 - 16) << "placed from the NPC dialog";
  EXPECT_EQ(Texts()[0].y, 200 + 50 - 2);
  EXPECT_EQ(Texts()[1].x, 100 + 40 + 105);
  ClearDrawn();
  GetScriptingState().RewardQuestId = 12;
  Draw(figures);
  EXPECT_EQ(TextStrings().at(0), "1000 money 500 exp");
}

TEST_F(QuestRewardTest, TheDigitTimerDrawsHoursMinutesAndSecondsFrames) {
  jSprite digits;
  MakeSprite(digits,
             {{8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}},
             &calls_, &releases_);
  Ui().sprites.questNumber = &digits;
  CGUIDialog& clock = Dialog(kQuestTimeDialogId, 300, 40, 150, 60);
  CGUIStatic& timer = Static(clock, kQuestTimeTimer, 0, 0, nullptr);
  Draw(timer);
  EXPECT_TRUE(calls_.empty()) << "no time left";
  // The value runs at 40 units a second: 3600 / 40 = 90 seconds, drawn as the digits 00, 01 and
  // 30.
  Own().Display().displayState.levelPair[1] = 3600;
  Draw(timer);
  std::vector<std::pair<int, int32_t>> drawn;
  // Taking off the clock dialog's left edge, 300, leaves offsets inside the dialog.
  for (const auto& [frame, call] : DrawsOf(digits)) drawn.emplace_back(frame, call.x - 300);
  EXPECT_EQ(drawn, (std::vector<std::pair<int, int32_t>>{
                       {0, 11}, {0, 26}, {0, 49}, {1, 63}, {3, 89}, {0, 103}}));
  calls_.clear();
  // 1728000 units are 43200 seconds, exactly 12 hours.
  Own().Display().displayState.levelPair[1] = 40 * 60 * 60 * 12;
  Draw(timer);
  EXPECT_EQ(DrawsOf(digits).size(), 5u) << "the sprite has no frame 12";
}

TEST_F(QuestRewardTest, TheTimeLineShowsTheClockOrTheCarriedQuestsLimit) {
  // The carried quest's rewards go to the scripting's one reward table.
  NpcScriptRunner runner;
  SetOwnQuestScriptPort(&runner);
  CGUIDialog& item_quest = Dialog(kItemQuestDialogId, 10, 10, 200, 200);
  CGUIStatic& line = Static(item_quest, kItemQuestTimeLine, 5, 5, nullptr);
  Draw(line);
  EXPECT_TRUE(Texts().empty()) << "no timed quest and no quest item";
  Own().Display().displayState.targetMark = 4;
  // 148920 / 40 = 3723 seconds. The format takes the hour whole and the minutes and seconds digit
  // by digit: 1, 0, 2, 0, 3.
  Own().Display().displayState.levelPair[1] = 148920;
  Draw(line);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"1:02:03"}));
  EXPECT_EQ(Texts()[0].colour, 0xFF00E600u);
  ClearDrawn();
  // With the mark at 0 the line turns to the carried item. levelPair[1] still holds 148920, so the
  // empty result below also shows that the clock value is not used here.
  Own().Display().displayState.targetMark = 0;
  ItemData& carrier = Own().Pockets().pockets[2][3];
  carrier.itemId = 8890155;
  // The draw stores this quest number as RewardQuestId even when it has no time to show.
  carrier.ValueA = 66;
  Draw(line);
  EXPECT_TRUE(Texts().empty()) << "the carried quest has no limit";
  EXPECT_EQ(GetScriptingState().RewardQuestId, 66);
  // The limit is in whole seconds, unlike the clock: 3725 = 3600 + 2 * 60 + 5.
  Own().Quests().m_QuestData[66].limitTime = 3725;
  Draw(line);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"1:02:05"}));
  EXPECT_EQ(Texts()[0].colour, 0xFFFFFFFFu);
  // The runner is a local of this test, so the port has to let go of it before it is destroyed.
  SetOwnQuestScriptPort(nullptr);
}

}  // namespace
}  // namespace vaelmoor::test
