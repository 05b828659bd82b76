/*
 * Checks the conversions between Lua values and C++ lists, maps and texts on a bare sandboxed
 * state. Push leaves one value on the stack and a conversion reads it from the top. The stack
 * height is part of the contract: ReadLuaTable and the Pop functions remove a value they accept
 * and leave one they refuse, while GetLuaGlobalTable leaves its value for the caller in both
 * cases. The tests also pin which reads add to a container and which replace what it held.
 */
#include "scripting/lua_conversions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/code_page.h"
#include "scripting/script_state.h"

namespace vaelmoor {
namespace {

// Each test gets its own state: the initializer of L opens it and the destructor closes it, so
// globals and stack contents do not pass from one test to the next.
class LuaConversionsTest : public ::testing::Test {
 protected:
  ~LuaConversionsTest() override { CloseSandboxedState(L); }
  // Pushes the value of a Lua expression.
  void Push(const std::string& expression) {
    // The chunk returns one value, and lua_pcall is told to keep one, so each call raises the
    // stack by exactly one. A failed ASSERT in here leaves only this helper, not the calling test.
    const std::string chunk = "return " + expression;
    ASSERT_EQ(luaL_loadstring(L, chunk.c_str()), 0);
    ASSERT_EQ(lua_pcall(L, 0, 1, 0), 0);
  }
  lua_State* L = OpenSandboxedState();
};

TEST_F(LuaConversionsTest, AMixedListReadsByItsContainersRules) {
  std::vector<int32_t> numbers;
  std::vector<std::u16string> texts;
  std::vector<std::string> narrow;
  Push("{10, 'x', 20}");
  ASSERT_TRUE(ReadLuaTable(L, numbers));
  Push("{10, 'x', 20}");
  ASSERT_TRUE(ReadLuaTable(L, texts));
  Push("{10, 'x', 20, true}");
  ASSERT_TRUE(ReadLuaTable(L, narrow));
  // The integer list drops 'x' and closes the gap, while text lists turn numbers into text. A
  // boolean is skipped, unlike in a list read by GetLuaGlobalTable, where it becomes an empty
  // text.
  EXPECT_EQ(numbers, (std::vector<int32_t>{10, 20}));
  EXPECT_EQ(texts, (std::vector<std::u16string>{u"10", u"x", u"20"}));
  EXPECT_EQ(narrow, (std::vector<std::string>{"10", "x", "20"}));
  EXPECT_EQ(lua_gettop(L), 0);
}

// Every text read from a script ends at its first NUL, in a list as in a single pop.
TEST_F(LuaConversionsTest, TextsEndAtAnEmbeddedNul) {
  std::vector<std::u16string> wide;
  std::vector<std::string> narrow;
  std::u16string single;
  // The backslash is doubled so that Lua makes the NUL. A NUL in the C++ literal would cut the
  // chunk itself short.
  Push("{'ab\\0cd', 'ef'}");
  ASSERT_TRUE(ReadLuaTable(L, wide));
  Push("{'ab\\0cd'}");
  ASSERT_TRUE(ReadLuaTable(L, narrow));
  Push("'ab\\0cd'");
  ASSERT_TRUE(PopLuaWString(L, single));
  EXPECT_EQ(wide, (std::vector<std::u16string>{u"ab", u"ef"}));
  EXPECT_EQ(narrow, (std::vector<std::string>{"ab"}));
  EXPECT_EQ(single, u"ab");
}

TEST_F(LuaConversionsTest, ListElementsAreIntegersButASinglePopKeepsLuasNumberText) {
  std::vector<std::u16string> list;
  std::u16string single;
  Push("{2.9}");
  ASSERT_TRUE(ReadLuaTable(L, list));
  Push("2.9");
  ASSERT_TRUE(PopLuaWString(L, single));
  // 2.9 loses its fraction on the way to an integer and becomes "2", whereas the single pop keeps
  // Lua's own "2.9".
  EXPECT_EQ(list, (std::vector<std::u16string>{u"2"}));
  EXPECT_EQ(single, u"2.9");
}

TEST_F(LuaConversionsTest, IntMapsTakeNumericTextsAndReplaceWhatTheyHeld) {
  std::map<int32_t, int32_t> map{{99, 1}};
  Push("{[1] = 5, ['2'] = '7', ['x'] = 'y'}");
  ASSERT_TRUE(ReadLuaTable(L, map));
  // Key 99 is gone, so the map is replaced. A text that is not a number counts as 0 here, so ['x']
  // = 'y' becomes {0, 0}; an integer list would skip it.
  EXPECT_EQ(map, (std::map<int32_t, int32_t>{{0, 0}, {1, 5}, {2, 7}}));
  std::vector<int32_t> kept{1};
  Push("{2, 3}");
  ASSERT_TRUE(ReadLuaTable(L, kept));
  // Lists are appended to, so a caller that reuses one has to clear it first.
  EXPECT_EQ(kept, (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(LuaConversionsTest, StringMapsKeepTheFirstEntryAndPointerMapsOnlyFullUserdata) {
  std::map<std::string, std::string> strings{{"a", "old"}};
  Push("{a = 'new', b = 2}");
  ASSERT_TRUE(ReadLuaTable(L, strings));
  // An existing key wins over the script's value: "a" stays "old", and only "b" is added.
  EXPECT_EQ(strings, (std::map<std::string, std::string>{{"a", "old"}, {"b", "2"}}));
  std::map<int32_t, void*> pointers;
  lua_newtable(L);
  lua_pushnumber(L, 1);
  // Lua owns this block and may collect it once the table is popped, so the check compares only
  // its address.
  void* block = lua_newuserdata(L, 8);
  lua_rawset(L, -3);
  lua_pushnumber(L, 2);
  lua_pushlightuserdata(L, &pointers);
  lua_rawset(L, -3);
  ASSERT_TRUE(ReadLuaTable(L, pointers));
  // The light userdata is not skipped: key 2 is there with a null pointer, so callers have to
  // check the value and not just the key.
  EXPECT_EQ(pointers, (std::map<int32_t, void*>{{1, block}, {2, nullptr}}));
}

TEST_F(LuaConversionsTest, WrongKindsAreRefusedWithoutRaising) {
  std::vector<int32_t> list{4};
  int32_t number = 3;
  bool flag = false;
  void* pointer = &number;
  std::u16string text = u"kept";
  // One text stays on the stack through all four refusals, so each function sees the same value,
  // and it is popped by hand afterwards.
  Push("'not a table'");
  EXPECT_FALSE(ReadLuaTable(L, list));
  EXPECT_FALSE(PopLuaInt(L, number));
  EXPECT_FALSE(PopLuaBool(L, flag));
  EXPECT_FALSE(PopLuaPointer(L, pointer));
  lua_pop(L, 1);
  Push("{}");
  EXPECT_FALSE(PopLuaWString(L, text));
  EXPECT_EQ(lua_gettop(L), 1);  // refused values stay
  EXPECT_EQ(list, std::vector<int32_t>{4});
  EXPECT_EQ(number, 3);
  EXPECT_EQ(text, u"kept");
  // A text that reads as a number is accepted as an integer.
  Push("'12'");
  EXPECT_TRUE(PopLuaInt(L, number));
  EXPECT_EQ(number, 12);
}

TEST_F(LuaConversionsTest, TablesPushedAndStoredAsGlobalsReadBack) {
  SetLuaGlobalTable(L, "ids", std::vector<int32_t>{7, 8});
  SetLuaGlobalTable(L, "names", std::vector<std::string>{"a", "b"});
  SetLuaGlobalTable(L, "pairs_", std::map<std::string, std::string>{{"k", "v"}});
  SetLuaGlobalTable(L, "counts", std::map<int32_t, int32_t>{{5, 6}});
  EXPECT_EQ(lua_gettop(L), 0);
  // Starts with a 1 that must be gone afterwards: the global read replaces the list, while
  // ReadLuaTable would append to it.
  std::vector<int32_t> ids{1};
  std::vector<std::string> names;
  std::map<std::string, std::string> pairs;
  std::map<int32_t, int32_t> counts;
  EXPECT_TRUE(GetLuaGlobalTable(L, "ids", ids));
  EXPECT_TRUE(GetLuaGlobalTable(L, "names", names));
  EXPECT_TRUE(GetLuaGlobalTable(L, "pairs_", pairs));
  EXPECT_TRUE(GetLuaGlobalTable(L, "counts", counts));
  EXPECT_EQ(lua_gettop(L), 4);  // each read leaves its table for the caller
  EXPECT_EQ(ids, (std::vector<int32_t>{7, 8}));
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(pairs, (std::map<std::string, std::string>{{"k", "v"}}));
  EXPECT_EQ(counts, (std::map<int32_t, int32_t>{{5, 6}}));
  PushLuaTable(L, std::vector<int32_t>{});
  EXPECT_TRUE(lua_istable(L, -1));
  EXPECT_EQ(lua_objlen(L, -1), 0u);
}

TEST_F(LuaConversionsTest, AGlobalListTurnsOtherValuesIntoEmptyTextsAndRefusesTextKeys) {
  ASSERT_EQ(luaL_dostring(L, "flags = {true, 'x', 3} mixed = {1, y = 2} plain = 5"), 0);
  std::vector<std::string> out{"old"};
  EXPECT_TRUE(GetLuaGlobalTable(L, "flags", out));
  // true becomes an empty text and keeps its place, so the positions still match the script's.
  EXPECT_EQ(out, (std::vector<std::string>{"", "x", "3"}));
  std::vector<int32_t> numbers;
  EXPECT_FALSE(GetLuaGlobalTable(L, "mixed", numbers));
  EXPECT_FALSE(GetLuaGlobalTable(L, "plain", numbers));
  // The two refused reads left their values on the stack as well, which makes three with the
  // accepted one.
  EXPECT_EQ(lua_gettop(L), 3);
}

TEST_F(LuaConversionsTest, LongTextsAreCutOnCharacterBoundaries) {
  // 254 letters then a character outside the basic plane: its pair does not fit in 255.
  const uint32_t saved = ServiceCodePage();
  SetServiceCodePage(kCodePageUtf8);
  std::string text(254, 'a');
  // Four bytes in UTF-8 and two units in UTF-16, so the text is 258 bytes narrow and 256 units
  // wide, both past 255.
  text += "\xF0\x9F\x98\x80";
  std::u16string wide;
  std::string narrow;
  lua_pushlstring(L, text.data(), text.size());
  // A successful pop removes its value, so the second conversion needs a copy.
  lua_pushvalue(L, -1);
  ASSERT_TRUE(PopLuaWString(L, wide));
  ASSERT_TRUE(PopLuaString(L, narrow));
  SetServiceCodePage(saved);
  EXPECT_EQ(wide, std::u16string(254, u'a'));
  EXPECT_EQ(narrow, std::string(254, 'a'));
  // The text has four units; a cut at 3 would split the pair, so the whole character goes.
  EXPECT_EQ(CutWideText(u"ab\U0001F600", 3), u"ab");
  EXPECT_EQ(CutWideText(u"ab\U0001F600", 4), u"ab\U0001F600");
  EXPECT_EQ(CutWideText(u"abc", 2), u"ab");
}

TEST_F(LuaConversionsTest, TheSharedBufferHoldsOnlyTheLastConversion) {
  lua_pushstring(L, "first");
  lua_pushstring(L, "second");
  const char16_t* a = LuaToWideText(L, -2, kCodePageUtf8);
  const char16_t* b = LuaToWideText(L, -1, kCodePageUtf8);
  // Both calls return the same buffer, so the first text is already overwritten. A caller has to
  // copy a result before it converts the next one.
  EXPECT_EQ(a, b);
  EXPECT_EQ(std::u16string(b), u"second");
  lua_pushnumber(L, 3);
  // A number is not converted, unlike in PopLuaWString; the caller gets a null pointer.
  EXPECT_EQ(LuaToWideText(L, -1, kCodePageUtf8), nullptr);
  EXPECT_EQ(IntToWString(-45), u"-45");
  EXPECT_EQ(IntToString(2147483647), "2147483647");
}

}  // namespace
}  // namespace vaelmoor
