#include "app/startup.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "app/app_wiring.h"
#include "app/config_files.h"
#include "app/frame_loop.h"
#include "app/intro_chapter.h"
#include "app/loading_chapter.h"
#include "app/login_chapter.h"
#include "app/main_window.h"
#include "app/options_file.h"
#include "app/process_objects.h"
#include "app/system_report.h"
#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/client_log.h"
#include "core/code_page_fonts.h"
#include "core/command_line.h"
#include "core/debug_monitor.h"
#include "core/debug_timers.h"
#include "core/display_modes.h"
#include "core/firewall_exception.h"
#include "core/launch_forms.h"
#include "core/message_pump.h"
#include "core/obsolete_files.h"
#include "core/screen_size.h"
#include "core/startup_timeline.h"
#include "device/device_state.h"
#include "device/input_layer.h"
#include "device/jdib16.h"
#include "device/render_device.h"
#include "device/sound_player.h"
#include "features/encyclopedia/monster_dictionary.h"
#include "field/field_server.h"
#include "field/udp_client.h"
#include "gamedata/startup_data.h"
#include "gamedata/word_filter.h"
#include "gui/gui_list_box_tree.h"
#include "gui/notice_lines.h"
#include "net/login_state.h"
#include "net/messenger_server.h"
#include "net/net_ciphers.h"
#include "platform/audio_output.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/crt_random.h"
#include "platform/gl_driver_preload.h"
#include "platform/machine_facts.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/process_memory.h"
#include "platform/registry.h"
#include "platform/single_instance.h"
#include "platform/system_info.h"
#include "platform/virtual_keys.h"
#include "platform/wide_text.h"
#include "platform/window_messages.h"
#include "platform/window_system.h"
#include "resources/angle_tables.h"
#include "scripting/npc_script_registry.h"
#include "scripting/script_state.h"
#include "stage/my_stage.h"
#include "tables/j_file.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "tables/table_services.h"
#include "ui/static/preview_avatars.h"
#include "ui/static/static_content_state.h"
#include "world/enchant_particles.h"
#include "world/map_environment.h"

