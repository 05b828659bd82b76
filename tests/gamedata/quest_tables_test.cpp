/*
 * Checks the two loaders that fill the shared quest arrays from table files: LoadQuestTable for
 * the dialog list and LoadTableFileChecked for the quest table. Rows are stored at the index given
 * by column A, not in file order, and a row whose number does not fit is skipped but still
 * counted. Each test writes its own files, loads them and reads the arrays back. Unreadable files
 * leave the arrays as they were and may raise a message box.
 */
#include "gamedata/quest_tables.h"

#include <gtest/gtest.h>

#include "gamedata/gamedata_state.h"
#include "gamedata_test_files.h"
#include "net/login_state.h"
#include "platform/message_box.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

class QuestTablesTest : public test::ScratchDirTest {
 protected:
  void SetUp() override { ResetGameDataState(); }
  void TearDown() override {
    ResetGameDataState();
    // The account level decides whether LoadTableFileChecked shows its box, so it is set back to 0
    // for the next test.
    AccountLevel = 0;
  }
  // Columns A..N numbers; the dialog list's form has texts O..U, the quest table's form a
  // number in P and V.
  static test::EtbWriter Table(int32_t rows, bool dialogForm) {
    test::EtbWriter table(rows, 1);
    for (const char16_t* c :
         {u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"I", u"J", u"K", u"L", u"M", u"N"}) {
      table.IntColumn(c);
    }
    table.TextColumn(u"O");
    if (dialogForm) {
      table.TextColumn(u"P");
    } else {
      table.IntColumn(u"P");
    }
    for (const char16_t* c : {u"Q", u"R", u"S", u"T", u"U"}) table.TextColumn(c);
    if (!dialogForm) table.IntColumn(u"V");
    return table;
  }
};

// Makes a string of the field so that the comparison is by content and not by pointer.
std::u16string Text(const char16_t* field) {
  return std::u16string(field);
}

TEST_F(QuestTablesTest, DialogListIsIndexedByQuestNumber) {
  auto table = Table(3, true);
  table.Set(0, 0, u"A", 7).Set(0, 0, u"B", 3).Set(0, 0, u"C", 258).Set(0, 0, u"I", 9);
  table.Set(0, 0, u"J", 4).Set(0, 0, u"K", 70000).Set(0, 0, u"N", 65535);
  table.Set(0, 0, u"O", u"Title").Set(0, 0, u"P", u"Start").Set(0, 0, u"Q", u"Middle");
  table.Set(0, 0, u"S", u"End").Set(0, 0, u"T", u"Side").Set(0, 0, u"U", u"42");
  table.Set(1, 0, u"A", 3).Set(1, 0, u"B", 0).Set(1, 0, u"P", u"Only");
  table.Set(2, 0, u"A", 10000).Set(2, 0, u"P", u"Too far");  // beyond the arrays: skipped
  table.Save("quests.etb");

  LoadQuestTable(u"quests.etb");
  const QuestArrays& arrays = GetQuestArrays();
  EXPECT_EQ(arrays.dialogCount, 3);
  // The highest number stored is 7, so the list has 8 entries, although all three rows are
  // counted.
  ASSERT_EQ(arrays.dialogList.size(), 8u);
  const QuestDialogRecord& q = arrays.dialogList[7];
  EXPECT_EQ(q.started, 1);
  EXPECT_EQ(q.bytes[0], 2);  // 258 in a byte
  EXPECT_EQ(q.bytes[6], 9);
  EXPECT_EQ(q.byteJ, 4);
  EXPECT_EQ(q.words[0], static_cast<uint16_t>(70000));
  EXPECT_EQ(q.words[3], 65535);
  EXPECT_EQ(Text(q.title), u"Title");
  // The texts of P to S are joined with a blank line between them. T and U go to the side record,
  // where U is a text read as a number.
  EXPECT_EQ(Text(q.text), u"Start\n\nMiddle\n\nEnd");  // the empty R adds nothing
  EXPECT_EQ(Text(arrays.dialogSide[7].text), u"Side");
  EXPECT_EQ(arrays.dialogSide[7].value, 42);
  EXPECT_EQ(arrays.dialogList[3].started, 0);
  EXPECT_EQ(Text(arrays.dialogList[3].text), u"Only");
  EXPECT_EQ(arrays.dialogSide[3].value, 0);  // empty U
}

