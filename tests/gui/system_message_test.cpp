/*
 * The shared SystemMessageDialog popup is driven through ShowSystemMessage, and the tests check
 * its frame, size, buttons, text layout, sound and log lines for each message kind. Showing a kind
 * stores it in CurrentMessageBoxKind, picks a background frame that gives the dialog its size, and
 * replaces the buttons of the message before. Answers come back through AnswerSystemMessageButton
 * or the Enter key. The popup, the kind, the quit flag and the confirm time are globals, so a test
 * that shows several messages carries their state from one to the next. Calls from other threads
 * are queued and take effect on the thread that owns the message queue.
 */
#include "gui/system_message.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "core/app_globals.h"
#include "core/client_log.h"
#include "device/sound_front_ends.h"
#include "gui/gui_button.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/gui_test_support.h"
#include "gui/inventory_expand_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message_ids.h"
#include "platform/clock.h"
#include "platform/message_queue.h"
#include "platform/virtual_keys.h"
#include "platform/window_messages.h"
#include "support/client_log_lines.h"
#include "support/cut_scene_port_fake.h"
#include "support/effect_volume_port_fake.h"
#include "support/key_config_port_fake.h"

namespace vaelmoor {
namespace {

// The popup built as the system dialog builder builds it, on frames of known sizes.
class PopupTest : public test::GuiTest {
 protected:
  // The queue is bound to the test's thread, which makes this the main thread for
  // ShowSystemMessage. Sprites must be in the table before the dialog is built, since its size
  // comes from frame 0.
  void SetUp() override {
    GuiTest::SetUp();
    ResetMessageQueue();
    BindMessageQueueToThisThread();
    // Frames 0..14 of "Dialog_Message.spr": frame f is (200 + f) x (100 + f).
    test::MakeSprite(GlobalSpriteTable()[kMessageBackgroundSlot],
                     {{200, 100},
                      {201, 101},
                      {202, 102},
                      {203, 103},
                      {204, 104},
                      {205, 105},
                      {206, 106},
                      {207, 107},
                      {208, 108},
                      {209, 109},
                      {210, 110},
                      {211, 111},
                      {212, 112},
                      {213, 113},
                      {214, 114}},
                     &calls_, &releases_);
    // The width depends on the slot, so a button's width also tells whether it was sized from its
    // own sprite.
    for (int32_t slot : {kOkButtonSlot, kCancelButtonSlot, kCashShopButtonSlot, kOk3ButtonSlot,
                         kYesButtonSlot, kNoButtonSlot})
      test::MakeSprite(GlobalSpriteTable()[slot], {{30 + slot % 7, 18}}, &calls_, &releases_);
    // The popup writes to the client's log, "Vael.log" in the scratch directory.
    g_ClientLog.Reset();
    BuildSystemMessageDialog(&test::RecordEvent);
  }
  void TearDown() override {
    g_ClientLog.Disable();
    ResetMessageQueue();
    GuiTest::TearDown();
  }

  // Centred, with no position, no context value and white text; tests that need other values call
  // ShowSystemMessage themselves.
  void Show(int32_t kind, const char16_t* text = u"hello", uint8_t single = 0) {
    ShowSystemMessage(text, kind, 1, 0, 0, 0, single, 8.0f, 53.0f, 0xFFFFFFFF);
  }

  // A button's id, its position inside the dialog and the sprite slot it is drawn from.
  struct Placed {
    uint32_t id;
    int32_t x, y;
    int32_t slot;
  };
  // Lists the buttons in the order they were added. The slot is found by comparing sprite pointers
  // with the global table and stays -1 when the sprite is not from it.
  std::vector<Placed> Buttons() const {
    std::vector<Placed> out;
    const CGUIDialog& p = SystemMessageDialog;
    for (int32_t i = 0; i < p.controls.GetSize(); ++i) {
      CGUIControl* c = p.controls.GetAt(i);
      if (c->type != kGuiButton) continue;
      int32_t slot = -1;
      for (int32_t s = 0; s < kGlobalSpriteCount && slot < 0; ++s)
        if (c->sprite == &GlobalSpriteTable()[s]) slot = s;
      out.push_back({c->id, c->x, c->y, slot});
    }
    return out;
  }

