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
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/options_file.h"
#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/client_log.h"
#include "core/command_line.h"
#include "core/core_state.h"
#include "core/debug_monitor.h"
#include "core/display_modes.h"
#include "core/launch_forms.h"
#include "device/jdib16.h"
#include "gui/gui_list_box_tree.h"
#include "gui/notice_lines.h"
#include "net/client_version_port.h"
#include "net/net_services.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/single_instance.h"
#include "platform/system_info.h"
#include "platform/virtual_keys.h"
#include "platform/window_messages.h"
#include "platform/window_system.h"
#include "resources/angle_tables.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"
#include "tables/table_services.h"

namespace vaelmoor {
namespace {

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
    StartupHooks& hooks = GetStartupHooks();
    hooks = StartupHooks{};
    // Every hook records its name, so a test sees the order of start-up and shutdown.
    auto record = [this](const char* name) { return [this, name] { calls_.push_back(name); }; };
    hooks.load_client_config = record("config");
    hooks.create_table_singletons = record("table-singletons");
    hooks.register_firewall_exception = record("firewall");
    hooks.delete_obsolete_files = record("obsolete-files");
    hooks.setup_link_ciphers = record("ciphers");
    hooks.another_instance_running = [this](const std::string& name, const std::string&) {
      calls_.push_back("single-instance:" + name);
      return false;
    };
    hooks.set_field_server_endpoint = [this](const std::string& address, const std::string& port) {
      calls_.push_back("field-endpoint:" + address + ":" + port);
    };
    hooks.create_main_window = [this](int32_t left, int32_t top, int32_t width, int32_t height) {
      calls_.push_back("window:" + std::to_string(left) + "," + std::to_string(top) + "," +
                       std::to_string(width) + "x" + std::to_string(height));
    };
    hooks.create_device = [this] {
      calls_.push_back("device");
      return device_ok_;
    };
    hooks.init_game_data = [this] {
      calls_.push_back("game-data");
      return 1;
    };
    hooks.start_connection_thread = record("connection-thread");
    hooks.start_scripting = record("scripting");
    hooks.frame_tick = [this] {
      calls_.push_back("tick");
      if (++ticks_ >= quit_after_ticks_) SetQuitFlag(true);
    };
    hooks.stop_connection_thread = record("stop-connection-thread");
    hooks.disconnect_links = record("disconnect");
    hooks.release_global_objects = record("release-globals");
    hooks.close_scripting = record("close-scripting");
    hooks.release_application = record("release-application");
    hooks.write_traffic_statistics = record("traffic");
  }
  ~StartupTest() override {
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

  bool Called(const std::string& name) const {
    return std::find(calls_.begin(), calls_.end(), name) != calls_.end();
  }

  RecordedMessageBoxes boxes_;
  std::vector<std::string> calls_;
  bool device_ok_ = true;
  int ticks_ = 0;
  int quit_after_ticks_ = 2;
};

TEST_F(StartupTest, UnknownFormWordEndsBeforeAnyConfigurationIsRead) {
  for (const char* line : {"korea 127.0.0.1 5000 FBLOGIN", "NOSUCH a b c"}) {
    calls_.clear();
    boxes_.clear();
    EXPECT_EQ(WinMain(line), 0) << line;
    ASSERT_EQ(boxes_.size(), 1u) << line;
    EXPECT_EQ(boxes_.boxes()[0].text, u"Game Service Version Error");
    EXPECT_EQ(boxes_.boxes()[0].caption, u"Error");
    EXPECT_EQ(calls_, std::vector<std::string>{"firewall"}) << line;
  }
}

TEST_F(StartupTest, EmptyCommandLineShowsItsStringTitledError) {
  EXPECT_EQ(WinMain(""), 0);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_.boxes()[0].text, u"NonData");  // string 1150009 before the table exists
  EXPECT_EQ(boxes_.boxes()[0].caption, u"ERROR");
  EXPECT_FALSE(Called("window:448,156,1024x768"));
}

