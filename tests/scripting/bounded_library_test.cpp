// The string functions the sandbox replaces keep Lua's pattern rules for ordinary scripts and
// bound what one call can cost.
#include "scripting/bounded_library.h"

#include <gtest/gtest.h>

#include <string>

#include "scripting/script_state.h"
#include "scripting/scripting_settings.h"
#include "scripting_fixture.h"

namespace vaelmoor {
namespace {

// The base constructor runs before this one, so the helper script can be loaded here, ahead of any
// test body. The case tables depend on it: their expressions are evaluated inside show(...), and
// some call gm(...), so without those two functions the rows fail for a reason that has nothing to
// do with the library.
class BoundedLibraryTest : public test::ScriptingTest {
 protected:
  // Run answers with the error text, empty on success. This is an EXPECT because gtest's ASSERT
  // macros do not compile in a constructor; a load error is recorded and the test body still runs.
  BoundedLibraryTest() { EXPECT_EQ(Run(test::kShowAndGmatchScript), ""); }
};

// Expected: what Lua's own string library answers.
TEST_F(BoundedLibraryTest, PatternsFindMatchGmatchAndGsubAsLuaDoes) {
  // The expected text is what show makes of all results of the expression: strings in quotes,
  // numbers and nil bare, one space between results. Finding "o w" in "hello world" returns the
  // two numbers 5 and 7, hence 5 7.
  struct Case {
    const char* expression;
    const char* expected;
  };
  // The x delimiter of the raw strings is needed because many expressions contain a parenthesis
  // followed by a quote, which would end a plain raw string. Rows that look odd but are Lua's
  // rule: a start of 10 in "abc" is pulled back to 4, and an empty match there ends at 3; "a)"
  // holds none of the characters that make find use the matcher, so it is searched as plain text
  // and gives nil, not an error; gmatch takes ^ as a literal character.
  const Case cases[] = {
      {R"x(string.find("hello world", "o w"))x", R"x(5 7)x"},
      {R"x(string.find("hello world", "l+"))x", R"x(3 4)x"},
      {R"x(string.find("hello", "l", -2))x", R"x(4 4)x"},
      {R"x(string.find("a.b", ".", 1, true))x", R"x(2 2)x"},
      {R"x(string.find("abc", "", 10))x", R"x(4 3)x"},
      {R"x(string.find("abc", "", 4))x", R"x(4 3)x"},
      {R"x(string.find("x = 10", "(%w+)%s*=%s*(%d+)"))x", R"x(1 6 "x" "10")x"},
      {R"x(string.match("key=val", "(%w+)=(%w+)"))x", R"x("key" "val")x"},
      {R"x(string.match("  trim  ", "^%s*(.-)%s*$"))x", R"x("trim")x"},
      {R"x(string.match("2027-01-02", "(%d+)-(%d+)-(%d+)"))x", R"x("2027" "01" "02")x"},
      {R"x(string.match("hello", "()ll()"))x", R"x(3 5)x"},
      {R"x(string.match("abcABC123", "[%u]+"))x", R"x("ABC")x"},
      {R"x(string.match("abc-123", "[^%a-]+"))x", R"x("123")x"},
      {R"x(string.match("f(a(b)c)d", "%b()"))x", R"x("(a(b)c)")x"},
      {R"x(string.match("THE (quick) fox", "%f[%a]%a+", 5))x", R"x("quick")x"},
      {R"x(string.match("abab", "(ab)%1"))x", R"x("ab")x"},
      {R"x(string.match("aaa", "a-b"))x", R"x(nil)x"},
      {R"x(string.match("aaab", "a-b"))x", R"x("aaab")x"},
      {R"x(string.match("colour", "colou?r"))x", R"x("colour")x"},
      {R"x(string.match("x", "^$"))x", R"x(nil)x"},
      {R"x(string.match("", "^$"))x", R"x("")x"},
      {R"x(string.match("a$b", "a$b"))x", R"x("a$b")x"},
      {R"x(#string.match("a\0b", "%z"))x", R"x(1)x"},
      {R"x(string.match("[x]", "%[(.)%]"))x", R"x("x")x"},
      {R"x(string.match("hello", ".-l"))x", R"x("hel")x"},
      {R"x(string.match("hello", ".*l"))x", R"x("hell")x"},
      {R"x(string.match("0x1F", "^0[xX](%x+)$"))x", R"x("1F")x"},
      {R"x(string.match("a,b,,c", "^(.-),"))x", R"x("a")x"},
      {R"x(string.gsub("hello world", "o", "0"))x", R"x("hell0 w0rld" 2)x"},
      {R"x(string.gsub("hello world", "(%w+)", "<%1>"))x", R"x("<hello> <world>" 2)x"},
      {R"x(string.gsub("hello", "", "-"))x", R"x("-h-e-l-l-o-" 6)x"},
      {R"x(string.gsub("abc", "%w", "%0%0"))x", R"x("aabbcc" 3)x"},
      {R"x(string.gsub("abc", "%w", "%%"))x", R"x("%%%" 3)x"},
      {R"x(string.gsub("hello world", "%w+", {hello = "HI", world = false}))x",
       R"x("HI world" 2)x"},
      {R"x(string.gsub("a b c", "%a", function(c) if c == "b" then return nil end return c:upper() end))x",
       R"x("A b C" 3)x"},
      {R"x(string.gsub("aaa", "a", "b", 2))x", R"x("bba" 2)x"},
      {R"x(string.gsub("aaa", "^a", "b"))x", R"x("baa" 1)x"},
      {R"x(string.gsub("x1y22z333", "%d+", function(d) return #d end))x", R"x("x1y2z3" 3)x"},
      {R"x(string.gsub("abc", "(b)", 7))x", R"x("a7c" 1)x"},
      {R"x(gm("one two three", "%a+"))x", R"x("one,two,three")x"},
      {R"x(gm("k1=v1, k2=v2", "(%w+)=(%w+)"))x", R"x("k1:v1,k2:v2")x"},
      {R"x(gm("abc", ""))x", R"x(",,,")x"},
      {R"x(gm("a^b", "^b"))x", R"x("^b")x"},
      {R"x(pcall(string.find, "a", "%"))x", R"x(false "malformed pattern (ends with '%')")x"},
      {R"x(pcall(string.find, "a", "[a"))x", R"x(false "malformed pattern (missing ']')")x"},
      {R"x(pcall(string.find, "a", "(a"))x", R"x(false "unfinished capture")x"},
      {R"x(pcall(string.find, "a", "a)"))x", R"x(true nil)x"},
      {R"x(pcall(string.match, "a", "%1"))x", R"x(false "invalid capture index")x"},
      {R"x(pcall(string.gsub, "a", "(a)", "%2"))x", R"x(false "invalid capture index")x"},
      {R"x(pcall(string.match, "a", "%b"))x", R"x(false "unbalanced pattern")x"},
      {R"x(pcall(string.match, "a", "%fa"))x", R"x(false "missing '[' after '%f' in pattern")x"},
      {R"x(pcall(string.gsub, "a", "a", true))x",
       R"x(false "bad argument #3 to '?' (string/function/table expected)")x"},
      {R"x(pcall(string.gsub, "abc", "%w", {a = {}}))x",
       R"x(false "invalid replacement value (a table)")x"},
      {R"x(string.rep("ab", 3))x", R"x("ababab")x"},
      {R"x(string.rep("ab", 0))x", R"x("")x"},
      {R"x(string.rep("", 5))x", R"x("")x"},
      {R"x(string.rep("x", -1))x", R"x("")x"},
      {R"x(("x"):rep(2) .. ("abc"):gsub("b", "B"))x", R"x("xxaBc")x"},
  };
  for (const Case& c : cases) {
    // The expression is the last argument of show, so Lua passes on all its results. This is how a
    // gsub row can check both the text and the count, and a pcall row both the false and the
    // message.
    EXPECT_EQ(Eval(std::string("show(") + c.expression + ")"), c.expected) << c.expression;
  }
}

// Expected: what stock Lua 5.1 answers. The order of equal elements and the errors of an order
// function that is not one show the same quicksort.
TEST_F(BoundedLibraryTest, SortAndForeachAnswerAsLuaDoes) {
  // sorted sorts in place and joins with commas; without a second argument f is nil and table.sort
  // falls back to the < operator. ties sorts 30 records by i % 4 alone, so each key is shared by
  // seven or eight records, and returns their ids. The first seven ids of the answer are the
  // multiples of 4, in whatever order the quicksort left them.
  ASSERT_EQ(Run("function sorted(t, f) table.sort(t, f) return table.concat(t, ',') end\n"
                "function ties() local t = {} for i = 1, 30 do t[i] = {k = i % 4, id = i} end "
                "table.sort(t, function(a, b) return a.k < b.k end) local r = {} "
                "for i = 1, 30 do r[i] = t[i].id end return table.concat(r, ',') end"),
            "");
  struct Case {
    const char* expression;
    const char* expected;
  };
  // The error rows pass the library function straight to pcall, so Lua has no name for it and
  // writes '?' in the message. The mixed list expects "string with number" in that order, which
  // depends on which two elements the sort compares first and on which side each stands.
  const Case cases[] = {
      {R"x(sorted({3, 1, 2}))x", R"x("1,2,3")x"},
      {R"x(sorted({"b", "a", "c", "ab", "", "B"}))x", R"x(",B,a,ab,b,c")x"},
      {R"x(sorted({5, 3, 8, 1, 9, 2, 7, 3, 5, 0, -1, 4.5}))x", R"x("-1,0,1,2,3,3,4.5,5,5,7,8,9")x"},
      {R"x(sorted({5, 3, 8, 1, 9, 2, 7}, function(a, b) return a > b end))x",
       R"x("9,8,7,5,3,2,1")x"},
      {R"x(sorted({"pear", "fig", "apple", "kiwi"}, function(a, b) return #a < #b end))x",
       R"x("fig,pear,kiwi,apple")x"},
      {R"x(ties())x",
       R"x("20,12,24,4,8,16,28,13,1,29,21,9,17,25,5,26,22,18,30,14,2,10,6,7,11,23,27,19,3,15")x"},
      {R"x(sorted({}))x", R"x("")x"},
      {R"x(sorted({1}))x", R"x("1")x"},
      {R"x(pcall(table.sort, {3, "a", 1}))x", R"x(false "attempt to compare string with number")x"},
      {R"x(pcall(table.sort, {1, 2, 3, 4, 5}, function() return true end))x",
       R"x(false "invalid order function for sorting")x"},
      {R"x(pcall(table.sort, {1, 2}, 3))x",
       R"x(false "bad argument #2 to '?' (function expected, got number)")x"},
      {R"x(pcall(table.sort, "x"))x",
       R"x(false "bad argument #1 to '?' (table expected, got string)")x"},
      {R"x(table.foreachi({"a", "b", "c"}, function(i, v) if v == "b" then return i end end))x",
       R"x(2)x"},
      {R"x(table.foreach({x = 1}, function(k, v) return k .. v end))x", R"x("x1")x"},
      {R"x(table.maxn({1, 2, [10] = 3}))x", R"x(10)x"},
      {R"x(pcall(table.foreach, {}, 1))x",
       R"x(false "bad argument #2 to '?' (function expected, got number)")x"},
      {R"x(pcall(table.foreachi, 1, print))x",
       R"x(false "bad argument #1 to '?' (table expected, got number)")x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Eval(std::string("show(") + c.expression + ")"), c.expected) << c.expression;
  }
}

// The limit is pinned from both sides: 300 optional items must fail and 100 must pass, so it can
// move between those without breaking this test. A refusal is an ordinary Lua error that pcall
// catches; select(2, ...) drops the false and leaves the message.
TEST_F(BoundedLibraryTest, PatternsNestedDeeperThanTheMatcherTakesAreRefused) {
  // Each optional item is one level of the matcher; ordinary patterns stay far below.
  EXPECT_EQ(Eval("select(2, pcall(string.find, string.rep('a', 300), string.rep('a?', 300)))"),
            "pattern too complex");
  // The $ forces the match to reach the end of the text, so all 100 optional items have to take
  // their letter. The match starts at 1, the first of find's results.
  EXPECT_EQ(Eval("string.find(string.rep('a', 100), string.rep('a?', 100) .. '$')"), "1");
}

TEST_F(BoundedLibraryTest, RepRefusesAResultPastTheCapBeforeBuildingIt) {
  ScriptingSettings settings;
  settings.memoryLimitBytes = 4 * 1024 * 1024;
  SetScriptingSettings(settings);
  // Taken after the new limit is set and just before the refused call, so the difference measured
  // below belongs to that call.
  const size_t before = ScriptMemoryInUse(ScriptState);
  // 2^31 copies would take minutes to build and fail at the cap; it is refused at once.
  EXPECT_NE(Run("string.rep('ab', 2^31)").find("not enough memory"), std::string::npos);
  // The result would be 2 * 2^31 bytes, 4 GiB. Growth below 1 MiB shows that no large part of it
  // was left in the state.
  EXPECT_LT(ScriptMemoryInUse(ScriptState), before + 1024 * 1024);
  // The result is 3 * 1000001 = 3000003 bytes. The limit of 4194304 bytes has room for it once,
  // but not for two copies held by Lua at the same time, so a change to how rep builds its text
  // can break this line.
  EXPECT_EQ(Eval("#string.rep('abc', 1000001)"), "3000003");
  EXPECT_EQ(Eval("string.rep('abc', 5):sub(-4)"), "cabc");
}

// What is charged is the work done, not the size of what a call looks at: ordinary loops over a
// large text or list stay far inside the default budget.
TEST_F(BoundedLibraryTest, CheapCallsOnLargeValuesAreChargedLittle) {
  // Sets the default budget explicitly, so the test does not depend on settings put in place
  // elsewhere.
  SetScriptingSettings(ScriptingSettings{});
  // The text is 1000000 bytes long and the first loop runs 142858 times, calling sub, byte and
  // insert on each pass. Charging each call for the whole text would add up to more than 10^11
  // bytes, while the work done is about one character a call. The removals take from the end of
  // the list, so no elements shift, and gmatch walks 20000 bytes for its 10000 matches.
  EXPECT_EQ(Run("local s = string.rep('ab', 5e5) local t = {} "
                "for i = 1, #s, 7 do table.insert(t, s:sub(i, i)) t[#t] = tostring(s:byte(i)) end "
                "for i = 1, 3e4 do table.remove(t) end "
                "local n = 0 for w in s:sub(1, 2e4):gmatch('ab') do n = n + 1 end "
                "assert(n == 1e4 and s:find('ba', 1, true) == 2)"),
            "");
}

}  // namespace
}  // namespace vaelmoor
