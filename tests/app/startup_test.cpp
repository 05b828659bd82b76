#include "app/startup.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/config_files.h"
#include "app/main_window.h"
#include "app/options_file.h"
#include "app/process_objects.h"
#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/client_log.h"
#include "core/command_line.h"
#include "core/core_state.h"
#include "core/debug_monitor.h"
#include "core/display_modes.h"
#include "core/launch_forms.h"
#include "core/resource_config.h"
#include "device/jdib16.h"
#include "gui/gui_list_box_tree.h"
#include "gui/notice_lines.h"
#include "net/client_version_port.h"
#include "net/net_services.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/single_instance.h"
#include "platform/system_info.h"
#include "platform/virtual_keys.h"
#include "platform/wide_text.h"
#include "platform/window_messages.h"
#include "platform/window_system.h"
#include "resources/angle_tables.h"
#include "scripting/script_state.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"
#include "tables/table_catalogue.h"
#include "tables/table_services.h"
#include "tables/tbl_file_builder.h"

namespace vaelmoor {
namespace {

// The built client these tests start shows its refusals in a message box, which on a display
// waits for a click: the binary keeps the suite's head-less environment when started by hand too.
[[maybe_unused]] const bool kHeadlessEnvironment = [] {
  setenv("VAELMOOR_HEADLESS", "1", 0);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

std::string ReadBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteBytes(const char* path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// UTF-16LE with a byte-order mark and CR LF line ends, as the start-up files come.
std::string Utf16File(const std::u16string& text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

// A file the start-up reads, in the test's folder: the quest script must run (start-up ends the
// process otherwise).
void WriteQuestScript() {
  std::filesystem::create_directories("zKorea/Script");
  std::ofstream("zKorea/Script/quest.luc") << "-- no quests\n";
}

// Whether another holder could take the client's single-instance lock now.
bool InstanceLockFree() {
  SingleInstanceLock other;
  return other.Acquire("Vaelmoor");
}

bool Contains(const std::vector<std::string>& log, const std::string& entry) {
  return std::find(log.begin(), log.end(), entry) != log.end();
}

// Start-up, the main loop and shutdown as the client runs them. Tests run head-less, so the
// device step fails ("Start fail") and the loop runs no turn; the device-less steps run for
// real, and the process-object table logs what it creates and releases.
class StartupTest : public test::ScratchDirTest {
 protected:
  StartupTest() {
    ResetAppState();
    // The account level and the other process values left by earlier tests.
    ResetCoreState();
    // The window is centred on the desktop; windows made by other tests set its size.
    SetDesktopSize(1920, 1080);
    ResetLaunchGlobals();
    ResetMessageQueue();
    ChapterIndex = 0;
    ChapterPhase = 0;
    ScreenFadeAlpha = 0;
    WriteQuestScript();
    SetProcessObjectLog(&log_);
  }
  ~StartupTest() override {
    SetProcessObjectLog(nullptr);
    // A close the test sent ends every later box of the process until this.
    ResetMessageBoxes();
    // An early end of start-up leaves its configuration and tables, as the process ends then.
    ReleaseCatalogueTables();
    ReleaseClientConfig();
    ResetAppState();
    // Start-up leaves the screen faded out; the chapters' tests start from a clear screen.
    ScreenFadeAlpha = 0;
    ChapterIndex = 0;
    ChapterPhase = 0;
    ResetLaunchGlobals();
    ResetMessageQueue();
    g_ClientLog.Disable();
    ClearTestClock();
  }

  // The application object with a head-less window of the test's, which start-up keeps.
  static void AdoptHeadlessWindow() {
    g_pWinApp = new jWinApp();
    g_pWinApp->AdoptWindow(CreateHeadlessWindow());
  }
  // A start-up from scratch, as a new process would make it.
  void Restart() {
    ResetStartupState();
    ResetLaunchGlobals();
    SetQuitFlag(false);
    log_.clear();
    boxes_.clear();
  }
  // A missing table's box names its file, followed by the working folder.
  static bool TableBox(const MessageBoxRecord& box) {
    return box.caption == u"CurDir" || box.text.starts_with(u"LinkFail - ");
  }
  // The boxes of start-up's own steps, without the configuration's and tables' (this folder
  // holds none of their files).
  std::vector<MessageBoxRecord> Shown() const {
    std::vector<MessageBoxRecord> shown;
    for (const MessageBoxRecord& box : boxes_.boxes())
      if (!TableBox(box)) shown.push_back(box);
    return shown;
  }
  bool DeviceTried() const { return Contains(log_, "create render device"); }

  RecordedMessageBoxes boxes_;
  std::vector<std::string> log_;
};

TEST_F(StartupTest, UnknownFormWordEndsBeforeAnyConfigurationIsRead) {
  for (const char* line : {"korea 127.0.0.1 5000 FBLOGIN", "NOSUCH a b c"}) {
    Restart();
    EXPECT_EQ(WinMain(line), 0) << line;
    ASSERT_EQ(Shown().size(), 1u) << line;
    EXPECT_EQ(Shown()[0].text, u"Game Service Version Error");
    EXPECT_EQ(Shown()[0].caption, u"Error");
    EXPECT_EQ(ResourceConfig, nullptr) << line;
    EXPECT_FALSE(std::filesystem::exists("UserData")) << line;
    EXPECT_TRUE(log_.empty()) << line;
    EXPECT_TRUE(InstanceLockFree()) << line;
  }
}

TEST_F(StartupTest, EmptyCommandLineShowsItsStringTitledError) {
  EXPECT_EQ(WinMain(""), 0);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, u"NonData");  // string 1150009 before the table exists
  EXPECT_EQ(Shown()[0].caption, u"ERROR");
  EXPECT_EQ(g_pWinApp, nullptr) << "no window before the command line is known";
  EXPECT_TRUE(log_.empty());
}

// The configuration step loads the string table from the chart folder.
TEST_F(StartupTest, StringIdsResolveThroughTheStringTableStartUpLoads) {
  test::TblFileBuilder table;
  table.Column(5, "nID").Column(1, "kind").Column(7, "szText").Column(7, "szName");
  table.Record().U32(1150009).U8(0).Text("text 9").Text("");
  table.WriteChart("tb_string.tbl");
  ClearPathCache();
  EXPECT_EQ(WinMain(""), 0);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, u"text 9");  // 1150009
}

// The whole run: configuration, the single-instance lock, the window centred on the desktop,
// the device (refused head-less: "Start fail"), the rest of start-up with the connection thread
// and the quest script, then shutdown releasing everything in reverse order.
TEST_F(StartupTest, RunsStartUpAndShutdownInTheirFixedOrder) {
  ASSERT_TRUE(IsHeadless()) << "run with VAELMOOR_HEADLESS=1, as the test suite does";
  ASSERT_TRUE(g_ClientLog.Reset());
  EXPECT_EQ(WinMain("KOREA 127.0.0.1 5000 FBLOGIN"), 0);
  std::vector<std::string> expected = {
      "create input layer",
      "create render device",
      "create connection thread",
      "release connection thread",
  };
  for (auto entry = ProcessObjectTable().rbegin(); entry != ProcessObjectTable().rend(); ++entry)
    expected.push_back("release " + std::string(entry->name));
  EXPECT_EQ(log_, expected);
  // The configuration read its tables (none are here) before the device step's boxes.
  const std::vector<MessageBoxRecord> all = boxes_.boxes();
  const auto start_fail = std::find_if(all.begin(), all.end(), [](const MessageBoxRecord& box) {
    return box.text == u"Start fail";
  });
  ASSERT_NE(start_fail, all.end());
  ASSERT_GE(start_fail - all.begin(), 2);
  EXPECT_EQ(all.front().text, u"LinkFail - ./zKorea/Chart/tb_string.tbl");
  EXPECT_EQ((start_fail - 1)->caption, u"ERROR");  // the device's
  // The single-instance step took the lock; it is held until the process ends.
  EXPECT_FALSE(InstanceLockFree());
  EXPECT_EQ(MainWindowLeft, (1920 - 1024) / 2);
  EXPECT_EQ(MainWindowTop, (1080 - 768) / 2);
  EXPECT_EQ(ScreenFadeAlpha.load(), 255);
  EXPECT_EQ(ChapterIndex.load(), 1);
  EXPECT_TRUE(std::filesystem::is_directory("UserData"));
  EXPECT_EQ(WorkingDirectory, std::filesystem::current_path().u16string());
  EXPECT_TRUE(PresentOnMainThread);
  // The very first step asks for the firewall exception of the running program.
  EXPECT_NE(ReadBytes("Vael.log")
                .find("firewall exception for 'Vaelmoor' (" + OwnProgramPath() +
                      "): nothing to register on this system"),
            std::string::npos);
  // The quest script ran after the connection thread started; shutdown closed its state last.
  EXPECT_NE(ReadBytes("Vael.log").find("Script: quest.luc ran"), std::string::npos);
  EXPECT_EQ(ScriptState, nullptr);
  EXPECT_FALSE(ConnectionThreadRunning());
  // Released at shutdown.
  EXPECT_EQ(g_pWinApp, nullptr);
  EXPECT_EQ(g_pClientOptions, nullptr);
  EXPECT_EQ(ResourceConfig, nullptr);
}

TEST_F(StartupTest, OnlyAccountLevelsOneAndTwoWriteTheTrafficFilesAtExit) {
  for (const auto& [level, written] :
       {std::pair{0, false}, std::pair{1, true}, std::pair{2, true}, std::pair{3, false}}) {
    Restart();
    std::filesystem::remove("UserData/UdpPacketTransInfo.txt");
    AccountLevel = level;
    EXPECT_EQ(WinMain("KOREA 127.0.0.1 5000 FBLOGIN"), 0);
    EXPECT_EQ(std::filesystem::exists("UserData/UdpPacketTransInfo.txt"), written)
        << "account level " << level;
  }
}

// Steps that start-up runs itself before the device.
TEST_F(StartupTest, BuildsTheAngleTablesAndDisplayModesAndResetsTheTreeLists) {
  std::fill(std::begin(SinTable), std::end(SinTable), 0.0f);
  std::fill(std::begin(CosTable), std::end(CosTable), 0.0f);
  CGUIListBoxTree::RememberedSelections = {3, 4, 5};
  CGUIListBoxTree::RememberedValues = {6, 7, 8};
  ResetDisplayModes();

  EXPECT_EQ(WinMain("KOREA 127.0.0.1 5000 FBLOGIN"), 0);
  EXPECT_FLOAT_EQ(SinTable[90], 1.0f);
  EXPECT_FLOAT_EQ(CosTable[0], 1.0f);
  EXPECT_FLOAT_EQ(SinTable[270], -1.0f);
  EXPECT_EQ(CGUIListBoxTree::RememberedSelections, (std::array<int32_t, 3>{-1, -1, -1}));
  EXPECT_EQ(CGUIListBoxTree::RememberedValues, (std::array<int32_t, 3>{}));
  // The modes the display offers (the offscreen driver offers one, of no size).
  ASSERT_FALSE(DisplayModes.empty());
  EXPECT_LE(DisplayModes.size(), kMaxDisplayModes);
  EXPECT_EQ(DisplayModes, CreatePlatformWindow()->DisplayModes());
  EXPECT_GT(CurrentDisplayMode.width, 0);
  EXPECT_GT(CurrentDisplayMode.height, 0);
  // Reading the modes leaves the window centred on the desktop known before.
  EXPECT_EQ(MainWindowLeft, 448);
  EXPECT_EQ(MainWindowTop, 156);
}

// A window made before start-up is the one start-up shows, at the centred place.
TEST_F(StartupTest, StartUpShowsAWindowItWasGivenCentredOnTheDesktop) {
  AdoptHeadlessWindow();
  PlatformWindow* window = g_pWinApp->window();
  bool shown_centred = false;
  SetMessageBoxHook([&](const MessageBoxRecord&) {
    // The device box comes once the window exists.
    if (g_pWinApp != nullptr && g_pWinApp->window() == window && window->exists()) {
      const Rect client = window->ClientRect();
      shown_centred = client.left == 448 && client.top == 156 && client.Width() == 1024 &&
                      client.Height() == 768 && g_pWinApp->class_name == u"Vaelmoor";
    }
    return IDOK;
  });
  EXPECT_EQ(WinMain("KOREA 127.0.0.1 5000 FBLOGIN"), 0);
  EXPECT_TRUE(shown_centred);
  EXPECT_EQ(g_pWinApp, nullptr);
}

TEST_F(StartupTest, DeviceFailureShowsBothBoxesSkipsTheDataStartUpAndStillShutsDownInFull) {
  // A message waiting for the loop: nobody takes it, since the loop runs no turn.
  BindMessageQueueToThisThread();
  EXPECT_EQ(WinMain("KOREA 127.0.0.1 5000 FBLOGIN"), 0);
  ASSERT_EQ(Shown().size(), 2u);
  EXPECT_EQ(Shown()[0].text, u"NonData");  // string 1150016
  EXPECT_EQ(Shown()[0].caption, u"ERROR");
  EXPECT_EQ(Shown()[1].text, u"Start fail");
  EXPECT_EQ(Shown()[1].caption, u"error");
  EXPECT_TRUE(IsQuitRequested());
  // The 3D steps after the device did not run: no base sprites, sound, scene, chapter table.
  for (const char* step : {"create base sprites", "create sound", "create world scene",
                           "create text renderer", "create own character state", "create stage"})
    EXPECT_FALSE(Contains(log_, step)) << step;
  for (CMyChapter* chapter : ChapterTable) EXPECT_EQ(chapter, nullptr);
  // The rest of start-up did, and shutdown released everything.
  EXPECT_TRUE(Contains(log_, "create connection thread"));
  EXPECT_TRUE(Contains(log_, "release tables"));
  EXPECT_EQ(g_pWinApp, nullptr);
  EXPECT_EQ(ScriptState, nullptr);
}

// The frame periods and the blank texture belong to the 3D start-up after the device, which a
// head-less run does not reach: their steps are run here directly.
TEST_F(StartupTest, UpdatePeriodFollowsTheFrameOption) {
  for (const auto& [ini, period] :
       {std::pair{"[DEBUG]\r\nFRAME=10\r\n", 1.0f / 60.0f}, std::pair{"", 1.0f / 40.0f}}) {
    WriteBytes("Vael.ini", ini);
    g_pClientOptions = new ClientOptions();
    g_pClientOptions->LoadDebugSection();
    SetUpdatePeriods();
    EXPECT_EQ(UpdatePeriod, period) << ini;
    EXPECT_EQ(g_FrameSkip.period, period) << ini;
    EXPECT_FLOAT_EQ(SecondPeriod, 0.025f);
    delete g_pClientOptions;
    g_pClientOptions = nullptr;
  }
}

TEST_F(StartupTest, BlankTextureIsTwoHundredFiftySixSquareUntilShutdown) {
  EXPECT_EQ(BlankTexture(), nullptr);
  CreateBlankTexture();
  const jDib16* blank = BlankTexture();
  ASSERT_NE(blank, nullptr);
  EXPECT_EQ((std::array<uint32_t, 4>{blank->textureWidth, blank->textureHeight, blank->displayWidth,
                                     blank->displayHeight}),
            (std::array<uint32_t, 4>{256, 256, 256, 256}));
  EXPECT_EQ(WinMain("KOREA 127.0.0.1 5000 FBLOGIN"), 0);
  EXPECT_EQ(BlankTexture(), nullptr);  // released at shutdown
}

TEST_F(StartupTest, QuitMessageEndsTheLoopWithItsCode) {
  BindMessageQueueToThisThread();
  PostQuitMessage(7);
  const MainLoopResult loop = RunMainLoop();
  EXPECT_TRUE(loop.ended_by_quit_message);
  EXPECT_EQ(loop.exit_code, 7);
}

// The main loop dispatches to the window procedure; closing the window sets the quit flag.
class MainLoopTest : public StartupTest {
 protected:
  void SetUp() override {
    BindMessageQueueToThisThread();
    RegisterMainWindowClass();
  }
};

TEST_F(MainLoopTest, QuitThroughTheFlagExitsWithZeroWhateverMessagesCame) {
  // A key message with a non-zero parameter is the last one before the close.
  PostWindowMessage(WM_KEYDOWN, 0x41, 0);
  PostWindowMessage(WM_CLOSE, 0, 0);
  const MainLoopResult loop = RunMainLoop();
  EXPECT_FALSE(loop.ended_by_quit_message);
  EXPECT_EQ(loop.exit_code, 0);
  EXPECT_TRUE(IsQuitRequested());
}

TEST_F(MainLoopTest, PrintScreenKeyUpIsHandledByTheMainLoop) {
  SetTestClock(5000, LocalTime{});
  PostWindowMessage(WM_KEYUP, VK_SNAPSHOT, 0);
  PostWindowMessage(WM_CLOSE, 0, 0);
  RunMainLoop();
  EXPECT_TRUE(ScreenshotRequested.load());
  EXPECT_EQ(LastScreenshotTick, 5000u);
}

TEST_F(MainLoopTest, WithoutMessagesTheLoopStepsTheChapterMachine) {
  struct Counting : CMyChapter {
    int created = 0;
    void Create() override {
      ++created;
      SetQuitFlag(true);
    }
  } login;
  SetUpdatePeriods();
  g_pWinApp->active = 1;  // as start-up leaves it
  ChapterTable.fill(nullptr);
  ChapterTable[kChapterLogin] = &login;
  ChapterIndex = kChapterLogin;
  ChapterPhase = 0;
  const MainLoopResult loop = RunMainLoop();
  ChapterTable.fill(nullptr);
  EXPECT_FALSE(loop.ended_by_quit_message);
  EXPECT_EQ(login.created, 1);
}

TEST_F(StartupTest, LoginKindMustMatchTheVersionLineUnlessFacebookOrBat) {
  struct Case {
    const char* line;
    const char* common_dat;  // null: no file
    bool runs;
    bool single_instance_checked;
  };
  const Case cases[] = {
      {"KOREA a 1 v100", "v100", true, true},
      {"KOREA a 1 v100", "v100\r\n", false, false},  // the line end is part of the line
      {"KOREA a 1 v100", "v200", false, false},
      {"KOREA a 1 v100", nullptr, false, false},
      {"KOREA a 1 FBLOGIN", "v200", true, true},
      {"KOREA a 1 BAT", "v200", true, false},
      {"INET w2 acct w4 pw w6 w7 w8 w9 w10 1009", nullptr, true, true},
      {"INET w2 acct w4 pw w6 w7 w8 w9 w10 1009", "v200", false, false},
  };
  for (const Case& c : cases) {
    Restart();
    std::filesystem::create_directories("DATA");
    std::filesystem::remove("DATA/common.dat");
    if (c.common_dat) WriteBytes("DATA/common.dat", c.common_dat);
    EXPECT_EQ(WinMain(c.line), 0);
    const std::string label = std::string(c.line) + " / " + (c.common_dat ? c.common_dat : "-");
    EXPECT_EQ(DeviceTried(), c.runs) << label;
    EXPECT_EQ(!InstanceLockFree(), c.single_instance_checked) << label;
    // A version mismatch ends without a word; a run ends with the device's two boxes.
    EXPECT_EQ(Shown().size(), c.runs ? 2u : 0u) << label;
  }
}

// Start-up keeps the chapter the launch line chose: a login form 1, an intro form 0.
TEST_F(StartupTest, StartUpKeepsTheChapterTheLaunchLineChoseFirst) {
  struct Case {
    const char* line;
    const char* common_dat;
    int32_t chapter;
  };
  const Case cases[] = {
      {"KOREA a 1 v100", "v100", 1},
      {"INET w2 acct w4 pw w6 w7 w8 w9 w10 1009", nullptr, 0},
  };
  for (const Case& c : cases) {
    Restart();
    LaunchStartChapter = 7;
    std::filesystem::create_directories("DATA");
    std::filesystem::remove("DATA/common.dat");
    if (c.common_dat) WriteBytes("DATA/common.dat", c.common_dat);
    EXPECT_EQ(WinMain(c.line), 0);
    EXPECT_EQ(LaunchStartChapter, c.chapter) << c.line;
  }
}

TEST_F(StartupTest, ParseFailureAndSecondClientEndWithTheirBoxes) {
  EXPECT_EQ(WinMain("DOS"), 0);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].caption, u"ERROR");
  EXPECT_EQ(g_pWinApp, nullptr);

