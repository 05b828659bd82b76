/*
 * Window messages are fed straight into the global IMEInputState.MsgProc, and the tests read back
 * what they did to the edit buffer that ActiveEditBuffer points to. Keyboard and input-method
 * state comes from fakes, so a test first sets the held keys, result string or composition string
 * and then sends the message that makes MsgProc look at them. The buffer's ownerId decides which
 * typed characters are accepted. AccountLevel, the clipboard and ActiveEditBuffer are globals
 * shared with the code under test, so the fixture sets or clears them around each test.
 */
#include "gui/ime_input_state.h"

#include <gtest/gtest.h>

#include <string>

#include "core/app_globals.h"
#include "gui/auction_ids.h"
#include "gui/edit_text_buffer.h"
#include "gui/personal_shop_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "gui_test_support.h"
#include "platform/clipboard.h"
#include "platform/code_page.h"
#include "platform/virtual_keys.h"
#include "platform/window_input.h"
#include "support/text_check_port_fake.h"
#include "support/window_input_port_fake.h"

namespace vaelmoor {
namespace {

class ImeInputStateTest : public test::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    BuildSystemMessageDialog(&test::RecordEvent);  // the boxes the buffer shows need it
    SetServiceCodePage(949);
    SetWindowInputPort(&input_);
    SetTextCheckPort(&checks_);
    AccountLevel = 0;
    ActiveEditBuffer = &buffer_;
  }
  void TearDown() override {
    AccountLevel = 0;
    SetClipboardText(u"");
    GuiTest::TearDown();
  }
  // True means MsgProc took the message, false that it left it to the caller.
  bool Send(uint32_t message, uint64_t wParam, int64_t lParam = 0) {
    return IMEInputState.MsgProc(nullptr, message, wParam, lParam);
  }
  // One WM_CHAR goes out per UTF-16 unit, so each character is judged on its own and a refused one
  // does not stop those after it.
  void Type(std::u16string_view text) {
    for (char16_t c : text) Send(WM_CHAR, c);
  }
  // Fills the buffer directly, without passing MsgProc. The word-move test relies on the caret
  // then standing at the end.
  void Set(std::u16string_view text) {
    buffer_.SetText(text.data(), static_cast<int32_t>(text.size()));
  }

  CEditTextBuffer buffer_;
  test::WindowInputPortFake input_;
  test::TextCheckPortFake checks_;
};

// The limit applies to the result as a whole: eleven characters insert nothing rather than their
// first ten, yet the message still counts as taken.
TEST_F(ImeInputStateTest, ResultsOfTenCharactersAreInsertedLongerOnesDropped) {
  input_.result = std::u16string(11, u'\uAC00');
  EXPECT_TRUE(Send(WM_IME_COMPOSITION, 0, GCS_RESULTSTR));
  EXPECT_EQ(buffer_.GetLength(), 0);
  input_.result = std::u16string(10, u'\uAC00');
  Send(WM_IME_COMPOSITION, 0, GCS_RESULTSTR);
  EXPECT_EQ(buffer_.text, std::u16string(10, u'\uAC00'));
  EXPECT_EQ(buffer_.GetCaret(), 10);

  // Without an input context nothing happens.
  input_.inputContext = false;
  // The fake still holds the ten-character result, so an insertion here would make the length 20.
  Send(WM_IME_COMPOSITION, 0, GCS_RESULTSTR);
  EXPECT_EQ(buffer_.GetLength(), 10);
}

// The nine k's stay although a longer composition arrives. WM_IME_ENDCOMPOSITION empties the
// stored text, after which updates get through again.
TEST_F(ImeInputStateTest, ACompositionOfNineCharactersIsNoLongerUpdated) {
  input_.composition = std::u16string(9, u'k');
  Send(WM_IME_COMPOSITION, 0, GCS_COMPSTR);
  EXPECT_EQ(IMEInputState.GetCompositionLength(), 9);
  input_.composition = std::u16string(10, u'm');
  Send(WM_IME_COMPOSITION, 0, GCS_COMPSTR);
  EXPECT_EQ(IMEInputState.composition, std::u16string(9, u'k'));

  char16_t out[9];
  EXPECT_EQ(IMEInputState.GetCompositionW(out, 9), 0);  // no room for the terminator
  EXPECT_TRUE(Send(WM_IME_ENDCOMPOSITION, 0));
  EXPECT_EQ(IMEInputState.GetCompositionLength(), 0);
  input_.composition = u"new";
  Send(WM_IME_COMPOSITION, 0, GCS_COMPSTR);
  EXPECT_EQ(IMEInputState.composition, u"new");
}

