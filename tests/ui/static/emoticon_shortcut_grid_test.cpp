// The emoticon list's shortcut grid moves the edit box from cell to cell, storing its text.
#include "ui/static/emoticon_shortcut_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../gamedata/gamedata_test_files.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/word_filter.h"
#include "gui/gui_check_box.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/notice_lines.h"
#include "state/emoticon_cheat_table.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"
#include "support/test_files.h"
#include "ui/dialogs/emoticon_list_dialogs.h"
#include "ui/static/static_content_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Widening char by char is enough because decimal digits are plain ASCII.
std::u16string Number(int n) {
  const std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

// Each test presses grid cells of the real dialog and looks at three things: the edit box's text,
// its place, and the shortcuts kept in the list rows. A press stores the box's text in the cell it
// stands on, then moves the box and takes the pressed cell's text.
class EmoticonShortcutGridTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ResetGameDataState();
    // Tab 0 holds 21 emoticons (rows 0-10, the last row half full); tab 1 holds one.
    std::vector<uint8_t> file;
    const int counts[4] = {21, 1, 0, 0};
    int id = 1;
    for (int count : counts) {
      // Each tab is written as its count, followed by four fields per emoticon: id, text and two
      // zeros. Ids run on across the tabs, so tab 1 holds id 22.
      test::AddWordField(file, Number(count));
      for (int i = 0; i < count; ++i, ++id) {
        test::AddWordField(file, Number(id));
        test::AddWordField(file, u"w" + Number(id));
        test::AddWordField(file, u"0");
        test::AddWordField(file, u"0");
      }
    }
    test::WriteBytes("M000012.spr", file);
    ASSERT_EQ(GetWordFilter().Load(u"M000012.spr"), 1);
    GetEmoticonCheatTable() = EmoticonCheatTable{};
    BuildEmoticonListDialog();
    Editor().SetVisible(1);
    GUIManager.dialogList.Add(&Editor());
    // Only tab 0 goes into the list. Two emoticons share a row, so its 21 entries fill 11 rows.
    for (const WordFilterEntry& word : GetWordFilter().list(0))
      Rows()->AddEmoticon(word.id, word.text, u"");
    Editor().GetCheckBox(kEmoticonListEditCheck)->SetCheckedInternal(1, 0);
    MainNoticeLines = CNoticeLines{};
  }
  void TearDown() override {
    // Going from the end keeps the indexes still to be visited valid after a removal.
    for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i)
      if (GUIManager.dialogList.GetAt(i) == &Editor()) GUIManager.dialogList.Remove(i);
    // The dialog is shared and outlives the test; its controls are dropped so the next SetUp can
    // build them afresh.
    Editor().RemoveAllControls();
    GetEmoticonCheatTable() = EmoticonCheatTable{};
    ResetGameDataState();
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& Editor() { return GetEmoticonListDialogs().EmoticonListDialog; }
  static CGUIListBoxMCol* Rows() { return Editor().GetListBoxMCol(kEmoticonListRows); }
  static CGUIIMEEditBox& Edit() { return *Editor().GetIMEEditBox(kEmoticonListShortcutEdit); }
  static void Type(const std::u16string& text) {
    Edit().buffer.Clear();
    Edit().buffer.SetText(text.c_str(), static_cast<int32_t>(text.size()));
  }
  // A press on grid row r, column c (0-based).
  static void Press(int32_t r, int32_t c) {
    CGUIStatic* cell =
        Editor().GetStatic(static_cast<uint32_t>(kEmoticonListFirstGridCell + 10 * r + c));
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->HandleMouse(0x201, 0, 0, 0, 0));
  }
  // A missing row gives a question mark, which cannot be mistaken for an empty cell.
  static std::u16string Cell(int32_t row, int32_t column) {
    const MColEmoticonRow* r = Rows()->GetNamedItem(row);
    return r == nullptr ? u"?" : std::u16string(column == 0 ? r->shortcutA : r->shortcutB);
  }
  // Writes straight into the row, bypassing the edit box. The row must exist and the text plus its
  // closing zero must fit the array.
  static void SetCell(int32_t row, int32_t column, const std::u16string& text) {
    MColEmoticonRow* r = Rows()->GetNamedItem(row);
    char16_t* cell = column == 0 ? r->shortcutA : r->shortcutB;
    std::copy(text.begin(), text.end(), cell);
    cell[text.size()] = 0;
  }

  test::ScratchDir scratch_;
  test::StringTableFixture strings_{{1160116}};
};

