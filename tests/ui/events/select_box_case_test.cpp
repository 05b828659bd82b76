// The selection box 50526: the confirm question about the chosen item and its answer, 751.
#include "ui/events/select_box_case.h"

#include <gtest/gtest.h>

#include <string>

#include "gamedata/gamedata_state.h"
#include "gamedata/gamedata_test_files.h"
#include "gamedata/item_box_contents.h"
#include "gamedata/item_database.h"
#include "gamedata/keyed_tables.h"
#include "gui/gui_minor_controls.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/static/static_content_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Sets up a selection box holding six items and follows a choice from the send button to the
// confirm question, then from the yes-answer to packet 751. The pressed cell of the grid links the
// two halves: the question takes the item's name from it and the answer takes the index and item
// id. The tests set that cell directly instead of pressing the grid. The item, socket and box
// tables are global, so they are reset before and after each test.
constexpr int32_t kSelectBoxItem = 8856004;

class SelectBoxCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ResetGameDataState();
    BuildSelectBoxDialog();
    test::ItemFileWriter file;
    file.Add(test::ItemRecordWriter(20, 1210005, u"Ruby"), 20)
        .Add(test::ItemRecordWriter(16, 7410002, u"Ring"), 16)
        .Add(test::ItemRecordWriter(6, 8800011, u"Potion"), 6)
        .Add(test::ItemRecordWriter(13, 8910001, u"Mount"), 13)
        .Add(test::ItemRecordWriter(2, 9510001, u"Cloak"), 2)
        .Add(test::ItemRecordWriter(0, 8010001, u"Sword"), 0);
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
    // The gem's effect: kind 3, option 4 (text 1074499).
    SocketTable().push_back(SocketRecord{1210005, 3, 4, 7, {}});
    // The order here fixes the cell numbers the tests use: 1210005 becomes cell 0 and 8010001 cell
    // 5.
    for (int32_t item : {1210005, 7410002, 8800011, 8910001, 9510001, 8010001}) {
      SelectBoxRecord row;
      row.a = kSelectBoxItem;
      row.b = item;
      row.h = 1;
      SelectBoxTable().push_back(row);
    }
    // Runs once the items and box rows exist, as it builds the box's contents from them.
    FillItemBoxContents(kSelectBoxItem);
    // The box item's own cell is 7, unlike any choice that gets sent, so the two packet fields
    // cannot be mistaken for each other.
    GetStaticContentState().SelectBoxCell = 7;
    Box().SetVisible(1);
  }
  void TearDown() override {
    Box().RemoveAllControls();
    Box().SetVisible(0);
    ResetGameDataState();
    UiCaseTest::TearDown();
  }
  static CGUIDialog& Box() { return GetItemWorkDialogs().SelectBoxDialog; }
  static CGUIInvenListBox& List() {
    return *static_cast<CGUIInvenListBox*>(Box().GetControl(kSelectBoxGrid, kGuiInvenListBox));
  }
  // The yes-answer as the question box reports it; the box closes after.
  static void Answer(CGUIDialog& question) {
    question.SetVisible(1);
    CGUIButton yes(&question);
    yes.id = 50530;
    yes.dialog = &question;
    Click(&yes);
    EXPECT_FALSE(question.visible) << "the question closes after";
  }

  // Listed ids read back as T and the number, while text 210000 is the pattern that receives the
  // item's name.
  test::StringTableFixture strings_{{1110073, 1074499}, {{210000, "Take %s?"}}};
};

TEST_F(SelectBoxCaseTest, TheQuestionNamesTheChosenItemByItsBand) {
  struct Case {
    int32_t cell;
    const char16_t* text;
  };
  // One item from each band. Only the gem in cell 0 has its effect added to the name, from the
  // socket row made in the setup.
  const Case cases[] = {
      {0, u"Take Ruby(T1074499+)?"}, {1, u"Take Ring?"},  {2, u"Take Potion?"},
      {3, u"Take Mount?"},           {4, u"Take Cloak?"}, {5, u"Take Sword?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    // Messages pile up across presses, so they are cleared for the count of one to hold on each
    // pass.
    ClearRecentSystemMessages();
    List().pressedCell = c.cell;
    Click(Box().GetButton(kSelectBoxSendButton));
    ASSERT_EQ(RecentSystemMessages().size(), 1u);
    EXPECT_EQ(RecentSystemMessages()[0].kind, 50531);
    EXPECT_EQ(RecentSystemMessages()[0].text, c.text);
  }
}

TEST_F(SelectBoxCaseTest, NothingChosenIsToldAndAHiddenBoxAsksNothing) {
  // No choice at all, the first index after the six items, and one far beyond them.
  for (int32_t cell : {-1, 6, 21}) {
    SCOPED_TRACE(cell);
    ClearRecentSystemMessages();
    List().pressedCell = cell;
    Click(Box().GetButton(kSelectBoxSendButton));
    EXPECT_EQ(BoxTexts(), (std::vector<std::u16string>{u"T1110073"})) << "6 is an empty cell";
  }
  ClearRecentSystemMessages();
  // Cell 1 holds an item, so the silence that follows comes from the box being hidden and not from
  // the choice.
  List().pressedCell = 1;
  Box().SetVisible(0);
  Click(Box().GetButton(kSelectBoxSendButton));
  EXPECT_TRUE(RecentSystemMessages().empty());
}

TEST_F(SelectBoxCaseTest, TheAnswerSendsTheBoxCellTheChoiceAndItsItemThenStartsTheListAgain) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  List().pressedCell = 4;
  // Gives the bar a range in which 2 is a real position, so its return to 0 can be seen.
  List().scrollBar.SetTrackRange(0, 4);
  List().scrollBar.position = 2;
  CGUIDialog question;
  Answer(question);
  EXPECT_EQ(List().pressedCell, -1);
  EXPECT_EQ(List().scrollBar.position, 0);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // Twelve bytes of header and three 32-bit fields: the box item's cell, the chosen index and the
  // chosen item's id, here 7, 4 and 9510001.
  ASSERT_EQ(sent[0].size(), 24u);
  EXPECT_EQ(Type(sent[0]), 751);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u) << "no send serial";
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 7u) << "the box item's cell";
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 4u);
  EXPECT_EQ(GetLe32(sent[0].data() + 20), 9510001u);
}

TEST_F(SelectBoxCaseTest, AChoiceOutsideTheBoxRecordsOrOnAnEmptyOneSendsNothing) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  for (int32_t cell : {-1, 6, 21, 40}) {
    SCOPED_TRACE(cell);
    List().pressedCell = cell;
    CGUIDialog question;
    Answer(question);
    // The choice is cleared even when it was refused.
    EXPECT_EQ(List().pressedCell, -1);
  }
  // Checked once after the loop, because sent packets stay until read and one from any pass would
  // show here.
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace vaelmoor
