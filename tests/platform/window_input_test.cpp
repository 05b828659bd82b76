/*
 * Checks the translator that turns neutral input events into Windows messages with the wParam and
 * lParam layouts a window procedure expects. One translator takes a sequence of events and appends
 * its messages to a vector, so the tests read both the order and the packed values. Much of what
 * is tested depends on state kept between calls: held buttons, the last press, the window position
 * and the running composition. A fresh translator per test keeps that state from leaking.
 */
#include "platform/window_input.h"

#include <gtest/gtest.h>

#include "platform/virtual_keys.h"
#include "platform/window_messages.h"

namespace vaelmoor {
namespace {

using Kind = WindowInputEvent::Kind;

// Builds a mouse event without modifiers; tests that need modifiers or a wheel amount set them on
// the result.
WindowInputEvent Press(Kind kind, int32_t button, int32_t x, int32_t y, uint32_t time) {
  WindowInputEvent e;
  e.kind = kind;
  e.button = button;
  e.x = x;
  e.y = y;
  e.time_ms = time;
  return e;
}

// Builds a key event that is neither repeated nor extended unless the test sets those flags
// itself.
WindowInputEvent KeyEvent(Kind kind, uint32_t vk, uint32_t scan, uint32_t modifiers = 0) {
  WindowInputEvent e;
  e.kind = kind;
  e.vk = vk;
  e.scan = scan;
  e.modifiers = modifiers;
  return e;
}

// Keeps just the message numbers, so that a whole sequence can be compared in one step.
std::vector<uint32_t> Ids(const std::vector<WindowMessage>& messages) {
  std::vector<uint32_t> ids;
  for (const WindowMessage& m : messages) ids.push_back(m.message);
  return ids;
}

// Describes the second press relative to a first left press at (100, 100) and time 1000.
struct ClickCase {
  const char* name;
  int32_t button2;
  int32_t dx, dy;
  uint32_t dt;
  uint32_t expected_second;
};

class DoubleClickTest : public ::testing::TestWithParam<ClickCase> {};

// The interval runs from press to press. The release at 1050 does not restart it: a second press
// at 1500 is 450 ms after the release but 500 ms after the first press, and it counts as plain.
TEST_P(DoubleClickTest, SecondPressBecomesDoubleClickOnlyInsideTimeAndBox) {
  const ClickCase& c = GetParam();
  WindowMessageTranslator t;
  std::vector<WindowMessage> out;
  t.Translate(Press(Kind::kButtonDown, kButtonLeft, 100, 100, 1000), out);
  t.Translate(Press(Kind::kButtonUp, kButtonLeft, 100, 100, 1050), out);
  t.Translate(Press(Kind::kButtonDown, c.button2, 100 + c.dx, 100 + c.dy, 1000 + c.dt), out);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].message, WM_LBUTTONDOWN);
  EXPECT_EQ(out[1].message, WM_LBUTTONUP);
  EXPECT_EQ(out[2].message, c.expected_second) << c.name;
  EXPECT_EQ(out[2].lParam, MakeLParam(100 + c.dx, 100 + c.dy));
}

// Both limits are exclusive at the values tested: 2 px and 499 ms still make a double click, 3 px
// or 500 ms do not. A different button starts a new click of its own.
INSTANTIATE_TEST_SUITE_P(
    Rules, DoubleClickTest,
    ::testing::Values(ClickCase{"same spot quickly", kButtonLeft, 0, 0, 200, WM_LBUTTONDBLCLK},
                      ClickCase{"2 px away each way", kButtonLeft, 2, -2, 499, WM_LBUTTONDBLCLK},
                      ClickCase{"3 px away", kButtonLeft, 3, 0, 100, WM_LBUTTONDOWN},
                      ClickCase{"3 px down", kButtonLeft, 0, 3, 100, WM_LBUTTONDOWN},
                      ClickCase{"exactly 500 ms", kButtonLeft, 0, 0, 500, WM_LBUTTONDOWN},
                      ClickCase{"other button", kButtonRight, 0, 0, 100, WM_RBUTTONDOWN}));

