/*
 * Checks that the client's functions are registered in Lua under their listed names, how they read
 * arguments and return values, and how start-up runs the quest script. The first group works on
 * the fixture's ready state. The StartupScriptTest group calls RegisterNpcScriptFunctions itself
 * in a scratch folder, where it first registers the functions and then runs quest.luc. A quest
 * script that cannot run ends the process, so those cases are death tests. Scripting state, quest
 * arrays and the code page are global and have to be put back between tests.
 */
#include "scripting/npc_script_registry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/code_page_fonts.h"
#include "gamedata/quest_tables.h"
#include "scripting/npc_script_names.h"
#include "scripting/quest_table.h"
#include "scripting_fixture.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "support/scoped_resource_config.h"
#include "support/scratch_dir.h"
#include "tables/table_catalogue.h"

namespace vaelmoor {
namespace {

using NpcScriptRegistryTest = test::ScriptingTest;

TEST_F(NpcScriptRegistryTest, EveryNameIsAFunctionAndNamedOnceInOrder) {
  std::set<std::string> names;
  for (const char* name : kNpcScriptFunctionNames) {
    // insert gives false in second when the name is already there, so a duplicate is named in the
    // output.
    EXPECT_TRUE(names.insert(name).second) << name << " twice";
    EXPECT_EQ(Eval(name), "function") << name;
  }
  EXPECT_EQ(names.size(), kNpcScriptFunctionCount);
  // Three known positions pin the order of the table: a name inserted or removed in front of one
  // of them shifts it and fails here.
  EXPECT_STREQ(kNpcScriptFunctionNames[0], "NPC_WARP_TO_HELL_OF_NANCHEOP");
  EXPECT_STREQ(kNpcScriptFunctionNames[269], "ADD_10YEAR_TRADE_SHOP_BTN");
  EXPECT_STREQ(kNpcScriptFunctionNames[392], "ADD_BYEONGO_EVENT_REINFORCE");
}

TEST_F(NpcScriptRegistryTest, QueriesReturnOneValueAndActionsNone) {
  state_->Character().level = 37;
  // select with '#' counts the values a call returned, which separates returning nothing from
  // returning nil.
  EXPECT_EQ(Eval("select('#', GET_PLAYER_LEVEL())"), "1");
  EXPECT_EQ(Eval("GET_PLAYER_LEVEL()"), "37");
  EXPECT_EQ(Eval("select('#', ADD_REPAIR_BTN(5))"), "0");
  EXPECT_EQ(Eval("select('#', CHECK_SKILL(1))"), "1");
}

TEST_F(NpcScriptRegistryTest, ANumberArgumentThatIsNoNumberRaisesTheArgumentError) {
  EXPECT_NE(Run("CHECK_ITEM_CNT('x')").find("number expected"), std::string::npos);
  EXPECT_NE(Run("QSTATE(1, {})").find("number expected"), std::string::npos);
  // A numeral text is a number to Lua.
  EXPECT_EQ(Run("CHECK_ITEM_CNT('5')"), "");
}

TEST_F(NpcScriptRegistryTest, ExtraArgumentsInFrontAreIgnored) {
  state_->Pockets().equipment[3].itemId = 7001;
  // The function reads its last argument: 7001 is worn in slot 3 and gives 1, while the same two
  // numbers swapped ask for 9999 and give 0.
  EXPECT_EQ(Eval("GET_PLAYER_EQUIPCHECK(9999, 7001)"), "1");
  EXPECT_EQ(Eval("GET_PLAYER_EQUIPCHECK(7001, 9999)"), "0");
}

TEST_F(NpcScriptRegistryTest, QuestStateRemembersItsLastCall) {
  EXPECT_EQ(Run("QSTATE(300117, 2)"), "");
  EXPECT_EQ(GetScriptingState().lastQuestStateNpc, 300117);
  EXPECT_EQ(GetScriptingState().lastQuestStateMark, 2);
  // The memory is emptied to NPC 0 and mark -1, not to two zeros.
  ResetQuestStateMemory();
  EXPECT_EQ(GetScriptingState().lastQuestStateNpc, 0);
  EXPECT_EQ(GetScriptingState().lastQuestStateMark, -1);
}

// The quest list records come from the quest script: argument 1 the record, 2 to 14 its
// numbers, 15 and 16 its title and text.
TEST_F(NpcScriptRegistryTest, AddQuestListDialogTakesOnlyNumbersAndStringsInTheirPlaces) {
  // The quest arrays are global, and the count checked at the end is absolute, so the test has to
  // start from empty ones.
  GetQuestArrays() = QuestArrays{};
  // These are the first 14 arguments, the record 7 and its 13 numbers, so whatever a case appends
  // starts at argument 15.
  const std::string numbers = "7, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, ";
  const struct {
    std::string call;
    const char* error;
  } cases[] = {
      {"ADD_QUEST_LIST_DIALOG(" + numbers + "'t', 'x')", nullptr},
      // Lua would take a numeral text for a number; the list does not.
      {"ADD_QUEST_LIST_DIALOG('7', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 't', 'x')",
       "bad argument #1"},
      {"ADD_QUEST_LIST_DIALOG(" + numbers + "5, 'x')", "bad argument #15"},
      {"ADD_QUEST_LIST_DIALOG(" + numbers + "'t')", "bad argument #16"},
  };
  for (const auto& c : cases) {
    const std::string error = Run(c.call);
    if (c.error == nullptr) {
      EXPECT_EQ(error, "") << c.call;
    } else {
      // The message must name the position, because that shows which of the 16 places was refused:
      // 5 as title is #15, a missing text #16.
      EXPECT_NE(error.find(c.error), std::string::npos) << c.call << ": " << error;
      EXPECT_NE(error.find("expected"), std::string::npos) << error;
    }
  }
  // Only the call that passed its checks counts.
  EXPECT_EQ(GetQuestArrays().dialogCount, 1);
  EXPECT_EQ(Eval("select('#', ADD_QUEST_LIST_DIALOG(" + numbers + "'t', 'x'))"), "0");
  GetQuestArrays() = QuestArrays{};
}

TEST(CheckScriptIntTest, NumbersAreTruncatedTowardZeroAndClamped) {
  lua_State* L = OpenSandboxedState();
  const struct {
    double value;
    int32_t expected;
  } cases[] = {{2.9, 2}, {-2.9, -2}, {0.0, 0}, {4e9, 2147483647}, {-4e9, -2147483647 - 1}};
  // 4e9 lies beyond the 32-bit range and stops at its end instead of wrapping. The lower end is
  // written as -2147483647 - 1 because 2147483648 does not fit an int.
  for (const auto& c : cases) {
    lua_pushnumber(L, c.value);
    EXPECT_EQ(CheckScriptInt(L, -1), c.expected) << c.value;
    lua_pop(L, 1);
  }
  CloseSandboxedState(L);
}

// Start-up in a folder of its own: the quest script decides whether the process goes on.
class StartupScriptTest : public ::testing::Test {
 protected:
  // Start-up leaves its results in globals and does its work only once. Unless the scripting state
  // is reset, the next test's call would find it done and not run that test's quest script.
  void TearDown() override {
    g_pMyInfoState = nullptr;
    ResetScriptingState();
    InitQuestTable(QuestTable);
    GetQuestArrays() = QuestArrays{};
    ClientCodePage = 0;
  }
  static void WriteQuestScript(const std::string& text) {
    std::filesystem::create_directories("zKorea/Script");
    // Binary mode keeps the bytes as given. The stream is a temporary, so the file is written and
    // closed at the end of this statement, before start-up reads it.
    std::ofstream("zKorea/Script/quest.luc", std::ios::binary) << text;
  }
  // Members are built in this order and destroyed in reverse, so the scratch folder exists before
  // the relative resource path is set and outlasts it.
  test::ScratchDir scratch_;
  test::ScopedResourceConfig config_{u"./zKorea"};
};

TEST_F(StartupScriptTest, AQuestScriptThatCallsAClientFunctionRunsAtStartUp) {
  // The first line calls a client function while the script loads. It would fail on a nil value if
  // the scripts ran before the functions were registered.
  WriteQuestScript("startLevel = GET_PLAYER_LEVEL()\nfunction getName(id) return 'q' end\n");
  testing::internal::CaptureStderr();
  RegisterNpcScriptFunctions();
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_NE(ScriptState, nullptr);
  EXPECT_NE(err.find("quest.luc ran"), std::string::npos) << err;
  lua_getglobal(ScriptState, "startLevel");
  EXPECT_EQ(lua_tonumber(ScriptState, -1), 0);
  lua_pop(ScriptState, 1);
  // Without a table file the quest table stays empty and its object is gone.
  EXPECT_EQ(GetQuestTable().count, 0);
  EXPECT_EQ(g_pListQuestTbl, nullptr);
  lua_State* first = ScriptState;
  RegisterNpcScriptFunctions();  // once only
  // The same pointer shows that the second call built no new state; a new one would lose all that
  // the scripts had defined.
  EXPECT_EQ(ScriptState, first);
}

// The quest dialogs read the list the quest script fills while start-up runs it.
TEST_F(StartupScriptTest, TheQuestScriptFillsTheQuestDialogListAtStartUp) {
  GetQuestArrays() = QuestArrays{};
  ClientCodePage = 949;  // the area's code page is chosen before the scripts run
  // The first argument is the index in the list, so records 12 and 3 are filled whatever the order
  // of the calls.
  WriteQuestScript(
      "ADD_QUEST_LIST_DIALOG(12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 300, 301, 302, 303, 'Wolves', "
      "'Bring pelts.')\n"
      "ADD_QUEST_LIST_DIALOG(3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Herbs', '')\n");
  testing::internal::CaptureStderr();
  RegisterNpcScriptFunctions();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("quest.luc ran"), std::string::npos) << err;
  const QuestArrays& quests = GetQuestArrays();
  EXPECT_EQ(quests.dialogCount, 2);
  // Index 12 needs at least 13 entries; the test must stop here if the list is shorter, since the
  // next line reads that entry.
  ASSERT_GE(quests.dialogList.size(), 13u);
  const QuestDialogRecord& wolves = quests.dialogList[12];
  // Arguments 2 to 14 are spread in order: 1 to started, 2 to 8 to the seven bytes, 9 to byteJ and
  // 300 to 303 to the words.
  EXPECT_EQ(wolves.started, 1);
  EXPECT_EQ(wolves.bytes[0], 2);
  EXPECT_EQ(wolves.bytes[6], 8);
  EXPECT_EQ(wolves.byteJ, 9);
  EXPECT_EQ(wolves.words[0], 300);
  EXPECT_EQ(wolves.words[3], 303);
  EXPECT_EQ(std::u16string(wolves.title), u"Wolves");
  EXPECT_EQ(std::u16string(wolves.text), u"Bring pelts.");
  EXPECT_EQ(quests.dialogList[3].started, 0);
  EXPECT_EQ(std::u16string(quests.dialogList[3].title), u"Herbs");
}

TEST_F(StartupScriptTest, AMissingBinaryOrFailingQuestScriptEndsWithCodeZeroAndALogLine) {
  // In this style the child process runs the test again from its beginning, fixture included, up
  // to the statement in question. The parent never exits or registers anything itself.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(RegisterNpcScriptFunctions(), testing::ExitedWithCode(0), "quest.luc did not run");
  // The text begins with the escape byte and Lua, the mark of a precompiled chunk, so it is
  // refused before any of it runs.
  WriteQuestScript(std::string("\x1BLuaQ", 5));
  EXPECT_EXIT(RegisterNpcScriptFunctions(), testing::ExitedWithCode(0), "binary chunk refused");
  WriteQuestScript("error('no quests today')");
  EXPECT_EXIT(RegisterNpcScriptFunctions(), testing::ExitedWithCode(0), "no quests today");
}

TEST(StartupScriptPathTest, AScriptFolderPastTheCodePagesPathLimitEndsStartUp) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  test::ScratchDir scratch;
  // 120 Hangul syllables take 240 bytes in the client code page: with the folder and the file
  // name the path passes 255 bytes.
  test::ScopedResourceConfig config(u"./" + std::u16string(120, u'\uAC00'));
  // With the layout used above, the path is 2 bytes for the leading dot and slash, 240 for the
  // folder and 17 for /Script/quest.luc, 259 in all.
  EXPECT_EXIT(RegisterNpcScriptFunctions(), testing::ExitedWithCode(0), "path is too long");
  ResetScriptingState();
}

}  // namespace
}  // namespace vaelmoor