  // The messages of the client log's lines so far.
  std::vector<std::u16string> Log() const { return test::ClientLogMessages(); }
};

TEST_F(PopupTest, BuiltHiddenAndCentredWithItsTextStatic) {
  CGUIDialog& p = SystemMessageDialog;
  EXPECT_EQ(p.id, kSystemMessageDialogId);
  EXPECT_EQ(p.visible, 0);
  EXPECT_EQ(p.width, 200);
  EXPECT_EQ(p.height, 100);
  // On the 1024-wide screen a 200-wide box starts at 412.
  EXPECT_EQ(p.x, 1024 / 2 - 100);
  CGUIStatic* text = p.GetStatic(kSystemMessageText);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->fixed, 1);
  EXPECT_EQ(text->x, 30);
  EXPECT_EQ(text->y, 16);
  // The 200-wide box less a margin of 30 on each side.
  EXPECT_EQ(text->width, 140);
}

// Each row gives the kind, the single-button flag, the expected frame, the text width and the
// buttons in order. Frame f is 200 + f by 100 + f, so the size confirms the frame. With the flag
// set, 31105 shows its first button alone, moved from x 108 to the second one's place at 150.
TEST_F(PopupTest, EachKindShowsItsButtonsFrameAndSize) {
  const int32_t ok = kOkButtonSlot, cancel = kCancelButtonSlot;
  const struct Case {
    int32_t kind;
    uint8_t single;
    int32_t frame;
    int32_t staticWidth;
    std::vector<Placed> buttons;
  } cases[] = {
      {31102, 0, 0, 140, {{31002, 150, 59, ok}}},
      {11051, 0, 0, 140, {{31002, 150, 59, ok}}},
      {31103, 0, 0, 140, {{31004, 150, 59, ok}}},
      {31115, 0, 0, 140, {{31002, 150, 100, ok}}},
      {38068, 0, 0, 140, {{38069, 150, 59, ok}}},
      {kInventoryExpandQuestion,
       0,
       3,
       140,
       {{kInventoryExpandYes, 108, 59, ok}, {31003, 150, 59, cancel}}},
      {72010, 0, 3, 140, {{72011, 108, 59, ok}, {31003, 150, 59, cancel}}},
      {10115, 0, 3, 140, {{10116, 108, 59, ok}, {37036, 150, 59, cancel}}},
      {37709, 0, 3, 140, {{37710, 108, 59, ok}, {37046, 150, 59, cancel}}},
      {37576, 0, 3, 140, {{37577, 108, 59, ok}, {37578, 150, 59, cancel}}},
      {37524, 0, 3, 140, {{37028, 108, 59, ok}, {37029, 150, 59, cancel}}},
      {49141, 0, 3, 140, {{49141, 108, 59, ok}, {37036, 150, 59, cancel}}},
      {31105, 0, 3, 140, {{31006, 108, 59, ok}, {70582, 150, 59, cancel}}},
      {31105, 1, 3, 140, {{31006, 150, 59, ok}}},
      {38060, 0, 3, 140, {{38061, 108, 100, ok}, {37036, 150, 100, cancel}}},
      {50531, 0, 3, 160, {{50530, 108, 59, ok}, {31003, 150, 59, cancel}}},
      {70616, 0, 3, 140, {{70617, 106, 57, kYesButtonSlot}, {70618, 148, 57, kNoButtonSlot}}},
      {31106, 0, 12, 210, {{31007, 168, 110, ok}, {31003, 210, 110, cancel}}},
      {75020, 0, 14, 220, {{31004, 210, 110, ok}}},
      {37617, 0, 6, 140, {{37618, 202, 407, kCashShopButtonSlot}}},
      {37857, 0, 10, 140, {{37858, 202, 410, kCashShopButtonSlot}}},
      {29296, 0, 9, 140, {{37036, 302, 369, kOk3ButtonSlot}}},
      {36029, 0, 11, 140, {}},
  };
  // The popup is not closed between rows, so each row also checks that nothing of the kind before
  // it remains.
  for (const Case& c : cases) {
    // Sounds add up over the loop, so each row compares with the count taken just before its call.
    const size_t before = sound_.Started().size();
    ShowSystemMessage(u"text", c.kind, 1, 0, 0, 0, c.single, 8.0f, 53.0f, 0xFFFFFFFF);
    CGUIDialog& p = SystemMessageDialog;
    SCOPED_TRACE(c.kind);
    const auto played = sound_.Started();
    ASSERT_EQ(played.size(), before + 1);  // every popup plays the error sound once
    EXPECT_EQ(played.back().id, 400);
    EXPECT_EQ(CurrentMessageBoxKind, c.kind);
    EXPECT_EQ(p.visible, 1);
    EXPECT_EQ(p.frameIndex, c.frame);
    EXPECT_EQ(p.width, 200 + c.frame);
    EXPECT_EQ(p.height, 100 + c.frame);
    EXPECT_EQ(p.GetStatic(kSystemMessageText)->width, c.staticWidth);
    const std::vector<Placed> got = Buttons();
    ASSERT_EQ(got.size(), c.buttons.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].id, c.buttons[i].id);
      EXPECT_EQ(got[i].x, c.buttons[i].x);
      EXPECT_EQ(got[i].y, c.buttons[i].y);
      EXPECT_EQ(got[i].slot, c.buttons[i].slot);
      // A button is as large as frame 0 of its sprite.
      EXPECT_EQ(p.GetButton(got[i].id)->width, 30 + c.buttons[i].slot % 7);
    }
  }
}

