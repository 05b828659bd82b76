#include "app/frame_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../field/field_test_support.h"
#include "app/app_state.h"
#include "app/main_window.h"
#include "app/message_box_link_service.h"
#include "app/options_file.h"
#include "app/startup.h"
#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "device/device_sprite_image.h"
#include "device/input_layer.h"
#include "device/jdib16.h"
#include "device/render_device.h"
#include "device/sprite_texture_budget.h"
#include "field/field_server.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "net/field_msg_header.h"
#include "net/login_state.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "platform/gl_recording_graphics.h"
#include "platform/input_devices.h"
#include "platform/message_box.h"
#include "platform/message_box_wait_port.h"
#include "platform/message_queue.h"
#include "platform/socket_tcp.h"
#include "platform/window_system.h"
#include "resources/resource_file.h"
#include "support/headless_key_press.h"
#include "support/image_record_bytes.h"
#include "support/loopback_server.h"
#include "support/notice_lines_record.h"
#include "support/scratch_dir.h"
#include "support/sized_sprite.h"
#include "support/string_table_fixture.h"
#include "ui/events/option_values.h"
#include "world/map_view.h"
#include "world/scene_project.h"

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

  // Updates run so far: each one moves the frame counter (which wraps only at 2400).
  static int Updates() { return FrameCounter; }

  std::unique_ptr<PlatformWindow> window_;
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

TEST_F(FrameLoopTest, FastTicksRenderEachUpdateOnceAndUpdateAboutEveryThird) {
  RecordingGraphics* graphics = CreateDevice();
  FrameTick();  // the first measurement is always refused
  EXPECT_EQ(Updates(), 0);
  EXPECT_EQ(Presents(*graphics), 0u);
  for (int i = 0; i < 30; ++i) Tick(10);
  // 0.3 s at 0.025 s a step: the first update comes at once, then one each 2.5 ticks; each
  // update's state is drawn once, and the ticks between draw nothing new.
  EXPECT_GE(Updates(), 12);
  EXPECT_LE(Updates(), 13);
  EXPECT_EQ(Presents(*graphics), static_cast<size_t>(Updates()));
  EXPECT_EQ(RenderedFrameCount(), static_cast<uint32_t>(Updates()));
  EXPECT_NEAR(FrameDelta, 0.01f, 1e-6f);
}

TEST_F(FrameLoopTest, AHandledMessageDrawsAFrameBeforeTheNextUpdate) {
  RecordingGraphics* graphics = CreateDevice();
  FrameTick();
  Tick(10);  // the first update, drawn
  ASSERT_EQ(Updates(), 1);
  ASSERT_EQ(Presents(*graphics), 1u);
  Tick(5);  // nothing new: no frame
  EXPECT_EQ(Presents(*graphics), 1u);
  MarkFrameStale();  // a message (a click, a server message) changed what is shown
  Tick(5);
  EXPECT_EQ(Updates(), 1);
  EXPECT_EQ(Presents(*graphics), 2u);
}

TEST_F(FrameLoopTest, AnIdleTickWaitsUntilTheNextUpdatesTurn) {
  CreateDevice();
  FrameTick();
  Tick(10);  // update and frame: work was done, no wait
  EXPECT_EQ(FrameIdleWaitMs(), 0u);
  // Nothing to do: the accumulator stands at 0.01 - 0.025 + 0.005, the next update 10 ms away.
  Tick(5);
  const uint32_t wait = FrameIdleWaitMs();
  EXPECT_GE(wait, 9u);
  EXPECT_LE(wait, 10u);
  EXPECT_GE(FrameIdleWaitUs(), 9900u);
  EXPECT_LE(FrameIdleWaitUs(), 10000u);
  // Less than a millisecond before the turn: the wait in microseconds still covers it.
  Tick(9);
  EXPECT_GT(FrameIdleWaitUs(), 900u);
  EXPECT_LE(FrameIdleWaitUs(), 1000u);
  MarkFrameStale();  // a frame to draw: no wait
  EXPECT_EQ(FrameIdleWaitMs(), 0u);
  Tick(1);
  // Behind the game (a long tick): the next update is due at once.
  Tick(100);
  Tick(1);
  EXPECT_EQ(FrameIdleWaitMs(), 0u);
}