  // Another holder of the lock: a second client.
  Restart();
  SingleInstanceLock other;
  ASSERT_TRUE(other.Acquire("Vaelmoor"));
  EXPECT_EQ(WinMain("KOREA a 1 FBLOGIN"), 0);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].caption, u"Message");
  EXPECT_FALSE(DeviceTried());
  EXPECT_EQ(g_pWinApp, nullptr);

  // A lock that cannot be made: the system's reason titled "ERROR", then the second-client box.
  Restart();
  other.Release();
  std::filesystem::remove(".Vaelmoor.lock");
  std::filesystem::create_directory(".Vaelmoor.lock");
  EXPECT_EQ(WinMain("KOREA a 1 FBLOGIN"), 0);
  ASSERT_EQ(Shown().size(), 2u);
  EXPECT_EQ(Shown()[0].caption, u"ERROR");
  EXPECT_EQ(Shown()[0].text, Utf8ToUtf16(std::strerror(EISDIR)));
  EXPECT_EQ(Shown()[0].flags, MB_OK | MB_ICONSTOP | MB_TOPMOST);
  EXPECT_EQ(Shown()[1].caption, u"Message");
  EXPECT_FALSE(DeviceTried());
  std::filesystem::remove(".Vaelmoor.lock");

  // Game masters skip the single-instance rule.
  Restart();
  AccountLevel = 1;
  EXPECT_EQ(WinMain("KOREA a 1 FBLOGIN"), 0);
  for (const MessageBoxRecord& box : Shown()) EXPECT_NE(box.caption, u"Message");
  EXPECT_TRUE(DeviceTried());
  EXPECT_TRUE(std::filesystem::exists("UserData/UdpPacketTransInfo.txt"));
}

