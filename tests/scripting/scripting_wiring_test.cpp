#include "scripting/scripting_wiring.h"

#include <gtest/gtest.h>

#include "scripting_fixture.h"
#include "state/own_quest_script_port.h"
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

TEST_F(ScriptingWiringTest, WithoutTheScriptStateTheAnswersAreNeutral) {
  InstallScripting();
  CloseScriptState();
  GetNpcScriptPort().RunNpcScript("./zKorea/Script/npc_guard.luc", 1);
  EXPECT_EQ(GetOwnQuestScriptPort().QuestGoal("getGoalItem", 5, 2), 0);
  GetOwnQuestScriptPort().FillQuestProgressList();
  EXPECT_EQ(GetScriptingState().questListCount, 0);
}

}  // namespace
}  // namespace vaelmoor
