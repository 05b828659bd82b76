/*
 * Feeds Lua quest tables to ReadQuestDefinition and ReadQuestGoals and compares the C++ structures
 * they fill. Each test defines a global table in a fresh sandboxed state, calls a reader by the
 * global's name and then pops one value. That pop is part of the contract: the readers leave the
 * global on the Lua stack whether they succeed or fail. The first reader takes a map of quests
 * keyed by number, the second a single flat goal table with other rules for its entries.
 */
#include "scripting/quest_definition.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "scripting/script_state.h"

namespace vaelmoor {
namespace {

// Turns the three fields into a tuple, so that one EXPECT_EQ can compare them all against a braced
// literal.
std::tuple<int32_t, int32_t, int32_t> Triple(const QuestItemTriple& t) {
  return {t.meetcnt, t.itemid, t.itemcnt};
}

class QuestDefinitionTest : public ::testing::Test {
 protected:
  ~QuestDefinitionTest() override { CloseSandboxedState(L); }
  // A failing ASSERT here leaves only this helper and not the calling test, which goes on without
  // the table.
  void Define(const char* code) { ASSERT_EQ(luaL_dostring(L, code), 0) << lua_tostring(L, -1); }
  QuestDefinitionMap Read() {
    QuestDefinitionMap quests;
    EXPECT_TRUE(ReadQuestDefinition(L, "Quests", quests));
    // Removes the global that the reader left on the stack; without it the stack check at the end
    // of the first test would find 1.
    lua_pop(L, 1);
    return quests;
  }
  lua_State* L = OpenSandboxedState();
};

TEST_F(QuestDefinitionTest, AQuestTableFillsEveryFieldUnderItsKey) {
  // The keys must match what the reader looks for letter by letter, including requstItem.
  Define(R"lua(Quests = { [12] = {
    id = 12, needLevel = 70000, needItem = 99, needQuest = 11, bQLoop = 1,
    requstItem = { {meetcnt = 0, itemid = 5, itemcnt = 2}, {itemid = 6, itemcnt = 1} },
    deleteItem = { {meetcnt = 1, itemid = 7, itemcnt = 3} },
    goal = { killMonster = { {id = 7, count = 3}, {id = 8, count = 0} },
             meetNpc = {40, 'x', 41}, getItem = { {id = 9, count = 2} },
             delivery = { {npcid = 30, itemid = 31} }, timeOut = 600 },
    reward = { money = 100, exp = 200, fame = 3, getItem = { {id = 50, count = 1} },
               getSkill = {7001, 7002} },
    unknown = 'ignored' } })lua");
  const QuestDefinitionMap quests = Read();
  ASSERT_EQ(quests.size(), 1u);
  const QuestDefinition& q = quests.at(12);
  EXPECT_EQ(q.id, 12);
  // The level is kept in 16 bits: 70000 - 65536 leaves 4464.
  EXPECT_EQ(q.needLevel, 70000 & 0xFFFF);
  EXPECT_EQ(q.needItem, 99);
  EXPECT_EQ(q.needQuest, 11);
  EXPECT_EQ(q.bQLoop, 1);
  // The entry without meetcnt has only two of its three fields: it adds nothing.
  ASSERT_EQ(q.requstItem.size(), 1u);
  EXPECT_EQ(Triple(q.requstItem[0]), Triple({0, 5, 2}));
  ASSERT_EQ(q.deleteItem.size(), 1u);
  EXPECT_EQ(Triple(q.deleteItem[0]), Triple({1, 7, 3}));
  // Monster 8 has a count of 0 and is dropped here, whereas a flat goal table keeps such an entry.
  EXPECT_EQ(q.killMonster, (std::map<int32_t, int32_t>{{7, 3}}));
  // The text 'x' becomes 0 and keeps its place, so the NPCs after it do not move up.
  EXPECT_EQ(q.meetNpc, (std::vector<int32_t>{40, 0, 41}));
  EXPECT_EQ(q.getItem, (std::map<int32_t, int32_t>{{9, 2}}));
  EXPECT_EQ(q.delivery, (std::map<int32_t, int32_t>{{30, 31}}));
  EXPECT_EQ(q.timeOut, 600);
  EXPECT_EQ(q.money, 100);
  EXPECT_EQ(q.exp, 200);
  EXPECT_EQ(q.fame, 3);
  EXPECT_EQ(q.rewardItems, (std::map<int32_t, int32_t>{{50, 1}}));
  EXPECT_EQ(q.rewardSkills, (std::vector<int32_t>{7001, 7002}));
  EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(QuestDefinitionTest, LoopFlagsAndUnknownOnlyQuests) {
  Define(
      "Quests = { [1] = {bQLoop = 1}, [2] = {bQLoop = 0}, [3] = {bQLoop = -3}, "
      "[4] = {bQLoop = 65537}, [5] = {bQLoop = 65536}, [6] = {name = 'no field'} }");
  const QuestDefinitionMap quests = Read();
  // Only 1 sets the flag once the high bits are cut off: 65537 leaves 1, 65536 leaves 0, and -3 is
  // not 1 either.
  const std::vector<std::pair<int32_t, uint8_t>> expected = {
      {1, 1}, {2, 0}, {3, 0}, {4, 1}, {5, 0}};
  for (const auto& [key, loop] : expected) EXPECT_EQ(quests.at(key).bQLoop, loop) << key;
  // A quest with no known field gets no entry at all.
  EXPECT_EQ(quests.count(6), 0u);
  EXPECT_EQ(quests.at(1).id, 0xFFFF);  // defaults for the fields not given
  EXPECT_EQ(quests.at(1).needItem, -1);
  EXPECT_EQ(quests.at(1).timeOut, -1);
}

TEST_F(QuestDefinitionTest, TablesOfTheWrongShapeStopTheReadWithoutRaising) {
  QuestDefinitionMap quests;
  // In turn: no table at all, a quest that is no table, text for a number, a number for the goal
  // group, and a numeric key inside a quest.
  for (const char* code :
       {"Quests = 5", "Quests = { [1] = 'x' }", "Quests = { [1] = {needLevel = 'x'} }",
        "Quests = { [1] = { goal = 3 } }", "Quests = { [1] = { [2] = 1 } }"}) {
    Define(code);
    EXPECT_FALSE(ReadQuestDefinition(L, "Quests", quests)) << code;
    EXPECT_EQ(lua_gettop(L), 1) << code;  // the global, for the caller to remove
    lua_pop(L, 1);
  }
}

TEST_F(QuestDefinitionTest, AFlatGoalTableKeepsEveryNumberEntry) {
  Define(
      "Goals = { id = 4, killMonster = {[101] = 3, [102] = 0}, meetNpc = {5}, "
      "getItem = {[9] = 1}, delivery = {[30] = 31, x = 2}, timeOut = 20 }");
  QuestGoals goals;
  // The element put in beforehand shows that the reader appends to meetNpc instead of replacing
  // it.
  goals.meetNpc = {1};
  ASSERT_TRUE(ReadQuestGoals(L, "Goals", goals));
  lua_pop(L, 1);
  // Here the key is the monster and the value its count, not a list of id and count pairs, and the
  // 0 for 102 stays.
  EXPECT_EQ(goals.killMonster, (std::map<int32_t, int32_t>{{101, 3}, {102, 0}}));
  EXPECT_EQ(goals.meetNpc, (std::vector<int32_t>{1, 5}));
  EXPECT_EQ(goals.getItem, (std::map<int32_t, int32_t>{{9, 1}}));
  // The entry x = 2 is skipped because its key is not a number, and the read still succeeds.
  EXPECT_EQ(goals.delivery, (std::map<int32_t, int32_t>{{30, 31}}));
  EXPECT_EQ(goals.timeOut, 20);
  Define("Goals = { id = 'four' }");
  EXPECT_FALSE(ReadQuestGoals(L, "Goals", goals));
  lua_pop(L, 1);
}

}  // namespace
}  // namespace vaelmoor
