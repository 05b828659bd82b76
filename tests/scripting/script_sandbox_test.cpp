// Hostile data-folder scripts against the sandbox's limits, run as the client runs an NPC's
// script: the file through the script loader, then its chkQState through the dispatcher.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "scripting/lua_dispatcher.h"
#include "scripting/npc_script_runner.h"
#include "scripting/script_state.h"
#include "scripting/scripting_settings.h"
#include "scripting_fixture.h"

namespace vaelmoor {
namespace {

using Clock = std::chrono::steady_clock;

class ScriptSandboxTest : public test::ScriptingTest {
 protected:
  // Runs the NPC script `text` as npc_hostile.luc; returns what the client logged.
  std::string RunNpc(const std::string& text) {
    WriteScript("npc_hostile.luc", text);
    testing::internal::CaptureStderr();
    const Clock::time_point start = Clock::now();
    runner_.RunNpcScript("./zKorea/Script/npc_hostile.luc", 7);
    took_ = Clock::now() - start;
    return testing::internal::GetCapturedStderr();
  }
  // The client goes on: the next NPC script runs and its check is called.
  void ExpectTheNextScriptRuns() {
    WriteScript("npc_calm.luc", "function chkQState(id) checked = id * 2 end\n");
    runner_.RunNpcScript("./zKorea/Script/npc_calm.luc", 21);
    EXPECT_EQ(Eval("checked"), "42");
    EXPECT_EQ(lua_gettop(ScriptState), 0);
  }
  double Seconds() const { return std::chrono::duration<double>(took_).count(); }
  // A state as start-up makes it, so that one case's garbage and collector pace do not carry
  // into the next.
  static void Reopen() {
    CloseScriptState();
    ScriptState = OpenSandboxedState();
    RegisterQuestDataBinding(ScriptState);
    RegisterScriptFunctions(ScriptState);
  }

