#include "app/frame_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/main_window.h"
#include "app/options_file.h"
#include "app/startup.h"
#include "app/startup_hooks.h"
#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "device/render_device.h"
#include "net/field_msg_header.h"
#include "net/login_state.h"
#include "platform/clock.h"
#include "platform/gl_recording_graphics.h"
#include "platform/message_queue.h"
#include "platform/window_system.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

// A chapter that notes when it draws and which device calls had been made by then.
class DrawingChapter : public CMyChapter {
 public:
  int Draw() override {
    if (on_draw) on_draw();
    return 0;
  }
  std::function<void()> on_draw;
};

class FrameLoopTest : public test::ScratchDirTest {
 protected:
  FrameLoopTest() {
    SetTestClock(1000, LocalTime{});
    ResetAppState();
    ResetAppGlobals();
    ResetMessageQueue();
    GetFrameLoopHooks().after_update = [this] { ++updates_; };
    ChapterTable.fill(nullptr);
    ChapterIndex = kChapterIntro;
    ChapterPhase = 4;
    ScreenFadeAlpha = 0;
    WaitOverlayAlpha = 0;
    AccountLevel = 0;
    g_pWinApp = new jWinApp();
    g_pWinApp->active = 1;
  }
  ~FrameLoopTest() override {
    delete g_pRenderDevice;
    g_pRenderDevice = nullptr;
    ChapterTable.fill(nullptr);
    ScreenFadeAlpha = 0;
    WaitOverlayAlpha = 0;
    WaitOverlayTicks = 0;
    ResetAppState();
    ClearTestClock();
  }

  // A render device on the recording graphics, so frames can be counted and their calls read.
  RecordingGraphics* CreateDevice() {
    window_ = CreateHeadlessWindow();
    window_->Create("test", 0, 0, 1024, 768, true);
    auto graphics = std::make_unique<RecordingGraphics>(1024, 768);
    RecordingGraphics* recorded = graphics.get();
    g_pRenderDevice = new CRenderDevice();
    EXPECT_TRUE(g_pRenderDevice->CreateOn(std::move(graphics), window_.get(), 1024, 768, true));
    recorded->ClearCalls();
    return recorded;
  }

  size_t Presents(const RecordingGraphics& graphics) const {
    size_t count = 0;
    for (const auto& call : graphics.calls())
      if (call.kind == RecordingGraphics::CallKind::kPresent) ++count;
    return count;
  }

  // One tick after `ms` milliseconds.
  void Tick(uint32_t ms) {
    AdvanceTestClock(ms);
    FrameTick();
  }

  std::unique_ptr<PlatformWindow> window_;
  int updates_ = 0;
};

TEST(FrameSkipTest, AdvanceRunsOneUpdateOnceTheAccumulatorReachesZero) {
  struct Case {
    float start;
    float elapsed;
    bool due;
    float after;
  };
  const Case cases[] = {
      {0.0f, 0.0f, true, -0.025f},      {-0.025f, 0.01f, false, -0.015f},
      {-0.015f, 0.015f, true, -0.025f}, {-0.005f, 0.1f, true, 0.07f},
      {0.07f, 0.001f, true, 0.046f},    {-0.03f, 0.02f, false, -0.01f},
  };
  for (const Case& c : cases) {
    FrameSkip pacer;
    pacer.accumulator = c.start;
    EXPECT_EQ(pacer.Advance(c.elapsed), c.due) << c.start << " + " << c.elapsed;
    EXPECT_NEAR(pacer.accumulator, c.after, 1e-6f) << c.start << " + " << c.elapsed;
  }
  FrameSkip pacer;
  pacer.accumulator = 0.3f;
  pacer.Reset(10.0f);
  EXPECT_EQ(pacer.accumulator, 0.0f);
  EXPECT_FLOAT_EQ(pacer.period, 1.0f / 50.0f);
}

TEST_F(FrameLoopTest, FastTicksRenderEveryTimeAndUpdateAboutEveryThird) {
  RecordingGraphics* graphics = CreateDevice();
  FrameTick();  // the first measurement is always refused
  EXPECT_EQ(updates_, 0);
  EXPECT_EQ(Presents(*graphics), 0u);
  for (int i = 0; i < 30; ++i) Tick(10);
  // 0.3 s at 0.025 s a step: the first update comes at once, then one each 2.5 ticks.
  EXPECT_GE(updates_, 12);
  EXPECT_LE(updates_, 13);
  EXPECT_EQ(Presents(*graphics), 30u);
  EXPECT_EQ(RenderedFrameCount(), 30u);
  EXPECT_NEAR(FrameDelta, 0.01f, 1e-6f);
}

