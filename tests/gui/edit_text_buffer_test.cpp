/*
 * Exercises `CEditTextBuffer` directly, with no edit control around it. The buffer holds a text, a
 * caret and an anchor; the selection is whatever lies between the last two, in either order, and
 * edits, copies and caret keys work from them. Some behaviour depends on state outside the buffer:
 * the clipboard, the shift key from the input port, the account level and the shared limit
 * globals. Tests therefore set these before the call they check.
 */
#include "gui/edit_text_buffer.h"

#include <gtest/gtest.h>

#include <string>

#include "core/app_globals.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "gui_test_support.h"
#include "platform/clipboard.h"
#include "platform/code_page.h"
#include "platform/virtual_keys.h"
#include "support/window_input_port_fake.h"

namespace vaelmoor {
namespace {

class EditTextBufferTest : public test::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    BuildSystemMessageDialog(&test::RecordEvent);  // the boxes the buffer shows need it
    // The narrow-text setter is called without a code page, so the byte strings below decode as
    // Korean because of this setting.
    SetServiceCodePage(949);
    SetWindowInputPort(&input_);
    AccountLevel = 0;
  }
  // The account level and the clipboard outlive the buffer, so they are reset here to keep one
  // test's values out of the next.
  void TearDown() override {
    AccountLevel = 0;
    SetClipboardText(u"");
    GuiTest::TearDown();
  }
  void Set(std::u16string_view text) {
    buffer_.SetText(text.data(), static_cast<int32_t>(text.size()));
  }

  CEditTextBuffer buffer_;
  test::WindowInputPortFake input_;
};

TEST_F(EditTextBufferTest, SettersPutTheCaretBehindTheText) {
  EXPECT_EQ(buffer_.ownerId, 0xFFFFFFFFu);
  Set(u"abc");
  EXPECT_EQ(buffer_.GetCaret(), 3);
  EXPECT_EQ(buffer_.GetAnchor(), 3);
  buffer_.SetCaret(1);
  // Appending adds at the end of the text but moves the caret by the added length from where it
  // stood: 1 + 2 = 3, not 5.
  buffer_.AppendText(u"de", 2);
  EXPECT_EQ(buffer_.text, u"abcde");
  EXPECT_EQ(buffer_.GetCaret(), 3);
  EXPECT_EQ(buffer_.GetAnchor(), 3);

  const char ganada[] = "\xB0\xA1\xB3\xAA";  // two Korean syllables in code page 949
  // Four bytes become two characters, and the caret counts characters, so it lands at 2.
  buffer_.SetTextA(ganada, 4);
  EXPECT_EQ(buffer_.text, u"\uAC00\uB098");
  EXPECT_EQ(buffer_.GetCaret(), 2);

  buffer_.SetCaret(1);
  const std::u16string insert = u"xyz";
  // The range is half open: the end pointer is past "xy", so the z stays out. The caret moves from
  // 1 to 3, behind the inserted part.
  buffer_.InsertRange(insert.data(), insert.data() + 2);
  EXPECT_EQ(buffer_.text, u"\uAC00xy\uB098");
  EXPECT_EQ(buffer_.GetCaret(), 3);
}