TEST_F(FrameLoopTest, SlowTicksUpdateEveryTimeAndRenderNothing) {
  RecordingGraphics* graphics = CreateDevice();
  FrameTick();
  for (int i = 0; i < 10; ++i) Tick(100);
  EXPECT_EQ(Updates(), 10);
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
  const int updates = Updates();
  const size_t presents = Presents(*graphics);
  for (uint32_t ms : {0u, 1000u, 1500u, 0u}) {
    Tick(ms);
    EXPECT_EQ(g_FrameSkip.accumulator, accumulator) << ms;
  }
  EXPECT_EQ(Updates(), updates);
  EXPECT_EQ(Presents(*graphics), presents);
}

TEST_F(FrameLoopTest, AnInactiveApplicationNeitherUpdatesNorRenders) {
  RecordingGraphics* graphics = CreateDevice();
  g_pWinApp->active = 0;
  FrameTick();
  for (int i = 0; i < 5; ++i) Tick(10);
  EXPECT_EQ(Updates(), 0);
  EXPECT_EQ(Presents(*graphics), 0u);
  EXPECT_EQ(g_FrameSkip.accumulator, 0.0f);
}

TEST_F(FrameLoopTest, FrameOptionTenGivesASixtiethOfASecond) {
  std::ofstream("Vael.ini") << "[DEBUG]\r\nFRAME=10\r\n";
  g_pClientOptions = new ClientOptions();
  g_pClientOptions->LoadDebugSection();
  SetUpdatePeriods();
  EXPECT_FLOAT_EQ(g_FrameSkip.period, 1.0f / 60.0f);
  delete g_pClientOptions;
  g_pClientOptions = nullptr;

  // At 1/60 s and 10 ms ticks, 60 updates take one second.
  FrameTick();
  for (int i = 0; i < 100; ++i) Tick(10);
  EXPECT_GE(Updates(), 60);
  EXPECT_LE(Updates(), 61);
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
  test::LoopbackServer server;
  ASSERT_TRUE(server.ok());
  CFieldServer& field = GetFieldServer();
  ASSERT_EQ(field.Connect(0, 100, "127.0.0.1", server.port()), 1u);
  ASSERT_TRUE(server.WaitAccepted(1));
  field.SetInField(false);
  // What reached the field server, wrappers opened.
  auto sent = [&server] { return test::SplitClientStream(server.received()); };
  AccountLevel = 2;
  SendSerial = 0x0A0B0C0D;
  FrameTick();  // the keep-alive clock starts here
  Tick(59999);
  EXPECT_TRUE(sent().empty());
  Tick(1);  // 60 s, outside the field: nothing sent, but the clock restarts
  EXPECT_TRUE(sent().empty());
  field.SetInField(true);
  Tick(30000);
  EXPECT_TRUE(sent().empty());
  Tick(30000);
  ASSERT_TRUE(server.WaitReceived(12));
  const auto messages = sent();
  ASSERT_EQ(messages.size(), 1u);
  // It carries the serial of the moment it is built, not 0.
  const std::vector<uint8_t> expected = {0x05, 0x01, 0x20, 0x07, 0x10, 0x00, 0x35, 0x08,
                                         0x0D, 0x0C, 0x0B, 0x0A, 0x02, 0x00, 0x00, 0x00};
  EXPECT_EQ(messages[0], expected);
  field.Disconnect();
  SendSerial = 1;
}