// The ordinary notice 31102 writes nothing to the log, while 31103 writes two lines and still goes
// on to show its button.
TEST_F(PopupTest, ShowingPlaysTheErrorSoundAndKind31103LogsBeforeItsButton) {
  Show(31102);
  ASSERT_EQ(sound_.Started().size(), 1u);
  EXPECT_EQ(sound_.Started()[0].id, 400);
  EXPECT_EQ(sound_.Started()[0].path, "sound/Ui_Effect/UI_error.wav");
  EXPECT_TRUE(Log().empty());
  Show(31103);
  EXPECT_EQ(Log(), (std::vector<std::u16string>{u"DsMsg EXIT", u"[END]"}));
  EXPECT_EQ(sound_.Started().size(), 2u);
  EXPECT_NE(SystemMessageDialog.GetButton(31004), nullptr);
}

// The popup's sound goes through the device's front ends: the effect slider sets its volume,
// and nothing starts during a cut-scene or while sound is off.
TEST_F(PopupTest, MessagePopupSoundPlaysThroughTheSoundPlayerFrontEnds) {
  test::EffectVolumePortFake volume;
  test::CutScenePortFake cutScene;
  volume.slider = 50;
  Show(31102);
  EXPECT_EQ(SystemMessageDialog.id, kSystemMessageDialogId);
  ASSERT_EQ(sound_.Started().size(), 1u);
  EXPECT_EQ(sound_.Started()[0].id, 400);
  EXPECT_EQ(sound_.Started()[0].path, "sound/Ui_Effect/UI_error.wav");
  // The slider runs to 100, so 50 gives a gain of one half.
  EXPECT_FLOAT_EQ(sound_.output()->plays().back().gain, 0.5f);

  // Two silent calls follow: one during the cut-scene and one after StopAllSounds. The count
  // therefore stays at 1 until EnableSound lets the next call through.
  cutScene.mode = 1;
  Show(31102);
  cutScene.mode = 0;
  StopAllSounds();
  Show(31102);
  EXPECT_EQ(sound_.Started().size(), 1u);
  EnableSound();
  Show(31102);
  EXPECT_EQ(sound_.Started().size(), 2u);
}