  NpcScriptRunner runner_;
  Clock::duration took_{};
};

// Each loop tries to outlive the instruction limit by catching its error.
TEST_F(ScriptSandboxTest, LoopsThatCatchTheLimitStopAndTheClientGoesOn) {
  ScriptingSettings settings;
  settings.instructionLimit = 200'000;
  settings.instructionCheckInterval = 1'000;
  settings.callTimeLimitMs = 60'000;  // the instruction limit is the one that stops them
  SetScriptingSettings(settings);
  const char* const loops[] = {
      // At the file's top level and in the called check.
      "while true do pcall(function() while true do end end) end",
      "function chkQState() while true do pcall(function() while true do end end) end end",
      "function chkQState() while true do pcall(error) end end",
      "function chkQState() while true do xpcall(function() while true do end end, "
      "function(m) return m end) end end",
      // A handler that loops where it is called for the limit's error.
      "function chkQState() xpcall(function() while true do end end, "
      "function() while true do end end) end",
      "function chkQState() while true do xpcall(error, function() while true do end end) end end",
      "_TRACEBACK = function() while true do end end\nfunction chkQState() while true do end end",
      // Coroutines, resumed in loops or looping inside.
      "function chkQState() while true do coroutine.resume(coroutine.create(function() "
      "while true do pcall(function() while true do end end) end end)) end end",
      "co = coroutine.create(function() while true do pcall(function() while true do end end) "
      "end end)\nfunction chkQState() while true do coroutine.resume(co) end end",
      "function chkQState() local f = coroutine.wrap(function() while true do "
      "pcall(coroutine.yield) end end) while true do pcall(f) end end",
      // The check recursing through pcall.
      "function chkQState() local function f() pcall(f) pcall(f) end f() end",
  };
  for (const char* loop : loops) {
    const std::string log = RunNpc(loop);
    EXPECT_NE(log.find("instruction limit reached"), std::string::npos) << loop << "\n" << log;
    EXPECT_LT(Seconds(), 5.0) << loop;
    ExpectTheNextScriptRuns();
  }
}

// The client's own look-ups between calls are raw: a metatable a script put on the globals runs
// only inside calls, under their limits.
TEST_F(ScriptSandboxTest, TheGlobalsMetatableRunsOnlyInsideCalls) {
  ScriptingSettings settings;
  settings.instructionLimit = 100'000;
  SetScriptingSettings(settings);
  RunNpc("_TRACEBACK = nil\nsetmetatable(_G, {__index = function() while true do end end})\n");
  const std::string log = RunNpc("local x = missing\n");
  EXPECT_LT(Seconds(), 2.0);
  EXPECT_NE(log.find("instruction limit reached"), std::string::npos) << log;
}

TEST_F(ScriptSandboxTest, TheLimitsErrorKeepsItsTracebackThroughTheClientsHandler) {
  ScriptingSettings settings;
  settings.instructionLimit = 100'000;
  SetScriptingSettings(settings);
  const std::string log = RunNpc("function chkQState() while true do end end");
  EXPECT_NE(log.find("instruction limit reached"), std::string::npos) << log;
  EXPECT_NE(log.find("stack traceback"), std::string::npos) << log;
}

// The work of library functions counts: loops of cheap-looking calls that each do much.
TEST_F(ScriptSandboxTest, HeavyLibraryCallsAreBoundedByTheBudgetAndTheDeadline) {
  struct Case {
    const char* script;
    bool by_time;  // stopped by the deadline (a budget too large to matter) or by the budget
    const char* expected;
  };
  const Case cases[] = {
      {"function chkQState() while true do local s = string.rep('x', 1e6) end end", false,
       "instruction limit reached"},
      {"function chkQState() while true do local s = string.rep('x', 1e6) end end", true,
       "time limit reached"},
      {"function chkQState() string.find(string.rep('a', 60), string.rep('a-', 60) .. 'b') end",
       false, "instruction limit reached"},
      {"function chkQState() string.find(string.rep('a', 60), string.rep('a-', 60) .. 'b') end",
       true, "time limit reached"},
      {"function chkQState() local s = string.rep('a', 5e5) "
       "while true do pcall(string.find, s, string.rep('a', 100) .. 'b', 1, true) end end",
       true, "time limit reached"},
      {"function chkQState() local s = string.rep('ab', 2e5) "
       "while true do pcall(string.gsub, s, '(a)(b)', '%2%1%0') end end",
       false, "instruction limit reached"},
      {"function chkQState() local t = {} for i = 1, 1e5 do t[i] = 'abcdefgh' end "
       "while true do pcall(table.concat, t, ',') end end",
       true, "time limit reached"},
      {"function chkQState() local t = {} for i = 1, 2e5 do t[i] = {} end "
       "collectgarbage('setpause', 0) collectgarbage('setstepmul', 1e9) "
       "while true do local u = {} end end",
       true, "time limit reached"},
      {"function chkQState() local t = {} for i = 1, 2e5 do t[i] = {} end "
       "while true do collectgarbage() end end",
       false, "instruction limit reached"},
      {"function chkQState() local s = string.rep('1', 4e6) "
       "while true do pcall(loadstring, s) end end",
       false, "instruction limit reached"},
      // Single instructions as long as their strings: comparisons and conversions to numbers.
      {"function chkQState() local a = string.rep('a', 1e7) local b = a .. 'b' "
       "while true do local _ = a < b end end",
       true, "time limit reached"},
      {"function chkQState() local s = string.rep('1', 1.5e7) while true do local _ = s + 0 end "
       "end",
       true, "time limit reached"},
      {"function chkQState() local s = string.rep('x', 1e6) while true do local u = s:upper() "
       "end end",
       true, "time limit reached"},
  };
  for (const Case& c : cases) {
    ScriptingSettings settings;
    settings.instructionLimit = c.by_time ? int64_t{1} << 50 : 100'000;
    settings.callTimeLimitMs = c.by_time ? 300 : 60'000;
    SetScriptingSettings(settings);
    Reopen();
    const std::string log = RunNpc(c.script);
    EXPECT_NE(log.find(c.expected), std::string::npos) << c.script << "\n" << log;
    // The deadline is 300 ms; what is left is room for a loaded machine.
    EXPECT_LT(Seconds(), 1.5) << c.script;
    ExpectTheNextScriptRuns();
  }
}

TEST_F(ScriptSandboxTest, NoScriptCanGiveAValueAFinalizer) {
  EXPECT_EQ(Eval("newproxy"), "nil");
  // The binding's values show their type name, not their metatable, and keep it.
  EXPECT_EQ(Eval("getmetatable(qData)"), "qData");
  EXPECT_NE(Run("setmetatable(qData, {__gc = function() while true do end end})"), "");
  EXPECT_NE(Run("debug.setmetatable(qData, {})"), "");
}

// A finalizer that a hostile value carries (made here through the C API, as newproxy made it).
void PushHostileValue(lua_State* L, const char* finalizer) {
  lua_newuserdata(L, 8);
  lua_newtable(L);
  ASSERT_EQ(luaL_loadstring(L, finalizer), 0);
  lua_setfield(L, -2, "__gc");
  lua_setmetatable(L, -2);
}

TEST_F(ScriptSandboxTest, FinalizersRunOnlyInsideCallsWhereTheirErrorsAreCaught) {
  PushHostileValue(ScriptState, "error('finalizer broke')");
  lua_pop(ScriptState, 1);  // garbage now
  // The client's own pushes between calls run no collection, so nothing raises unprotected.
  for (int i = 0; i < 20000; ++i) {
    lua_pushstring(ScriptState, std::to_string(i).c_str());
    lua_pop(ScriptState, 1);
  }
  // In a call the collector runs it, and its error ends that call only.
  const std::string error = Run("collectgarbage() collectgarbage()");
  EXPECT_NE(error.find("finalizer broke"), std::string::npos) << error;
  EXPECT_EQ(Eval("1 + 1"), "2");
}

TEST_F(ScriptSandboxTest, ClosingTheStateEndsWithRaisingAndAllocatingFinalizers) {
  ScriptingSettings settings;
  settings.memoryLimitBytes = 8 * 1024 * 1024;
  SetScriptingSettings(settings);
  // A call leaves the state at its cap: the close still has room to collect and finalize.
  EXPECT_NE(Run("local t = {} for i = 1, 1e7 do t[i] = {i} end").find("not enough memory"),
            std::string::npos);
  int32_t kept = 0;
  for (const char* finalizer :
       {"error('finalizer broke')", "local t = {} for i = 1, 1e9 do t[i] = {i} end",
        "local s = 'x' while true do s = s .. s end"}) {
    // One still reachable when the state closes, one garbage already.
    PushHostileValue(ScriptState, finalizer);
    lua_setglobal(ScriptState, ("kept" + std::to_string(++kept)).c_str());
    PushHostileValue(ScriptState, finalizer);
    lua_pop(ScriptState, 1);
  }
  testing::internal::CaptureStderr();
  const Clock::time_point start = Clock::now();
  CloseScriptState();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(ScriptState, nullptr);
  EXPECT_LT(seconds, 5.0);
  EXPECT_NE(log.find("a finalizer failed at close: [string \"error('finalizer broke')\"]"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("allocations of finalizers refused at close"), std::string::npos) << log;
}

std::vector<std::string> sandbox_reports;
void RecordSandbox(const char* text) {
  sandbox_reports.emplace_back(text);
}

// Lua would end the process on an error that no protected call catches; the client reports it
// and goes on, and a call whose stack slots the reset took calls nothing.
TEST_F(ScriptSandboxTest, AnUnprotectedErrorEndsNothingButTheCallsItCut) {
  sandbox_reports.clear();
  ASSERT_EQ(Run("function count(n) counted = (counted or 0) + n return counted end"), "");
  testing::internal::CaptureStderr();
  {
    LuaDispatcherBase cut(ScriptState, "count", 1, 1);
    cut.SetErrorCallback(&RecordSandbox);
    lua_pushstring(ScriptState, "raised outside every call");
    EXPECT_THROW(lua_error(ScriptState), ScriptPanic);
    cut.PushInt(5);
    cut.Call();
    int32_t result = -1;
    cut.PopInt(result);
    EXPECT_EQ(result, -1);
  }
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("unprotected error: raised outside every call"), std::string::npos) << log;
  ASSERT_FALSE(sandbox_reports.empty());
  EXPECT_EQ(sandbox_reports[0], "the script state was reset");
  EXPECT_EQ(Eval("counted"), "nil");
  EXPECT_EQ(lua_gettop(ScriptState), 0);
  LuaDispatcher next(ScriptState, "count", 1, 2);
  int32_t counted = 0;
  next.PopInt(counted);
  EXPECT_EQ(counted, 2);
}

}  // namespace
}  // namespace vaelmoor