TEST_F(StartupTest, StartupFilesOverrideTheServerAndSetEventValues) {
  WriteBytes("serverinfo.cfg", Utf16File(u"10.9.8.7\r\n"));  // one line: the port becomes empty
  WriteBytes("event_item.cfg", Utf16File(u"ACCT\r\n12\r\n34\r\n"));
  WriteBytes("event_monster.cfg", Utf16File(u"someone else\r\n5\r\n6\r\n"));
  EXPECT_EQ(WinMain("INET w2 acct w4 pw w6 w7 w8 w9 w10 1009"), 0);
  EXPECT_EQ(LoginServerAddress, "10.9.8.7");
  EXPECT_EQ(LoginServerPort, "");
  EXPECT_EQ(EventItemSetting.enabled, 1);
  EXPECT_EQ(EventItemSetting.values, (std::array<int32_t, 2>{12, 34}));
  EXPECT_EQ(EventMonsterSetting.enabled, 0);
}

// The device's box comes while the monitor exists, after the 3D start-up's first line.
TEST_F(StartupTest, OptionsOpenTheMonitorBesideTheWindow) {
  bool monitor_seen = false;
  const auto watch = [&](const MessageBoxRecord& box) {
    if (box.caption == u"ERROR")
      monitor_seen =
          g_pDebugMonitor != nullptr && g_pDebugMonitor->x() == 448 + 1024 + 16 &&
          g_pDebugMonitor->y() == 156 &&
          g_pDebugMonitor->ListLines() == std::vector<std::u16string>{u"WinShell 3D Init"};
    return IDOK;
  };
  WriteBytes("Vael.ini", "[DEBUG]\r\nOPTION=1\r\nMONITOR_WINDOW=1\r\n");
  SetMessageBoxHook(watch);
  EXPECT_EQ(WinMain("KOREA a 1 FBLOGIN"), 0);
  EXPECT_TRUE(monitor_seen);
  EXPECT_EQ(g_pDebugMonitor, nullptr);  // deleted at shutdown

  // OPTION alone opens nothing.
  Restart();
  WriteBytes("Vael.ini", "[DEBUG]\r\nOPTION=1\r\n");
  bool any_monitor = true;
  SetMessageBoxHook([&](const MessageBoxRecord& box) {
    if (box.caption == u"ERROR") any_monitor = g_pDebugMonitor != nullptr;
    return IDOK;
  });
  EXPECT_EQ(WinMain("KOREA a 1 FBLOGIN"), 0);
  EXPECT_FALSE(any_monitor);
}