TEST_F(PopupTest, Kind31103WritesItsTwoLinesToTheClientLog) {
  ASSERT_TRUE(g_ClientLog.Reset());
  Show(31103);
  g_ClientLog.Disable();
  // Opened as binary so that the \r\n endings are compared exactly as they were written.
  std::ifstream in(g_ClientLog.file(), std::ios::binary);
  const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t exit = log.find("DsMsg EXIT\r\n");
  const size_t end = log.find("[END]\r\n");
  ASSERT_NE(exit, std::string::npos) << log;
  ASSERT_NE(end, std::string::npos) << log;
  EXPECT_LT(exit, end);
}

// The question leaves frame 3 behind, and the unlisted kind keeps it, hence the width 203. Its
// text is still set, but the question's buttons are gone.
TEST_F(PopupTest, KindsTheTablesDoNotListKeepTheLastFrameAndShowNoButton) {
  Show(kInventoryExpandQuestion);
  Show(12345);
  EXPECT_EQ(SystemMessageDialog.frameIndex, 3);
  EXPECT_EQ(SystemMessageDialog.width, 203);
  EXPECT_TRUE(Buttons().empty());
  EXPECT_EQ(std::u16string(SystemMessageDialog.GetStatic(kSystemMessageText)->text), u"hello");
}

// The second call leaves one button instead of three. The text band ends 33 above the bottom of
// the 100-high box, at 67.
TEST_F(PopupTest, ANewMessageReplacesTheButtonsOfTheLast) {
  Show(kInventoryExpandQuestion);
  Show(31102);
  const auto got = Buttons();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].id, 31002u);
  EXPECT_EQ(SystemMessageDialog.GetStatic(kSystemMessageText)->textBottom, 100 - 33);
}

TEST_F(PopupTest, BlockingKindsDropEveryLaterMessage) {
  for (int32_t blocking : {19042, 31113}) {
    // The block hangs on the kind still being current, so clearing it lets the next blocking kind
    // be shown.
    CurrentMessageBoxKind = -1;
    Show(blocking, u"first");
    Show(31102, u"second");
    EXPECT_EQ(CurrentMessageBoxKind, blocking);
    EXPECT_EQ(std::u16string(SystemMessageDialog.GetStatic(kSystemMessageText)->text), u"first");
  }
}

// The first call passes 0 and leaves the stored 5 alone; after the value is set to -1, the 7
// passed is taken over.
TEST_F(PopupTest, ContextValueIsReplacedOnlyWhenNotPositive) {
  SystemMessageDialog.gameValues[0] = 5;
  ShowSystemMessage(u"x", 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFF);
  EXPECT_EQ(SystemMessageDialog.gameValues[0], 5);
  SystemMessageDialog.gameValues[0] = -1;
  ShowSystemMessage(u"x", 31102, 1, 0, 0, 7, 0, 8.0f, 53.0f, 0xFFFFFFFF);
  EXPECT_EQ(SystemMessageDialog.gameValues[0], 7);
}

// The screen is 1024 by 768 and the box 200 by 100. With both coordinates 0, the centre flag
// chooses between the middle and the bottom edge. One non-zero coordinate is enough to use the
// given position, as 0, 5 shows, and an open key configuration overrides even that and puts the
// box at the bottom.
TEST_F(PopupTest, Placement) {
  const struct {
    uint8_t centre;
    int32_t x, y;
    bool keyConfig;
    int32_t ex, ey;
  } cases[] = {
      {1, 0, 0, false, 512 - 100, 384 - 50},
      {0, 0, 0, false, 512 - 100, 768 - 100},
      {1, 0, 5, false, 0, 5},
      {1, 40, 60, true, 512 - 100, 768 - 100},
  };
  test::KeyConfigPortFake keyConfig;
  for (const auto& c : cases) {
    keyConfig.open = c.keyConfig;
    ShowSystemMessage(u"x", 31102, c.centre, c.x, c.y, 0, 0, 8.0f, 53.0f, 0xFFFFFFFF);
    EXPECT_EQ(SystemMessageDialog.x, c.ex);
    EXPECT_EQ(SystemMessageDialog.y, c.ey);
    // The hit rectangle has to follow the position, not just x and y.
    EXPECT_EQ(SystemMessageDialog.rect.left, c.ex);
  }
}

