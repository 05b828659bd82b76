/*
 * Runs small Lua functions through LuaDispatcherBase and LuaDispatcher and checks three things:
 * the values that come back, the messages reported and the depth of the Lua stack afterwards. With
 * the base class a test pushes arguments, calls and pops in separate steps, while LuaDispatcher
 * makes its call inside the constructor. Messages reach the shared list through Record, but only
 * those raised after SetErrorCallback. Most dispatchers live in an inner block, so that the
 * destructor has restored the stack before the checks read it.
 */
#include "scripting/lua_dispatcher.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "scripting/scripting_settings.h"
#include "scripting_fixture.h"

namespace vaelmoor {
namespace {

// The error callback receives nothing but the text, so the messages have to be collected outside
// the test object. The list outlives a test, which is why it is cleared before use.
std::vector<std::string> reports;
void Record(const char* text) {
  reports.emplace_back(text);
}

class LuaDispatcherTest : public test::ScriptingTest {
 protected:
  // The functions are defined afresh for each test. add counts its runs in the global calls, which
  // lets a test tell a refused call from one that ran; an empty result from Run means the whole
  // text loaded without error.
  LuaDispatcherTest() {
    reports.clear();
    EXPECT_EQ(Run("function seven_and_map() return 7, {[3] = 4} end\n"
                  "function add(a, b) calls = (calls or 0) + 1 return a + b end\n"
                  "function nothing() end\n"
                  "function half() return 2.9 end\n"
                  "function boom() error('quest script broke') end\n"
                  "function texts() return {10, 'x', 20} end\n"
                  "function flags() return true, nil end\n"),
              "");
  }
};

TEST_F(LuaDispatcherTest, ResultsComeOffTheTopLastFirst) {
  std::map<int32_t, int32_t> map;
  int32_t number = 0;
  {
    LuaDispatcherBase call(ScriptState, "seven_and_map", 0, 2);
    call.SetErrorCallback(&Record);
    call.Call();
    // The script returns 7 first and the table second, so the table lies on top of the stack and
    // has to be popped before the number.
    call.PopIntMap(map);
    call.PopInt(number);
  }
  EXPECT_EQ(map, (std::map<int32_t, int32_t>{{3, 4}}));
  EXPECT_EQ(number, 7);
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(lua_gettop(ScriptState), 0);
}

TEST_F(LuaDispatcherTest, MisuseIsReportedAndTheStackComesBackWhateverHappened) {
  struct Case {
    const char* name;
    int pushes;
    int declared_args;
    int pops;
    std::vector<std::string> expected;
    const char* calls_after;  // the add calls made so far, as Lua text
  };
  // With two arguments declared, one push makes the call itself refused, so calls stays nil. A
  // third push is refused alone and the call still runs with the first two. A failed script gives
  // two messages: its own error, then the pop that finds no result.
  const Case cases[] = {
      {"add", 2, 2, 1, {}, "1"},
      {"add", 1, 2, 0, {"not enough or too many arguments"}, "nil"},
      {"add", 3, 2, 1, {"too many arguments"}, "1"},
      {"add", 2, 2, 2, {"no more return value"}, "1"},
      {"add", 2, 2, 0, {"not all return values popped"}, "1"},
      {"boom", 0, 0, 1, {"quest script broke", "no more return value"}, "nil"},
      // The constructor's own report goes to the default callback, set before ours.
      {"missing", 0, 0, 1, {"no more return value"}, "nil"},
  };
  for (const Case& c : cases) {
    reports.clear();
    // Without this reset the count would carry over from the row before, and calls_after could not
    // tell whether this row's call ran.
    Run("calls = nil");
    // The dispatcher may only remove what it put on the stack itself. If it cleared the stack to
    // zero this string would be lost, and if it left something behind the top would not be 1.
    lua_pushstring(ScriptState, "below");  // someone else's slot
    {
      LuaDispatcherBase call(ScriptState, c.name, c.declared_args, 1);
      call.SetErrorCallback(&Record);
      for (int i = 0; i < c.pushes; ++i) call.PushInt(i + 1);
      call.Call();
      int32_t out = -5;
      for (int i = 0; i < c.pops; ++i) call.PopInt(out);
    }
    EXPECT_EQ(lua_gettop(ScriptState), 1) << c.name << " " << c.pushes;
    EXPECT_STREQ(lua_tostring(ScriptState, -1), "below");
    lua_pop(ScriptState, 1);
    // The sizes must agree before the loop, because it indexes both lists with the same i.
    ASSERT_EQ(reports.size(), c.expected.size()) << c.name << " " << c.pushes;
    for (size_t i = 0; i < reports.size(); ++i)
      EXPECT_NE(reports[i].find(c.expected[i]), std::string::npos) << reports[i];
    EXPECT_EQ(Eval("calls"), c.calls_after) << c.name << " " << c.pushes;
  }
}

// The argument count starts again only after a call that ran: once the script failed, a
// further push is one too many; after a call that ran, the object takes a push again.
TEST_F(LuaDispatcherTest, OnlyACallThatRanTakesArgumentsAgain) {
  for (const char* name : {"boom", "add"}) {
    reports.clear();
    LuaDispatcherBase call(ScriptState, name, 2, 0);
    call.SetErrorCallback(&Record);
    call.PushInt(1);
    call.PushInt(2);
    call.Call();
    // Drops the failure that boom has just reported, so that what follows holds only what the
    // third push causes.
    reports.clear();
    call.PushInt(3);
    if (std::string(name) == "boom") {
      ASSERT_EQ(reports.size(), 1u) << name;
      EXPECT_EQ(reports[0], "too many arguments");
    } else {
      EXPECT_TRUE(reports.empty()) << name;
    }
  }
  // In the add round the 3 was pushed but no call consumed it, so the destructor has to take
  // unused arguments off as well.
  EXPECT_EQ(lua_gettop(ScriptState), 0);
}

TEST_F(LuaDispatcherTest, AFailedCallHandsItsTracebackAndLeavesPresetResults) {
  std::u16string text = u"preset";
  {
    LuaDispatcher call(ScriptState, "boom", 1);
    call.SetErrorCallback(&Record);
    // There is no result to pop after the failure, so the output must keep the value it had on
    // entry.
    call.PopWString(text);
  }
  EXPECT_EQ(text, u"preset");
  EXPECT_EQ(lua_gettop(ScriptState), 0);
  // The constructor's call reported to the default log; this one records.
  reports.clear();
  LuaDispatcherBase call(ScriptState, "boom", 0, 0);
  call.SetErrorCallback(&Record);
  call.Call();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("quest script broke"), std::string::npos);
  EXPECT_NE(reports[0].find("stack traceback"), std::string::npos);
}

TEST_F(LuaDispatcherTest, AnEndlessLoopOrAHugeStringIsAReportedFailure) {
  ScriptingSettings settings;
  settings.instructionLimit = 50000;
  settings.instructionCheckInterval = 500;
  // grow asks for 2 bytes times 4 Mi, which is 8 MiB and four times this limit. The empty loop of
  // spin allocates nothing, so only the instruction limit can end it.
  settings.memoryLimitBytes = 2 * 1024 * 1024;
  SetScriptingSettings(settings);
  Run("function spin() while true do end end "
      "function grow() return string.rep('ab', 4 * 1024 * 1024) end");
  for (const char* name : {"spin", "grow"}) {
    reports.clear();
    std::u16string text = u"preset";
    {
      LuaDispatcherBase call(ScriptState, name, 0, 1);
      call.SetErrorCallback(&Record);
      call.Call();
      call.PopWString(text);
    }
    // One message is for the stopped call and the second for PopWString, which has no result to
    // take.
    ASSERT_EQ(reports.size(), 2u) << name;
    EXPECT_TRUE(reports[0].find("instruction limit reached") != std::string::npos ||
                reports[0].find("not enough memory") != std::string::npos)
        << reports[0];
    EXPECT_EQ(text, u"preset");
    EXPECT_EQ(lua_gettop(ScriptState), 0);
  }
}

TEST_F(LuaDispatcherTest, ResultsOfTheWrongKindAreReportedNotRaised) {
  int32_t number = 11;
  {
    LuaDispatcherBase call(ScriptState, "nothing", 0, 1);
    call.SetErrorCallback(&Record);
    call.Call();
    // One result was declared and the function returns none, so Lua fills the place with nil. The
    // pop therefore finds a value of the wrong kind, which is a different report from having no
    // value left.
    call.PopInt(number);  // nil is no number
  }
  EXPECT_EQ(number, 11);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], "the result is not a number");
  EXPECT_EQ(lua_gettop(ScriptState), 0);
}