// Characters, keys and results need a buffer to act on, so a null pointer makes MsgProc refuse
// them. Start and notify messages are taken with or without one.
TEST_F(ImeInputStateTest, WithoutAFocusedBoxOnlyTheInputMethodMessagesAreTaken) {
  ActiveEditBuffer = nullptr;
  EXPECT_FALSE(Send(WM_CHAR, u'a'));
  EXPECT_FALSE(Send(WM_KEYDOWN, VK_LEFT));
  EXPECT_FALSE(Send(WM_IME_COMPOSITION, 0, GCS_RESULTSTR));
  EXPECT_TRUE(Send(WM_IME_STARTCOMPOSITION, 0));
  EXPECT_TRUE(Send(WM_IME_NOTIFY, 0));
  EXPECT_EQ(buffer_.GetLength(), 0);
}

// In "ab cd" the space is at index 2, so the second word starts at 3. Control+Left goes 5, 3, 0:
// the space directly before the caret at 3 does not hold it there. Control+Right goes 0, 3, 5, the
// last step to the end because no space follows.
TEST_F(ImeInputStateTest, ControlLeftAndRightMoveByWords) {
  Set(u"ab cd");
  input_.held.insert(VK_CONTROL);
  EXPECT_TRUE(Send(WM_KEYDOWN, VK_LEFT));
  EXPECT_EQ(buffer_.GetCaret(), 3);
  // Shift is not held, so the anchor moves along with the caret and nothing stays selected.
  EXPECT_EQ(buffer_.GetAnchor(), 3);
  Send(WM_KEYDOWN, VK_LEFT);  // no space before the caret: to the start
  EXPECT_EQ(buffer_.GetCaret(), 0);
  Send(WM_KEYDOWN, VK_RIGHT);
  EXPECT_EQ(buffer_.GetCaret(), 3);
  Send(WM_KEYDOWN, VK_RIGHT);
  EXPECT_EQ(buffer_.GetCaret(), 5);
  EXPECT_FALSE(Send(WM_KEYDOWN, VK_F1));
}

// Pressing Shift drops the old anchor at 0 and pins it to the caret at 1. Each Shift+Right then
// moves the caret alone, up to 3, and Delete removes the span from 1 to 3, "bc".
TEST_F(ImeInputStateTest, ShiftAloneStartsASelectionThatShiftRightExtends) {
  Set(u"abcd");
  buffer_.SetCaret(1);
  buffer_.SetAnchor(0);
  input_.held.insert(VK_SHIFT);
  Send(WM_KEYDOWN, VK_SHIFT);
  EXPECT_EQ(buffer_.GetAnchor(), 1);
  Send(WM_KEYDOWN, VK_RIGHT);
  Send(WM_KEYDOWN, VK_RIGHT);
  EXPECT_EQ(buffer_.GetCaret(), 3);
  EXPECT_EQ(buffer_.GetAnchor(), 1);
  input_.held.clear();
  Send(WM_KEYDOWN, VK_DELETE);
  EXPECT_EQ(buffer_.text, u"ad");
}

// Control combinations arrive as WM_CHAR codes: 1 is Control+A, 22 Control+V and 24 Control+X,
// while 8, 9 and 27 are Backspace, Tab and Escape. Selecting everything works at level 0; cutting
// does not.
TEST_F(ImeInputStateTest, ControlCharactersSelectCopyAndPasteOnlyForEditorAccounts) {
  Set(u"abc");
  Send(WM_CHAR, 1);
  EXPECT_EQ(buffer_.GetAnchor(), 0);
  EXPECT_EQ(buffer_.GetCaret(), 3);
  // With a known text on the clipboard, a refused cut can be told from one that copied without
  // deleting.
  ASSERT_TRUE(SetClipboardText(u"clip"));
  Send(WM_CHAR, 24);  // Control+X at account level 0: nothing
  EXPECT_EQ(buffer_.text, u"abc");
  EXPECT_EQ(GetClipboardText(), std::u16string(u"clip"));
  AccountLevel = 1;
  Send(WM_CHAR, 24);
  EXPECT_EQ(buffer_.text, u"");
  EXPECT_EQ(GetClipboardText(), std::u16string(u"abc"));
  Send(WM_CHAR, 22);
  EXPECT_EQ(buffer_.text, u"abc");
  // Tab and Escape must not end up in the text as characters.
  Send(WM_CHAR, 9);
  Send(WM_CHAR, 27);
  EXPECT_EQ(buffer_.text, u"abc");
  Send(WM_CHAR, 8);
  EXPECT_EQ(buffer_.text, u"ab");
  EXPECT_EQ(EditOverLimit, 1);
}