TEST_F(PopupTest, TallTextTakesTheTallFrameAndMovesTheButtonsDown) {
  Renderer();  // 8-pixel glyphs, wrapped at the 200-pixel box less 30 on each side
  const uint32_t savedCodePage = ClientCodePage;
  ClientCodePage = 949;
  // Builds n four-letter words joined by single blanks. Three of them are 14 characters or 112
  // pixels, while four would need 152 and not fit in 140.
  auto words = [](int n) {
    std::u16string t;
    for (int i = 0; i < n; ++i) t += i ? u" wwww" : u"wwww";
    return t;
  };
  const std::u16string twoLines = words(6);  // three 4-letter words a line: 32 high
  Show(31102, twoLines.c_str());
  EXPECT_EQ(SystemMessageDialog.moreValues[1], 32);
  EXPECT_EQ(SystemMessageDialog.frameIndex, 0);
  EXPECT_EQ(SystemMessageDialog.GetButton(31002)->y, 59);
  // Three lines are 48 high, but in the test's 14-pixel font their last line would end at 62,
  // behind the buttons at 59: the tall frame takes them.
  const std::u16string threeLines = words(9);
  Show(31102, threeLines.c_str());
  // The stored height is 49, one more than three 16-pixel lines, which is what carries it past the
  // limit for the normal frame.
  EXPECT_EQ(SystemMessageDialog.moreValues[1], 49);
  EXPECT_EQ(SystemMessageDialog.frameIndex, 4);
  EXPECT_EQ(SystemMessageDialog.GetButton(31002)->y, 100);
  const std::u16string fourLines = words(12);
  Show(kInventoryExpandQuestion, fourLines.c_str());
  EXPECT_GT(SystemMessageDialog.moreValues[1], 48);
  // The tall frame depends on the kind: the question goes from frame 3 to 7 as the notice goes
  // from 0 to 4.
  EXPECT_EQ(SystemMessageDialog.frameIndex, 7);
  EXPECT_EQ(SystemMessageDialog.GetButton(kInventoryExpandYes)->y, 100);
  EXPECT_EQ(SystemMessageDialog.GetButton(31003)->y, 100);
  // The code page is a global, so it is put back for the tests that follow.
  ClientCodePage = savedCodePage;
}

// The second text is 24 characters or 192 pixels, too wide for one line, so it checks a wrapped
// message as well as a single line.
TEST_F(PopupTest, TheMessageIsDrawnCentredInTheBoxAndItsBand) {
  Renderer();  // 8-pixel glyphs
  const uint32_t savedCodePage = ClientCodePage;
  ClientCodePage = 949;
  struct Case {
    const char16_t* text;
    uint32_t colour;
  };
  for (const Case& c :
       {Case{u"hello", 0xFFFFFFFFu}, Case{u"wwww wwww wwww wwww wwww", 0xFF40C0FFu}}) {
    ShowSystemMessage(c.text, 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, c.colour);
    const CGUIDialog& p = SystemMessageDialog;
    // Cleared so that the quads hold this one drawing only.
    textDevice_.quads.clear();
    SystemMessageDialog.OnRender();
    // Starting from reversed extremes, the first matching vertex sets all four bounds.
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    int glyphs = 0;
    for (const test::QuadCall& q : textDevice_.quads) {
      if (q.colour != c.colour) continue;  // the outline's copies are black
      ++glyphs;
      for (const TextVertex& v : q.v) {
        left = std::min(left, v.x);
        right = std::max(right, v.x);
        top = std::min(top, v.y);
        bottom = std::max(bottom, v.y);
      }
    }
    ASSERT_GT(glyphs, 0) << "the message is drawn in its colour";
    EXPECT_NEAR((left + right) / 2.0f, static_cast<float>(p.x + p.width / 2), 4.0f);
    EXPECT_LE(right - left, 141.0f) << "wrapped at the text static's width";
    // The text band runs from 12 below the top to 33 above the bottom, with 2 pixels allowed on
    // either side.
    EXPECT_GE(top, static_cast<float>(p.y + 12 - 2));
    EXPECT_LE(bottom, static_cast<float>(p.y + p.height - 33 + 2));
  }
  ClientCodePage = savedCodePage;
}