// The presses come at 100, 200 and 300 in one spot, so the third is close enough to the second to
// pair with it. It stays plain because a double click uses up the pending press.
TEST(WindowInput, ThirdPressAfterDoubleClickIsAPlainPress) {
  WindowMessageTranslator t;
  std::vector<WindowMessage> out;
  for (uint32_t i = 0; i < 3; ++i) {
    t.Translate(Press(Kind::kButtonDown, kButtonLeft, 5, 5, 100 + i * 100), out);
    t.Translate(Press(Kind::kButtonUp, kButtonLeft, 5, 5, 150 + i * 100), out);
  }
  EXPECT_EQ(Ids(out), (std::vector<uint32_t>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK,
                                             WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

// The tick counter wraps between the presses. Unsigned subtraction still gives the true gap, 0x10
// - 0xFFFFFF00 = 0x110, or 272 ms; a signed or widened difference would miss the double click.
TEST(WindowInput, DoubleClickAcrossTickWrap) {
  WindowMessageTranslator t;
  std::vector<WindowMessage> out;
  t.Translate(Press(Kind::kButtonDown, kButtonLeft, 0, 0, 0xFFFFFF00u), out);
  t.Translate(Press(Kind::kButtonDown, kButtonLeft, 0, 0, 0x00000010u), out);
  EXPECT_EQ(out.back().message, WM_LBUTTONDBLCLK);
}

TEST(WindowInput, MouseMessagesCarryHeldButtonsModifiersAndSignedCoordinates) {
  WindowMessageTranslator t;
  std::vector<WindowMessage> out;
  // This press exists to put the right button into the held state, which the following move must
  // report.
  t.Translate(Press(Kind::kButtonDown, kButtonRight, 10, 20, 0), out);
  WindowInputEvent move = Press(Kind::kMouseMove, 0, -5, 300, 10);
  move.modifiers = kModShift | kModControl;
  t.Translate(move, out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[1].message, WM_MOUSEMOVE);
  EXPECT_EQ(out[1].wParam, MK_RBUTTON | MK_SHIFT | MK_CONTROL);
  // The coordinate travels in 16 bits and has to be read back as signed, or -5 would appear as
  // 65531.
  EXPECT_EQ(GetXLParam(out[1].lParam), -5);
  EXPECT_EQ(GetYLParam(out[1].lParam), 300);
  t.Translate(Press(Kind::kButtonUp, kButtonRight, 10, 20, 20), out);
  EXPECT_EQ(out[2].message, WM_RBUTTONUP);
  // The released button is already gone from the held set when its own message is built.
  EXPECT_EQ(out[2].wParam, 0u);
}

TEST(WindowInput, WheelCarriesSignedDeltaInHighWordAndScreenPosition) {
  WindowMessageTranslator t;
  // Wheel messages carry screen coordinates, unlike the other mouse messages, so the window
  // position is added: (30, 40) becomes (230, 140).
  t.set_window_position(200, 100);
  std::vector<WindowMessage> out;
  WindowInputEvent up = Press(Kind::kWheel, 0, 30, 40, 0);
  up.wheel = 1;
  WindowInputEvent down = up;
  down.wheel = -2;
  t.Translate(up, out);
  t.Translate(down, out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].message, WM_MOUSEWHEEL);
  // One notch is 120 units, so a wheel value of -2 gives -240. The sign has to survive in the high
  // word of wParam.
  EXPECT_EQ(GetWheelDeltaWParam(out[0].wParam), 120);
  EXPECT_EQ(GetWheelDeltaWParam(out[1].wParam), -240);
  EXPECT_EQ(GetXLParam(out[0].lParam), 230);
  EXPECT_EQ(GetYLParam(out[0].lParam), 140);
}

TEST(WindowInput, AltAloneGivesSystemKeyMessagesWithWindowsLParams) {
  WindowMessageTranslator t;
  std::vector<WindowMessage> out;
  // The press carries the Alt modifier and the release does not, and this decides bit 29 of each
  // lParam. The release must still be a system key message.
  t.Translate(KeyEvent(Kind::kKeyDown, VK_MENU, 0x38, kModAlt), out);
  t.Translate(KeyEvent(Kind::kKeyUp, VK_MENU, 0x38), out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].message, WM_SYSKEYDOWN);
  EXPECT_EQ(out[0].wParam, VK_MENU);
  // The window procedure recognises Alt by exactly this value.
  EXPECT_EQ(out[0].lParam, 0x20380001);
  EXPECT_EQ(out[1].message, WM_SYSKEYUP);
  // Bits 31 and 30 mark a release of a key that was down, 0x38 is the scan code and the low word
  // is the repeat count. Bit 29 is clear because Alt is no longer held.
  EXPECT_EQ(static_cast<uint32_t>(out[1].lParam), 0xC0380001u);
}

TEST(WindowInput, KeysUnderAltAreSystemKeysButNotUnderCtrlAlt) {
  WindowMessageTranslator t;
  std::vector<WindowMessage> out;
  // Ctrl together with Alt is how AltGr appears on Windows, so such a key stays an ordinary one.
  // F10 is a system key even without Alt.
  t.Translate(KeyEvent(Kind::kKeyDown, 'X', 0x2D, kModAlt), out);
  t.Translate(KeyEvent(Kind::kKeyDown, 'X', 0x2D, kModAlt | kModControl), out);
  t.Translate(KeyEvent(Kind::kKeyDown, VK_F10, 0x44), out);
  EXPECT_EQ(Ids(out), (std::vector<uint32_t>{WM_SYSKEYDOWN, WM_KEYDOWN, WM_SYSKEYDOWN}));
  EXPECT_EQ(out[0].lParam & (1 << 29), 1 << 29);
  EXPECT_EQ(out[1].lParam & (1 << 29), 0);
}

TEST(WindowInput, RepeatAndExtendedBits) {
  WindowMessageTranslator t;
  std::vector<WindowMessage> out;
  WindowInputEvent left = KeyEvent(Kind::kKeyDown, VK_LEFT, 0x4B);
  left.extended = true;
  left.repeat = true;
  t.Translate(left, out);
  ASSERT_EQ(out.size(), 1u);
  // The value is the sum of its parts: 0x40000000 for a key already down, 0x01000000 for an
  // extended key, 0x4B in bits 16 to 23 and a repeat count of 1.
  EXPECT_EQ(out[0].lParam, 0x414B0001);
}

TEST(WindowInput, ControlKeysAndCtrlLettersAddCharacters) {
  WindowMessageTranslator t;
  std::vector<WindowMessage> out;
  // Keys that produce no text event still need their character, so the translator adds it right
  // after the key message. Doing so for a printable key would enter the letter twice.
  t.Translate(KeyEvent(Kind::kKeyDown, VK_RETURN, 0x1C), out);
  t.Translate(KeyEvent(Kind::kKeyDown, 'V', 0x2F, kModControl), out);
  t.Translate(KeyEvent(Kind::kKeyDown, 'A', 0x1E), out);  // printable: comes as text instead
  EXPECT_EQ(Ids(out),
            (std::vector<uint32_t>{WM_KEYDOWN, WM_CHAR, WM_KEYDOWN, WM_CHAR, WM_KEYDOWN}));
  EXPECT_EQ(out[1].wParam, 0x0Du);
  // Ctrl with a letter gives the letter's place in the alphabet; V is the 22nd, 0x16.
  EXPECT_EQ(out[3].wParam, 0x16u);
}

TEST(WindowInput, TextGivesOneCharPerUtf16Unit) {
  WindowMessageTranslator t;
  std::vector<WindowMessage> out;
  WindowInputEvent text;
  text.kind = Kind::kText;
  // The last character lies outside the basic plane and is stored as two surrogates, so three
  // characters make four messages.
  text.text = u"a\xD55C\xD83D\xDE00";
  t.Translate(text, out);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].wParam, u'a');
  EXPECT_EQ(out[1].wParam, 0xD55Cu);
  EXPECT_EQ(out[2].wParam, 0xD83Du);
  EXPECT_EQ(out[3].wParam, 0xDE00u);
}

