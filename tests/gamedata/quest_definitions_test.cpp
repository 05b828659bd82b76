/*
 * Checks that quest definitions survive being saved to qt.tab and loaded again, and that a damaged
 * file is refused as a whole. The file is a 16-bit entry count followed by the entries, each led
 * by a 16-bit key. Several tests save a good file, alter its bytes by hand and load the result, so
 * their offsets depend on the order and width of the saved fields. Loading replaces what the map
 * held before.
 */
#include "gamedata/quest_definitions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/client_log.h"
#include "gamedata_test_files.h"
#include "support/client_log_lines.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

// Fills the scalar fields and gives the lists different lengths, so that a field read at the wrong
// place shows up. The negative needItem and exp also check that the sign survives.
QuestDefinition FullQuest() {
  QuestDefinition q;
  q.id = 301;
  q.needLevel = 12;
  q.needItem = -8010001;
  q.needQuest = 300;
  q.bQLoop = 1;
  q.requstItem = {{1, 8010001, 2}, {0, 8010002, 5}};
  q.deleteItem = {{3, 8800100, 1}};
  q.killMonster = {{1000021, 10}, {1000500, 2}};
  q.meetNpc = {7001, 7002};
  q.getItem = {{8800100, 4}};
  q.delivery = {{7003, 8010001}};
  q.timeOut = 600;
  q.money = 1500;
  q.exp = -1;
  q.fame = 7;
  q.rewardItems = {{8010003, 1}};
  q.rewardSkills = {11, 12, 13};
  return q;
}

// The size assertion comes before the loop because the loop indexes both lists. A failed ASSERT
// leaves this helper but not the test that called it.
void ExpectSame(const QuestDefinition& a, const QuestDefinition& b) {
  EXPECT_EQ(a.id, b.id);
  EXPECT_EQ(a.needLevel, b.needLevel);
  EXPECT_EQ(a.needItem, b.needItem);
  EXPECT_EQ(a.needQuest, b.needQuest);
  EXPECT_EQ(a.bQLoop, b.bQLoop);
  ASSERT_EQ(a.requstItem.size(), b.requstItem.size());
  for (size_t i = 0; i < a.requstItem.size(); ++i) {
    EXPECT_EQ(a.requstItem[i].meetcnt, b.requstItem[i].meetcnt);
    EXPECT_EQ(a.requstItem[i].itemid, b.requstItem[i].itemid);
    EXPECT_EQ(a.requstItem[i].itemcnt, b.requstItem[i].itemcnt);
  }
  ASSERT_EQ(a.deleteItem.size(), b.deleteItem.size());
  EXPECT_EQ(a.killMonster, b.killMonster);
  EXPECT_EQ(a.meetNpc, b.meetNpc);
  EXPECT_EQ(a.getItem, b.getItem);
  EXPECT_EQ(a.delivery, b.delivery);
  EXPECT_EQ(a.timeOut, b.timeOut);
  EXPECT_EQ(a.money, b.money);
  EXPECT_EQ(a.exp, b.exp);
  EXPECT_EQ(a.fame, b.fame);
  EXPECT_EQ(a.rewardItems, b.rewardItems);
  EXPECT_EQ(a.rewardSkills, b.rewardSkills);
}

using QtTabTest = test::ScratchDirTest;

TEST_F(QtTabTest, RoundTripKeepsEveryFieldAndSignExtendsKeys) {
  QuestDefinitionMap map;
  map[5] = FullQuest();
  // Keys are stored in 16 bits and read back signed: 40000 returns as 40000 - 65536 = -25536.
  map[40000] = QuestDefinition{};
  map[40000].id = 9;
  SaveQtTab(map);

  const auto bytes = test::ReadBytes("qt.tab");
  // The needQuest value starts at offset 12, after the count (2 bytes), the key (2) and 8 bytes
  // for id, needLevel and needItem. Numbers are stored low byte first.
  ASSERT_GE(bytes.size(), 17u);
  EXPECT_EQ(bytes[0] | (bytes[1] << 8), 2);
  EXPECT_EQ(bytes[2] | (bytes[3] << 8), 5);  // ascending keys
  // needQuest, bQLoop, filler 0, bQLoop again.
  EXPECT_EQ(bytes[12] | (bytes[13] << 8), 300);
  EXPECT_EQ(bytes[14], 1);
  EXPECT_EQ(bytes[15], 0);
  EXPECT_EQ(bytes[16], 1);

  QuestDefinitionMap loaded;
  loaded[77] = QuestDefinition{};  // emptied first
  LoadQtTab(loaded);
  ASSERT_EQ(loaded.size(), 2u);
  ASSERT_TRUE(loaded.count(5));
  ASSERT_TRUE(loaded.count(-25536));
  ExpectSame(loaded[5], FullQuest());
  EXPECT_EQ(loaded[-25536].id, 9);
}