namespace vaelmoor {

namespace {

constexpr int kMonitorDialogTemplate = 127;
constexpr int kMonitorGap = 16;
constexpr uint32_t kScreenshotIntervalMs = 1000;
constexpr size_t kConfigLineUnits = 127;

// String-table ids of start-up's messages.
constexpr int32_t kTextWindowTitle = 100010;
constexpr int32_t kTextScreenshotTooSoon = 1010156;
constexpr int32_t kTextAnotherClient = 1150006;
constexpr int32_t kTextSelfUpdated = 1150011;
constexpr int32_t kTextEmptyCommandLine = 1150009;
constexpr int32_t kTextDeviceFailed = 1150016;
constexpr int32_t kTextParseFailedTwo = 1150046;
constexpr int32_t kTextParseFailed = 1150059;
constexpr int32_t kTextParseFailedThree = 1150063;

// The named mutex of the single-instance rule; held until the process ends.
SingleInstanceLock& InstanceLock() {
  static SingleInstanceLock lock;
  return lock;
}

void ShowBox(std::u16string_view text, std::u16string_view caption) {
  ShowMessageBox(text, caption, MB_OK);
}

int AccountLevelNow() {
  return AccountLevel.load();
}

// Up to three UTF-16 lines of a start-up file; nothing when the file is absent. A missing
// line reads as empty.
std::optional<std::array<std::u16string, 3>> ReadStartupLines(const char16_t* name) {
  if (!FileExists(name)) return std::nullopt;
  jFile file;
  if (!file.Open(name, jFile::kBinaryRead)) return std::nullopt;
  std::array<std::u16string, 3> lines;
  for (std::u16string& line : lines) {
    char16_t buffer[jFile::kLineUnitsW] = {};
    if (!file.ReadLineW(buffer)) break;
    line.assign(buffer, std::min(WcsLen(buffer), kConfigLineUnits));
  }
  file.Close();
  return lines;
}

void ReadEventSetting(const char16_t* name, EventSetting& setting) {
  std::optional<std::array<std::u16string, 3>> lines = ReadStartupLines(name);
  if (!lines || WcsICmp((*lines)[0], LoginAccountId) != 0) return;
  setting.enabled = 1;
  setting.values[0] = WToI((*lines)[1]);
  setting.values[1] = WToI((*lines)[2]);
}

void ReadStartupFiles() {
  if (std::optional<std::array<std::u16string, 3>> lines = ReadStartupLines(u"serverinfo.cfg")) {
    LoginServerAddress = WideToMultiByte(ServiceCodePage(), (*lines)[0]);
    LoginServerPort = WideToMultiByte(ServiceCodePage(), (*lines)[1]);
  }
  ReadEventSetting(u"event_item.cfg", EventItemSetting);
  ReadEventSetting(u"event_monster.cfg", EventMonsterSetting);
}

void RememberWorkingDirectory() {
  std::error_code error;
  std::u16string current = std::filesystem::current_path(error).u16string();
  if (current.size() > kWorkingDirectoryUnits - 1) current.resize(kWorkingDirectoryUnits - 1);
  WorkingDirectory = current;
}

}  // namespace

bool CheckSingleInstance(std::string_view name, std::string_view title) {
  // Every client holds the lock from this step on, so a window of another client always comes
  // with its lock: on this system the lock answers the window look-up too.
  static_cast<void>(title);
  SingleInstanceLock& lock = InstanceLock();
  if (lock.Acquire(name)) return true;
  if (lock.open_error() != 0)
    ShowMessageBox(Utf8ToUtf16(std::strerror(lock.open_error())), u"ERROR",
                   MB_OK | MB_ICONSTOP | MB_TOPMOST);
  return false;
}

namespace {

void CreateMainWindow() {
  RegisterMainWindowClass();
  CreateProcessObject(ProcessObject::kInputLayer);
  const DesktopSize desktop = GetDesktopSize();
  MainWindowLeft = (desktop.width - GetScreenWidth()) / 2;
  MainWindowTop = (desktop.height - GetScreenHeight()) / 2;
  g_pWinApp->CreateMainWindow(StartupString(kTextWindowTitle), kWindowedStyle, MainWindowLeft,
                              MainWindowTop, GetBaseScreenWidth(), GetBaseScreenHeight(), nullptr);
}

void CreateOptionsAndMonitor() {
  delete g_pClientOptions;
  g_pClientOptions = new ClientOptions();
  g_pClientOptions->LoadDebugSection();
  if (g_pClientOptions->option() && g_pClientOptions->monitor_window()) {
    delete g_pDebugMonitor;
    g_pDebugMonitor = new DebugMonitor();
    g_pDebugMonitor->Create(kMonitorDialogTemplate, MainWindowLeft + GetScreenWidth() + kMonitorGap,
                            MainWindowTop);
  }
}

void ReleaseOptionsAndMonitor() {
  delete g_pClientOptions;
  g_pClientOptions = nullptr;
  delete g_pDebugMonitor;
  g_pDebugMonitor = nullptr;
}

// The blank texture that later parts paint themselves; it lives from the 3D start-up to shutdown.
std::unique_ptr<jDib16>& BlankTextureSlot() {
  static std::unique_ptr<jDib16> texture;
  return texture;
}

// The display's modes, read through a window object that is never shown. Reading them must not
// move the main window: it is centred on the desktop size known before any window existed. The
// caller keeps the object until the main window exists: letting it go would shut the display
// connection down, only for the main window to open it again.
std::unique_ptr<PlatformWindow> EnumerateDisplayModes() {
  const DesktopSize desktop = GetDesktopSize();
  std::unique_ptr<PlatformWindow> probe = CreatePlatformWindow();
  std::vector<DisplayMode> modes = probe->DisplayModes();
  if (modes.size() > kMaxDisplayModes) modes.resize(kMaxDisplayModes);
  DisplayModes = std::move(modes);
  const DesktopSize current = probe->QueryDesktopSize();
  CurrentDisplayMode = DisplayMode{current.width, current.height, 32, 0};
  SetDesktopSize(desktop.width, desktop.height);
  return probe;
}

// The blank texture lives on the device: released before the device and the other global
// objects go.
void ReleaseBlankTexture() {
  CompositionImage = nullptr;
  BlankTextureSlot().reset();
}

// Start-up steps 1 to 13; false when the process must end at once (exit code 0).
bool StartUp(std::string_view command_line) {
  CGUIListBoxTree::ResetRememberedState();
  AddFirewallException(Utf8ToUtf16(OwnProgramPath()), u"Vaelmoor");

  const std::string line = RewritePartnerLaunch(command_line);
  const std::vector<std::string> first = ScanWords(line, 1, kLaunchWordBytes + 1);
  if (first.empty()) {
    // No form word at all: nothing to refuse; the empty line is reported below.
    SelectAreaFontFiles(0);
  } else if (!SelectServiceArea(first[0])) {
    return false;
  }

  LoadClientConfig();
  MarkStartupStep("configuration, fonts, string and filter tables");
  CreateTableSingletons();
  MarkStartupStep("resource-path and fortune tables");

  RememberWorkingDirectory();

  if (ApplySelfUpdate()) {
    ShowBox(StartupString(kTextSelfUpdated), u"Message");
    return false;
  }
  std::error_code error;
  std::filesystem::create_directory("UserData", error);
  DeleteObsoleteFiles();

  StoreLaunchLine(line);
  SplitLaunchWords();
  if (LoginKind != "FBLOGIN" && LoginKind != "BAT" && ReadClientVersionLine() != LoginKind) {
    return false;
  }

  SetUpLinkCiphers();

  if (LaunchLine.empty()) {
    ShowBox(StartupString(kTextEmptyCommandLine), u"ERROR");
    return false;
  }
  const int parse_result = ParseLaunchParameters(LaunchLine);

  if (!(AccountLevelNow() > 0 || LoginKind == "BAT") &&
      !CheckSingleInstance("Vaelmoor",
                           WideToMultiByte(ServiceCodePage(), StartupString(kTextWindowTitle)))) {
    ShowBox(StartupString(kTextAnotherClient), u"Message");
    return false;
  }

  if (parse_result < 0) {
    const int32_t text = parse_result == -2   ? kTextParseFailedTwo
                         : parse_result == -3 ? kTextParseFailedThree
                                              : kTextParseFailed;
    ShowBox(StartupString(text), u"ERROR");
    return false;
  }
  // The cash shop's reminder counts from the chapter the line chose, not the one shown later.
  LaunchStartChapter = ChapterIndex.load();
  MarkStartupStep("launch line and single instance");
  return true;
}

// Start-up steps 14 to 27.
void StartUpRest() {
  CrtSrand(static_cast<uint32_t>(UnixTimeNow()));
  ReadStartupFiles();
  MarkStartupStep("start-up files");

  // SDL's video start happens here, in the display probe.
  std::unique_ptr<PlatformWindow> display_probe = EnumerateDisplayModes();
  ResolutionIndex = 0;
  SetRect(ScreenRect, 0, 0, GetScreenWidth(), GetScreenHeight());
  // The image draws cull against the clip rectangle: it starts as the screen, like ScreenRect.
  SetRect(DrawClipRect, 0, 0, GetScreenWidth(), GetScreenHeight());
  MarkStartupStep("display modes (SDL video start)");
  // Its own step, so that the start-up's figures tell the driver's load from the window's.
  display_probe->LoadGraphicsDriver();
  MarkStartupStep("GL driver load (SDL)");

  CreateMainWindow();
  display_probe.reset();
  MarkStartupStep("main window");
  CreateOptionsAndMonitor();

  if (InitShell3D() == -1) {
    ShowBox(u"Start fail", u"error");
    SetQuitFlag(true);
  }

  BuildSpritePathLists();
  if (g_pWinApp != nullptr) g_pWinApp->active = 1;
  BuildAngleTables();
  MarkStartupStep("sprite-path lists and angle tables");
  SleepMs(100);
  GetProjectEnvTable().Load(kProjectEnvFile);
  BuildChatFilterList();
  BuildNameFilterList();
  MarkStartupStep("100 ms wait, scene environment and word lists");

  ScreenFadeAlpha.store(255);
  CreateProcessObject(ProcessObject::kConnectionThread);
  // After the connection thread: the state, the script functions, quest.luc and the quest table.
  RegisterNpcScriptFunctions();
  MarkStartupStep("connection thread and quest script");

  // One thread owns the GL context, so frames are always presented here; no Present thread.
  PresentOnMainThread = true;
}

void ShutDown() {
  const int level = AccountLevelNow();
  if (level == 1 || level == 2) WriteTrafficStatistics();
  // A worker waiting on its box is answered, so the thread stop below can join it.
  CloseMessageBoxes();
  ReleaseProcessObject(ProcessObject::kConnectionThread);
  DisconnectLinks();
  ReleaseBlankTexture();
  ReleaseGlobalSprites();
  ReleaseOptionsAndMonitor();
  ReleaseClientConfig();
  ResetTimerSections();
  // Once the links and the global objects are gone.
  CloseScriptState();
  ReleaseApplication();
}

}  // namespace

void RegisterMainWindowClass() {
  if (g_pWinApp == nullptr) g_pWinApp = new jWinApp();
  g_pWinApp->SetParams(nullptr, nullptr, LaunchLine, 1);
  g_pWinApp->RegisterWindowClass(&MainWndProc, 0, u"Vaelmoor");
}

void ReleaseApplication() {
  delete g_pWinApp;
  g_pWinApp = nullptr;
}

void DisconnectLinks() {
  // The field link closes the messenger link with it; the messenger's own close follows, as it
  // does when the window closes the links.
  GetFieldServer().Disconnect();
  GetMessengerServer().Disconnect();
}

void WriteTrafficStatistics() {
  GetFieldServer().WriteTrafficFile();
  GetUdpClient().WriteTrafficFile();
}

void ConnectShellServices() {
  InstallPlatformLogSink();
  InstallShellPorts();
}

std::u16string StartupString(int32_t id) {
  return StringText(id);
}

void CreateBlankTexture() {
  std::unique_ptr<jDib16>& texture = BlankTextureSlot();
  texture = std::make_unique<jDib16>();
  // Without a device the object stays without a texture; its sizes are set all the same.
  texture->CreateTexture(nullptr, kBlankTextureSide, kBlankTextureSide, D3DFMT_A1R5G5B5, nullptr,
                         0);
  texture->textureWidth = kBlankTextureSide;
  texture->textureHeight = kBlankTextureSide;
  texture->displayWidth = kBlankTextureSide;
  texture->displayHeight = kBlankTextureSide;
  CompositionImage = texture.get();
}

jDib16* BlankTexture() {
  return BlankTextureSlot().get();
}

void FillChapterTable() {
  ChapterTable.fill(nullptr);
  ChapterTable[kChapterIntro] = &g_MyIntro;
  ChapterTable[kChapterLogin] = &g_MyLogin;
  // Server choice and character list are one chapter object.
  ChapterTable[kChapterServerList] = &GetMyCharSelect();
  ChapterTable[kChapterCharacterList] = &GetMyCharSelect();
  ChapterTable[kChapterResource] = &g_MyResource;
  // The own character's state exists before the first stage entry: the field messages fill it
  // and the stage's keys read it.
  CreateProcessObject(ProcessObject::kMyInfoState);
  if (CreateProcessObject(ProcessObject::kStage)) ChapterTable[kChapterStage] = g_pMyStage;
  CreateProcessObject(ProcessObject::kCashShop);
}

bool CreateDevice() {
  return CreateProcessObject(ProcessObject::kRenderDevice);
}

void SetUpdatePeriods() {
  const float frame = g_pClientOptions ? g_pClientOptions->frame() : 0.0f;
  UpdatePeriod = 1.0f / (40.0f + 2.0f * frame);
  g_FrameSkip.period = UpdatePeriod;
  SecondPeriod = 0.025f;
}

int InitShell3D() {
  ResolutionIndex = 0;
  if (g_pWinApp != nullptr) g_pWinApp->SetWindowedStyle(true, GetScreenWidth(), GetScreenHeight());
  PumpOneMessage();
  DebugMonitor::Log(g_pDebugMonitor, "WinShell 3D Init");

  if (!CreateDevice()) {
    ShowBox(StartupString(kTextDeviceFailed), u"ERROR");
    return -1;
  }
  PumpOneMessage();
  MarkStartupStep("render device");

  if (!CreateProcessObject(ProcessObject::kBaseSprites)) return -1;
  MarkStartupStep("base sprites");
  // Option data, the input layer's set-up and its first poll.
  if (cInputLayer* input = cInputLayer::Instance()) {
    input->Setup();
    input->Update();
  }
  MarkStartupStep("input layer");
  CreateProcessObject(ProcessObject::kSound);
  PumpOneMessage();
  MarkStartupStep("sound");

  SetUpdatePeriods();
  SetRect(FeatureScreenRect, 0, 0, GetScreenWidth(), GetScreenHeight());

  CreateSceneObjects();
  CreateBlankTexture();
  MarkStartupStep("scene, particles, text renderer, dialogs");
  CollectSystemInfo(g_pWinApp != nullptr ? g_pWinApp->window() : nullptr);
  MarkStartupStep("system report");
  SleepMs(10);
  PumpOneMessage();

  LoadNewTables();
  GetMonsterDictionary().LoadTable(TableFilePath(u"Mon_Data.etb"));
  MarkStartupStep("10 ms wait and new tables");
  // The chapter table is filled first, as the data start-up always began.
  FillChapterTable();
  MarkStartupStep("chapter table, own state and stage");
  if (InitGameData() == -1) return -1;
  CreateCharacterWindowAvatars(GetStaticContentState().avatars);
  FillEnchantEffectRecords();
  PumpOneMessage();
  return 1;
}

void HandlePrintScreenKeyUp() {
  const uint32_t now = TickCount();
  if (now - LastScreenshotTick > kScreenshotIntervalMs) {
    ScreenshotRequested.store(true);
    LastScreenshotTick = now;
    return;
  }
  MainNoticeLines.AddLine(StartupString(kTextScreenshotTooSoon), 0, 255, 0, 1600);
}

namespace {

// Handles one message the loop took; true when it was WM_QUIT, which ends the loop.
bool HandleLoopMessage(const WindowMessage& message, MainLoopResult& result) {
  if (message.message == WM_QUIT) {
    result.ended_by_quit_message = true;
    result.exit_code = static_cast<int>(message.wParam);
    return true;
  }
  DispatchWindowMessage(message);
  MarkFrameStale();
  if (message.message == WM_KEYUP && message.wParam == VK_SNAPSHOT) HandlePrintScreenKeyUp();
  return false;
}

}  // namespace

MainLoopResult RunMainLoop() {
  MainLoopResult result;
  while (!IsQuitRequested()) {
    WindowMessage message;
    bool taken = false;
    if (PeekWindowMessage(message, false)) {
      PeekWindowMessage(message, true);
      taken = true;
    } else {
      FrameTick();
      FocusSoundStep();
      // The sound's library loads once the first frame is shown, off the start-up's way; the
      // sound opens in the turn after its load and plays what was asked for meanwhile.
      if (RenderedFrameCount() > 0) {
        StartSoundLibraryLoad();
        if (g_pMSound != nullptr) g_pMSound->FinishOpening();
      }
      // Nothing to do until the next update's turn: sleep until then or until a message comes,
      // instead of spinning through empty ticks.
      const uint32_t idle_us = FrameIdleWaitUs();
      if (idle_us > 0) taken = WaitWindowMessageUs(message, idle_us);
    }
    if (taken && HandleLoopMessage(message, result)) break;
    DebugMonitor::Pump(g_pDebugMonitor);
  }
  return result;
}

int WinMain(std::string_view command_line) {
  KeepAllocatorThresholdsFixed();
  // Before the driver's preload, which holds the dynamic loader for its libraries: SDL's own
  // start would wait for them.
  StartSdlCore();
  // The GL driver starts on a thread of its own while the steps before the window run. The
  // system report's file reads follow it on a thread of their own (or start here without it),
  // so that the report's step only takes what was read.
  if (!StartGlDriverPreload()) StartMachineFactsRead();
  ConnectShellServices();
  BindMessageQueueToThisThread();
  if (!StartUp(command_line)) return 0;
  StartUpRest();
  const MainLoopResult loop = RunMainLoop();
  // A loop ended by WM_QUIT runs no shutdown step but the release of the process objects: the
  // process ends right after.
  if (!loop.ended_by_quit_message) {
    ShutDown();
    // Closing the window is a clean end as well: mark it, so the next start does not take it
    // for a crash (the mark reaches the log only once a login request has enabled it).
    if (WindowClosedByPlayer()) g_ClientLog.WriteLineW(u"[END]");
  } else {
    // The process objects still go, in the table's order: left to the exit handlers they would
    // die in an order nobody chose (a stage asking a dialog already freed).
    CloseMessageBoxes();
    ReleaseBlankTexture();
    ReleaseGlobalSprites();
  }
  return loop.exit_code;
}

void ResetStartupState() {
  ResetAppGlobals();
  ReleaseBlankTexture();
  ReleaseOptionsAndMonitor();
  DebugMonitor::ResetPumpClock();
  InstanceLock().Release();
}

}  // namespace vaelmoor