TEST(WindowInput, CompositionStartsUpdatesAndCommitsWithoutChars) {
  WindowMessageTranslator t;
  std::vector<WindowMessage> out;
  WindowInputEvent edit;
  edit.kind = Kind::kTextEditing;
  edit.text = u"\x314E";
  edit.cursor = 1;
  t.Translate(edit, out);
  // Each edit carries the whole composition, so the new text replaces the old one instead of being
  // appended.
  edit.text = u"\xD558";
  t.Translate(edit, out);
  EXPECT_TRUE(t.composing());
  EXPECT_EQ(t.composition(), u"\xD558");
  EXPECT_EQ(t.composition_cursor(), 1);
  // A text event during a composition is its commit. It produces a result message and the end
  // message, with no WM_CHAR, since a character message as well would enter the text twice.
  WindowInputEvent commit;
  commit.kind = Kind::kText;
  commit.text = u"\xD55C";
  t.Translate(commit, out);
  EXPECT_EQ(Ids(out),
            (std::vector<uint32_t>{WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION, WM_IME_COMPOSITION,
                                   WM_IME_COMPOSITION, WM_IME_ENDCOMPOSITION}));
  EXPECT_EQ(out[1].lParam & GCS_COMPSTR, GCS_COMPSTR);
  EXPECT_EQ(out[3].lParam, GCS_RESULTSTR);
  // The message holds just a flag for the committed text; the text itself is fetched from the
  // translator.
  EXPECT_EQ(t.result(), u"\xD55C");
  EXPECT_FALSE(t.composing());
  EXPECT_TRUE(t.composition().empty());
}