// The clock stands at 5000 + 1234 = 6234 when both messages are shown. The ordinary notice leaves
// the time at 0, and only the question records it.
TEST_F(PopupTest, TheKeyConfirmQuestionNotesWhenItWasShown) {
  SetTestClock(5000, LocalTime{});
  AdvanceTestClock(1234);
  Show(31102);
  EXPECT_EQ(PopupKeyConfirmTime, 0u);
  Show(70897);
  EXPECT_EQ(PopupKeyConfirmTime, 6234u);
  EXPECT_NE(SystemMessageDialog.GetButton(70898), nullptr);
  // Ends the fixed time, so later tests do not run on it.
  ClearTestClock();
}

// This kind adds an edit box next to its two buttons, and the keyboard focus goes to the box so
// that the player can type at once.
TEST_F(PopupTest, InputQuestionFocusesItsEmptyEditBox) {
  Show(37620);
  CGUIIMEEditBox* edit = SystemMessageDialog.GetIMEEditBox(kSystemMessageWhisperNameBox);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(GUIFocusControl, edit);
  EXPECT_EQ(edit->maxBytes, 12);
  EXPECT_EQ(edit->maxWidth, 108);
  EXPECT_EQ(edit->lineSpacing, 10);
  EXPECT_EQ(edit->fixed, 0);
  EXPECT_EQ(SystemMessageDialog.frameIndex, 1);
  EXPECT_EQ(Buttons().size(), 2u);
}

// The count box is open with a typed 20 and a purpose stored on its button. Showing a message
// hides it and wipes both, so that neither can be picked up when the box is next opened.
TEST_F(PopupTest, ShowingClosesTheInputPopupAndFocusesThePopup) {
  CGUIDialog& under = Dialog(100, 0, 0, 50, 50);
  under.focus = 1;
  CGUIDialog& input = Dialog(kCountBoxDialogId, 0, 0, 100, 100);
  CGUIIMEEditBox* edit = nullptr;
  CGUIButton* confirm = nullptr;
  input.AddIMEEditBox(kCountBoxEntry, u"20", 4, 32, 0, 0, 50, 20, 1, &edit);
  input.AddButton(kCountBoxOkButton, 0, 0, nullptr, 0, 1, &confirm);
  confirm->userValue1 = 5;  // the purpose its opener stored
  input.focus = 1;
  Show(31102);
  EXPECT_EQ(input.visible, 0);
  EXPECT_TRUE(edit->buffer.text.empty());
  EXPECT_EQ(confirm->userValue1, 0);
  EXPECT_EQ(input.focus, 0);  // the topmost managed dialog lost its focus
  EXPECT_EQ(SystemMessageDialog.focus, 1);
}

TEST_F(PopupTest, CallsFromAnotherThreadAreShownByTheMainThread) {
  std::thread worker(
      [] { ShowSystemMessage(u"lost link", 31103, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFF); });
  // Waiting for the worker first makes the checks below free of timing: its call has already
  // returned when they run.
  worker.join();
  // Nothing of the popup changed on the worker.
  EXPECT_EQ(CurrentMessageBoxKind, -1);
  EXPECT_EQ(SystemMessageDialog.visible, 0);
  EXPECT_EQ(PendingPostedSystemMessages(), 1);
  WindowMessage m;
  PeekWindowMessage(m);  // the main thread's next peek delivers it
  EXPECT_EQ(PendingPostedSystemMessages(), 0);
  EXPECT_EQ(CurrentMessageBoxKind, 31103);
  EXPECT_EQ(SystemMessageDialog.visible, 1);
  EXPECT_EQ(std::u16string(SystemMessageDialog.GetStatic(kSystemMessageText)->text), u"lost link");
  // The two log lines of 31103 are there as well, so the queued message went through the same
  // steps as a direct call.
  EXPECT_EQ(Log().size(), 2u);
}