// A box on the main thread holds the main loop, not the links: while it waits, what the field
// server sends is read and the keep-alive that falls due goes out.
TEST_F(FrameLoopTest, ABoxUpOnTheMainThreadKeepsTheFieldLinkServed) {
  test::LoopbackServer server;
  ASSERT_TRUE(server.ok());
  CFieldServer& field = GetFieldServer();
  ASSERT_EQ(field.Connect(0, 100, "127.0.0.1", server.port()), 1u);
  ASSERT_TRUE(server.WaitAccepted(1));
  field.SetInField(true);
  MessageBoxLinkService links;
  SetMessageBoxWaitPort(&links);
  ResetMessageBoxes();
  const MessageBoxHook previous = SetMessageBoxHook(nullptr);
  SetHeadlessMessageBoxesWait(true);
  BindMessageQueueToThisThread();
  SetWindowProcedure(&MainWndProc);  // the socket notifications reach the field link
  SendSerial = 0x0A0B0C0D;
  FrameTick();  // the keep-alive clock starts here
  AdvanceTestClock(kKeepAliveIntervalMs);
  bool read_while_up = false;
  bool keep_alive_while_up = false;
  std::thread server_side([&] {
    std::vector<OpenMessageBox> open;
    for (int i = 0; i < 500 && open.empty(); ++i) {
      open = OpenMessageBoxes();
      if (open.empty()) SleepMs(10);
    }
    ASSERT_EQ(open.size(), 1u);
    keep_alive_while_up = server.WaitReceived(kKeepAliveMessageSize);
    // Half a header: something to read, no message to handle.
    server.Send({0x05, 0x01, 0x20, 0x07});
    for (int i = 0; i < 300 && !read_while_up; ++i) {
      read_while_up = SocketPendingBytes(field.GetSocket()) == 0;
      if (!read_while_up) SleepMs(10);
    }
    AnswerMessageBox(open[0].id, IDOK);
  });
  EXPECT_EQ(ShowMessageBox(u"FilePathNon [lotto.spr]", u"Error", MB_OK), IDOK);
  server_side.join();
  SetMessageBoxHook(previous);
  ResetMessageBoxes();
  SetMessageBoxWaitPort(nullptr);
  EXPECT_TRUE(keep_alive_while_up) << "no keep-alive while the box was up";
  EXPECT_TRUE(read_while_up) << "the field link was not read while the box was up";
  const auto messages = test::SplitClientStream(server.received());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(GetLe16(messages[0].data() + 2), kKeepAliveMessageId);
  field.Disconnect();
  SendSerial = 1;
}

TEST_F(FrameLoopTest, StealthToggleOnlyForGameMastersOnTheSelectionScreens) {
  cInputLayer input(false);
  input.Setup();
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
    // Insert goes down on the headless keyboard; the update's own poll then sees it held.
    test::PressOnly(input, {static_cast<uint8_t>(kStealthKey)});
    const int updates = Updates();
    while (Updates() == updates) Tick(10);
    EXPECT_EQ(StealthMode.load() != before, c.toggles) << c.level << " " << c.chapter;
    EXPECT_FALSE(input.WasKeyPressed(kStealthKey)) << "the update polled the keyboard";
  }
  EXPECT_EQ(StealthMode.load(), 0) << "toggled on, then off again";
  HeadlessInput::SetKeyboardState(KeyboardState{});
}

// The chapter draws on the cleared target; the message popup follows, then, while a server
// move is pending, the blackout over the loaded map; the frame is presented last.
TEST_F(FrameLoopTest, RenderDrawsInItsOrderAndPresentsOnThisThread) {
  RecordingGraphics* graphics = CreateDevice();
  DrawingChapter chapter;
  ChapterTable[kChapterStage] = &chapter;
  ChapterIndex = kChapterStage;
  ServerMoveRequested = 1;
  std::vector<test::ImageDrawCall> draws;
  const std::unique_ptr<jSprite> popup = test::FramesOfSize({{200, 120}}, &draws);
  SystemMessageDialog.sprite = popup.get();
  SystemMessageDialog.visible = 1;
  // A scene with a map: the blackout stretches its name-box sprite over the screen.
  const std::unique_ptr<jSprite> name_box = test::FramesOfSize({{4, 4}}, &draws);
  jProject scene;
  scene.header = std::make_unique<ProjectHeader>();
  scene.mapView = std::make_unique<jMapView>();
  jDib16 background;
  scene.mapView->backgroundImage = &background;
  scene.nameBoxSprite = name_box.get();
  g_pProject = &scene;
  bool chapter_drew = false;
  chapter.on_draw = [&] {
    // The target is cleared before the chapter draws; nothing else is drawn or presented yet.
    ASSERT_FALSE(graphics->calls().empty());
    EXPECT_EQ(graphics->calls().front().kind, RecordingGraphics::CallKind::kClear);
    EXPECT_EQ(Presents(*graphics), 0u);
    EXPECT_TRUE(draws.empty());
    chapter_drew = true;
  };
  ASSERT_TRUE(DrawFrame());
  EXPECT_TRUE(chapter_drew);
  EXPECT_EQ(Presents(*graphics), 0u) << "drawn, not yet presented";
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(test::FrameOfCall(*popup, draws[0]), 0) << "the popup first";
  EXPECT_EQ(test::FrameOfCall(*name_box, draws[1]), 0) << "then the blackout";
  EXPECT_EQ(draws[1].kind, "region");
  EXPECT_EQ(draws[1].right, 1024);
  EXPECT_EQ(draws[1].bottom, 768);
  EXPECT_EQ(draws[1].colour, 0xFF000000u);

  // The same frame again, presented.
  chapter.on_draw = {};
  RenderFrame();
  EXPECT_EQ(Presents(*graphics), 1u);
  EXPECT_EQ(graphics->calls().back().kind, RecordingGraphics::CallKind::kPresent);
  g_pProject = nullptr;
  SystemMessageDialog.visible = 0;
  SystemMessageDialog.sprite = nullptr;
  ServerMoveRequested = 0;
}

