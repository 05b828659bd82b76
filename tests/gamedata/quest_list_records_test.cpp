/*
 * Checks how a script's argument list becomes a quest list record in the shared quest arrays,
 * along with a re-entrant lock holder and the loading of a motion file. A call that succeeds
 * returns no error, stores its values at the index given by the first argument and raises
 * dialogCount. A wrong argument is reported by position and expected type, and leaves the count
 * alone. The fixture clears the arrays and sets the code page that the texts are converted from.
 */
#include "gamedata/quest_list_records.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "core/code_page_fonts.h"
#include "resources/motion_set.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

class QuestListRecordsTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    test::ScratchDirTest::SetUp();
    GetQuestArrays() = QuestArrays{};
    ClientCodePage = 949;
  }
  void TearDown() override {
    GetQuestArrays() = QuestArrays{};
    ClientCodePage = 0;
    test::ScratchDirTest::TearDown();
  }
  // Builds the full list of 16 arguments: 14 numbers, then title and text. Some numbers are too
  // wide for their field on purpose, so that the cut can be checked.
  static std::vector<ScriptValue> Args(double k, double shown, double listKind, std::string title,
                                       std::string text) {
    std::vector<ScriptValue> a = {k, shown};
    for (int i = 0; i < 7; ++i) a.push_back(double(11 + i));  // values 1..7
    a.push_back(300.0);                                       // value 8, cut to a byte
    a.push_back(41.0);                                        // quest key
    a.push_back(70000.0);                                     // word 2, cut to 16 bits
    a.push_back(3.0);                                         // word 3
    a.push_back(listKind);
    a.push_back(std::move(title));
    a.push_back(std::move(text));
    return a;
  }
};

TEST_F(QuestListRecordsTest, StoresEveryFieldCutToItsWidth) {
  ASSERT_FALSE(AddQuestListDialog(Args(42, 5, -1, "Wolf hunt", "Bring ten pelts.")));
  const QuestArrays& q = GetQuestArrays();
  // Record 42 needs a list of at least 43 entries; the list grows to reach the index.
  ASSERT_GE(q.dialogList.size(), 43u);
  const QuestListRecord& r = q.dialogList[42];
  EXPECT_EQ(r.started, 1);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(r.bytes[i], 11 + i);
  EXPECT_EQ(r.unused8, 0);
  // 300 keeps its low byte, 44, and 70000 keeps its low 16 bits, 4464.
  EXPECT_EQ(r.byteJ, 300 & 0xFF);
  EXPECT_EQ(r.words[0], 41);
  EXPECT_EQ(r.words[1], 70000 & 0xFFFF);
  EXPECT_EQ(r.words[2], 3);
  EXPECT_EQ(static_cast<int16_t>(r.words[3]), -1);  // in no quest list
  EXPECT_EQ(std::u16string(r.title), u"Wolf hunt");
  EXPECT_EQ(std::u16string(r.text), u"Bring ten pelts.");
  EXPECT_EQ(q.dialogCount, 1);

  // A second call for the same number overwrites the record but still raises the count to 2, so
  // dialogCount counts calls and not distinct records.
  ASSERT_FALSE(AddQuestListDialog(Args(42, 0, 2, "Again \xC7\xD1", "")));
  EXPECT_EQ(q.dialogList[42].started, 0);
  EXPECT_EQ(q.dialogList[42].words[3], 2);
  EXPECT_EQ(std::u16string(q.dialogList[42].title), u"Again \uD55C");  // from the code page
  EXPECT_EQ(std::u16string(q.dialogList[42].text), u"");
  EXPECT_EQ(q.dialogCount, 2);
}

TEST_F(QuestListRecordsTest, LongTextsAreCutAndTerminated) {
  ASSERT_FALSE(AddQuestListDialog(Args(0, 1, 0, std::string(100, 'T'), std::string(900, 'x'))));
  const QuestListRecord& r = GetQuestArrays().dialogList[0];
  // The title holds 63 units and the text 511, each followed by a terminator.
  EXPECT_EQ(std::u16string(r.title), std::u16string(63, u'T'));
  EXPECT_EQ(std::u16string(r.text), std::u16string(511, u'x'));
}

TEST_F(QuestListRecordsTest, BadArgumentsAndRecordNumbers) {
  struct Case {
    int32_t index;
    ScriptValue value;
    const char* expected;
  };
  const Case cases[] = {
      {1, std::string("7"), "number"},
      {14, ScriptValue{}, "number"},
      {15, 3.0, "string"},
      {16, ScriptValue{}, "string"},
  };
  for (const Case& c : cases) {
    std::vector<ScriptValue> a = Args(1, 1, 0, "t", "x");
    // Error positions count from 1, the vector from 0. The text "7" is not converted to a number,
    // nor 3.0 to a text.
    a[static_cast<size_t>(c.index - 1)] = c.value;
    const std::optional<ScriptArgError> error = AddQuestListDialog(a);
    ASSERT_TRUE(error) << c.index;
    EXPECT_EQ(error->index, c.index);
    EXPECT_STREQ(error->expected, c.expected);
  }
  const std::vector<ScriptValue> tooFew = {1.0, 1.0};
  // With two arguments given, the first one lacking is number 3.
  EXPECT_EQ(AddQuestListDialog(tooFew)->index, 3);
  EXPECT_EQ(GetQuestArrays().dialogCount, 0);

  // Outside the table: nothing stored, the count still rises.
  EXPECT_FALSE(AddQuestListDialog(Args(-1, 1, 0, "t", "x")));
  // The limit itself is already outside the table, and so is 1e300, which no 32-bit integer can
  // hold.
  EXPECT_FALSE(AddQuestListDialog(Args(kQuestNumberLimit, 1, 0, "t", "x")));
  EXPECT_FALSE(AddQuestListDialog(Args(1e300, 1, 0, "t", "x")));
  EXPECT_TRUE(GetQuestArrays().dialogList.empty());
  EXPECT_EQ(GetQuestArrays().dialogCount, 3);
}

TEST(CriticalSectionHolderTest, ReentersOnItsThreadAndExcludesOthers) {
  CriticalSectionHolder holder;
  holder.Enter();
  holder.Enter();
  std::atomic<bool> otherGot{true};
  // The lock is tried from a second thread because the owning thread would be let in again. The
  // thread that got it also unlocks it, and join() makes the result ready to read.
  std::thread([&] {
    otherGot = holder.section().try_lock();
    if (otherGot) holder.section().unlock();
  }).join();
  EXPECT_FALSE(otherGot);
  // Two calls to Enter need two calls to Leave before another thread can get in.
  holder.Leave();
  holder.Leave();
  std::thread([&] {
    otherGot = holder.section().try_lock();
    if (otherGot) holder.section().unlock();
  }).join();
  EXPECT_TRUE(otherGot);
}

TEST_F(QuestListRecordsTest, MotionSetFromAMissingFileIsNull) {
  EXPECT_EQ(NewMotionSetFromFile(u"./Image/Ui/Motion/3btn.mot"), nullptr);
}

}  // namespace
}  // namespace vaelmoor