TEST_F(QtTabTest, RepeatedKeyKeepsTheLastValues) {
  QuestDefinitionMap first{{5, FullQuest()}};
  SaveQtTab(first);
  const auto a = test::ReadBytes("qt.tab");
  QuestDefinition other;
  other.id = 2;
  other.meetNpc = {1};
  SaveQtTab(QuestDefinitionMap{{5, other}});
  const auto b = test::ReadBytes("qt.tab");
  // Joins two one-entry files under a handmade count of 2, dropping the 2-byte count of each. Both
  // entries have key 5. The second has a single meetNpc and otherwise empty lists, so lists that
  // were appended to instead of replaced would fail the comparison.
  std::vector<uint8_t> both = {2, 0};
  both.insert(both.end(), a.begin() + 2, a.end());
  both.insert(both.end(), b.begin() + 2, b.end());
  test::WriteBytes("qt.tab", both);

  QuestDefinitionMap loaded;
  LoadQtTab(loaded);
  ASSERT_EQ(loaded.size(), 1u);
  ExpectSame(loaded[5], other);
}

// A damaged cache is refused whole with its reason: the map stays empty, as without the file.
TEST_F(QtTabTest, ADamagedFileIsRefusedWholeWithItsReason) {
  QuestDefinitionMap map{{1, FullQuest()}, {2, FullQuest()}};
  SaveQtTab(map);
  const auto whole = test::ReadBytes("qt.tab");
  // Both entries hold the same quest and so have the same size, which makes the half after the
  // count one entry.
  const size_t entryBytes = (whole.size() - 2) / 2;
  struct Case {
    std::string name;
    std::vector<uint8_t> bytes;
    std::u16string reason;
  };
  std::vector<Case> cases;
  // Every cut inside the second entry.
  for (size_t cut = 2 + entryBytes; cut < whole.size(); ++cut)
    cases.push_back({"cut at " + std::to_string(cut),
                     std::vector<uint8_t>(whole.begin(), whole.begin() + cut), u"entry 1 of 2"});
  // The count needs two bytes and this file has one.
  cases.push_back({"cut inside the count", {7}, u"cut inside its count"});
  // A list count far larger than the file holds is refused, not allocated.
  auto huge = whole;
  // Skips the count and the first entry, then 2 bytes each for key, id and needLevel, 4 for
  // needItem and 5 for needQuest and the three bytes after it. The next four bytes are the first
  // list's count, set to 0x7FFFFFFF below.
  const size_t firstCount = 2 + entryBytes + 2 + 2 + 2 + 4 + 5;
  for (int i = 0; i < 4; ++i) huge[firstCount + static_cast<size_t>(i)] = i == 3 ? 0x7F : 0xFF;
  cases.push_back({"a list count beyond the file", huge, u"entry 1 of 2"});
  auto more = whole;
  // The count now claims 9 entries where 2 exist. Entries are numbered from 0 in the reason, so
  // the first one lacking is entry 2.
  more[0] = 9;
  cases.push_back({"an entry count beyond the file", more, u"entry 2 of 9"});
  auto trailing = whole;
  trailing.push_back(0);
  cases.push_back({"bytes after the last entry", trailing, u"bytes after its 2 entries"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteBytes("qt.tab", c.bytes);
    QuestDefinitionMap loaded{{3, FullQuest()}};
    // The log is reset before each load, so the one message expected below belongs to this case.
    g_ClientLog.Reset();
    LoadQtTab(loaded);
    const auto log = test::ClientLogMessages();
    g_ClientLog.Disable();
    EXPECT_TRUE(loaded.empty());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(c.reason), std::u16string::npos);
    EXPECT_NE(log[0].find(u"refused"), std::u16string::npos);
  }
  // The whole file still reads.
  test::WriteBytes("qt.tab", whole);
  QuestDefinitionMap loaded;
  LoadQtTab(loaded);
  ASSERT_EQ(loaded.size(), 2u);
  ExpectSame(loaded[2], FullQuest());
}

TEST_F(QtTabTest, OnlyTheEntriesItsReaderCanCountAreWritten) {
  QuestDefinitionMap map;
  // The 32768 keys are one more than a signed 16-bit count can hold. The entry with the highest
  // key, 32767, is left out, and the last one loaded is 32766.
  for (int32_t key = 0; key < 32768; ++key) map[key].id = static_cast<uint16_t>(key);
  SaveQtTab(map);
  const auto bytes = test::ReadBytes("qt.tab");
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes[0] | (bytes[1] << 8), 32767);
  QuestDefinitionMap loaded;
  LoadQtTab(loaded);
  ASSERT_EQ(loaded.size(), 32767u);
  EXPECT_EQ(loaded.rbegin()->second.id, 32766);
}

TEST_F(QtTabTest, MissingOrEmptyFileLeavesTheMapEmpty) {
  QuestDefinitionMap loaded{{3, FullQuest()}};
  LoadQtTab(loaded);
  EXPECT_TRUE(loaded.empty());
  test::WriteBytes("qt.tab", {7});
  // The map is filled again so that the second load, too, has something to clear.
  loaded[3] = FullQuest();
  LoadQtTab(loaded);
  EXPECT_TRUE(loaded.empty());
}

}  // namespace
}  // namespace vaelmoor