// Leaving the stage for the select screen lets go of the textures the select screen does not
// draw; a map change (the loading screen between two stage frames) keeps the stage's.
TEST_F(FrameLoopTest, LeavingTheStageLetsGoOfTheTexturesTheNextScreenDoesNotDraw) {
  RecordingGraphics* graphics = CreateDevice();
  test::WriteFile("two.bin", test::Record(4, 0, 1, 1, 1, test::Bgra(1, 1, 2, 3, 255)));
  DeviceSpriteImage stage_only, shared;
  {
    ResourceFile file;
    ASSERT_TRUE(file.Open(std::u16string(u"two.bin")));
    ASSERT_TRUE(stage_only.Read(file, true));
    ASSERT_TRUE(file.Seek(0));
    ASSERT_TRUE(shared.Read(file, true));
  }
  DrawingChapter stage, loading, select;
  stage.on_draw = [&] {
    stage_only.DrawRegion(0, 0, 1, 1, 0, 0xFFFFFFFF, 0, 0);
    shared.DrawRegion(0, 0, 1, 1, 0, 0xFFFFFFFF, 0, 0);
  };
  select.on_draw = [&] { shared.DrawRegion(0, 0, 1, 1, 0, 0xFFFFFFFF, 0, 0); };
  ChapterTable[kChapterStage] = &stage;
  ChapterTable[kChapterResource] = &loading;
  ChapterTable[kChapterServerList] = &select;
  const auto frames = [](uint64_t n) {
    for (uint64_t i = 0; i < n; ++i) RenderFrame();
  };
  ChapterIndex = kChapterStage;
  frames(2);
  ASSERT_EQ(graphics->live_textures(), 2u);
  // A map change: the loading screen draws neither, and the stage comes back.
  ChapterIndex = kChapterResource;
  frames(2 * SpriteTextureBudget::kScreenSettleFrames);
  ChapterIndex = kChapterStage;
  frames(2 * SpriteTextureBudget::kScreenSettleFrames);
  EXPECT_EQ(graphics->live_textures(), 2u);

  ChapterIndex = kChapterServerList;
  frames(SpriteTextureBudget::kScreenSettleFrames);
  EXPECT_EQ(graphics->live_textures(), 1u) << "the stage's own frame let its texture go";
  EXPECT_TRUE(stage_only.HasTexture()) << "and makes it again when drawn";
  EXPECT_NE(graphics->TexturePixels(shared.dib().texture), nullptr)
      << "the shared frame kept its own";

  // Back on the stage, its frame is made again; the change to the stage settles with both drawn.
  ChapterIndex = kChapterStage;
  frames(2 * SpriteTextureBudget::kScreenSettleFrames);
  EXPECT_EQ(graphics->live_textures(), 2u);
  ChapterTable.fill(nullptr);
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
  const test::StringTableFixture strings({}, {{1150082, "Wait"}});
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
}