TEST_F(EditTextBufferTest, CopiesOutAreBoundedAndTerminated) {
  Set(u"hello");
  char16_t out[8];
  std::fill(std::begin(out), std::end(out), u'#');
  // The size counts the terminator, so "hello" needs 6. With 5 the call returns 0 and leaves the
  // destination untouched instead of cutting the text.
  EXPECT_EQ(buffer_.GetTextW(out, 5, 0, 0), 0);  // one unit short of the terminator
  EXPECT_EQ(out[0], u'#');
  EXPECT_EQ(buffer_.GetTextW(out, 6, 0, 0), 5);
  EXPECT_EQ(std::u16string(out), u"hello");

  // With the last argument 1 the copy covers the selection: anchor 1 to caret 3 is "el".
  buffer_.SetAnchor(1);
  buffer_.SetCaret(3);
  EXPECT_EQ(buffer_.GetTextW(out, 8, 0, 1), 2);
  EXPECT_EQ(std::u16string(out), u"el");
  // A null destination asks for the length alone, and reversed bounds are accepted: 4 and 1 give
  // 3. The next call has room for 3 units but not for the terminator, so it returns 0.
  EXPECT_EQ(buffer_.GetRangeW(nullptr, 0, 4, 1, 0), 3);
  EXPECT_EQ(buffer_.GetRangeW(out, 3, 4, 1, 0), 0);

  // The part before the caret is cut to the destination and always terminated.
  buffer_.SetCaret(5);
  char16_t small[3] = {u'#', u'#', u'#'};
  EXPECT_EQ(buffer_.GetTextBeforeCaretW(small, 3), 2);
  EXPECT_EQ(std::u16string(small), u"he");
  buffer_.SetCaret(99);  // the setters do not clamp; the copy does
  EXPECT_EQ(buffer_.GetTextBeforeCaretW(out, 8), 5);
  buffer_.SetCaret(0);
  EXPECT_EQ(buffer_.GetTextBeforeCaretW(out, 8), 0);

  Set(u"\uAC00a");
  // The Korean character takes two bytes and the letter one, which makes 3 without a terminator.
  EXPECT_EQ(buffer_.GetTextA(nullptr, 0, 949, 0), 3);
  char narrow[4] = {'#', '#', '#', '#'};
  EXPECT_EQ(buffer_.GetTextA(narrow, 2, 949, 0), 0);
  EXPECT_EQ(narrow[0], 0);  // zero-filled all the same
  EXPECT_EQ(buffer_.GetTextA(narrow, 4, 949, 0), 3);
  // The literal is split because a hex escape takes in every hex digit that follows; "\xA1a" would
  // be read as one escape.
  EXPECT_EQ(std::string(narrow, 3),
            "\xB0\xA1"
            "a");
  EXPECT_EQ(buffer_.GetByteLength(949), 3);
}

TEST_F(EditTextBufferTest, BackspaceAndDeleteWithAndWithoutASelection) {
  Set(u"abcd");
  buffer_.SetCaret(0);
  buffer_.SetAnchor(2);
  buffer_.Backspace();  // at caret 0 nothing, even with a selection
  EXPECT_EQ(buffer_.text, u"abcd");
  // The anchor may lie on either side. Removing 1..3 from "abcd" leaves "ad", and both ends fall
  // back to the lower position, 1.
  buffer_.SetCaret(3);
  buffer_.SetAnchor(1);
  buffer_.Backspace();
  EXPECT_EQ(buffer_.text, u"ad");
  EXPECT_EQ(buffer_.GetCaret(), 1);
  EXPECT_EQ(buffer_.GetAnchor(), 1);
  buffer_.DeleteForward();
  EXPECT_EQ(buffer_.text, u"a");
  buffer_.DeleteForward();  // at the end nothing
  EXPECT_EQ(buffer_.text, u"a");
  buffer_.Backspace();
  EXPECT_EQ(buffer_.text, u"");
}

// With the limit at 3 and the caret at 3, Backspace raises the flag and leaves `limitCount` at 2.
// The next character brings that count to 3 and is swallowed; the refusal covers this one
// character, and y goes in.
TEST_F(EditTextBufferTest, TheSharedLimitHoldsBackspaceOnceAndStopsInserts) {
  Set(u"abc");
  EditSharedLimit = 3;
  EditOverLimit = 0;
  buffer_.Backspace();  // caret at the limit: the flag is set, nothing deleted
  EXPECT_EQ(buffer_.text, u"abc");
  EXPECT_EQ(EditOverLimit, 1);
  EXPECT_EQ(buffer_.limitCount, 2);
  buffer_.InsertChar(u'x');  // limitCount reaches the limit: refused
  EXPECT_EQ(buffer_.text, u"abc");
  buffer_.InsertChar(u'y');
  EXPECT_EQ(buffer_.text, u"abcy");
  EditOverLimit = 0;
  buffer_.InsertChar(u'z');
  EXPECT_EQ(buffer_.text, u"abcyz");
}