TEST_F(FrameLoopTest, SlowTicksUpdateEveryTimeAndRenderNothing) {
  RecordingGraphics* graphics = CreateDevice();
  FrameTick();
  for (int i = 0; i < 10; ++i) Tick(100);
  EXPECT_EQ(updates_, 10);
  EXPECT_EQ(Presents(*graphics), 0u);
  EXPECT_GT(g_FrameSkip.accumulator, 0.0f);
  // Fast ticks again: updates run back to back until the game has caught up, then it renders.
  int ticks = 0;
  while (Presents(*graphics) == 0 && ticks < 100) {
    Tick(1);
    ++ticks;
  }
  EXPECT_EQ(Presents(*graphics), 1u);
  EXPECT_LT(g_FrameSkip.accumulator, 0.0f);
  EXPECT_GE(ticks, 30);  // about 0.75 s of backlog at one period a tick
}

TEST_F(FrameLoopTest, TicksOfZeroOrOneSecondAndMoreLeaveTheAccumulatorAlone) {
  RecordingGraphics* graphics = CreateDevice();
  FrameTick();
  Tick(10);
  const float accumulator = g_FrameSkip.accumulator;
  const int updates = updates_;
  const size_t presents = Presents(*graphics);
  for (uint32_t ms : {0u, 1000u, 1500u, 0u}) {
    Tick(ms);
    EXPECT_EQ(g_FrameSkip.accumulator, accumulator) << ms;
  }
  EXPECT_EQ(updates_, updates);
  EXPECT_EQ(Presents(*graphics), presents);
}

TEST_F(FrameLoopTest, AnInactiveApplicationNeitherUpdatesNorRenders) {
  RecordingGraphics* graphics = CreateDevice();
  g_pWinApp->active = 0;
  FrameTick();
  for (int i = 0; i < 5; ++i) Tick(10);
  EXPECT_EQ(updates_, 0);
  EXPECT_EQ(Presents(*graphics), 0u);
  EXPECT_EQ(g_FrameSkip.accumulator, 0.0f);
}

TEST_F(FrameLoopTest, FrameOptionTenGivesASixtiethOfASecond) {
  std::ofstream("Vael.ini") << "[DEBUG]\r\nFRAME=10\r\n";
  g_pClientOptions = new ClientOptions();
  g_pClientOptions->LoadDebugSection();
  GetStartupHooks() = StartupHooks{};
  GetStartupHooks().create_device = [] { return true; };
  EXPECT_EQ(InitShell3D(), 1);
  EXPECT_FLOAT_EQ(g_FrameSkip.period, 1.0f / 60.0f);
  GetStartupHooks() = StartupHooks{};
  delete g_pClientOptions;
  g_pClientOptions = nullptr;

  // At 1/60 s and 10 ms ticks, 60 updates take one second.
  FrameTick();
  for (int i = 0; i < 100; ++i) Tick(10);
  EXPECT_GE(updates_, 60);
  EXPECT_LE(updates_, 61);
}

TEST_F(FrameLoopTest, FrameCounterWrapsAfter2400) {
  FrameTick();
  FrameCounter = 2399;
  Tick(30);
  EXPECT_EQ(FrameCounter, 2400);
  Tick(30);
  EXPECT_EQ(FrameCounter, 0);
}

TEST_F(FrameLoopTest, ExitCountdownQuitsOnTheUpdateThatReachesZero) {
  FrameTick();
  ExitCountdown = 3;
  Tick(30);
  Tick(30);
  EXPECT_EQ(ExitCountdown.load(), 1);
  EXPECT_FALSE(IsQuitRequested());
  Tick(30);
  EXPECT_EQ(ExitCountdown.load(), 0);
  EXPECT_TRUE(IsQuitRequested());
}

TEST_F(FrameLoopTest, KeepAliveGoesOutEverySixtySecondsOnlyInTheField) {
  bool in_field = false;
  std::vector<std::vector<uint8_t>> sent;
  FrameLoopHooks& hooks = GetFrameLoopHooks();
  hooks.field_in_field = [&] { return in_field; };
  hooks.field_send = [&](const uint8_t* message, int32_t length) {
    sent.emplace_back(message, message + length);
  };
  AccountLevel = 2;
  SendSerial = 0x0A0B0C0D;
  FrameTick();  // the keep-alive clock starts here
  Tick(59999);
  EXPECT_TRUE(sent.empty());
  Tick(1);  // 60 s, outside the field: nothing sent, but the clock restarts
  EXPECT_TRUE(sent.empty());
  in_field = true;
  Tick(30000);
  EXPECT_TRUE(sent.empty());
  Tick(30000);
  ASSERT_EQ(sent.size(), 1u);
  // It carries the serial of the moment it is built, not 0.
  const std::vector<uint8_t> expected = {0x05, 0x01, 0x20, 0x07, 0x10, 0x00, 0x35, 0x08,
                                         0x0D, 0x0C, 0x0B, 0x0A, 0x02, 0x00, 0x00, 0x00};
  EXPECT_EQ(sent[0], expected);
  SendSerial = 1;
}