TEST_F(FrameLoopTest, NoticeBannersShrinkLinesWiderThanTheScreen) {
  CreateDevice();
  RecordingOverlay overlay;
  SetFrameOverlayDrawing(&overlay);
  test::SetNewestNoticeLine(TopNoticeLines, std::u16string(200, u'x'));
  test::SetNewestNoticeLine(BannerNoticeLines, std::u16string(10, u'y'));
  RenderFrame();
  TopNoticeLines = CNoticeLines{};
  BannerNoticeLines = CNoticeLines{};
  // 200 units x 10 px x 0.8 = 1600 > 1024: scale 0.66 (1320 px), kept for the second set.
  EXPECT_EQ(overlay.calls, (std::vector<std::string>{
                               "font 2", "band 512,73 1328x22 64000000",
                               "text 512,65 x200 s0.66 FF32FF32", "band 512,103 74x22 64000000",
                               "text 512,95 x10 s0.66 FF32FF32", "font 1", "flush"}));
  SetFrameOverlayDrawing(nullptr);
}

TEST_F(FrameLoopTest, TheFirstAnnouncementIsDrawnAtOnce) {
  CreateDevice();
  RecordingOverlay overlay;
  SetFrameOverlayDrawing(&overlay);
  TopNoticeLines.AddLine(u"hello", 255, 255, 255, 1800);
  RenderFrame();
  TopNoticeLines = CNoticeLines{};
  EXPECT_EQ(overlay.calls,
            (std::vector<std::string>{"font 2", "band 512,73 48x22 64000000",
                                      "text 512,65 x5 s0.80 FF32FF32", "font 1", "flush"}));
  SetFrameOverlayDrawing(nullptr);
}

// Away from the window every step lets go of the held keys; the sound flag follows focus
// changes only when muting while away.
TEST_F(FrameLoopTest, FocusChangesReachTheSoundOnlyWhenMutingWhileAway) {
  std::unique_ptr<PlatformWindow> made = CreateHeadlessWindow();
  ASSERT_TRUE(made->Create("test", 0, 0, 1024, 768, true));
  g_pWinApp->AdoptWindow(std::move(made));
  PlatformWindow& window = *g_pWinApp->window();
  auto focus = [&window](bool on) {
    WindowInputEvent event;
    event.kind = on ? WindowInputEvent::Kind::kFocusGained : WindowInputEvent::Kind::kFocusLost;
    window.InjectInput(event);
  };
  cInputLayer input(false);
  input.Setup();
  // A key held down until the client lets go of it.
  auto hold = [&input] {
    test::PressOnly(input, {kStealthKey});
    return input.IsKeyDown(kStealthKey);
  };
  OptionValues& options = GetOptionValues();
  options.MuteWhenInactive = 1;
  focus(true);
  ASSERT_TRUE(window.HasKeyboardFocus());
  ASSERT_TRUE(hold());
  FocusSoundStep();
  EXPECT_EQ(SoundActive, 1);
  EXPECT_EQ(options.ForegroundSoundRestored, 1) << "the options learn the sound is back";
  FocusSoundStep();
  EXPECT_TRUE(input.IsKeyDown(kStealthKey)) << "focused: the keys stay held";
  focus(false);
  FocusSoundStep();
  EXPECT_EQ(SoundActive, 0);
  EXPECT_EQ(options.ForegroundSoundRestored, 0);
  EXPECT_FALSE(input.IsKeyDown(kStealthKey)) << "away: the keys are let go";
  ASSERT_TRUE(hold());
  FocusSoundStep();
  EXPECT_FALSE(input.IsKeyDown(kStealthKey));
  focus(true);
  FocusSoundStep();
  EXPECT_EQ(SoundActive, 1);
  options.MuteWhenInactive = 0;
  focus(false);
  ASSERT_TRUE(hold());
  FocusSoundStep();
  EXPECT_EQ(SoundActive, 1) << "not muting while away: the flag stays";
  EXPECT_EQ(options.ForegroundSoundRestored, 1);
  EXPECT_FALSE(input.IsKeyDown(kStealthKey));
  options = OptionValues{};
  HeadlessInput::SetKeyboardState(KeyboardState{});
}

}  // namespace
}  // namespace vaelmoor