TEST_F(EmoticonShortcutGridTest, AnEmptyBoxOnlyMovesAndTakesThePressedCellsText) {
  SetCell(2, 1, u"hey");
  Press(2, 1);
  EXPECT_EQ(Edit().buffer.text, u"hey");
  EXPECT_EQ(Cell(2, 1), u"");
  // One column is 152 pixels to the right and two rows are 84 down, counted from (57, 70).
  EXPECT_EQ(Edit().x, 57 + 152);
  EXPECT_EQ(Edit().y, 70 + 84);
  EXPECT_EQ(Edit().visible, 1);
  // The box was empty when it left its first cell, so no cell may have gained a text.
  for (int32_t row = 0; row < 11; ++row) {
    if (row == 2) continue;
    EXPECT_EQ(Cell(row, 0), u"") << row;
    EXPECT_EQ(Cell(row, 1), u"") << row;
  }
}

TEST_F(EmoticonShortcutGridTest, TheTextGoesToTheEditedCellAndPressingItAgainTakesItBack) {
  Press(1, 0);
  Type(u"yo");
  Press(3, 1);
  EXPECT_EQ(Cell(1, 0), u"yo");
  EXPECT_EQ(Edit().buffer.text, u"");
  Type(u"ok");
  // The box already stands on this cell. Storing comes before taking, so the text goes into the
  // cell and straight back; the other order would lose it.
  Press(3, 1);
  EXPECT_EQ(Cell(3, 1), u"") << "stored, then taken back";
  EXPECT_EQ(Edit().buffer.text, u"ok");
}

TEST_F(EmoticonShortcutGridTest, TheEditedCellIsTheOneUnderTheBoxInTheRowsShownNow) {
  Rows()->scrollBar.position = 3;
  SetCell(3, 0, u"top");
  Press(0, 0);
  EXPECT_EQ(Edit().buffer.text, u"top") << "grid row 0 is list row 3";
  Type(u"new");
  // Scrolled on before the next press: the box stands on grid row 0, now list row 5.
  Rows()->scrollBar.position = 5;
  Press(0, 1);
  EXPECT_EQ(Cell(5, 0), u"new");
  EXPECT_EQ(Cell(3, 0), u"");
}

TEST_F(EmoticonShortcutGridTest, APressPastTheLastEmoticonOrOutsideEditModeChangesNothing) {
  Rows()->scrollBar.position = 4;
  Type(u"kept");
  // List row 10 holds emoticon 21 only: index 21 is past the tab's 21 entries.
  Press(6, 1);
  EXPECT_EQ(Edit().buffer.text, u"kept");
  EXPECT_EQ(Edit().x, 57);
  Editor().GetCheckBox(kEmoticonListEditCheck)->SetCheckedInternal(0, 0);
  Press(0, 0);
  EXPECT_EQ(Edit().buffer.text, u"kept");
}

TEST_F(EmoticonShortcutGridTest, ATextAnotherCellOrAStoredShortcutUsesIsRefusedInAnyCase) {
  // One text is taken by a cell of the list and the other only by the shortcut table, so each of
  // the two lookups has to refuse on its own.
  SetCell(4, 0, u"Dup");
  GetEmoticonCheatTable().Add(2, EmoticonCheat(9, u"Held"));
  for (const std::u16string text : {u"dUP", u"HELD"}) {
    // Emptying the notices each round ties the newest one to the text just typed.
    MainNoticeLines = CNoticeLines{};
    Type(text);
    Press(5, 0);
    EXPECT_EQ(std::get<0>(NewestNotice()), u"T1160116");
    EXPECT_EQ(std::get<4>(NewestNotice()), 1600);
    EXPECT_EQ(Edit().buffer.text, text) << "the box keeps its text and place";
    // The box is still at its starting height, 68; a move to row 5 would have set it lower.
    EXPECT_EQ(Edit().y, 68);
  }
  EXPECT_EQ(Cell(0, 0), u"");
}

}  // namespace
}  // namespace vaelmoor
