/*
 * Drives the qData table that quest scripts see, by running short Lua snippets and then checking
 * both the script's answer and the C++ quest records behind it. Run returns the error text of a
 * snippet, empty when it succeeded, and Eval returns a value as text. Scripts and C++ share
 * m_QuestData, so a test first creates a record there and a script then reads or changes it
 * through fields and container members. The cases cover number conversion, the differing rules of
 * meetNpc and the three maps, and values that scripts keep after their record is gone.
 */
#include "scripting/quest_data_binding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripting_fixture.h"
#include "state/own_quests.h"

namespace vaelmoor {
namespace {

using QuestDataBindingTest = test::ScriptingTest;

TEST_F(QuestDataBindingTest, AKeyWithoutARecordRaisesAndCreatesNothing) {
  EXPECT_NE(Run("local q = qData[42]").find("m_QuestData[] indexing out of range."),
            std::string::npos);
  // Indexing a std::map with [] would insert key 42, so this proves that the failed lookup left no
  // record behind.
  EXPECT_TRUE(state_->Quests().m_QuestData.empty());
  // A key that is not a number counts as key 0.
  state_->Quests().m_QuestData[0].state = 2;
  EXPECT_EQ(Eval("qData['x'].state"), "2");
  EXPECT_NE(Run("qData[1] = 5").find("can only be read"), std::string::npos);
}

TEST_F(QuestDataBindingTest, VariablesStoreAsTheirFieldsHold) {
  state_->Quests().m_QuestData[7].idx = 7;
  // The order of the rows matters, because the checks after the loop look at the last value
  // written to each field. State keeps the low byte of a whole number: 258 is 256 + 2 and reads 2,
  // while 3.9 is cut to 3. Writing -1 to idx reads back as the unsigned 32-bit 4294967295.
  const struct {
    const char* assignment;
    const char* field;
    const char* read;
  } cases[] = {
      {"qData[7].state = 258", "state", "2"},
      {"qData[7].state = 3.9", "state", "3"},
      {"qData[7].idx = -1", "idx", "4294967295"},
      {"qData[7].idx = 12", "idx", "12"},
      // The time limit and text step keep their 32 bits.
      {"qData[7].limitTime = 100000", "limitTime", "100000"},
      {"qData[7].info = -3", "info", "-3"},
      {"qData[7].info = '9'", "info", "9"},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(Run(c.assignment), "") << c.assignment;
    EXPECT_EQ(Eval(std::string("qData[7].") + c.field), c.read) << c.assignment;
  }
  EXPECT_EQ(state_->Quests().m_QuestData[7].limitTime, 100000);
  EXPECT_EQ(state_->Quests().m_QuestData[7].idx, 12);
  // Only text that Lua can turn into a number is accepted: '9' was stored above, 'open' is
  // refused.
  const std::string refused = Run("qData[7].state = 'open'");
  EXPECT_NE(refused.find("invalid type in variable assignment."), std::string::npos) << refused;
  EXPECT_NE(refused.find("value is 'string'; 'number' expected."), std::string::npos) << refused;
  EXPECT_EQ(state_->Quests().m_QuestData[7].state, 3);  // unchanged by the refused assignment
}

TEST_F(QuestDataBindingTest, MeetNpcReadsInRangeAndAppendsOutsideIt) {
  state_->Quests().m_QuestData[3].meetNpc = {11, 12, 13};
  // Script indexes start at 1, so 2 gives the second element, 12, and both 0 and 4 lie outside the
  // three elements and give nil.
  EXPECT_EQ(Eval("qData[3].meetNpc[0]"), "nil");
  EXPECT_EQ(Eval("qData[3].meetNpc[2]"), "12");
  EXPECT_EQ(Eval("qData[3].meetNpc[4]"), "nil");
  // Index 3 is in range and replaces 13 with 30. The indexes 4, 0 and 99 are outside the vector at
  // the time of each write, so the value goes to the end and the index itself is lost: 40, 5, then
  // 0.
  EXPECT_EQ(Run("qData[3].meetNpc[3] = 30"), "");
  EXPECT_EQ(Run("qData[3].meetNpc[4] = 40"), "");
  EXPECT_EQ(Run("qData[3].meetNpc[0] = 5"), "");
  EXPECT_EQ(Run("qData[3].meetNpc[99] = 'x'"), "");  // not numeric: 0
  EXPECT_EQ(state_->Quests().m_QuestData[3].meetNpc, (std::vector<int32_t>{11, 12, 30, 40, 5, 0}));
  EXPECT_NE(Run("local v = qData[3].meetNpc.x").find("invalid type in array indexing."),
            std::string::npos);
  EXPECT_NE(Run("qData[3].meetNpc.x = 1").find("invalid type in meetNpc indexing."),
            std::string::npos);
}

TEST_F(QuestDataBindingTest, MapReadsCreateTheirEntryAndWritesReplaceIt) {
  state_->Quests().m_QuestData[5].idx = 5;
  // Unlike meetNpc, a plain read of an absent key inserts it with 0, which is why the map has one
  // entry afterwards.
  EXPECT_EQ(Eval("qData[5].killMonster[301]"), "0");
  EXPECT_EQ(state_->Quests().m_QuestData[5].killMonster.size(), 1u);
  EXPECT_EQ(Run("qData[5].killMonster[301] = 4 qData[5].getItem[9] = '2' "
                "qData[5].delivery[70] = 8100"),
            "");
  EXPECT_EQ(state_->Quests().m_QuestData[5].killMonster.at(301), 4);
  EXPECT_EQ(state_->Quests().m_QuestData[5].getItem.at(9), 2);
  EXPECT_EQ(state_->Quests().m_QuestData[5].delivery.at(70), 8100);
  for (const char* name : {"killMonster", "getItem", "delivery"}) {
    const std::string read = Run(std::string("local v = qData[5].") + name + ".k");
    EXPECT_NE(read.find(std::string("invalid type in ") + name + " indexing."), std::string::npos)
        << read;
    const std::string write = Run(std::string("qData[5].") + name + ".k = 1");
    EXPECT_NE(write.find(std::string("invalid type in ") + name + " indexing."), std::string::npos)
        << write;
  }
}

TEST_F(QuestDataBindingTest, AScriptsChangeIsTheClientsRecordAndAStaleValueIsRefused) {
  state_->Quests().m_QuestData[8].state = 1;
  // held and kills are Lua globals, so they outlive this Run and are still there after the records
  // have been cleared.
  EXPECT_EQ(Run("held = qData[8] held.state = 2 kills = held.killMonster"), "");
  EXPECT_EQ(state_->Quests().m_QuestData[8].state, 2);
  // The quest list empties the records: what a script kept no longer reaches one.
  state_->Quests().m_QuestData.clear();
  EXPECT_NE(Run("local s = held.state").find("invalid 'self' in accessing variable 'state'"),
            std::string::npos);
  // The map value taken from the record goes stale with it, and the refused write must not bring
  // record 8 back.
  EXPECT_NE(Run("kills[1] = 1").find("invalid 'self'"), std::string::npos);
  EXPECT_TRUE(state_->Quests().m_QuestData.empty());
  // Without an own state the lookup reports the same range error as a missing key.
  g_pMyInfoState = nullptr;
  EXPECT_NE(Run("local q = qData[8]").find("out of range"), std::string::npos);
}

}  // namespace
}  // namespace vaelmoor