TEST_F(ImeInputStateTest, NumericBoxesTakeDigitsOnly) {
  buffer_.ownerId = kPersonalShopPricePriceEdit;
  Type(u"1a2");
  EXPECT_EQ(buffer_.text, u"12");
  EXPECT_EQ(CurrentMessageBoxKind, kPlainNoticeKind);  // string 1010118 in the plain notice box

  CEditTextBuffer silent;
  silent.ownerId = kCountBoxEntry;
  ActiveEditBuffer = &silent;
  // Reset to -1 so that a notice raised by the refused letter would show up in the check below.
  CurrentMessageBoxKind = -1;
  Type(u"x9");
  EXPECT_EQ(silent.text, u"9");
  EXPECT_EQ(CurrentMessageBoxKind, -1);
  input_.result = u"5";
  Send(WM_IME_COMPOSITION, u'k', GCS_RESULTSTR);  // a composed letter is not taken
  EXPECT_EQ(silent.text, u"9");
  // The local buffer dies when the test returns, while TearDown still has to run, so the global
  // must not keep pointing at it.
  ActiveEditBuffer = nullptr;
}

// Of the typed text, a and b pass because the fake lists them, and the brackets, digit and dot
// pass without being listed. The # is refused although the fake lists it, as are c, the blank, -
// and $.
TEST_F(ImeInputStateTest, NameBoxesTakeNameCharactersBracketsAndDigits) {
  buffer_.ownerId = kAuctionSearchNameEdit;
  checks_.nameCharacters = u"ab#";
  Type(u"ab(1)[.]c #-$");
  EXPECT_EQ(buffer_.text, u"ab(1)[.]");
}

// The name is copied up to and including its first space, so "kim lee" gives a quote and "kim "; a
// name without a space is copied whole.
TEST_F(ImeInputStateTest, AQuoteInAnEmptyBoxBringsTheQuickNameUpToItsSpace) {
  QuickName = "kim lee";
  Send(WM_CHAR, u'"');
  EXPECT_EQ(buffer_.text, u"\"kim ");
  buffer_.Clear();
  QuickName = "solo";
  Send(WM_CHAR, u'"');
  EXPECT_EQ(buffer_.text, u"\"solo");
  Send(WM_CHAR, u'"');  // not empty any more: a plain quote
  EXPECT_EQ(buffer_.text, u"\"solo\"");
}

// After a to k fill the eleven places, z pushes out a, the oldest. Reading starts at the newest
// entry, so two steps older go from z over k to j.
TEST_F(ImeInputStateTest, TheHistoryKeepsElevenEntriesNewestFirst) {
  for (int i = 0; i < 11; ++i) IMEInputState.AddHistory(std::u16string(1, u'a' + i));
  EXPECT_EQ(IMEInputState.historyCount, 11);
  IMEInputState.AddHistory(u"z");
  EXPECT_EQ(IMEInputState.historyCount, 11);
  EXPECT_EQ(IMEInputState.history.back(), u"b");  // "a" went first
  EXPECT_EQ(IMEInputState.GetHistoryEntry(), u"z");
  IMEInputState.HistoryOlder();
  IMEInputState.HistoryOlder();
  EXPECT_EQ(IMEInputState.GetHistoryEntry(), u"j");
  // Twenty steps overshoot the list, but the position stops just past the oldest entry, where the
  // text reads empty. One step newer is therefore enough to reach b.
  for (int i = 0; i < 20; ++i) IMEInputState.HistoryOlder();
  EXPECT_EQ(IMEInputState.historyAtEnd, 1);
  EXPECT_EQ(IMEInputState.GetHistoryEntry(), u"");
  IMEInputState.HistoryNewer();
  EXPECT_EQ(IMEInputState.GetHistoryEntry(), u"b");
  EXPECT_TRUE(IMEInputState.HasHistory());
}

TEST_F(ImeInputStateTest, InputLanguagesChooseTheirCodePages) {
  struct Case {
    uint16_t language;
    uint16_t codePage;
  };
  // The whole language id decides, not its low byte: 0x0404, 0x0804 and 0x0C04 end alike but give
  // 950, 936 and 1252.
  for (const Case c : {Case{0x0412, 949}, Case{0x0411, 932}, Case{0x0404, 950}, Case{0x0804, 936},
                       Case{0x0C04, 1252}, Case{0x0419, 1252}, Case{0x041E, 874},
                       Case{0x0401, 1256}, Case{0x042A, 1258}, Case{0x0409, 1252}})
    EXPECT_EQ(ImeCodePageForLanguage(c.language), c.codePage) << std::hex << c.language;
  // The language id is the low word of lParam, here 0x0411, which gives code page 932.
  Send(WM_INPUTLANGCHANGE, 0, 0x04110411);
  EXPECT_EQ(IMEInputState.codePage, 932);
  EXPECT_EQ(IMEInputState.verticalCandidates, 1);
  EXPECT_EQ(IMEInputState.GetCandidateCount(), 0);
}

}  // namespace
}  // namespace vaelmoor