TEST_F(StartupTest, StringIdsResolveThroughTheStringSource) {
  const test::StringTableFixture strings({}, {{1150009, "text 9"}});
  EXPECT_EQ(WinMain(""), 0);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_.boxes()[0].text, u"text 9");  // 1150009
}

TEST_F(StartupTest, RunsStartUpLoopAndShutdownInTheirFixedOrder) {
  EXPECT_EQ(WinMain("KOREA 127.0.0.1 5000 FBLOGIN"), 0);
  EXPECT_EQ(boxes_.size(), 0u);
  const std::vector<std::string> expected = {
      "firewall",
      "config",
      "table-singletons",
      "obsolete-files",
      "ciphers",
      "single-instance:Vaelmoor",
      "field-endpoint:0.0.0.0:8000",
      "window:448,156,1024x768",
      "device",
      "game-data",
      "connection-thread",
      "scripting",
      "tick",
      "tick",
      "stop-connection-thread",
      "disconnect",
      "release-globals",
      "close-scripting",
      "release-application",
  };
  EXPECT_EQ(calls_, expected);
  EXPECT_EQ(ScreenFadeAlpha.load(), 255);
  EXPECT_EQ(ChapterIndex.load(), 1);
  EXPECT_TRUE(std::filesystem::is_directory("UserData"));
  EXPECT_EQ(WorkingDirectory, std::filesystem::current_path().u16string());
  EXPECT_TRUE(PresentOnMainThread);
  EXPECT_EQ(g_pClientOptions, nullptr);  // released at shutdown
}

TEST_F(StartupTest, OnlyAccountLevelsOneAndTwoWriteTheTrafficFilesAtExit) {
  for (const auto& [level, written] :
       {std::pair{0, false}, std::pair{1, true}, std::pair{2, true}, std::pair{3, false}}) {
    calls_.clear();
    ResetStartupState();
    AccountLevel = level;
    EXPECT_EQ(WinMain("KOREA 127.0.0.1 5000 FBLOGIN"), 0);
    EXPECT_EQ(Called("traffic"), written) << "account level " << level;
  }
}

// Steps that no subsystem stands in for: start-up runs them itself.
TEST_F(StartupTest, BuildsTheAngleTablesDisplayModesBlankTextureAndResetsTheTreeLists) {
  std::fill(std::begin(SinTable), std::end(SinTable), 0.0f);
  std::fill(std::begin(CosTable), std::end(CosTable), 0.0f);
  CGUIListBoxTree::RememberedSelections = {3, 4, 5};
  CGUIListBoxTree::RememberedValues = {6, 7, 8};
  ResetDisplayModes();
  bool blank_seen = false;
  GetStartupHooks().frame_tick = [&] {
    const jDib16* blank = BlankTexture();
    blank_seen = blank != nullptr && blank->textureWidth == 256 && blank->textureHeight == 256 &&
                 blank->displayWidth == 256 && blank->displayHeight == 256;
    SetQuitFlag(true);
  };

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
  SetDesktopSize(1920, 1080);
  EXPECT_GT(CurrentDisplayMode.width, 0);
  EXPECT_GT(CurrentDisplayMode.height, 0);
  // Reading the modes leaves the window centred as before.
  EXPECT_TRUE(Called("window:448,156,1024x768"));
  EXPECT_TRUE(blank_seen);
  EXPECT_EQ(BlankTexture(), nullptr);  // released at shutdown
}

TEST_F(StartupTest, DeviceFailureShowsBothBoxesAndStillShutsDownInFull) {
  device_ok_ = false;
  EXPECT_EQ(WinMain("KOREA 127.0.0.1 5000 FBLOGIN"), 0);
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(boxes_.boxes()[0].text, u"NonData");  // string 1150016
  EXPECT_EQ(boxes_.boxes()[0].caption, u"ERROR");
  EXPECT_EQ(boxes_.boxes()[1].text, u"Start fail");
  EXPECT_EQ(boxes_.boxes()[1].caption, u"error");
  EXPECT_TRUE(Called("connection-thread"));
  EXPECT_TRUE(Called("scripting"));
  EXPECT_FALSE(Called("game-data"));
  EXPECT_FALSE(Called("tick"));  // the loop runs no turn
  EXPECT_TRUE(Called("release-application"));
}

