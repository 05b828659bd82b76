/*
 * Checks the window layer from creation to destruction, on the headless window and on one backed
 * by SDL. Messages take two routes: those sent reach the window procedure at once and are
 * collected in sent_, while those posted wait in the queue until Drain removes them. Telling the
 * two apart is the point of several tests, so the fixture records them separately. The last test
 * is independent of windows and covers the choice of a cache folder.
 */
#include "platform/window_system.h"

#include <gtest/gtest.h>

#include "platform/message_queue.h"
#include "platform/virtual_keys.h"
#include "platform/window_messages.h"

namespace vaelmoor {
namespace {

using Kind = WindowInputEvent::Kind;

class WindowSystemTest : public ::testing::Test {
 protected:
  // The queue is emptied before it is bound to this thread, so each test starts without messages
  // left by an earlier one.
  void SetUp() override {
    ResetMessageQueue();
    BindMessageQueueToThisThread();
    // The procedure records and returns 0 without calling the default handling; tests that want
    // that handling call DefaultWindowProcedure themselves.
    SetWindowProcedure([this](uint32_t m, uint64_t w, int64_t l) {
      sent_.push_back(WindowMessage{m, w, l});
      return int64_t{0};
    });
  }
  void TearDown() override { ResetMessageQueue(); }

  // Passing true takes each message off the queue; without that the loop would see the first one
  // forever.
  std::vector<WindowMessage> Drain() {
    std::vector<WindowMessage> out;
    WindowMessage m;
    while (PeekWindowMessage(m, true)) out.push_back(m);
    return out;
  }

  std::vector<WindowMessage> sent_;
};

TEST_F(WindowSystemTest, HeadlessWindowSendsCreateAndDestroyAndPostsInput) {
  auto window = CreateHeadlessWindow();
  ASSERT_TRUE(window->Create("Vaelmoor", 10, 20, 1024, 768, true));
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0].message, WM_CREATE);
  // The rectangle holds edges, not a size: 10 + 1024 = 1034 and 20 + 768 = 788.
  EXPECT_EQ(window->ClientRect(), (Rect{10, 20, 1034, 788}));

  WindowInputEvent press;
  press.kind = Kind::kButtonDown;
  press.button = kButtonLeft;
  press.x = 3;
  press.y = 4;
  window->InjectInput(press);
  window->InjectInput(press);  // same time, same spot: the double click
  const auto posted = Drain();
  ASSERT_EQ(posted.size(), 2u);
  EXPECT_EQ(posted[0].message, WM_LBUTTONDOWN);
  EXPECT_EQ(posted[1].message, WM_LBUTTONDBLCLK);

  // The default handling of WM_CLOSE destroys the window, which sends WM_DESTROY once.
  DefaultWindowProcedure(*window, WM_CLOSE, 0, 0);
  // The window is already gone, so the repeated close must not send a second WM_DESTROY.
  DefaultWindowProcedure(*window, WM_CLOSE, 0, 0);
  ASSERT_EQ(sent_.size(), 2u);
  EXPECT_EQ(sent_[1].message, WM_DESTROY);
  EXPECT_FALSE(window->exists());
}

TEST_F(WindowSystemTest, SysCommandCloseIsPostedAsClose) {
  auto window = CreateHeadlessWindow();
  window->Create("t", 0, 0, 100, 100, true);
  // The command just queues a WM_CLOSE, which leaves the window procedure a chance to handle it.
  // That is why the window still exists below.
  DefaultWindowProcedure(*window, WM_SYSCOMMAND, SC_CLOSE, 0);
  const auto posted = Drain();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].message, WM_CLOSE);
  EXPECT_TRUE(window->exists());
}

