/*
 * Checks the limits of the script sandbox from inside it: which globals it offers, how the
 * instruction and memory limits end a script, and which chunks it loads. The tests drive
 * ScriptState through Run, which gives "" or the error text, and Eval, which gives the first
 * result as text. A limit has to be set before the script that is to meet it runs.
 */
#include "scripting/script_state.h"

#include <gtest/gtest.h>

#include <string>

#include "scripting/scripting_settings.h"
#include "scripting_fixture.h"

namespace vaelmoor {
namespace {

using ScriptStateTest = test::ScriptingTest;

TEST_F(ScriptStateTest, TheSandboxHasNoFileProcessOrDebugAccess) {
  // A missing field reads as nil, but indexing a missing table would make Eval answer with an
  // error, so "nil" for os.execute also shows that os itself is still there.
  for (const char* gone : {"io", "dofile", "loadfile", "require", "module", "package", "debug",
                           "os.execute", "os.remove", "os.rename", "os.getenv", "os.exit",
                           "os.tmpname", "string.dump", "newproxy"}) {
    EXPECT_EQ(Eval(gone), "nil") << gone;
  }
  for (const char* kept :
       {"_TRACEBACK", "os.time", "os.clock", "os.date", "os.difftime", "coroutine.create",
        "table.insert", "string.format", "math.floor", "pcall", "loadstring", "load"}) {
    EXPECT_EQ(Eval(kept), "function") << kept;
  }
  EXPECT_EQ(Eval("type(qData)"), "userdata");
}

TEST_F(ScriptStateTest, AnEndlessLoopEndsWithTheInstructionLimitAndTheStateStaysUsable) {
  ScriptingSettings settings;
  settings.instructionLimit = 100000;
  settings.instructionCheckInterval = 1000;
  SetScriptingSettings(settings);
  EXPECT_NE(Run("while true do end").find("instruction limit reached"), std::string::npos);
  // Each call gets a fresh budget.
  EXPECT_EQ(Eval("1 + 1"), "2");
  // coroutine.wrap raises the coroutine's error again in its caller, so a limit hit inside the
  // coroutine reaches Run as error text.
  EXPECT_NE(Run("local co = coroutine.wrap(function() while true do end end) co()")
                .find("instruction limit reached"),
            std::string::npos);
}

TEST_F(ScriptStateTest, AStringPastTheMemoryCapFailsAndTheMemoryIsGivenBack) {
  ScriptingSettings settings;
  settings.memoryLimitBytes = 4 * 1024 * 1024;
  SetScriptingSettings(settings);
  EXPECT_NE(Run("local s = string.rep('x', 8 * 1024 * 1024)").find("not enough memory"),
            std::string::npos);
  EXPECT_NE(Run("local t = {} for i = 1, 1e7 do t[i] = i end").find("not enough memory"),
            std::string::npos);
  // The failed call's table is unreachable by now, so a full collection can free it before the
  // memory is measured.
  lua_gc(ScriptState, LUA_GCCOLLECT, 0);
  EXPECT_LT(ScriptMemoryInUse(ScriptState), settings.memoryLimitBytes);
  EXPECT_EQ(Run("local s = string.rep('x', 1024)"), "");
}

// The collector runs inside calls only; a call's garbage does not leave the next one at the cap.
TEST_F(ScriptStateTest, ACallsGarbageLeavesRoomForTheNextCall) {
  ScriptingSettings settings;
  settings.memoryLimitBytes = 8 * 1024 * 1024;
  SetScriptingSettings(settings);
  // One call keeps 30000 strings of 81 to 85 characters, about 2.5 MB of text. Four calls make
  // over 10 MB, which would not fit under the 8 MiB cap if earlier garbage stayed.
  const std::string fill = "local t = {} for i = 1, 3e4 do t[i] = string.rep('x', 80) .. i end";
  for (int call = 0; call < 4; ++call) EXPECT_EQ(Run(fill), "") << call;
  EXPECT_LT(ScriptMemoryInUse(ScriptState), settings.memoryLimitBytes / 2);
}

TEST_F(ScriptStateTest, BinaryChunksAreRefusedByLoadstringAndLoad) {
  // A chunk beginning with the bytecode mark, as string.dump would make it.
  EXPECT_EQ(Eval("select(2, loadstring('\\27Lua'))"), "binary chunks are not accepted");
  EXPECT_EQ(Eval("loadstring('\\27Lua')"), "nil");
  // The global done lets the reader hand over its piece once; its next call returns nothing, which
  // ends the chunk.
  EXPECT_EQ(
      Eval("select(2, load(function() if not done then done = true return '\\27Lua' end end))"),
      "binary chunks are not accepted");
  // Source still loads, in one piece or many.
  EXPECT_EQ(Eval("loadstring('return 6 * 7')()"), "42");
  EXPECT_EQ(Eval("load(coroutine.wrap(function() coroutine.yield('return ') "
                 "coroutine.yield('5') end))()"),
            "5");
}

TEST_F(ScriptStateTest, AnErrorInsideAProtectedCallLeavesTheStateUsable) {
  EXPECT_NE(Run("error('boom')").find("boom"), std::string::npos);
  EXPECT_NE(Run("local x = nil; x.y = 1").find("attempt to index"), std::string::npos);
  EXPECT_EQ(lua_gettop(ScriptState), 0);
  EXPECT_EQ(Eval("2 ^ 10"), "1024");
}

// The fixture's TearDown still runs after this test and then meets a null ScriptState.
TEST_F(ScriptStateTest, ClosingTheStateClearsTheGlobal) {
  CloseScriptState();
  EXPECT_EQ(ScriptState, nullptr);
  CloseScriptState();  // nothing left to close
  EXPECT_EQ(ScriptState, nullptr);
}

}  // namespace
}  // namespace vaelmoor