TEST_F(StartupTest, GameDataFailureIsAStartFailure) {
  GetStartupHooks().init_game_data = [] { return -1; };
  EXPECT_EQ(WinMain("KOREA 127.0.0.1 5000 FBLOGIN"), 0);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_.boxes()[0].text, u"Start fail");
  EXPECT_TRUE(IsQuitRequested());
}

TEST_F(StartupTest, QuitMessageEndsTheLoopWithItsCodeAndReleasesNothing) {
  GetStartupHooks().frame_tick = [] { PostQuitMessage(7); };
  EXPECT_EQ(WinMain("KOREA 127.0.0.1 5000 FBLOGIN"), 7);
  EXPECT_FALSE(Called("stop-connection-thread"));
  EXPECT_FALSE(Called("release-application"));
}

TEST_F(StartupTest, QuitThroughTheFlagExitsWithZeroWhateverMessagesCame) {
  // A key message with a non-zero parameter is the last one fetched.
  GetStartupHooks().frame_tick = [this] {
    if (ticks_++ == 0) {
      PostWindowMessage(WM_KEYDOWN, 0x41, 0);
    } else {
      SetQuitFlag(true);
    }
  };
  EXPECT_EQ(WinMain("KOREA 127.0.0.1 5000 FBLOGIN"), 0);
  EXPECT_TRUE(Called("release-application"));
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
    ResetStartupState();
    ResetLaunchGlobals();
    calls_.clear();
    ticks_ = 0;
    std::filesystem::create_directories("DATA");
    std::filesystem::remove("DATA/common.dat");
    if (c.common_dat) WriteBytes("DATA/common.dat", c.common_dat);
    EXPECT_EQ(WinMain(c.line), 0);
    EXPECT_EQ(Called("device"), c.runs) << c.line << " / " << (c.common_dat ? c.common_dat : "-");
    EXPECT_EQ(Called("single-instance:Vaelmoor"), c.single_instance_checked) << c.line;
  }
  EXPECT_EQ(boxes_.size(), 0u);  // a version mismatch ends without a word
}

TEST_F(StartupTest, ParseFailureAndSecondClientEndWithTheirBoxes) {
  EXPECT_EQ(WinMain("DOS"), 0);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_.boxes()[0].caption, u"ERROR");
  EXPECT_FALSE(Called("window:448,156,1024x768"));

  boxes_.clear();
  calls_.clear();
  ResetStartupState();
  GetStartupHooks().another_instance_running = [](const std::string&, const std::string&) {
    return true;
  };
  EXPECT_EQ(WinMain("KOREA a 1 FBLOGIN"), 0);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_.boxes()[0].caption, u"Message");
  EXPECT_FALSE(Called("device"));

  // Game masters skip the single-instance rule.
  boxes_.clear();
  calls_.clear();
  ResetStartupState();
  AccountLevel = 1;
  EXPECT_EQ(WinMain("KOREA a 1 FBLOGIN"), 0);
  EXPECT_EQ(boxes_.size(), 0u);
  EXPECT_TRUE(Called("device"));
  EXPECT_TRUE(Called("traffic"));
}

TEST_F(StartupTest, DefaultSingleInstanceRuleRefusesASecondHolder) {
  GetStartupHooks().another_instance_running = nullptr;
  SingleInstanceLock other;
  ASSERT_TRUE(other.Acquire("Vaelmoor"));
  EXPECT_EQ(WinMain("KOREA a 1 FBLOGIN"), 0);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_.boxes()[0].caption, u"Message");
  EXPECT_FALSE(Called("device"));
}

TEST_F(StartupTest, AppliedSelfUpdateEndsWithItsMessage) {
  GetStartupHooks().apply_self_update = [] { return true; };
  EXPECT_EQ(WinMain("KOREA a 1 FBLOGIN"), 0);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_.boxes()[0].caption, u"Message");
  EXPECT_FALSE(Called("ciphers"));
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

