/*
 * Tests send characters, key-downs and composition messages to a dialog and check what its focused
 * edit box keeps in its buffer. Requesting the focus attaches the box's buffer as ActiveEditBuffer
 * and clearing it detaches the buffer again, so typing reaches a box in between. Leaving a box can
 * also put a hint back or store a shortcut. The login boxes count their byte and pixel limits in
 * another way than the in-game ones. Clock, clipboard, account level and sprite services are
 * shared state that a test sets before it depends on them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_globals.h"
#include "gui/chat_ids.h"
#include "gui/emoticon_ids.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_minor_controls.h"
#include "gui/ime_input_state.h"
#include "gui/personal_shop_ids.h"
#include "gui_test_support.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/virtual_keys.h"
#include "platform/window_input.h"
#include "support/chat_target_port_fake.h"
#include "support/edit_box_key_port_fake.h"
#include "support/notice_lines_record.h"
#include "support/own_state_port_fake.h"
#include "support/string_table_fixture.h"
#include "support/text_check_port_fake.h"
#include "support/window_input_port_fake.h"

namespace vaelmoor {
namespace {

class EditBoxTest : public test::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    SetServiceCodePage(949);
    // These are globals, so a buffer left attached by an earlier test could otherwise still point
    // at a box that is gone.
    ActiveEditBuffer = nullptr;
    EditBoxFocused = 0;
    EditSharedLimit = 0;
    EditOverLimit = 0;
    SetWindowInputPort(&input_);  // the toolkit reset has put the null one back
  }
  void TearDown() override { GuiTest::TearDown(); }

  // The login dialog's two boxes as the login screen builds them.
  CGUIDialog& LoginDialog() {
    // Each call builds another dialog and points account_ and password_ at its boxes; older
    // dialogs live on in dialogs_ until the fixture ends. 11 is the byte limit and 108 the pixel
    // limit.
    CGUIDialog& d = Dialog(30000, 360, 622, 362, 200);
    EXPECT_TRUE(d.AddIMEEditBox(30004, nullptr, 11, 108, 85, 31, 150, 20, 1, &account_));
    EXPECT_TRUE(d.AddIMEEditBox(30005, nullptr, 11, 108, 85, 70, 150, 20, 1, &password_));
    d.Refresh();
    return d;
  }

  // Backspace, Tab, Enter and the Control codes come as characters too, so tests type them here
  // instead of using Key.
  void Type(CGUIDialog& d, std::u16string_view text) {
    for (char16_t c : text) d.MsgProc(nullptr, WM_CHAR, c, 1);
  }
  void Key(CGUIDialog& d, uint32_t vk) { d.MsgProc(nullptr, WM_KEYDOWN, vk, 1); }

  CGUIIMEEditBox* account_ = nullptr;
  CGUIIMEEditBox* password_ = nullptr;
  test::WindowInputPortFake input_;
};

TEST_F(EditBoxTest, FocusAttachesTheBufferAndStartsTextInputOnlyWhileItLasts) {
  CGUIDialog& d = LoginDialog();
  Type(d, u"lost");  // no box has the focus yet
  EXPECT_TRUE(account_->buffer.text.empty());

  d.RequestFocus(account_);
  EXPECT_EQ(ActiveEditBuffer, &account_->buffer);
  EXPECT_EQ(EditBoxFocused, 1);
  ASSERT_EQ(input_.starts.size(), 1u);
  // Dialog place plus box place: 360 + 85 = 445 and 622 + 31 = 653; the box's 150 x 20 gives the
  // other two edges.
  EXPECT_EQ(input_.starts[0].left, 445);
  EXPECT_EQ(input_.starts[0].top, 653);
  EXPECT_EQ(input_.starts[0].right, 595);
  EXPECT_EQ(input_.starts[0].bottom, 673);

  CGUIDialog::ClearFocus();
  EXPECT_EQ(ActiveEditBuffer, nullptr);
  EXPECT_EQ(EditBoxFocused, 0);
  EXPECT_EQ(input_.stops, 1);
  // Sent to the box directly, past the dialog, to show that the box itself drops characters when
  // it has no focus.
  account_->MsgProc(WM_CHAR, 'x', 1);
  EXPECT_TRUE(account_->buffer.text.empty());
}

TEST_F(EditBoxTest, LoginBoxesTakeCharactersWhileBelowTwelveBytes) {
  // Korean text is two bytes a character in the client's code page.
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"abcdefghijklmnop", u"abcdefghijkl"},
      {u"가나다라마바사아", u"가나다라마바"},
      {u"가a나b다c라d마e", u"가a나b다c라d"},
  };
  // In the mixed text each pair takes three bytes, so four pairs fill the twelve and the fifth is
  // refused.
  for (const auto& [typed, kept] : cases) {
    CGUIDialog& d = LoginDialog();
    d.RequestFocus(account_);
    Type(d, typed);
    EXPECT_EQ(account_->buffer.text, kept) << std::string(typed.begin(), typed.end());
    // Full, the box still edits.
    Type(d, u"\b");
    EXPECT_EQ(account_->buffer.text, kept.substr(0, kept.size() - 1));
    CGUIDialog::ClearFocus();
  }
}

TEST_F(EditBoxTest, LoginBoxesStopAtTheirPixelWidth) {
  Renderer();  // 8 pixels a glyph: the box takes characters while its text is below 108
  CGUIDialog& d = LoginDialog();
  account_->maxWidth = 40;
  d.RequestFocus(account_);
  Type(d, u"abcdefgh");
  // The fifth glyph still goes in because 32 is below 40; at 40 the next is refused.
  EXPECT_EQ(account_->buffer.text, u"abcde");
  // Left and Delete remove the last letter, which brings the text back to 32 pixels and makes room
  // for one more.
  Key(d, VK_LEFT);
  Key(d, VK_DELETE);
  EXPECT_EQ(account_->buffer.text, u"abcd");
  Type(d, u"z");
  EXPECT_EQ(account_->buffer.text, u"abcdz");
}

TEST_F(EditBoxTest, LoginDialogKeys) {
  CGUIDialog& d = LoginDialog();
  d.RequestFocus(account_);
  Type(d, u"ab\x16\x03\x18");  // Control+V, C and X are swallowed
  EXPECT_EQ(account_->buffer.text, u"ab");

  Type(d, u"\t");
  EXPECT_EQ(GUIFocusControl, password_);
  EXPECT_EQ(ActiveEditBuffer, &password_->buffer);
  Type(d, u"pw");
  EXPECT_EQ(password_->buffer.text, u"pw");
  Type(d, u"\t");
  EXPECT_EQ(GUIFocusControl, account_);

  // Enter outside the login chapter submits the box's text.
  Type(d, u"\r");
  // One event in all: the two Tabs moved the focus without raising any, and Enter keeps the text
  // in the box.
  ASSERT_EQ(test::Events().size(), 1u);
  EXPECT_EQ(test::Events()[0].code, 0x1000u);
  EXPECT_EQ(test::Events()[0].id, 30004u);
  EXPECT_EQ(account_->buffer.text, u"ab");
}

TEST_F(EditBoxTest, OtherBoxesKeepTheirByteAndWidthLimits) {
  Renderer();
  CGUIDialog& d = Dialog(5000, 0, 0, 300, 100);
  CGUIIMEEditBox* box = nullptr;
  ASSERT_TRUE(d.AddIMEEditBox(5001, nullptr, 4, 200, 0, 0, 200, 20, 1, &box));
  d.RequestFocus(box);
  // With a limit of 4 the box ends at four bytes, while the login boxes with 11 end at twelve.
  Type(d, u"abcdef");
  EXPECT_EQ(box->buffer.text, u"abcd");  // takes characters while at most maxBytes - 1 bytes

  box->maxBytes = 100;
  box->maxWidth = 40;  // text width plus one "D" must stay below the limit
  Type(d, u"xyz");
  // Four glyphs are 32 pixels, and with 8 more for the "D" the sum is 40, which is not below 40.
  EXPECT_EQ(box->buffer.text, u"abcd");
  Key(d, VK_HOME);  // over the width only Backspace, Delete, Left and Right still act
  EXPECT_EQ(box->buffer.caret, 4);
  // From the start of the text, Delete takes the a, Right passes the b and Backspace removes it,
  // which leaves cd with the caret at 0.
  for (int i = 0; i < 4; ++i) Key(d, VK_LEFT);
  Key(d, VK_DELETE);
  Key(d, VK_RIGHT);
  Type(d, u"\b");
  EXPECT_EQ(box->buffer.text, u"cd");
  EXPECT_EQ(box->buffer.caret, 0);
}

TEST_F(EditBoxTest, KeyDownsOfInGameBoxesReachTheKeyStepAndThenTheBoxItself) {
  test::EditBoxKeyPortFake step;
  CGUIDialog& d = Dialog(5000, 0, 0, 300, 100);
  CGUIIMEEditBox* box = nullptr;
  ASSERT_TRUE(d.AddIMEEditBox(5001, nullptr, 40, 300, 0, 0, 200, 20, 1, &box));
  d.RequestFocus(box);
  Type(d, u"abc");
  Key(d, VK_HOME);
  EXPECT_EQ(step.keys, (std::vector<uint32_t>{VK_HOME}))
      << "one step per key-down; characters are none";
  EXPECT_EQ(box->buffer.caret, 0) << "the box still moved its caret";

  // The login dialog's boxes keep their own rules and never reach the step.
  step.keys.clear();
  CGUIDialog& login = LoginDialog();
  login.RequestFocus(account_);
  Key(login, VK_HOME);
  EXPECT_TRUE(step.keys.empty());
}

TEST_F(EditBoxTest, BufferEditing) {
  CEditTextBuffer b;
  b.Backspace();
  EXPECT_TRUE(b.text.empty());
  b.SetText(u"hello", 5);
  EXPECT_EQ(b.caret, 5);
  b.caret = 1;
  b.anchor = 4;
  b.Backspace();  // a selection goes as a whole
  EXPECT_EQ(b.text, u"ho");
  EXPECT_EQ(b.caret, 1);
  b.InsertChar(u'e');
  EXPECT_EQ(b.text, u"heo");
  b.End();
  b.DeleteForward();  // nothing behind the caret
  EXPECT_EQ(b.text, u"heo");
  // Caret and anchor must be equal here, otherwise the Backspace would delete a selection.
  b.caret = 0;
  b.anchor = 0;
  b.Backspace();
  EXPECT_EQ(b.text, u"heo");
  b.Clear();
  EXPECT_TRUE(b.text.empty());
  EXPECT_EQ(b.caret, 0);
}

TEST_F(EditBoxTest, PasswordCaretSitsBehindTheStarsAndBlinks) {
  Renderer();
  jSprite fill;
  test::MakeSprite(fill, {{8, 8}}, &calls_, &releases_);
  GetGuiServices().fillSprite = &fill;
  SetTestClock(1000, LocalTime{});
  CGUIDialog& d = LoginDialog();
  d.RequestFocus(password_);
  Type(d, u"pw!");
  EXPECT_EQ(password_->ShownText(), u"***");
  EXPECT_EQ(password_->buffer.text, u"pw!");

  struct Step {
    uint32_t advance;
    bool caret;
  };
  // Added up, the steps stand at 0, 499, 500, 999, 1000 and 1001 ms: the caret goes off when 500
  // are reached and comes back after more than 1000.
  for (const Step& s : {Step{0, true}, Step{499, true}, Step{1, false}, Step{499, false},
                        Step{1, false}, Step{1, true}}) {
    AdvanceTestClock(s.advance);
    calls_.clear();
    password_->Render();
    // The stars go to the text device and not to calls_, so the caret is the single draw that can
    // appear here.
    ASSERT_EQ(calls_.size(), s.caret ? 1u : 0u);
    if (s.caret) {
      EXPECT_EQ(calls_[0].kind, "region");
      // The caret starts one pixel left of the end of three 8-pixel stars and is two pixels wide.
      EXPECT_EQ(calls_[0].x, 360 + 85 + 3 * 8 - 1);
      EXPECT_EQ(calls_[0].y, 622 + 70 - 1);
      EXPECT_EQ(calls_[0].right, 2);
      EXPECT_EQ(calls_[0].colour, 0xFFFFFF00u);
    }
  }
  CGUIDialog::ClearFocus();
  calls_.clear();
  password_->Render();
  EXPECT_TRUE(calls_.empty());
  GetGuiServices().fillSprite = nullptr;
}

TEST_F(EditBoxTest, MultiLineBoxKeepsTheCrossingCharacterAndTheLineFeedOnTheirLine) {
  Renderer();
  CGUIDialog& d = Dialog(5000, 100, 200, 300, 200);
  CGUIIMEEditBox* body = nullptr;
  ASSERT_TRUE(d.AddIMEEditBox(71346, u"abcd\nef", 180, 1620, 10, 20, 20, 100, 1, &body));
  body->multiLine = 1;
  body->lineSpacing = 15;
  textDevice_.quads.clear();
  body->Render();
  // 8-pixel glyphs in a 20-pixel box: "c" crosses the width and ends the first line; the line
  // feed ends the second.
  struct Line {
    float y;
    std::u16string text;
  };
  const std::vector<Line> want = {{220, u"abc"}, {235, u"d\n"}, {250, u"ef"}};
  // Each line is one white quad (its shadow quads are black), as wide as the line's text.
  std::vector<const test::QuadCall*> lines;
  // These pointers reach into the device's quad list, so nothing may be drawn while lines is in
  // use.
  for (const test::QuadCall& q : textDevice_.quads)
    if (q.colour == 0xFFFFFFFFu) lines.push_back(&q);
  ASSERT_EQ(lines.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    // Distances from the first line are compared, so a fixed offset in where the glyphs start does
    // not matter.
    EXPECT_FLOAT_EQ(lines[i]->v[0].y - lines[0]->v[0].y, want[i].y - want[0].y);
    EXPECT_FLOAT_EQ(lines[i]->v[1].x - lines[i]->v[0].x,
                    static_cast<float>(Renderer().GetTextWidth(want[i].text)));
  }
  // The caret follows the drawn lines: behind "d" it stands one glyph into the second line.
  jSprite fill;
  test::MakeSprite(fill, {{8, 8}}, &calls_, &releases_);
  GetGuiServices().fillSprite = &fill;
  SetTestClock(1000, LocalTime{});
  d.RequestFocus(body);
  // Position 4 is behind the four letters of abcd, and the second line begins at position 3.
  body->buffer.caret = 4;
  calls_.clear();
  body->Render();
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0].x, 110 + 8 - 1);
  EXPECT_EQ(calls_[0].y, 220 + 15 - 1);
  CGUIDialog::ClearFocus();
  GetGuiServices().fillSprite = nullptr;
}

TEST_F(EditBoxTest, HintTextsGoOnFocusAndComeBackWhenLeftEmpty) {
  // The table's text has a capital S and the box starts with a small one, so the later check shows
  // that the restored hint comes from the table.
  test::StringTableFixture strings({}, {{1040028, "Search"}});
  CGUIDialog& d = Dialog(5000, 0, 0, 300, 100);
  CGUIIMEEditBox* box = nullptr;
  ASSERT_TRUE(d.AddIMEEditBox(kPersonalShopTitleEdit, u"search", 40, 200, 0, 0, 200, 20, 1, &box));
  d.RequestFocus(box);  // the hint is compared without case
  EXPECT_EQ(box->buffer.GetLength(), 0);
  EXPECT_EQ(ActiveEditBuffer, &box->buffer);
  CGUIDialog::ClearFocus();
  EXPECT_EQ(box->buffer.text, u"Search");
  EXPECT_EQ(ActiveEditBuffer, nullptr);
  EXPECT_EQ(EditBoxFocused, 0);
}

TEST_F(EditBoxTest, TheChatBoxTakesNoFocusOnMonsterWhisperMaps) {
  test::ChatTargetPortFake chat;
  chat.refusedHere = true;
  CGUIDialog& d = Dialog(kChatWindowDialogId, 0, 0, 300, 100);
  CGUIIMEEditBox* box = nullptr;
  ASSERT_TRUE(d.AddIMEEditBox(kChatInputLine, nullptr, 40, 200, 0, 0, 200, 20, 1, &box));
  d.RequestFocus(box);
  EXPECT_EQ(ActiveEditBuffer, nullptr);
  // The refused focus leaves no buffer attached and passes one mode change, 0 and 0, to the chat
  // port.
  ASSERT_EQ(chat.modes.size(), 1u);
  EXPECT_EQ(chat.modes[0], std::make_pair(0, 0));
  Type(d, u"a");
  EXPECT_EQ(box->buffer.GetLength(), 0);
}

TEST_F(EditBoxTest, PasswordBoxesRefuseCompositionButTakeResults) {
  CGUIDialog& d = LoginDialog();
  d.RequestFocus(password_);
  input_.composition = u"\u3131";
  // The last parameter says whether the unfinished composition or the finished result is to be
  // read from the input port.
  d.MsgProc(nullptr, WM_IME_COMPOSITION, 0, GCS_COMPSTR);
  EXPECT_TRUE(IMEInputState.composition.empty());
  input_.result = u"p";
  d.MsgProc(nullptr, WM_IME_COMPOSITION, 0, GCS_RESULTSTR);
  EXPECT_EQ(password_->buffer.text, u"p");
}

TEST_F(EditBoxTest, EditorAccountsRecallTheHistoryWithTheArrowKeys) {
  CGUIDialog& d = Dialog(5000, 0, 0, 300, 100);
  CGUIIMEEditBox* box = nullptr;
  ASSERT_TRUE(d.AddIMEEditBox(5001, nullptr, 40, 400, 0, 0, 200, 20, 1, &box));
  d.RequestFocus(box);
  IMEInputState.AddHistory(u"first");
  IMEInputState.AddHistory(u"second");
  Key(d, VK_UP);  // account level 0: no history
  EXPECT_EQ(box->buffer.GetLength(), 0);
  AccountLevel = 1;
  // Recall starts at the newest entry, Up goes to older ones and Down back, with the caret behind
  // the text.
  Key(d, VK_UP);
  EXPECT_EQ(box->buffer.text, u"second");
  Key(d, VK_UP);
  EXPECT_EQ(box->buffer.text, u"first");
  EXPECT_EQ(box->buffer.caret, 5);
  Key(d, VK_DOWN);
  EXPECT_EQ(box->buffer.text, u"second");
  AccountLevel = 0;
}

TEST_F(EditBoxTest, APasteWiderThanTheBoxLosesItsEnd) {
  Renderer();
  CGUIDialog& d = Dialog(5000, 0, 0, 300, 100);
  CGUIIMEEditBox* box = nullptr;
  ASSERT_TRUE(d.AddIMEEditBox(5001, nullptr, 100, 40, 0, 0, 200, 20, 1, &box));
  d.RequestFocus(box);
  AccountLevel = 2;
  ASSERT_TRUE(SetClipboardText(u"abcdefghij"));
  // 22 is the Control+V character. The ten letters need 80 pixels and five of them are kept;
  // typing into a box of this width stops at abcd, since it also needs room for a "D".
  d.MsgProc(nullptr, WM_CHAR, 22, 1);
  EXPECT_EQ(box->buffer.text, u"abcde");  // 8 pixels a glyph, 40 at most
  EXPECT_EQ(box->buffer.caret, 5);
  AccountLevel = 0;
  SetClipboardText(u"");
}

TEST_F(EditBoxTest, TheEmoticonShortcutEditorRefusesFilteredTextsWithANotice) {
  test::StringTableFixture strings({1160116});
  test::TextCheckPortFake checks;
  test::OwnStatePortFake own;
  SetTextCheckPort(&checks);
  SetOwnStatePort(&own);
  CGUIDialog& window = Dialog(kEmoticonListDialogId, 0, 0, 400, 400);
  CGUIListBoxMCol* grid = nullptr;
  ASSERT_TRUE(window.AddListBoxMCol(kEmoticonListRows, 10, 10, 150, 42, 5, &grid));
  ASSERT_EQ(grid->AddEmoticonRow(1, u"smile", u"", 2, u"wink", u""), S_OK);
  CGUIIMEEditBox* editor = nullptr;
  ASSERT_TRUE(window.AddIMEEditBox(kEmoticonListShortcutEdit, nullptr, 64, 400, 57 + 152, 68, 100,
                                   20, 1, &editor));
  checks.filteredWord = u"bad";
  window.RequestFocus(editor);
  Type(window, u"bad");
  // Leaving the box is what checks and stores the text: the filtered one changes no shortcut and
  // shows a notice.
  CGUIDialog::ClearFocus();
  EXPECT_EQ(std::u16string(grid->GetNamedItem(0)->shortcutB), u"");
  ASSERT_EQ(test::NoticeRecords().size(), 1u);
  EXPECT_EQ(test::NoticeRecords()[0].text, u"T1160116");
  EXPECT_EQ(ActiveEditBuffer, nullptr);

  editor->buffer.Clear();
  window.RequestFocus(editor);
  Type(window, u"/w");
  CGUIDialog::ClearFocus();
  EXPECT_EQ(std::u16string(grid->GetNamedItem(0)->shortcutB), u"/w");
  // An accepted text also hides the editor and empties it.
  EXPECT_EQ(editor->visible, 0);
  EXPECT_EQ(editor->buffer.GetLength(), 0);
}

}  // namespace
}  // namespace vaelmoor