// Lines are filled word by word as long as the next word still fits, at 8 pixels a character. At
// width 80, "go" is followed by a 12-letter word that does not fit beside it, so the word starts
// its own line and is cut after 10 letters. Empty text still gives one empty line.
TEST_F(PopupTest, MessageLinesBreakAtBlanksAndEveryLineFitsItsWidth) {
  CTextRenderer& r = Renderer();  // 8-pixel glyphs
  struct Case {
    const char* text;
    int32_t width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // Words are kept whole: 17 characters (136 pixels) fit in 140.
      {"Please enter your ID and password", 140, {"Please enter your", "ID and password"}},
      // Blanks between words that end a line go; the words do not.
      {"aaaa   bbbb", 40, {"aaaa", "bbbb"}},
      // A word wider than the width alone is cut by characters.
      {"abcdefghijklmnopqrstuvwxyz", 80, {"abcdefghij", "klmnopqrst", "uvwxyz"}},
      {"go abcdefghijkl", 80, {"go", "abcdefghij", "kl"}},
      // A newline and the two characters backslash n end a line.
      {"one\ntwo", 200, {"one", "two"}},
      {"one\\ntwo three", 200, {"one", "two three"}},
      // Colour tags stay with their words.
      {"see {0xFFFF00}gold{END} here", 400, {"see {0xFFFF00}gold{END} here"}},
      {"", 140, {""}},
      // Narrower than any character: one character a line, the layout still moves on.
      {"ab", 4, {"a", "b"}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = WrapMessageLines(r, c.text, c.width);
    EXPECT_EQ(lines, c.lines) << c.text;
    // Below 8 pixels even a single character is too wide, so the width rule cannot hold there.
    if (c.width < 8) continue;
    for (const std::string& line : lines) EXPECT_LE(r.GetTextWidthA(line), c.width) << line;
  }
}

// A box wider than the text static: the text wraps at the static's own width, by words, and a
// text of more lines takes the tall frame, every line above the moved buttons and inside the
// static's column.
TEST_F(PopupTest, TheTextWrapsByWordsAtTheStaticsWidthWithEveryLineInsideTheBox) {
  Renderer();  // 8-pixel glyphs
  const uint32_t savedCodePage = ClientCodePage;
  ClientCodePage = 949;
  // Frame 4, the tall notice, is 136 high; the others 100.
  test::MakeSprite(GlobalSpriteTable()[kMessageBackgroundSlot],
                   {{356, 100},
                    {356, 100},
                    {356, 100},
                    {356, 100},
                    {356, 136},
                    {356, 100},
                    {356, 100},
                    {356, 100},
                    {356, 100},
                    {356, 100},
                    {356, 100},
                    {356, 100},
                    {356, 100},
                    {356, 100},
                    {356, 100}},
                   &calls_, &releases_);
  // The dialog takes its size from the frames while it is being built, so it has to be built again
  // for the 356-wide ones.
  BuildSystemMessageDialog(&test::RecordEvent);
  struct Case {
    const char16_t* text;
    size_t rows;
    int32_t frame;
  };
  // At 17 characters a line the second text breaks into "The name is taken", "by another",
  // "character. Choose" and "another name.", four rows, which calls for the tall frame.
  for (const Case& c :
       {Case{u"Please enter your ID and password.", 2, 0},
        Case{u"The name is taken by another character. Choose another name.", 4, 4}}) {
    Show(31102, c.text);
    const CGUIDialog& p = SystemMessageDialog;
    EXPECT_EQ(p.frameIndex, c.frame) << "the measure follows the drawn lines";
    const CGUIButton* ok = p.GetButton(31002);
    ASSERT_NE(ok, nullptr);
    textDevice_.quads.clear();
    SystemMessageDialog.OnRender();
    std::vector<float> rows;
    float left = 1e9f, right = -1e9f, bottom = -1e9f;
    for (const test::QuadCall& q : textDevice_.quads) {
      if (q.colour != 0xFFFFFFFFu) continue;  // the outline's copies are black
      // Glyphs of one line share their top edge, so the number of different y values is the number
      // of lines drawn.
      if (std::find(rows.begin(), rows.end(), q.v[0].y) == rows.end()) rows.push_back(q.v[0].y);
      for (const TextVertex& v : q.v) {
        left = std::min(left, v.x);
        right = std::max(right, v.x);
        bottom = std::max(bottom, v.y);
      }
    }
    EXPECT_EQ(rows.size(), c.rows) << "lines drawn";
    EXPECT_LE(right - left, 141.0f) << "no wider than the static, though the box is";
    // A lower bound as well, since the longest line of either text has 17 characters or 136
    // pixels; wrapping much too early would fail here.
    EXPECT_GT(right - left, 100.0f);
    // Centred on the box.
    EXPECT_NEAR((left + right) / 2, static_cast<float>(p.x + p.width / 2), 8.0f);
    EXPECT_LE(bottom, static_cast<float>(ok->rcScreen.top)) << "no line behind the button";
  }
  ClientCodePage = savedCodePage;
}

// Closing hides the popup, sets the kind back to -1 and removes the buttons. The answers to 31103
// and 37641 also request the quit. A button that belongs to another feature is answered with
// false, and the popup stays open for that feature to handle.
TEST_F(PopupTest, OkClosesTheNoticeAndTheExitAnswersEndTheClient) {
  QuitFlag = false;
  Show(31102);
  EXPECT_TRUE(AnswerSystemMessageButton(31002));
  EXPECT_FALSE(SystemMessageDialog.visible);
  EXPECT_EQ(CurrentMessageBoxKind, -1);
  EXPECT_EQ(SystemMessageDialog.GetButton(31002), nullptr);
  EXPECT_FALSE(IsQuitRequested());
  for (int32_t kind : {31103, 37641}) {
    Show(kind);
    const uint32_t button = kind == 31103 ? 31004u : 37642u;
    EXPECT_TRUE(AnswerSystemMessageButton(button)) << kind;
    EXPECT_FALSE(SystemMessageDialog.visible) << kind;
    EXPECT_TRUE(IsQuitRequested()) << kind;
    // Cleared for the next pass, which would otherwise pass on the old request, and so that no
    // quit is left pending after the test.
    QuitFlag = false;
  }
  // A question's own answers belong to their features.
  Show(kInventoryExpandQuestion);
  EXPECT_FALSE(AnswerSystemMessageButton(kInventoryExpandYes));
  EXPECT_TRUE(SystemMessageDialog.visible);
}

// A key press sends WM_KEYDOWN and then WM_CHAR. Both are taken so that neither reaches the
// controls underneath, but only the key-down raises the button event, which keeps one press from
// answering twice.
TEST_F(PopupTest, EnterAnswersTheShownPopupOnceByItsKeyDown) {
  // Nothing shown: the key is not the popup's.
  EXPECT_FALSE(SystemMessageTakesEnter(WM_KEYDOWN, VK_RETURN));
  Show(31102);
  test::Events().clear();
  EXPECT_FALSE(SystemMessageTakesEnter(WM_KEYDOWN, VK_SPACE));
  EXPECT_TRUE(SystemMessageTakesEnter(WM_CHAR, VK_RETURN)) << "the character is swallowed";
  EXPECT_TRUE(test::Events().empty());
  EXPECT_TRUE(SystemMessageTakesEnter(WM_KEYDOWN, VK_RETURN));
  ASSERT_EQ(test::Events().size(), 1u);
  EXPECT_EQ(test::Events()[0].id, 31002u) << "a notice's OK";
  // A question without 31002: its first button, at most once in 500 ms.
  Show(kInventoryExpandQuestion);
  test::Events().clear();
  // Puts the last confirm 1000 ms back, outside the 500 ms gap. The first Enter therefore raises
  // the event, and the second, coming right after it, is taken without raising another.
  PopupKeyConfirmTime = TickCount() - 1000;
  EXPECT_TRUE(SystemMessageTakesEnter(WM_KEYDOWN, VK_RETURN));
  EXPECT_TRUE(SystemMessageTakesEnter(WM_KEYDOWN, VK_RETURN));
  ASSERT_EQ(test::Events().size(), 1u);
  EXPECT_EQ(test::Events()[0].id, kInventoryExpandYes);
}

}  // namespace
}  // namespace vaelmoor
