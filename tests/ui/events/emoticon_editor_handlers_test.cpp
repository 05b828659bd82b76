// The emoticon shortcut editor's tabs, edit mode and save, over the editor the table builds.
#include "ui/events/emoticon_editor_handlers.h"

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
#include "gui/gui_radio_button.h"
#include "platform/wide_text.h"
#include "state/emoticon_cheat_table.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"
#include "support/test_files.h"
#include "ui/dialogs/emoticon_list_dialogs.h"
#include "ui/dialogs/event_title_dialogs.h"
#include "ui/ui_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Runs the editor that the dialog table builds over a small word file, and follows shortcuts
// between their two homes: the cheat table's list for each tab and the rows of the tab on show.
// Showing a tab copies its list into the rows, while leaving the tab, leaving edit mode or saving
// writes the rows back. The helpers read one side each, Rows the dialog and Shortcuts the table.
// The dialog, the table and the game data are shared, so SetUp and TearDown both reset them.
class EmoticonEditorHandlersTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ResetGameDataState();
    // Tab 0: smile (1), wave (2), nod (3); tab 2: cry (7).
    std::vector<uint8_t> file;
    // There is one inner list for each of the four tabs. An empty tab still writes its word count,
    // or the tabs after it would be read from the wrong place.
    const std::vector<std::vector<std::pair<int, std::u16string>>> lists = {
        {{1, u"smile"}, {2, u"wave"}, {3, u"nod"}}, {}, {{7, u"cry"}}, {}};
    for (const auto& words : lists) {
      // A tab's block is its word count, then four fields for each word: id, text and two zeros.
      // Counts and ids are written as the single character '0' + n, so both must stay below 10.
      // Tab 0 begins with "3", "1", "smile".
      test::AddWordField(file, std::u16string(1, static_cast<char16_t>(u'0' + words.size())));
      for (const auto& [id, w] : words) {
        test::AddWordField(file, std::u16string(1, static_cast<char16_t>(u'0' + id)));
        test::AddWordField(file, w);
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
  }
  void TearDown() override {
    // Walking backwards keeps a removal from shifting entries not yet visited.
    for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i)
      if (GUIManager.dialogList.GetAt(i) == &Editor()) GUIManager.dialogList.Remove(i);
    Editor().RemoveAllControls();
    GetEmoticonCheatTable() = EmoticonCheatTable{};
    ResetGameDataState();
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& Editor() { return GetEmoticonListDialogs().EmoticonListDialog; }
  static CGUIListBoxMCol* Rows() { return Editor().GetListBoxMCol(kEmoticonListRows); }
  static CGUICheckBox* EditCheck() { return Editor().GetCheckBox(kEmoticonListEditCheck); }
  // Puts the text straight into the edit's buffer, without key events.
  static void Type(const std::u16string& text) {
    CGUIIMEEditBox* edit = Editor().GetIMEEditBox(kEmoticonListShortcutEdit);
    edit->buffer.Clear();
    edit->buffer.SetText(text.c_str(), static_cast<int32_t>(text.size()));
  }
  static void ShowTab(int32_t tab) {
    CGUIRadioButton* r =
        Editor().GetRadioButton(kEmoticonListFirstTab + static_cast<uint32_t>(tab));
    // The radio is checked before the click is reported, the order in which the toolkit does it.
    r->SetChecked(1, 1, 0);
    Click(r);
  }
  static std::vector<std::u16string> Shortcuts(int32_t tab) {
    std::vector<std::u16string> out;
    // "id=text"; the test's emoticon ids are single digits.
    for (const EmoticonCheat& e : GetEmoticonCheatTable().List(tab))
      out.push_back(std::u16string(1, static_cast<char16_t>(u'0' + e.id)) + u"=" +
                    std::u16string(e.Text()));
    return out;
  }

  test::ScratchDir scratch_;
  test::StringTableFixture strings_{{1160116}};
};

TEST_F(EmoticonEditorHandlersTest, ATabListsItsWordsInPairsWithTheirStoredShortcuts) {
  // The shortcut must be in the list before the tab is shown, since showing the tab is what copies
  // it into the row.
  GetEmoticonCheatTable().Add(2, EmoticonCheat(7, u"boo"));
  ShowTab(2);
  ASSERT_EQ(Rows()->EmoticonRows.GetSize(), 1);
  EXPECT_EQ(Rows()->GetNamedItem(0)->emoticonA, 7);
  EXPECT_EQ(std::u16string(Rows()->GetNamedItem(0)->shortcutA), u"boo");
  EXPECT_EQ(GetUiState().EmoticonShownTab, 2);
  EXPECT_EQ(Shortcuts(2), std::vector<std::u16string>{u"7=boo"}) << "tabs 2 and 3 keep theirs";

  GetEmoticonCheatTable().Add(0, EmoticonCheat(3, u"yes"));
  ShowTab(0);
  // Words 1 and 2 share row 0. Word 3 stands alone in row 1, whose second half keeps emoticon 0 to
  // mean unused.
  ASSERT_EQ(Rows()->EmoticonRows.GetSize(), 2) << "three words make two rows";
  EXPECT_EQ(Rows()->GetNamedItem(1)->emoticonA, 3);
  EXPECT_EQ(Rows()->GetNamedItem(1)->emoticonB, 0);
  EXPECT_EQ(std::u16string(Rows()->GetNamedItem(1)->shortcutA), u"yes");
  EXPECT_TRUE(Shortcuts(0).empty()) << "tab 0's shortcuts live in the rows while it shows";
  // Showing tab 2 left its one entry in the list, and leaving it added the row's copy, hence two
  // equal entries.
  EXPECT_EQ(Shortcuts(2), (std::vector<std::u16string>{u"7=boo", u"7=boo"}))
      << "leaving tab 2 appended its rows";
}