TEST_F(FrameLoopTest, StealthToggleOnlyForGameMastersOnTheSelectionScreens) {
  std::vector<std::u16string> notices;
  bool insert_pressed = true;
  FrameLoopHooks& hooks = GetFrameLoopHooks();
  hooks.key_pressed = [&](int key) { return key == kStealthKey && insert_pressed; };
  hooks.show_system_message = [&](const std::u16string& text, int32_t kind) {
    EXPECT_EQ(kind, 31102);
    notices.push_back(text);
  };
  struct Case {
    int level;
    int chapter;
    bool toggles;
  };
  const Case cases[] = {{0, kChapterServerList, false},
                        {3, kChapterServerList, false},
                        {1, kChapterStage, false},
                        {1, kChapterServerList, true},
                        {2, kChapterCharacterList, true}};
  FrameTick();
  for (const Case& c : cases) {
    AccountLevel = c.level;
    ChapterIndex = c.chapter;
    const uint8_t before = StealthMode.load();
    const int updates = updates_;
    while (updates_ == updates) Tick(10);
    EXPECT_EQ(StealthMode.load() != before, c.toggles) << c.level << " " << c.chapter;
  }
  EXPECT_EQ(notices, (std::vector<std::u16string>{u"StealthMode ON", u"StealthMode OFF"}));
}

TEST_F(FrameLoopTest, RenderDrawsInItsOrderAndPresentsOnThisThread) {
  RecordingGraphics* graphics = CreateDevice();
  DrawingChapter chapter;
  ChapterTable[kChapterStage] = &chapter;
  ChapterIndex = kChapterStage;
  ServerMoveRequested = 1;
  std::vector<std::string> order;
  chapter.on_draw = [&] {
    // The target is cleared before the chapter draws; nothing is presented yet.
    ASSERT_FALSE(graphics->calls().empty());
    EXPECT_EQ(graphics->calls().front().kind, RecordingGraphics::CallKind::kClear);
    EXPECT_EQ(Presents(*graphics), 0u);
    order.push_back("chapter");
  };
  FrameLoopHooks& hooks = GetFrameLoopHooks();
  auto note = [&](const char* name) { return [&order, name] { order.push_back(name); }; };
  hooks.draw_floating_dialogs = note("dialogs");
  hooks.scene_blackout = note("blackout");
  hooks.draw_server_move = note("server-move");
  hooks.char_select_handoff = note("handoff");
  hooks.draw_notice_board = note("notice-board");
  hooks.capture_frame = [&] {
    EXPECT_EQ(Presents(*graphics), 0u);
    order.push_back("capture");
  };
  RenderFrame();
  EXPECT_EQ(order, (std::vector<std::string>{"chapter", "dialogs", "blackout", "server-move",
                                             "handoff", "notice-board", "capture"}));
  EXPECT_EQ(Presents(*graphics), 1u);
  EXPECT_EQ(graphics->calls().back().kind, RecordingGraphics::CallKind::kPresent);
  ServerMoveRequested = 0;
}

// Records overlay draws as text lines.
class RecordingOverlay : public FrameOverlayDrawing {
 public:
  void SelectFont(int slot) override { calls.push_back("font " + std::to_string(slot)); }
  int32_t TextWidth(std::u16string_view text) override {
    return static_cast<int32_t>(text.size()) * width_per_unit;
  }
  void DrawText(int32_t x, int32_t y, std::u16string_view text, uint32_t, float scale,
                uint32_t colour, int32_t, uint32_t) override {
    char line[96];
    std::snprintf(line, sizeof(line), "text %d,%d x%zu s%.2f %08X", x, y, text.size(), scale,
                  colour);
    calls.push_back(line);
  }
  void FlushText() override { calls.push_back("flush"); }
  void DrawWhiteScaled(int32_t x, int32_t y, float scale, uint32_t colour) override {
    char line[96];
    std::snprintf(line, sizeof(line), "white %d,%d s%.1f %08X", x, y, scale, colour);
    calls.push_back(line);
  }
  void DrawWhiteRegion(int32_t cx, int32_t cy, int32_t w, int32_t h, uint32_t colour) override {
    char line[96];
    std::snprintf(line, sizeof(line), "band %d,%d %dx%d %08X", cx, cy, w, h, colour);
    calls.push_back(line);
  }
  std::vector<std::string> calls;
  int32_t width_per_unit = 10;
};