TEST_F(StartupTest, OptionsOpenTheMonitorBesideTheWindowAndSetThePeriod) {
  WriteBytes("Vael.ini", "[DEBUG]\r\nOPTION=1\r\nMONITOR_WINDOW=1\r\nFRAME=10\r\n");
  bool monitor_seen = false;
  GetStartupHooks().create_device = [&] {
    monitor_seen = g_pDebugMonitor != nullptr && g_pDebugMonitor->x() == 448 + 1024 + 16 &&
                   g_pDebugMonitor->y() == 156 &&
                   g_pDebugMonitor->ListLines() == std::vector<std::u16string>{u"WinShell 3D Init"};
    return true;
  };
  EXPECT_EQ(WinMain("KOREA a 1 FBLOGIN"), 0);
  EXPECT_TRUE(monitor_seen);
  EXPECT_EQ(UpdatePeriod, 1.0f / 60.0f);
  EXPECT_EQ(g_pDebugMonitor, nullptr);  // deleted at shutdown

  // OPTION alone opens nothing.
  ResetStartupState();
  WriteBytes("Vael.ini", "[DEBUG]\r\nOPTION=1\r\n");
  monitor_seen = true;
  GetStartupHooks().create_device = [&] {
    monitor_seen = g_pDebugMonitor != nullptr;
    return true;
  };
  EXPECT_EQ(WinMain("KOREA a 1 FBLOGIN"), 0);
  EXPECT_FALSE(monitor_seen);
  EXPECT_EQ(UpdatePeriod, 1.0f / 40.0f);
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

TEST_F(StartupTest, PrintScreenKeyUpIsHandledByTheMainLoop) {
  SetTestClock(5000, LocalTime{});
  GetStartupHooks().frame_tick = [this] {
    if (ticks_++ == 0) {
      PostWindowMessage(WM_KEYUP, VK_SNAPSHOT, 0);
    } else {
      SetQuitFlag(true);
    }
  };
  WinMain("KOREA a 1 FBLOGIN");
  EXPECT_TRUE(ScreenshotRequested.load());
}

TEST_F(StartupTest, DefaultFrameTickStepsTheChapterMachine) {
  GetStartupHooks().frame_tick = nullptr;
  struct Counting : CMyChapter {
    int created = 0;
    void Create() override {
      ++created;
      SetQuitFlag(true);
    }
  } login;
  ChapterTable[1] = &login;
  EXPECT_EQ(WinMain("KOREA a 1 FBLOGIN"), 0);
  ChapterTable[1] = nullptr;
  EXPECT_EQ(login.created, 1);
}

TEST_F(StartupTest, PasswordsAndTheLaunchLineNeverReachTheLog) {
  g_ClientLog.Reset();
  // Boxes go to the platform's own output (and its log line) instead of a recorder.
  SetMessageBoxHook(nullptr);
  device_ok_ = false;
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

BinaryRun RunClient(const std::string& arguments) {
  BinaryRun run;
  const std::string command = std::string("'") + VAELMOOR_BINARY + "' " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[512];
  size_t count;
  while ((count = fread(buffer, 1, sizeof(buffer), pipe)) > 0) run.output.append(buffer, count);
  const int status = pclose(pipe);
  if (WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  return run;
}

TEST_F(StartupTest, BuiltClientRefusesAnUnknownFormAndExitsWithZero) {
  const BinaryRun run = RunClient("korea 127.0.0.1 5000 FBLOGIN");
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("Game Service Version Error"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Error"), std::string::npos) << run.output;
}

TEST_F(StartupTest, BuiltClientReportsAnEmptyCommandLine) {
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
  const BinaryRun run = RunClient("KOREA 127.0.0.1 5000 FBLOGIN");
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("Start fail"), std::string::npos) << run.output;
}
#endif

}  // namespace
}  // namespace vaelmoor