TEST_F(EmoticonEditorHandlersTest, ATextAnotherEmoticonOrShortcutUsesRefusesTheTabSwitch) {
  ShowTab(0);
  EditCheck()->SetCheckedInternal(1, 0);
  // "CRY" clashes with tab 2's word "cry", so the comparison ignores case. "yes" clashes with a
  // shortcut stored under tab 3, so lists other than the shown tab's are searched too.
  for (const std::u16string& taken : {std::u16string(u"CRY"), std::u16string(u"yes")}) {
    // Fresh lines keep the first pass's notice from satisfying the second.
    MainNoticeLines = CNoticeLines{};
    GetEmoticonCheatTable().Add(3, EmoticonCheat(9, u"yes"));
    Type(taken);
    ShowTab(2);
    EXPECT_EQ(std::get<0>(NewestNotice()), u"T1160116") << Utf16ToUtf8(taken);
    EXPECT_EQ(GetUiState().EmoticonShownTab, 0);
    EXPECT_EQ(Rows()->EmoticonRows.GetSize(), 2) << "the rows stay on tab 0";
    // ShowTab has already checked tab 2's radio, so the refusal must check tab 0's again.
    EXPECT_NE(Editor().GetRadioButton(kEmoticonListFirstTab)->checked, 0)
        << "the radios match the rows again";
  }
}

TEST_F(EmoticonEditorHandlersTest, LeavingEditModeStoresTheRowsAndEnteringItEmptiesTheList) {
  ShowTab(0);
  std::u16string text = u"hi";
  // Only the letters are copied; the zeros already in the field end the text.
  std::copy(text.begin(), text.end(), Rows()->GetNamedItem(0)->shortcutB);
  EditCheck()->SetCheckedInternal(1, 0);
  // This entry is planted so that the emptying on entering edit mode can be seen.
  GetEmoticonCheatTable().Add(0, EmoticonCheat(1, u"old"));
  // The handler goes by the box's new state, so the state is set before the call.
  OnEmoticonEditCheck(EditCheck());
  EXPECT_TRUE(Shortcuts(0).empty());
  EditCheck()->SetCheckedInternal(0, 0);
  Type(u"");
  OnEmoticonEditCheck(EditCheck());
  // The second half of row 0 belongs to word 2, so "hi" is stored under id 2.
  EXPECT_EQ(Shortcuts(0), std::vector<std::u16string>{u"2=hi"});

  // A refused text puts edit mode back.
  EditCheck()->SetCheckedInternal(0, 0);
  // "wave" is itself a word of tab 0, which is enough for a refusal.
  Type(u"wave");
  OnEmoticonEditCheck(EditCheck());
  EXPECT_EQ(EditCheck()->checked, 1);
  EXPECT_EQ(Shortcuts(0).size(), 1u);
}

TEST_F(EmoticonEditorHandlersTest, TheInfoButtonOpensTheEditorBesideTheBarWithItsTabsRows) {
  // SetUp showed the editor, and the button toggles it, so it must start hidden.
  Editor().SetVisible(0);
  CGUIDialog bar;
  bar.id = kEmoticonDialogId;
  bar.x = 100;
  bar.y = 40;
  bar.width = 250;
  bar.visible = 1;
  GUIManager.dialogList.Add(&bar);
  GetEmoticonCheatTable().Add(0, EmoticonCheat(2, u"bye"));
  OnEmoticonEditorButton();
  EXPECT_EQ(Editor().visible, 1);
  // The editor opens at the bar's right edge, 100 + 250 = 350, and level with its top.
  EXPECT_EQ(Editor().x, 350);
  EXPECT_EQ(Editor().y, 40);
  ASSERT_EQ(Rows()->EmoticonRows.GetSize(), 2);
  EXPECT_EQ(std::u16string(Rows()->GetNamedItem(0)->shortcutB), u"bye");
  EXPECT_EQ(Shortcuts(0), std::vector<std::u16string>{u"2=bye"}) << "opening empties no list";
  OnEmoticonEditorButton();
  EXPECT_EQ(Editor().visible, 0);
  // The bar is a local, so it must leave the manager's list before it is destroyed.
  for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i)
    if (GUIManager.dialogList.GetAt(i) == &bar) GUIManager.dialogList.Remove(i);
}

TEST_F(EmoticonEditorHandlersTest, SaveStoresTheRowsWritesTheFileAndCloses) {
  std::u16string name = u"Walker";
  std::copy(name.begin(), name.end(), state_->Character().characterName);
  ShowTab(0);
  std::u16string text = u"hey";
  std::copy(text.begin(), text.end(), Rows()->GetNamedItem(0)->shortcutA);
  // Planted after the rows were filled: if saving appended to the list instead of replacing it,
  // "gone" would survive.
  GetEmoticonCheatTable().Add(0, EmoticonCheat(3, u"gone"));
  // The test makes the directory itself rather than count on the save to do it.
  std::filesystem::create_directories("UserData");
  OnEmoticonEditorSave(Editor().GetButton(kEmoticonListOkButton));
  EXPECT_EQ(Shortcuts(0), std::vector<std::u16string>{u"1=hey"}) << "the list is the rows'";
  EXPECT_EQ(Editor().visible, 0);
  // A fresh table can get the shortcut only from the file, which is found by the character's name.
  EmoticonCheatTable read;
  ASSERT_EQ(read.Load(u"Walker"), 1);
  ASSERT_EQ(read.List(0).size(), 1u);
  EXPECT_EQ(read.List(0)[0].Text(), u"hey");
}

}  // namespace
}  // namespace vaelmoor