TEST_F(WindowSystemTest, HeadlessMoveGivesWmMoveAndModesFitTheDesktop) {
  // The desktop size is shared beyond this test, so the last line sets another one and later tests
  // do not see 1366 x 768.
  SetDesktopSize(1366, 768);
  auto window = CreateHeadlessWindow();
  window->Create("t", 0, 0, 100, 100, true);
  // The size stays 100 x 100 and only the position changes, so a single WM_MOVE is expected and no
  // WM_SIZE.
  window->SetClientRect(50, 60, 100, 100);
  const auto posted = Drain();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].message, WM_MOVE);
  EXPECT_EQ(posted[0].lParam, MakeLParam(50, 60));
  const auto modes = window->DisplayModes();
  ASSERT_FALSE(modes.empty());
  // The first mode has the width of the desktop, and none in the list may be wider.
  EXPECT_EQ(modes.front().width, 1366);
  for (const DisplayMode& m : modes) EXPECT_LE(m.width, 1366);
  SetDesktopSize(1920, 1080);
}

TEST_F(WindowSystemTest, SdlWindowTranslatesItsOwnEventQueue) {
  auto window = CreateSdlWindow();
  ASSERT_NE(window, nullptr) << "SDL's offscreen video driver did not start";
  ASSERT_TRUE(window->Create("Vaelmoor", 0, 0, 320, 240, true));
  EXPECT_GT(window->QueryDesktopSize().width, 0);
  EXPECT_EQ(GetDesktopSize().width, window->QueryDesktopSize().width);
  EXPECT_FALSE(window->text_input_active());
  Drain();  // whatever the driver reported on creation

  WindowInputEvent e;
  e.kind = Kind::kButtonDown;
  e.button = kButtonLeft;
  e.x = 12;
  e.y = 34;
  // Explicit times keep the double click independent of how fast the test runs: the presses are
  // 100 ms apart, at 1000 and 1100.
  e.time_ms = 1000;
  window->InjectInput(e);
  e.kind = Kind::kButtonUp;
  window->InjectInput(e);
  e.kind = Kind::kButtonDown;
  e.time_ms = 1100;
  window->InjectInput(e);
  WindowInputEvent key;
  key.kind = Kind::kKeyDown;
  key.vk = VK_ESCAPE;
  window->InjectInput(key);

  std::vector<uint32_t> ids;
  std::vector<WindowMessage> all;
  for (const WindowMessage& m : Drain()) {
    // Such moves depend on the video driver, so they are left out before the exact sequence is
    // compared.
    if (m.message == WM_MOUSEMOVE) continue;  // SDL may report the cursor moving to the press
    ids.push_back(m.message);
    all.push_back(m);
  }
  ASSERT_EQ(ids, (std::vector<uint32_t>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_KEYDOWN,
                                        WM_CHAR}));
  EXPECT_EQ(all[0].lParam, MakeLParam(12, 34));
  EXPECT_EQ(all[3].wParam, VK_ESCAPE);
  // The test sets no scan code, yet the message carries 1, the scan code of Escape, in bits 16 to
  // 23. The low word is the repeat count.
  EXPECT_EQ(all[3].lParam, 0x00010001);
  // Destroys the window while the fixture, whose procedure receives the messages sent, is still
  // alive.
  window->Destroy();
}

TEST(ComposeCacheFolderTest, FollowsTheUsersCacheFolder) {
  struct Case {
    const char* xdg_cache_home;
    const char* home;
    const char* folder;
  };
  // A relative cache variable is ignored, as the XDG rules say; no home at all: no cache.
  const Case cases[] = {
      {"/data/cache", "/home/ann", "/data/cache/vaelmoor/compose"},
      {nullptr, "/home/ann", "/home/ann/.cache/vaelmoor/compose"},
      {"", "/home/ann", "/home/ann/.cache/vaelmoor/compose"},
      {"cache", "/home/ann", "/home/ann/.cache/vaelmoor/compose"},
      {nullptr, nullptr, ""},
      {"cache", "home", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    // An absolute cache variable is used directly, otherwise ".cache" under the home folder. The
    // home folder must be absolute too, so "cache" with "home" yields no folder instead of one
    // relative to the working directory.
    EXPECT_EQ(ComposeCacheFolder(c.xdg_cache_home, c.home).string(), c.folder);
  }
}

}  // namespace
}  // namespace vaelmoor