TEST_F(StartupTest, PrintScreenRequestsAtMostOneScreenshotASecond) {
  MainNoticeLines = CNoticeLines{};
  SetTestClock(5000, LocalTime{});
  HandlePrintScreenKeyUp();
  EXPECT_TRUE(ScreenshotRequested.load());
  EXPECT_EQ(LastScreenshotTick, 5000u);
  ScreenshotRequested = false;

  AdvanceTestClock(1000);  // exactly 1000 ms later: too soon
  HandlePrintScreenKeyUp();
  EXPECT_FALSE(ScreenshotRequested.load());
  ASSERT_EQ(MainNoticeLines.count, 1);
  EXPECT_EQ((std::array<int32_t, 4>{MainNoticeLines.red[0], MainNoticeLines.green[0],
                                    MainNoticeLines.blue[0], MainNoticeLines.life[0]}),
            (std::array<int32_t, 4>{0, 255, 0, 1600}));
  MainNoticeLines = CNoticeLines{};

  AdvanceTestClock(1);
  HandlePrintScreenKeyUp();
  EXPECT_TRUE(ScreenshotRequested.load());
  EXPECT_EQ(LastScreenshotTick, 6001u);
}

TEST_F(StartupTest, PasswordsAndTheLaunchLineNeverReachTheLog) {
  g_ClientLog.Reset();
  // Boxes go to the platform's own output (and its log line) instead of a recorder.
  SetMessageBoxHook(nullptr);
  const std::string line = "INET w2 someone w4 s3cretPw w6 w7 w8 w9 w10 1009";
  EXPECT_EQ(WinMain(line), 0);
  const std::string log = ReadBytes("Vael.log");
  EXPECT_EQ(log.find("s3cretPw"), std::string::npos) << log;
  EXPECT_EQ(log.find("w6 w7"), std::string::npos) << log;
  EXPECT_EQ(LoginPassword, u"s3cretPw");
}