TEST_F(QuestTablesTest, QuestTableFormAndOverlongTexts) {
  auto table = Table(2, false);
  const std::u16string longText(400, u'x');
  // 513 does not fit in a byte, so this shows that wordP keeps the wider value. In this form the
  // joined texts are Q to T, and V gives the side value directly.
  table.Set(0, 0, u"A", 2).Set(0, 0, u"B", 1).Set(0, 0, u"P", 513);
  table.Set(0, 0, u"O", std::u16string(100, u't')).Set(0, 0, u"Q", u"Q").Set(0, 0, u"T", u"T");
  table.Set(0, 0, u"U", u"Side").Set(0, 0, u"V", -9);
  table.Set(1, 0, u"A", 1).Set(1, 0, u"Q", longText);
  // Replaces the 1 set in the line before, so the long text of this row must not reach entry 1.
  table.Set(1, 0, u"A", -1);  // negative quest number: skipped
  table.Save("list.etb");

  LoadTableFileChecked(u"list.etb");
  const QuestArrays& arrays = GetQuestArrays();
  EXPECT_EQ(arrays.tableCount, 2);
  ASSERT_EQ(arrays.table.size(), 3u);
  const QuestTableRecord& q = arrays.table[2];
  EXPECT_EQ(q.started, 1);
  EXPECT_EQ(q.wordP, 513);
  EXPECT_EQ(Text(q.title), std::u16string(63, u't'));
  EXPECT_EQ(Text(q.text), u"Q\n\nT");
  EXPECT_EQ(Text(arrays.tableSide[2].text), u"Side");
  EXPECT_EQ(arrays.tableSide[2].value, -9);
  EXPECT_EQ(arrays.table[1].text[0], 0);  // the row with -1 filled nothing

  // The dialog list's text field holds 511 units and its terminator.
  auto overlong = Table(1, true);
  overlong.Set(0, 0, u"A", 1).Set(0, 0, u"P", longText).Set(0, 0, u"Q", longText);
  overlong.Save("long.etb");
  LoadQuestTable(u"long.etb");
  const std::u16string joined = longText + u"\n\n" + longText;
  // The joined text has 400 + 2 + 400 = 802 units. The 511 kept are the first text, the two line
  // feeds and 109 units of the second.
  EXPECT_EQ(Text(GetQuestArrays().dialogList[1].text), joined.substr(0, 511));
}

TEST_F(QuestTablesTest, UnreadableFilesLeaveTheArraysAlone) {
  // Counts that no load here would produce, so a reset or an overwrite would be noticed.
  GetQuestArrays().dialogCount = 5;
  GetQuestArrays().tableCount = 6;
  RecordedMessageBoxes boxes;
  LoadQuestTable(u"missing.etb");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, u"Quest Table Loading Error");
  EXPECT_EQ(boxes.boxes()[0].caption, u"Error");
  LoadTableFileChecked(u"missing.etb");  // not a game master: no box
  EXPECT_EQ(boxes.size(), 1u);
  // At level 2 the same missing file raises a box that names it, while LoadQuestTable raised its
  // box at level 0.
  AccountLevel = 2;
  LoadTableFileChecked(u"missing.etb");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes()[1].text, u"FileLoadFaail[missing.etb]");
  // A null path raises no box in either loader, even at this level.
  LoadQuestTable(nullptr);
  LoadTableFileChecked(nullptr);
  EXPECT_EQ(boxes.size(), 2u);
  EXPECT_EQ(GetQuestArrays().dialogCount, 5);
  EXPECT_EQ(GetQuestArrays().tableCount, 6);
}

}  // namespace
}  // namespace vaelmoor