TEST_F(FrameLoopTest, FadeAndWaitOverlayFollowTheirAlphas) {
  CreateDevice();
  RecordingOverlay overlay;
  SetFrameOverlayDrawing(&overlay);
  GetStartupHooks() = StartupHooks{};
  GetStartupHooks().get_string = [](int32_t) { return std::u16string(u"Wait"); };
  ChapterIndex = kChapterStage;
  struct Case {
    int fade;
    int wait;
    int ticks;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {255, 0, 0, {}},
      {0, 0, 0, {}},
      {128, 0, 0, {"white 0,0 s51.2 80000000"}},
      {0,
       200,
       45,
       {"font 3", "text 954,738 x4 s1.00 C8FF0000", "text 996,738 x1 s1.00 C8FF0000",
        "band 512,745 1024x46 A0000000", "font 1", "flush"}},
      {0,
       90,
       35,
       {"font 3", "text 954,738 x4 s1.00 5AFF0000", "band 512,745 1024x46 5A000000", "font 1",
        "flush"}},
  };
  for (const Case& c : cases) {
    overlay.calls.clear();
    ScreenFadeAlpha = c.fade;
    WaitOverlayAlpha = c.wait;
    WaitOverlayTicks = c.ticks;
    RenderFrame();
    // Every frame ends with the banner pass, which without lines only switches fonts.
    std::vector<std::string> drawn = overlay.calls;
    const std::vector<std::string> banner_pass = {"font 2", "font 1", "flush"};
    ASSERT_GE(drawn.size(), 3u);
    EXPECT_TRUE(std::equal(banner_pass.begin(), banner_pass.end(), drawn.end() - 3));
    drawn.resize(drawn.size() - 3);
    EXPECT_EQ(drawn, c.calls) << c.fade << " " << c.wait;
  }
  SetFrameOverlayDrawing(nullptr);
  GetStartupHooks() = StartupHooks{};
}

TEST_F(FrameLoopTest, NoticeBannersShrinkLinesWiderThanTheScreen) {
  CreateDevice();
  RecordingOverlay overlay;
  SetFrameOverlayDrawing(&overlay);
  GetFrameLoopHooks().newest_notice_line = [](int set) -> std::optional<std::u16string> {
    return set == 0 ? std::u16string(200, u'x') : std::u16string(10, u'y');
  };
  RenderFrame();
  // 200 units x 10 px x 0.8 = 1600 > 1024: scale 0.66 (1320 px), kept for the second set.
  EXPECT_EQ(overlay.calls, (std::vector<std::string>{
                               "font 2", "band 512,73 1328x22 64000000",
                               "text 512,65 x200 s0.66 FF32FF32", "band 512,103 74x22 64000000",
                               "text 512,95 x10 s0.66 FF32FF32", "font 1", "flush"}));
  SetFrameOverlayDrawing(nullptr);
}

TEST_F(FrameLoopTest, FocusChangesReachTheSoundOnlyWhenMutingWhileAway) {
  bool focused = true;
  std::vector<std::string> calls;
  FrameLoopHooks& hooks = GetFrameLoopHooks();
  hooks.window_has_focus = [&] { return focused; };
  hooks.sound_focus_gained = [&] { calls.push_back("gained"); };
  hooks.sound_focus_lost = [&] { calls.push_back("lost"); };
  hooks.sound_away_step = [&] { calls.push_back("away"); };
  hooks.release_all_keys = [&] { calls.push_back("release-keys"); };
  MuteWhenInactive = 1;
  FocusSoundStep();
  FocusSoundStep();
  focused = false;
  FocusSoundStep();
  EXPECT_EQ(SoundActive, 0);
  FocusSoundStep();
  focused = true;
  FocusSoundStep();
  EXPECT_EQ(SoundActive, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"gained", "away", "release-keys", "lost", "away",
                                             "release-keys", "gained"}));
  MuteWhenInactive = 0;
  calls.clear();
  focused = false;
  FocusSoundStep();
  EXPECT_EQ(calls, (std::vector<std::string>{"away", "release-keys"}));
}

}  // namespace
}  // namespace vaelmoor
