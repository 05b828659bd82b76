// Hostile data-folder scripts against the sandbox's limits, run as the client runs an NPC's
// script: the file through the script loader, then its chkQState through the dispatcher.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "scripting/lua_dispatcher.h"
#include "scripting/npc_script_registry.h"
#include "scripting/npc_script_runner.h"
#include "scripting/quest_table.h"
#include "scripting/script_state.h"
#include "scripting/scripting_settings.h"
#include "scripting/scripting_state.h"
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
  // How long the last RunNpc (the file, then its check) took past one deadline, in seconds.
  double Overrun(int32_t deadline_ms) const { return Seconds() - deadline_ms / 1000.0; }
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

// A metatable a script puts on the globals runs only inside its call, under its limits, and is
// gone after it: the client's own look-ups and the next script find the globals as they were.
TEST_F(ScriptSandboxTest, TheGlobalsMetatableRunsOnlyInsideItsCall) {
  ScriptingSettings settings;
  settings.instructionLimit = 100'000;
  SetScriptingSettings(settings);
  const std::string log = RunNpc(
      "_TRACEBACK = nil\nsetmetatable(_G, {__index = function() while true do end end})\n"
      "local x = missing\n");
  EXPECT_LT(Seconds(), 2.0);
  EXPECT_NE(log.find("instruction limit reached"), std::string::npos) << log;
  EXPECT_EQ(Eval("getmetatable(_G)"), "nil");
}