// With shift held the caret moves alone and the anchor stays at 2, which stretches the selection.
// Without shift both end up at the same place, and Right at the end of the text changes nothing.
TEST_F(EditTextBufferTest, CaretKeysKeepTheAnchorWhileShiftIsHeld) {
  Set(u"abcd");
  buffer_.SetCaret(2);
  buffer_.SetAnchor(2);
  input_.held.insert(VK_SHIFT);
  buffer_.Home();
  EXPECT_EQ(buffer_.GetCaret(), 0);
  EXPECT_EQ(buffer_.GetAnchor(), 2);
  buffer_.Right();
  EXPECT_EQ(buffer_.GetCaret(), 1);
  EXPECT_EQ(buffer_.GetAnchor(), 2);
  input_.held.clear();
  buffer_.End();
  EXPECT_EQ(buffer_.GetCaret(), 4);
  EXPECT_EQ(buffer_.GetAnchor(), 4);
  buffer_.Right();
  EXPECT_EQ(buffer_.GetCaret(), 4);
  buffer_.Left();
  EXPECT_EQ(buffer_.GetCaret(), 3);
  EXPECT_EQ(buffer_.GetAnchor(), 3);
}

// Distances in "ab cd ef": from 8 it is 2 back to the start of "ef", and from 0 it is 3 forward,
// over the word and its space. From 2, with no space to the left, the left distance is 0.
TEST_F(EditTextBufferTest, WordDistances) {
  Set(u"ab cd ef");
  struct Case {
    int32_t position;
    int32_t left;
    int32_t right;
  };
  for (const Case c : {Case{8, 2, 0}, Case{5, 2, 1}, Case{2, 0, 1}, Case{0, 0, 3}, Case{4, 1, 2}}) {
    EXPECT_EQ(buffer_.WordLeftDistance(c.position), c.left) << c.position;
    EXPECT_EQ(buffer_.WordRightDistance(c.position), c.right) << c.position;
  }
}

// The 256 characters go in at the caret, between a and b, but the caret ends behind the whole text
// at 258, not behind the pasted part at 257. One character more and the paste is refused entirely,
// not shortened.
TEST_F(EditTextBufferTest, PasteTakesUpTo256CharactersAndEndsAtTheWholeText) {
  Set(u"ab");
  buffer_.SetCaret(1);
  buffer_.SetAnchor(1);
  ASSERT_TRUE(SetClipboardText(std::u16string(256, u'p')));
  buffer_.Paste();
  EXPECT_EQ(buffer_.GetLength(), 258);
  EXPECT_EQ(buffer_.text.substr(0, 2), u"ap");
  EXPECT_EQ(buffer_.text.back(), u'b');
  EXPECT_EQ(buffer_.GetCaret(), 258);
  EXPECT_EQ(buffer_.GetAnchor(), 258);

  Set(u"ab");
  ASSERT_TRUE(SetClipboardText(std::u16string(257, u'p')));
  buffer_.Paste();
  EXPECT_EQ(buffer_.text, u"ab");
}

// A single bad character rejects the whole paste, including the good x and y. The account level
// changes just the message: none at 0, a plain notice at 2.
TEST_F(EditTextBufferTest, BadCodesAreRefusedAndShownOnlyToEditorAccounts) {
  Set(u"ab");
  ASSERT_TRUE(SetClipboardText(u"x\uE812y"));
  buffer_.Paste();
  EXPECT_EQ(buffer_.text, u"ab");
  EXPECT_EQ(CurrentMessageBoxKind, -1);
  AccountLevel = 2;
  buffer_.Paste();
  EXPECT_EQ(buffer_.text, u"ab");
  EXPECT_EQ(CurrentMessageBoxKind, kPlainNoticeKind);
}

TEST_F(EditTextBufferTest, CopyTakesTheSelectionOnly) {
  Set(u"hello");
  ASSERT_TRUE(SetClipboardText(u"old"));
  buffer_.CopyToClipboard();  // no selection: the clipboard stays
  EXPECT_EQ(GetClipboardText(), std::u16string(u"old"));
  buffer_.SetAnchor(1);
  buffer_.SetCaret(4);
  buffer_.CopyToClipboard();
  EXPECT_EQ(GetClipboardText(), std::u16string(u"ell"));
}

}  // namespace
}  // namespace vaelmoor