TEST_F(LuaDispatcherTest, NumbersBecomeTextByLuaRuleButListElementsAsIntegers) {
  std::u16string text;
  std::vector<std::u16string> list;
  int32_t truncated = 0;
  {
    LuaDispatcher call(ScriptState, "half", 1);
    call.PopWString(text);
  }
  {
    LuaDispatcher call(ScriptState, "half", 1);
    call.PopInt(truncated);
  }
  Run("function halves() return {2.9} end");
  {
    LuaDispatcher call(ScriptState, "halves", 1);
    call.PopWStringList(list);
  }
  EXPECT_EQ(text, u"2.9");
  EXPECT_EQ(truncated, 2);
  // The same 2.9 that becomes the text 2.9 as a single result is cut to an integer first when it
  // is a list element.
  EXPECT_EQ(list, (std::vector<std::u16string>{u"2"}));
}

TEST_F(LuaDispatcherTest, IntegerArgumentsOfTheShortFormReachTheScript) {
  int32_t sum = 0;
  {
    // The third argument is the number of results; the integers after it, 40 and 2, are what the
    // script receives.
    LuaDispatcher call(ScriptState, "add", 1, 40, 2);
    call.PopInt(sum);
  }
  EXPECT_EQ(sum, 42);
  // Each start value is the opposite of what a wrong result would leave: first has to change to
  // true, and second would turn false if nil were converted.
  bool first = false, second = true;
  {
    LuaDispatcherBase call(ScriptState, "flags", 0, 2);
    call.SetErrorCallback(&Record);
    call.Call();
    call.PopBool(second);  // nil is no boolean: reported, unchanged
    call.PopBool(first);
  }
  EXPECT_TRUE(first);
  EXPECT_TRUE(second);
  EXPECT_EQ(reports, (std::vector<std::string>{"the result is not a boolean"}));
}