TEST_F(StartupTest, LaterSubsystemsReachTheShellThroughTheirSeams) {
  WinMain("korea");
  ResetStartupState();
  SetQuitFlag(false);
  TablesSetQuitFlag();  // a failing table load sets the shell's quit flag itself
  EXPECT_TRUE(IsQuitRequested());

  // The login request's version is the common.dat line's number.
  std::filesystem::create_directories("DATA");
  std::ofstream("DATA/common.dat", std::ios::binary) << "2026061001\r\n";
  EXPECT_EQ(GetClientVersionPort().VersionFromFile(), 2026061001);
  EXPECT_EQ(NetString(1150009), u"NonData");

  g_ClientLog.Reset();
  NetLog("Connect to Character - 127.0.0.1[9000]");
  EXPECT_NE(ReadBytes("Vael.log").find("] Connect to Character - 127.0.0.1[9000]\r\n"),
            std::string::npos);
}

#ifdef VAELMOOR_BINARY
// Runs the built client in the test's folder; returns its exit code and what it wrote.
struct BinaryRun {
  int exit_code = -1;
  std::string output;
};

BinaryRun RunClient(const std::string& arguments, const std::string& prefix = "") {
  BinaryRun run;
  const std::string command =
      prefix + "'" + std::string(VAELMOOR_BINARY) + "' " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[512];
  size_t count;
  while ((count = fread(buffer, 1, sizeof(buffer), pipe)) > 0) run.output.append(buffer, count);
  const int status = pclose(pipe);
  if (WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  return run;
}

// The start-up's own steps run only in a folder with the area's string table; an empty file
// passes that check and still loads nothing.
void PlaceStringTableFile() {
  std::filesystem::create_directories("zKorea/Chart");
  std::ofstream("zKorea/Chart/tb_string.tbl", std::ios::binary);
}

TEST_F(StartupTest, BuiltClientRefusesAnUnknownFormAndExitsWithZero) {
  const BinaryRun run = RunClient("korea 127.0.0.1 5000 FBLOGIN");
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("Game Service Version Error"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Error"), std::string::npos) << run.output;
}

TEST_F(StartupTest, BuiltClientReportsAnEmptyCommandLine) {
  PlaceStringTableFile();
  const BinaryRun run = RunClient("");
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("ERROR"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("NonData"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("Game Service Version Error"), std::string::npos) << run.output;
}

// The password of a launcher form must not stay readable in the running client's command line.
// The client is held at its first read of serverinfo.cfg (a FIFO here), well after it has
// copied its words, while the test reads /proc/<pid>/cmdline.
TEST_F(StartupTest, BuiltClientErasesThePasswordFromItsCommandLine) {
  PlaceStringTableFile();
  ASSERT_EQ(mkfifo("serverinfo.cfg", 0600), 0);
  const std::string password = "s3cretPw";
  std::vector<std::string> words = {VAELMOOR_BINARY, "INET", "w2", "someone", "w4",
                                    password,        "w6",   "w7", "w8",      "w9",
                                    "w10",           "1009"};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "client.out", O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, VAELMOOR_BINARY, &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);

  // Opening the FIFO for writing succeeds once the client has opened it for reading.
  std::string cmdline;
  bool reached = false;
  bool ended = false;
  int status = 0;
  for (int i = 0; i < 2000 && !ended; ++i) {
    const int fd = open("serverinfo.cfg", O_WRONLY | O_NONBLOCK);
    if (fd >= 0) {
      if (!reached) cmdline = ReadBytes(("/proc/" + std::to_string(pid) + "/cmdline").c_str());
      reached = true;
      close(fd);  // the client reads an empty file and goes on
    }
    ended = waitpid(pid, &status, WNOHANG) == pid;
    if (!ended) usleep(10000);
  }
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  ASSERT_TRUE(reached) << ReadBytes("client.out");
  EXPECT_TRUE(ended) << ReadBytes("client.out");
  EXPECT_NE(cmdline.find("someone"), std::string::npos) << cmdline;
  EXPECT_EQ(cmdline.find(password), std::string::npos) << cmdline;
  EXPECT_NE(cmdline.find(std::string(password.size(), '*')), std::string::npos) << cmdline;
}

TEST_F(StartupTest, BuiltClientStartsAndEndsCleanlyWithoutARenderDevice) {
  PlaceStringTableFile();
  const BinaryRun run = RunClient("KOREA 127.0.0.1 5000 FBLOGIN");
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("Start fail"), std::string::npos) << run.output;
  // The process log holds the start-up's lines from the first one on, each with its level; the
  // box's error line also went to standard error.
  const std::string log = ReadBytes("client.log");
  EXPECT_NE(log.find(" INFO  client started\n"), std::string::npos) << log;
  EXPECT_NE(log.find(" INFO  WinShell 3D Init\n"), std::string::npos) << log;
  EXPECT_NE(log.find(" ERROR message box [error] Start fail\n"), std::string::npos) << log;
  EXPECT_NE(log.find(" INFO  client ended with exit code 0\n"), std::string::npos) << log;
  EXPECT_FALSE(std::filesystem::exists("Vael.log")) << "no login request was sent";
}

// The names in the working folder.
std::vector<std::string> FolderNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(StartupTest, BuiltClientPrintsItsLaunchFormsForHelp) {
  const std::vector<std::string> before = FolderNames();
  for (const char* word : {"--help", "-h"}) {
    const BinaryRun run = RunClient(word);
    EXPECT_EQ(run.exit_code, 0) << word;
    EXPECT_TRUE(run.output.starts_with("Usage: vaelmoor <launch line>")) << run.output;
    EXPECT_NE(run.output.find("KOREA 127.0.0.1 15100 VAELWORLD"), std::string::npos);
  }
  // Nothing is written for help: no log, no UserData.
  EXPECT_EQ(FolderNames(), before);
  const BinaryRun other = RunClient("--version");
  EXPECT_EQ(other.exit_code, 2) << other.output;
  EXPECT_EQ(other.output,
            "vaelmoor: unknown option --version (a launch line starts with its form word; see "
            "vaelmoor --help)\n");
}

TEST_F(StartupTest, BuiltClientSaysOnceThatTheGameDataIsMissing) {
  const BinaryRun run = RunClient("KOREA 127.0.0.1 15100 VAELWORLD");
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
  EXPECT_TRUE(run.output.starts_with("vaelmoor: no game data in ")) << run.output;
  EXPECT_NE(run.output.find("zKorea/Chart/tb_string.tbl is missing"), std::string::npos);
  EXPECT_NE(ReadBytes("client.log").find(" ERROR no game data in "), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("UserData")) << "the game's start-up did not begin";
}

TEST_F(StartupTest, BuiltClientSaysOnceThatTheDisplayIsMissing) {
  PlaceStringTableFile();
  const BinaryRun run = RunClient("KOREA 127.0.0.1 15100 VAELWORLD",
                                  "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                  "-u VAELMOOR_HEADLESS ");
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
  EXPECT_TRUE(run.output.starts_with("vaelmoor: no display: ")) << run.output;
}
#endif

}  // namespace
}  // namespace vaelmoor