TEST(WindowInput, CancelledCompositionEndsWithEmptyComposition) {
  WindowMessageTranslator t;
  std::vector<WindowMessage> out;
  WindowInputEvent edit;
  edit.kind = Kind::kTextEditing;
  edit.text = u"ab";
  edit.cursor = 99;  // clamped to the text
  t.Translate(edit, out);
  EXPECT_EQ(t.composition_cursor(), 2);
  // An empty edit while composing means cancel. The handler first gets a composition message
  // without flags, which tells it to clear what it shows, and then the end message.
  edit.text.clear();
  t.Translate(edit, out);
  t.Translate(edit, out);  // a second empty edit is nothing
  EXPECT_EQ(Ids(out), (std::vector<uint32_t>{WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION,
                                             WM_IME_COMPOSITION, WM_IME_ENDCOMPOSITION}));
  EXPECT_EQ(out[2].lParam, 0);
}

TEST(WindowInput, WindowEventsBecomeMoveSizeActivationAndClose) {
  WindowMessageTranslator t;
  std::vector<WindowMessage> out;
  // One event is reused throughout. For a move x and y are a position, for a resize they are the
  // width and height.
  WindowInputEvent e;
  e.kind = Kind::kMoved;
  e.x = 300;
  e.y = -20;
  t.Translate(e, out);
  e.kind = Kind::kResized;
  e.x = 1024;
  e.y = 768;
  t.Translate(e, out);
  // A lost focus expands into three messages in a fixed order: deactivation of the window, then of
  // the application, then loss of the keyboard.
  e.kind = Kind::kFocusLost;
  t.Translate(e, out);
  e.kind = Kind::kClose;
  t.Translate(e, out);
  EXPECT_EQ(Ids(out), (std::vector<uint32_t>{WM_MOVE, WM_SIZE, WM_ACTIVATE, WM_ACTIVATEAPP,
                                             WM_KILLFOCUS, WM_CLOSE}));
  EXPECT_EQ(GetXLParam(out[0].lParam), 300);
  EXPECT_EQ(GetYLParam(out[0].lParam), -20);
  EXPECT_EQ(out[1].lParam, MakeLParam(1024, 768));
  EXPECT_EQ(out[2].wParam, WA_INACTIVE);
}

TEST(WindowInput, FocusLossForgetsHeldButtonsAndPendingClick) {
  WindowMessageTranslator t;
  std::vector<WindowMessage> out;
  t.Translate(Press(Kind::kButtonDown, kButtonLeft, 1, 1, 0), out);
  WindowInputEvent lost;
  lost.kind = Kind::kFocusLost;
  t.Translate(lost, out);
  // Drops the press and the focus messages, so the checks below index from the move.
  out.clear();
  t.Translate(Press(Kind::kMouseMove, 0, 2, 2, 10), out);
  t.Translate(Press(Kind::kButtonDown, kButtonLeft, 1, 1, 20), out);
  // Without the reset, the move would report the left button as held, since its release may go to
  // another window. The press 20 ms after the first, in the same place, would also turn into a
  // double click.
  EXPECT_EQ(out[0].wParam, 0u);
  EXPECT_EQ(out[1].message, WM_LBUTTONDOWN);
}

}  // namespace
}  // namespace vaelmoor