TEST_F(LuaDispatcherTest, TableArgumentsArriveAsTables) {
  Run("function count(t) local n = 0 for k, v in pairs(t) do n = n + v end return n end");
  int32_t total = 0;
  {
    LuaDispatcherBase call(ScriptState, "count", 1, 1);
    // The keys 1 and 9 leave a gap, yet pairs visits both, and the sum 5 + 6 = 11 does not depend
    // on the order of the visit.
    call.PushTable(std::map<int32_t, int32_t>{{1, 5}, {9, 6}});
    call.Call();
    call.PopInt(total);
  }
  EXPECT_EQ(total, 11);
  EXPECT_EQ(lua_gettop(ScriptState), 0);
}

TEST_F(LuaDispatcherTest, NestedObjectsTakeTheSlotsAboveAndGiveThemBack) {
  int32_t outer = 0, inner = 0;
  {
    LuaDispatcher a(ScriptState, "add", 1, 1, 2);
    {
      // The result of a, 3, is still on the stack while b runs. b must pop its own 30 from above
      // it and leave the 3 for a.
      LuaDispatcher b(ScriptState, "add", 1, 10, 20);
      b.PopInt(inner);
    }
    a.PopInt(outer);
  }
  EXPECT_EQ(outer, 3);
  EXPECT_EQ(inner, 30);
  EXPECT_EQ(lua_gettop(ScriptState), 0);
}

TEST(LuaDispatcherWithoutStateTest, ANullStateReportsAndCallsNothing) {
  reports.clear();
  int32_t value = 4;
  {
    LuaDispatcherBase call(nullptr, "add", 0, 1);
    call.SetErrorCallback(&Record);
    call.Call();
    call.PopInt(value);
  }
  EXPECT_EQ(value, 4);
  // The call itself adds nothing to this list; the one message comes from the pop, which also
  // leaves the 4 in value alone.
  EXPECT_EQ(reports, (std::vector<std::string>{"no more return value"}));
}

}  // namespace
}  // namespace vaelmoor