// The game has no console: print writes one line to the log, its values tab-separated as Lua
// joins them, each line cut to kScriptPrintLineBytes and a call's lines to
// kScriptPrintBytesPerCall, however large or many the values; the next call may print again.
TEST_F(ScriptSandboxTest, PrintWritesBoundedLinesToTheLog) {
  std::string log = RunNpc("print('hello', 5, nil, true, 'two\\nlines')\n");
  EXPECT_NE(log.find("Script: print: hello\t5\tnil\ttrue\ttwo lines\n"), std::string::npos) << log;
  const char* const floods[] = {
      "local s = string.rep('x', 3e7) for i = 1, 1e9 do print(s) end",
      "local t = setmetatable({}, {__tostring = function() return string.rep('x', 1e7) end}) "
      "for i = 1, 1e9 do print(t, t) end",
      "for i = 1, 1e9 do print() end",
      "for i = 1, 1e9 do print('x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x') end",
  };
  for (const char* flood : floods) {
    log = RunNpc(flood);
    size_t printed = 0;
    size_t lines = 0;
    for (size_t at = log.find("Script: print: "); at != std::string::npos;
         at = log.find("Script: print: ", at + 1)) {
      const size_t end = log.find('\n', at);
      printed += end - at;
      ++lines;
    }
    EXPECT_GT(lines, 0u) << flood;
    EXPECT_LE(printed, kScriptPrintBytesPerCall + 128) << flood;
    EXPECT_LT(log.size(), kScriptPrintBytesPerCall + 2048) << flood;
    EXPECT_NE(log.find("the rest is dropped"), std::string::npos) << flood;
  }
  log = RunNpc("local s = string.rep('y', 1e6) print(s)");
  const size_t at = log.find("Script: print: ");
  ASSERT_NE(at, std::string::npos) << log;
  EXPECT_EQ(log.substr(at + 15, log.find('\n', at) - at - 15),
            std::string(kScriptPrintLineBytes, 'y'));
  ExpectTheNextScriptRuns();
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

// An order of 1..n that makes table.sort's quicksort (Lua's own: median of three, the pivot at
// u-1) compare about n*n/4 times: McIlroy's adversary, which decides each value only when the
// sort first compares it, run on the same quicksort.
std::string AdversarialOrder(int32_t n) {
  const int32_t gas = n + 1;
  std::vector<int32_t> value(static_cast<size_t>(n) + 1, gas);
  std::vector<int32_t> a(static_cast<size_t>(n) + 1);
  std::iota(a.begin(), a.end(), 0);
  int32_t solid = 0;
  int32_t candidate = 0;
  const auto less = [&](int32_t x, int32_t y) {
    if (value[x] == gas && value[y] == gas) value[x == candidate ? x : y] = ++solid;
    if (value[x] == gas)
      candidate = x;
    else if (value[y] == gas)
      candidate = y;
    return value[x] < value[y];
  };
  std::function<void(int32_t, int32_t)> sort = [&](int32_t l, int32_t u) {
    while (l < u) {
      if (less(a[u], a[l])) std::swap(a[l], a[u]);
      if (u - l == 1) break;
      int32_t i = (l + u) / 2;
      if (less(a[i], a[l]))
        std::swap(a[i], a[l]);
      else if (less(a[u], a[i]))
        std::swap(a[i], a[u]);
      if (u - l == 2) break;
      const int32_t pivot = a[i];
      std::swap(a[i], a[u - 1]);
      i = l;
      int32_t j = u - 1;
      for (;;) {
        while (less(a[++i], pivot)) {
        }
        while (less(pivot, a[--j])) {
        }
        if (j < i) break;
        std::swap(a[i], a[j]);
      }
      std::swap(a[u - 1], a[i]);
      if (i - l < u - i) {
        j = l;
        i = i - 1;
        l = i + 2;
      } else {
        j = i + 1;
        i = u;
        u = j - 2;
      }
      sort(j, i);
    }
  };
  sort(1, n);
  std::string out = "{";
  for (int32_t i = 1; i <= n; ++i) out += std::to_string(value[i]) + ",";
  return out + "}";
}

// Library functions whose one call does much in C: long sets in patterns, sorts of long strings
// in an adversarial order, callbacks that run no instruction. Each ends within its limits, and
// the NPCs after it go on.
TEST_F(ScriptSandboxTest, LongSetsSortsAndCallbacksEndWithinTheirLimits) {
  // 6,000 strings sharing at least 3,000 bytes, in the order that makes the sort quadratic: 9
  // million comparisons of 3,000 to 9,000 bytes. (They differ in length, so that making them
  // is quick: Lua's string hash samples only 32 of their bytes.)
  const std::string sort_file = "local order = " + AdversarialOrder(6000) +
                                "\nlocal prefix = string.rep('p', 3000) local t = {} "
                                "for i = 1, #order do t[i] = prefix .. string.rep('z', order[i]) "
                                "end\n";
  // An 8 MB set, against a text it never matches.
  const std::string set_file = "local set = '[' .. string.rep('a', 8 * 2^20) .. ']'\n";
  struct Case {
    std::string script;
    int64_t limit;
    int32_t deadline_ms;
    const char* expected;
  };
  constexpr int64_t kNoLimit = int64_t{1} << 50;
  const Case cases[] = {
      {set_file + "function chkQState() string.find(string.rep('b', 1000), set) end", kNoLimit, 300,
       "time limit reached"},
      {set_file + "function chkQState() string.find(string.rep('b', 1000), set) end", 3'000'000,
       5'000, "instruction limit reached"},
      {set_file + "function chkQState() string.match(string.rep('b', 1000), set .. '*c') "
                  "end",
       kNoLimit, 300, "time limit reached"},
      {set_file + "function chkQState() string.gsub(string.rep('b', 1000), set .. '-c', '') end",
       kNoLimit, 300, "time limit reached"},
      {set_file + "function chkQState() for w in string.gmatch(string.rep('b', 1000), "
                  "'%f' .. set) do end end",
       kNoLimit, 300, "time limit reached"},
      // Unclosed: each call walks the set to find it has no end.
      {"local set = '[' .. string.rep('a', 8 * 2^20)\n"
       "function chkQState() while true do pcall(string.gsub, 'b', set, '') end end",
       3'000'000, 5'000, "instruction limit reached"},
      {sort_file + "function chkQState() table.sort(t) end", kNoLimit, 300, "time limit reached"},
      {sort_file + "function chkQState() table.sort(t) end", 10'000'000, 5'000,
       "instruction limit reached"},
      // Callbacks in C between the elements: no instruction runs until the call returns.
      {"local t = {} for i = 1, 1e6 do t[i] = i end\n"
       "function chkQState() while true do table.foreach(t, type) end end",
       20'000'000, 5'000, "instruction limit reached"},
      {"local t = {} for i = 1, 1e6 do t[i] = i end\n"
       "function chkQState() while true do table.foreachi(t, rawequal) end end",
       20'000'000, 5'000, "instruction limit reached"},
      {"local t = {} for i = 1, 1e6 do t[i] = i end\n"
       "function chkQState() while true do local _ = table.maxn(t) end end",
       20'000'000, 5'000, "instruction limit reached"},
  };
  for (const Case& c : cases) {
    ScriptingSettings settings;
    settings.instructionLimit = c.limit;
    settings.callTimeLimitMs = c.deadline_ms;
    SetScriptingSettings(settings);
    Reopen();
    const std::string log = RunNpc(c.script);
    const std::string shown = c.script.substr(c.script.find("function chkQState"));
    // The check stopped, not the file that sets it up.
    EXPECT_NE(log.find("Script error: "), std::string::npos) << shown << "\n" << log;
    EXPECT_EQ(log.find(" failed: "), std::string::npos) << shown << "\n" << log;
    EXPECT_NE(log.find(c.expected), std::string::npos) << shown << "\n" << log;
    // Each call ends within 100 ms of its deadline; the rest is room for a loaded machine.
    EXPECT_LT(Overrun(c.deadline_ms), 0.5) << shown;
    ExpectTheNextScriptRuns();
  }
}

// The file is parsed inside its call: a long one stops at the call's limits, not past them.
TEST_F(ScriptSandboxTest, AFileIsLoadedWithinItsCallsLimits) {
  ScriptingSettings settings;
  settings.callTimeLimitMs = 300;
  settings.instructionLimit = int64_t{1} << 50;
  SetScriptingSettings(settings);
  // 24 MB of statements: Lua takes about a second and 170 MB to compile them.
  std::string statements;
  for (int32_t i = 0; i < 6'000'000; ++i) statements += "a=1\n";
  const std::string log = RunNpc(statements);
  EXPECT_NE(log.find("npc_hostile.luc failed: "), std::string::npos) << log.substr(0, 300);
  EXPECT_TRUE(log.find("not enough memory") != std::string::npos ||
              log.find("time limit reached") != std::string::npos)
      << log.substr(0, 300);
  EXPECT_LT(Overrun(settings.callTimeLimitMs), 0.5);
  EXPECT_LT(ScriptMemoryInUse(ScriptState), settings.memoryLimitBytes);
  ExpectTheNextScriptRuns();
  // One that fits still loads and runs, within the same call.
  RunNpc("local n = 0\n" + statements.substr(0, 40'000) + "function chkQState(id) n = id end\n");
  EXPECT_EQ(Eval("a"), "1");
}

// Expected: what stock Lua 5.1 answers (lua5.1 -e 'print(...)'). A back-reference to a position
// capture never matches there.
TEST_F(ScriptSandboxTest, BackReferencesToPositionCapturesAnswerAsLua) {
  EXPECT_EQ(Run(test::kShowAndGmatchScript), "");
  struct Case {
    const char* expression;
    const char* expected;
  };
  const Case cases[] = {
      {R"x(string.match("", "()%1"))x", R"x(nil)x"},
      {R"x(string.match("abc", "()%1"))x", R"x(nil)x"},
      {R"x(string.find("abc", "()%1"))x", R"x(nil)x"},
      {R"x(string.find("aa", "(a)()%2"))x", R"x(nil)x"},
      {R"x(string.match("xyz", "()(y)%1"))x", R"x(nil)x"},
      {R"x(string.match("xyzy", "()(y)z%2"))x", R"x(2 "y")x"},
      {R"x(string.match("abab", "(()ab)%1"))x", R"x("ab" 1)x"},
      {R"x(pcall(string.match, "ab", "(()%2)"))x", R"x(true nil)x"},
      {R"x(string.gsub("abc", "()%1", "x"))x", R"x("abc" 0)x"},
      {R"x(string.gsub("abc", "()", "%1"))x", R"x("1a2b3c4" 4)x"},
      {R"x(string.gsub("a", "()%1?", "x"))x", R"x("a" 0)x"},
      {R"x(gm("abc", "()%1"))x", R"x("")x"},
      {R"x(gm("abab", "()(a)"))x", R"x("1:a,3:a")x"},
      {R"x(string.match("aXbXc", "X()"))x", R"x(3)x"},
      {R"x(pcall(string.match, "a", "()%2"))x", R"x(false "invalid capture index")x"},
      {R"x(pcall(string.match, "a", "(()%1)"))x", R"x(false "invalid capture index")x"},
  };
  for (const Case& c : cases) {
    // In an NPC's check, as the client calls it.
    const std::string log =
        RunNpc(std::string("function chkQState() answer = show(") + c.expression + ") end");
    EXPECT_EQ(Eval("answer"), c.expected) << c.expression << "\n" << log;
  }
}

// A script that sets the collector's pace lazier than Lua's default gets the default's bound in
// its own call, and every later call starts at the default pace again.
TEST_F(ScriptSandboxTest, APaceAScriptSetsLeavesItselfAndLaterScriptsRoom) {
  ScriptingSettings settings;
  settings.memoryLimitBytes = 8 * 1024 * 1024;
  SetScriptingSettings(settings);
  // About 24 MB of garbage in small tables, three times the cap.
  const std::string churn = "for i = 1, 2e5 do local t = {i, i, i, i} end";
  for (const char* pace : {"collectgarbage('setpause', 1e9)", "collectgarbage('setstepmul', 1)",
                           "collectgarbage('setstepmul', 0) collectgarbage('setpause', 0/0)"}) {
    Reopen();
    std::string log =
        RunNpc(std::string("function chkQState() ") + pace + " " + churn + " checked = 1 end");
    EXPECT_EQ(log.find("not enough memory"), std::string::npos) << pace << "\n" << log;
    EXPECT_EQ(Eval("checked"), "1") << pace;
    // Only set, then an NPC after it churns.
    log = RunNpc(std::string("function chkQState() ") + pace + " end");
    WriteScript("npc_churn.luc", "function chkQState(id) " + churn + " checked = id * 2 end\n");
    for (int32_t id = 10; id < 12; ++id) {
      runner_.RunNpcScript("./zKorea/Script/npc_churn.luc", id);
      EXPECT_EQ(Eval("checked"), std::to_string(id * 2)) << pace;
    }
    EXPECT_EQ(Eval("collectgarbage('setpause', 200)"), "200") << pace;
    ExpectTheNextScriptRuns();
  }
}

// The collector is stopped between calls: what the client pushed and popped there (an NPC's
// long chat line, its own strings) is collected before the next script needs the room.
TEST_F(ScriptSandboxTest, TheClientsOwnPushesBetweenCallsLeaveTheNextScriptRoom) {
  ScriptingSettings settings;
  settings.memoryLimitBytes = 8 * 1024 * 1024;
  SetScriptingSettings(settings);
  WriteScript("chat.luc", "function npcchat(id) return string.rep('x', 5 * 2^20) end\n");
  WriteScript("npc_room.luc",
              "function chkQState(id) local s = string.rep('y', 5 * 2^20) checked = id * 2 end\n");
  testing::internal::CaptureStderr();
  const std::u16string line = runner_.RunNpcChatScript("./zKorea/Script/chat.luc", 3);
  EXPECT_EQ(line.substr(0, 3), u"xxx");
  runner_.RunNpcScript("./zKorea/Script/npc_room.luc", 4);
  EXPECT_EQ(Eval("checked"), "8");
  // Strings the client pushes and pops itself, half again the cap.
  for (int32_t i = 0; i < 60'000; ++i) {
    // The number throughout, where Lua's string hash samples it.
    const std::string number = std::to_string(i) + ",";
    char text[201] = {};
    for (size_t at = 0; at < 200; ++at) text[at] = number[at % number.size()];
    lua_pushstring(ScriptState, text);
    lua_pop(ScriptState, 1);
  }
  EXPECT_GT(ScriptMemoryInUse(ScriptState), settings.memoryLimitBytes);
  runner_.RunNpcScript("./zKorea/Script/npc_room.luc", 5);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Eval("checked"), "10") << log;
  EXPECT_EQ(log.find("not enough memory"), std::string::npos) << log;
  // Nothing of the globals was put back: the room came from the garbage.
  EXPECT_EQ(log.find("put back"), std::string::npos) << log;
  EXPECT_EQ(Eval("type(npcchat)"), "function");
}

// Start-up as the client runs it (quest.luc), then NPC scripts that fill the state through what
// outlives their calls: the next call puts the globals back as start-up left them, so the NPCs
// after it work, and what quest.luc defined stays.
class FilledStateTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ResetScriptingState();
    InitQuestTable(QuestTable);
  }
  static void WriteScript(const std::string& name, const std::string& text) {
    std::ofstream("zKorea/Script/" + name, std::ios::binary) << text;
  }
  static std::string Eval(const std::string& expression) {
    lua_State* L = ScriptState;
    const int top = lua_gettop(L);
    std::string out = "?";
    if (LoadSourceChunk(L, "return tostring(" + expression + ")", "=eval") == 0 &&
        ProtectedScriptCall(L, 0, 1, 0) == 0)
      out = lua_tostring(L, -1);
    lua_settop(L, top);
    return out;
  }
  test::ScratchDir scratch_;
  test::ScopedResourceConfig config_{u"./zKorea"};
  NpcScriptRunner runner_;
};

TEST_F(FilledStateTest, AStateFilledThroughAGlobalIsPutBackAndLaterNpcsRun) {
  ScriptingSettings settings;
  settings.memoryLimitBytes = 8 * 1024 * 1024;
  SetScriptingSettings(settings);
  std::filesystem::create_directories("zKorea/Script");
  WriteScript("quest.luc",
              "quests = {wolves = 'Wolves', rewards = {gold = 5}}\n"
              "function getName(id) return 'Quest ' .. id end\n"
              "local seen = {}\nfunction remember(k, v) seen[k] = v end\n"
              "function recalled(k) return seen[k] end\n"
              "local last\nfunction keepLast(v) last = v end\n"
              "function lastKept() return last end\n");
  testing::internal::CaptureStderr();
  RegisterNpcScriptFunctions();
  testing::internal::GetCapturedStderr();
  ASSERT_NE(ScriptState, nullptr);
  // An ordinary NPC's global outlives its call while there is room.
  WriteScript("npc_visit.luc", "visits = (visits or 0) + 1\nfunction chkQState() end\n");
  runner_.RunNpcScript("./zKorea/Script/npc_visit.luc", 1);
  runner_.RunNpcScript("./zKorea/Script/npc_visit.luc", 1);
  EXPECT_EQ(Eval("visits"), "2");
  // The NPC after the filling one needs room of its own.
  WriteScript("npc_next.luc",
              "function chkQState(id) local t = {} for i = 1, 3e4 do t[i] = {i} end "
              "checked = id * 2 end\n");
  const char* const fillers[] = {
      "hoard = {} for i = 1, 1e9 do hoard[i] = {i} end",
      "function chkQState() hoard = {} for i = 1, 1e9 do hoard[i] = {i} end end",
      "string.hoard = {} for i = 1, 1e9 do string.hoard[i] = {i} end",
      "quests.hoard = {} for i = 1, 1e9 do quests.hoard[i] = {i} end",
      "local m = getmetatable('') m.hoard = {} for i = 1, 1e9 do m.hoard[i] = {i} end",
      "getName = function() return 'mine' end quests = {} "
      "for i = 1, 1e9 do quests[i] = string.rep('q', 100) .. i end",
      // Two tables deep in start-up data.
      "quests.rewards.hoard = {} for i = 1, 1e9 do quests.rewards.hoard[i] = {i} end",
      // A start-up function's environment.
      "local e = setmetatable({hoard = {}}, {__index = _G}) setfenv(getName, e) "
      "for i = 1, 1e9 do e.hoard[i] = {i} end",
      // A table a start-up function's upvalue holds, and the upvalue itself.
      "for i = 1, 1e9 do remember(i, {i}) end",
      "local h = {} keepLast(h) for i = 1, 1e9 do h[i] = {i} end",
  };
  for (const char* filler : fillers) {
    WriteScript("npc_hoard.luc", filler);
    testing::internal::CaptureStderr();
    runner_.RunNpcScript("./zKorea/Script/npc_hoard.luc", 2);
    runner_.RunNpcScript("./zKorea/Script/npc_next.luc", 21);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("not enough memory"), std::string::npos) << filler << "\n" << log;
    EXPECT_NE(log.find("the globals are put back as start-up left them"), std::string::npos)
        << filler << "\n"
        << log;
    EXPECT_EQ(Eval("checked"), "42") << filler << "\n" << log;
    EXPECT_LT(ScriptMemoryInUse(ScriptState), settings.memoryLimitBytes / 2) << filler;
    // What quest.luc defined is there as it left it; what the NPCs added since is gone.
    EXPECT_EQ(Eval("getName(3)"), "Quest 3") << filler;
    EXPECT_EQ(Eval("quests.wolves"), "Wolves") << filler;
    EXPECT_EQ(Eval("rawget(quests, 'hoard') or rawget(string, 'hoard') or "
                   "rawget(getmetatable(''), 'hoard') or hoard"),
              "nil")
        << filler;
    EXPECT_EQ(Eval("('%d'):format(5)"), "5") << filler;
    EXPECT_EQ(Eval("getmetatable(_G)"), "nil") << filler;
    EXPECT_EQ(Eval("visits"), "nil") << filler;
    EXPECT_EQ(Eval("type(GET_PLAYER_LEVEL)"), "function") << filler;
    EXPECT_EQ(Eval("quests.rewards.gold"), "5") << filler;
    EXPECT_EQ(Eval("rawget(quests.rewards, 'hoard')"), "nil") << filler;
    EXPECT_EQ(Eval("getfenv(getName) == _G"), "true") << filler;
    EXPECT_EQ(Eval("recalled(1)"), "nil") << filler;
    EXPECT_EQ(Eval("lastKept()"), "nil") << filler;
  }
}

// What a call changes that outlives it only to keep data or to stop the scripts after it is
// put back as the call ends, before any later script runs: the metatables of start-up's tables
// (the strings' metatable's own among them) and the thread's globals.
TEST_F(FilledStateTest, MetatablesAndTheThreadsGlobalsArePutBackAfterEveryCall) {
  ScriptingSettings settings;
  settings.memoryLimitBytes = 8 * 1024 * 1024;
  SetScriptingSettings(settings);
  std::filesystem::create_directories("zKorea/Script");
  WriteScript("quest.luc", "quests = {wolves = 'Wolves'}\n");
  testing::internal::CaptureStderr();
  RegisterNpcScriptFunctions();
  testing::internal::GetCapturedStderr();
  ASSERT_NE(ScriptState, nullptr);
  WriteScript("npc_next.luc",
              "function chkQState(id) local t = {} for i = 1, 3e4 do t[i] = {i} end "
              "checked = id * 2 end\n");
  const char* const scripts[] = {
      "local m = {} setmetatable(_G, {__index = m}) for i = 1, 1e9 do m[i] = {i} end",
      "local k = {} setmetatable(math, {keep = k}) for i = 1, 1e9 do k[i] = {i} end",
      "local k = {} setmetatable(quests, {__index = k}) for i = 1, 1e9 do k[i] = {i} end",
      "local k = {} setmetatable(getmetatable(''), {keep = k}) for i = 1, 1e9 do k[i] = {i} end",
      "local t = setmetatable({hoard = {}}, {__index = _G}) setfenv(0, t) "
      "for i = 1, 1e9 do t.hoard[i] = {i} end",
      "setfenv(0, {})",
      "setfenv(0, setmetatable({}, {__index = function() error('no globals') end}))",
  };
  for (const char* script : scripts) {
    WriteScript("npc_keep.luc", script);
    testing::internal::CaptureStderr();
    runner_.RunNpcScript("./zKorea/Script/npc_keep.luc", 2);
    runner_.RunNpcScript("./zKorea/Script/npc_next.luc", 21);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Eval("checked"), "42") << script << "\n" << log;
    EXPECT_LT(ScriptMemoryInUse(ScriptState), settings.memoryLimitBytes / 2) << script;
    EXPECT_EQ(Eval("getmetatable(_G)"), "nil") << script;
    EXPECT_EQ(Eval("getmetatable(math)"), "nil") << script;
    EXPECT_EQ(Eval("getmetatable(quests)"), "nil") << script;
    EXPECT_EQ(Eval("getmetatable(getmetatable(''))"), "nil") << script;
    EXPECT_EQ(Eval("quests.wolves"), "Wolves") << script;
    EXPECT_EQ(Eval("rawget(_G, 'hoard')"), "nil") << script;
    Eval("checked = nil");
  }
}

}  // namespace
}  // namespace vaelmoor
