#include "app/subsystem_wiring.h"

#include "app/system_dialogs.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "app/app_select_drawing.h"
#include "app/config_files.h"
#include "app/effect_pack_sprites.h"
#include "app/field_entry_answers.h"
#include "app/frame_loop.h"
#include "app/intro_chapter.h"
#include "app/loading_chapter.h"
#include "app/loading_file_counter.h"
#include "app/loading_screen.h"
#include "app/login_chapter.h"
#include "app/login_frame_pacing.h"
#include "app/login_screen.h"
#include "app/main_window.h"
#include "app/main_window_closer.h"
#include "app/main_window_presence.h"
#include "app/options_file.h"
#include "app/preloaded_quest_marks.h"
#include "app/preloaded_stall_boards.h"
#include "app/resource_preloader.h"
#include "app/scene_sprites.h"
#include "app/select_window_focus.h"
#include "app/stage_key_route.h"
#include "app/startup.h"
#include "app/startup_hooks.h"
#include "app/system_dialogs.h"
#include "app/text_renderer_width.h"
#include "app/win_app_window_style.h"
#include "charselect/char_select_wiring.h"
#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/hashes.h"
#include "core/launch_forms.h"
#include "core/main_window_port.h"
#include "core/message_pump.h"
#include "core/screen_size.h"
#include "core/text_helpers.h"
#include "core/text_width_port.h"
#include "device/cursor_set.h"
#include "device/device_wiring.h"
#include "device/input_layer.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/periodic_status.h"
#include "field/udp_client.h"
#include "gamedata/gamedata_wiring.h"
#include "gamedata/startup_data.h"
#include "gamedata/word_filter.h"
#include "gui/gui_wiring.h"
#include "gui/system_message.h"
#include "net/channel_server.h"
#include "net/char_sel_server.h"
#include "net/frame_pacing_port.h"
#include "net/login_state.h"
#include "net/messenger_port.h"
#include "net/messenger_server.h"
#include "net/net_services.h"
#include "net/net_wiring.h"
#include "net/wire_bytes.h"
#include "objects/objects_wiring.h"
#include "platform/backend.h"
#include "platform/code_page.h"
#include "platform/message_box.h"
#include "platform/wide_text.h"
#include "platform/window_system.h"
#include "resources/file_loaded_port.h"
#include "resources/resource_file.h"
#include "resources/resource_services.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"
#include "resources/sprite_image_port.h"
#include "resources/text_device.h"
#include "scripting/npc_script_registry.h"
#include "scripting/script_state.h"
#include "scripting/scripting_state.h"
#include "scripting/scripting_wiring.h"
#include "skills/skills_wiring.h"
#include "stage/my_stage.h"
#include "stage/stage_wiring.h"
#include "state/state_wiring.h"
#include "tables/j_file.h"
#include "tables/table_catalogue.h"
#include "tables/table_services.h"
#include "ui/ui_wiring.h"
#include "world/map_environment.h"
#include "world/scene_project.h"
#include "world/world_wiring.h"

namespace vaelmoor {
namespace {

constexpr int32_t kTextWindowTitle = 100010;
constexpr uint16_t kMessengerLogoutId = 3208;

struct WiringState {
  bool installed = false;
  std::vector<std::string> done;
};

WiringState& State() {
  static WiringState state;
  return state;
}

void MarkDone(std::string name) {
  State().done.push_back(std::move(name));
}

}  // namespace

namespace {

// The text helpers' ports: the main window and the text renderer.
void InstallTextHelperHooks() {
  static MainWindowPresence main_window;
  static TextRendererWidth text_width;
  SetMainWindowPort(&main_window);
  SetTextWidthPort(&text_width);
}

}  // namespace

void InstallProcessObjects() {
  StartupHooks& hooks = GetStartupHooks();
  // The steps shared by several objects run the process-object table: the scene step creates
  // its three in their order, shutdown releases every object in reverse creation order.
  hooks.create_scene = &CreateSceneObjects;
  hooks.release_global_objects = &ReleaseProcessObjects;
  MarkDone("process objects");
}

void InstallWindowSystem() {
  StartupHooks& hooks = GetStartupHooks();
  hooks.register_window_class = [] {
    if (g_pWinApp == nullptr) g_pWinApp = new jWinApp();
    g_pWinApp->SetParams(nullptr, nullptr, LaunchLine, 1);
    g_pWinApp->RegisterWindowClass(&MainWndProc, 0, u"Vaelmoor");
  };
  hooks.create_main_window = [](int32_t left, int32_t top, int32_t width, int32_t height) {
    if (g_pWinApp == nullptr) return;
    g_pWinApp->CreateMainWindow(StartupString(kTextWindowTitle), kWindowedStyle, left, top, width,
                                height, nullptr);
  };
  hooks.set_windowed_style = [] {
    if (g_pWinApp != nullptr)
      g_pWinApp->SetWindowedStyle(true, GetScreenWidth(), GetScreenHeight());
  };
  hooks.release_application = [] {
    delete g_pWinApp;
    g_pWinApp = nullptr;
  };

  MainWindowHooks& window = GetMainWindowHooks();
  window.close_login = [] { GetChannelServer().Close(); };
  window.login_receive = [] { GetChannelServer().OnReceive(); };
  window.close_char_select = [] { GetCharSelServer().Close(); };
  window.char_select_receive = [] {
    GetCharSelServer().Recv();
    GetCharSelServer().ProcessPackets();
  };
  window.close_messenger = [] { GetMessengerServer().Disconnect(); };
  window.messenger_receive = [] { GetMessengerServer().OnReceive(); };
  window.send_messenger_logout = [] {
    // Without a messenger link there is nobody to log out of: the refused send's line would
    // follow "[END]" and make a clean end look like a crash to the next start.
    if (!GetMessengerServer().IsActive()) return;
    uint8_t message[2] = {};
    PutLe16(message, kMessengerLogoutId);
    GetMessengerServer().Send(message, 2);
  };
  window.messenger_after_server_close = [] { GetMessengerPort().LinkClosed(); };
  window.stage_keys = &RouteStageKeys;

  InstallTextHelperHooks();
  MarkDone("window");
}

void InstallInputLayer() {
  StartupHooks& hooks = GetStartupHooks();
  hooks.create_input_layer = [] { CreateProcessObject(ProcessObject::kInputLayer); };
  hooks.setup_input = [] {
    if (cInputLayer* input = cInputLayer::Instance()) {
      input->Setup();
      input->Update();
    }
  };

  FrameLoopHooks& frame = GetFrameLoopHooks();
  frame.key_pressed = [](int key) {
    cInputLayer* input = cInputLayer::Instance();
    return input != nullptr && input->WasKeyPressed(key);
  };
  frame.poll_input = [] {
    if (cInputLayer* input = cInputLayer::Instance()) input->Update();
  };
  frame.release_all_keys = [] {
    if (cInputLayer* input = cInputLayer::Instance()) input->ReleaseAllKeys();
  };
  MarkDone("input");
}

void InstallRenderDevice() {
  StartupHooks& hooks = GetStartupHooks();
  hooks.create_device = [] { return CreateProcessObject(ProcessObject::kRenderDevice); };

  static WinAppWindowStyle window_style;
  SetWindowStylePort(&window_style);
  InstallDevice();
  MarkDone("device");
}

void InstallResources() {
  // Every finished sprite or motion file moves the loading bar (counted only while the
  // resource chapter preloads).
  static LoadingFileCounter loading_bar;
  SetFileLoadedPort(&loading_bar);
  MarkDone("resources");
}

void InstallTextRenderer() {
  // The scene step makes the renderer (process objects); its width reaches the text helpers.
  InstallTextHelperHooks();
  MarkDone("text renderer");
}

void InstallTableServices() {
  // The table loaders set the quit flag and read the resource configuration themselves.
  MarkDone("tables");
}

void InstallFrameLoop() {
  StartupHooks& hooks = GetStartupHooks();
  hooks.frame_tick = &FrameTick;
  hooks.focus_sound_step = &FocusSoundStep;
  GetFrameLoopHooks().window_has_focus = [] {
    return g_pWinApp != nullptr && g_pWinApp->window() != nullptr &&
           g_pWinApp->window()->HasKeyboardFocus();
  };
  // The message popup lies above every chapter; no inventory sets a floating dialog yet.
  GetFrameLoopHooks().draw_floating_dialogs = [] { SystemMessageDialog.OnRender(); };
  MarkDone("frame loop");
}

void InstallSound() {
  StartupHooks& hooks = GetStartupHooks();
  hooks.create_sound = [] { CreateProcessObject(ProcessObject::kSound); };
  MarkDone("sound");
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
}

namespace {

uint32_t WhiteWithAlpha(int32_t alpha) {
  return (static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24) | 0x00FFFFFFu;
}

}  // namespace

void InstallChapters() {
  StartupHooks& hooks = GetStartupHooks();
  hooks.load_base_sprites = [] { return CreateProcessObject(ProcessObject::kBaseSprites); };

  IntroHooks& intro = GetIntroHooks();
  intro.load_logo = &LoadIntroLogo;
  intro.release_logo = &ReleaseIntroLogo;
  intro.build_system_dialogs = &BuildMessagePopupOnMainThread;
  intro.draw_white_screen = [] {
    BaseWhiteSprite().DrawFrameStretched(0, 0, 0, GetScreenWidth(), GetScreenHeight(), 0,
                                         0xFFFFFFFFu);
  };
  intro.draw_logo = [](int32_t frame, int32_t alpha) {
    jSprite* logo = IntroLogo();
    if (logo == nullptr) return;
    SpriteRect rect;
    jSpriteFrame* image = logo->Frame(frame);
    if (image == nullptr || !image->GetRect(&rect)) return;
    const int32_t x = (GetScreenWidth() - (rect.right - rect.left)) / 2;
    const int32_t y = (GetScreenHeight() - (rect.bottom - rect.top)) / 2;
    logo->DrawFrameEx(frame, x, y, 0, 1.0f, 0.0f, WhiteWithAlpha(alpha), 0.0f, 0.0f);
  };

  // The loading chapter: its picture and screen on the device, its steps into the preloader.
  ResourceChapterHooks& resource = GetResourceChapterHooks();
  resource.load_picture = [] { return GetAppLoadingScreen().LoadPicture(); };
  resource.release_picture = [] { GetAppLoadingScreen().ReleasePicture(); };
  resource.run_step = [](const PreloadEntry& entry) {
    const bool ok = GetResourcePreloader().RunStep(entry);
    // The scene's draws point at the preloaded sprites as they arrive.
    if (g_pProject != nullptr) BindSceneSprites(*g_pProject, GetResourcePreloader());
    return ok;
  };
  resource.pump_one_message = &PumpOneMessage;
  resource.focus_main_window = [] {
    if (g_pWinApp != nullptr && g_pWinApp->window() != nullptr) g_pWinApp->window()->Focus();
  };
  SetLoadingScreenDrawing(&GetAppLoadingScreen());

  // The login request (chapter) and the re-login (network layer) reset the pacing alike.
  static LoginFramePacing pacing;
  GetLoginChapterHooks().reset_frame_pacing = [] { pacing.ResetFramePacing(); };
  SetFramePacingPort(&pacing);
  MarkDone("chapters");
}

void InstallFrameOverlay() {
  // The scene step makes the overlay after the text renderer (process objects).
  MarkDone("frame overlay");
}

void InstallLoginServices() {
  // The login answers take the password digest from the network layer itself
  // (PasswordDigestHex); the network layer installs its side of the toolkit's ports.
  InstallNet();
  MarkDone("login services");
}

void InstallTableCatalogue() {
  GetStartupHooks().create_table_singletons = &CreateTableSingletons;
  // The configuration step's hooks are set as one object; nothing else installs them.
  ConfigHooks config;
  config.read_filter_table = &ReadFilterTableWords;
  config.create_config_tables = &CreateConfigTables;
  config.release_config_tables = &ReleaseConfigTables;
  SetConfigHooks(std::move(config));
  MarkDone("table catalogue");
}

void InstallGameData() {
  InstallGamedata();
  StartupHooks& hooks = GetStartupHooks();
  hooks.load_new_tables = [] { LoadNewTables(); };
  // The chapter table is filled first, as the data start-up always began.
  hooks.init_game_data = [] {
    FillChapterTable();
    return InitGameData();
  };
  hooks.build_sprite_path_lists = [] { BuildSpritePathLists(); };
  hooks.build_word_list_texts = [] {
    BuildChatFilterList();
    BuildNameFilterList();
  };
  GetFrameLoopHooks().cursor_step = [] {
    if (CursorSet != nullptr) CursorSet->UpdateIdle();
  };
  MarkDone("game data");
}

void InstallConnectionThread() {
  StartupHooks& hooks = GetStartupHooks();
  hooks.start_connection_thread = [] { CreateProcessObject(ProcessObject::kConnectionThread); };
  hooks.stop_connection_thread = [] { ReleaseProcessObject(ProcessObject::kConnectionThread); };
  MarkDone("connection thread");
}

void InstallFieldLink() {
  InstallFieldServer();
  static FieldEntryAnswers field_entry;
  SetFieldEntryPort(&field_entry);
  static MainWindowCloser closer;
  SetMainWindowClosePort(&closer);
  MainWindowHooks& window = GetMainWindowHooks();
  window.close_field = [] { GetFieldServer().Disconnect(); };
  window.field_receive = [] { GetFieldServer().OnReceive(); };
  window.field_set_close_notice = [](int32_t on) { GetFieldServer().SetCloseNotice(on != 0); };
  window.udp_receive = [] { GetUdpClient().OnReceive(); };
  FrameLoopHooks& frame = GetFrameLoopHooks();
  frame.field_in_field = [] { return GetFieldServer().IsInField(); };
  frame.periodic_status_step = [] { PeriodicStatusStep(); };
  frame.field_send = [](const uint8_t* message, int32_t length) {
    GetFieldServer().Send(message, length);
  };
  StartupHooks& hooks = GetStartupHooks();
  // Shutdown: the field link closes the messenger link with it; the messenger's own close
  // follows, as it does when the window closes the links.
  hooks.disconnect_links = [] {
    GetFieldServer().Disconnect();
    GetMessengerServer().Disconnect();
  };
  // Start-up asks for this only at account levels 1 and 2.
  hooks.write_traffic_statistics = [] {
    GetFieldServer().WriteTrafficFile();
    GetUdpClient().WriteTrafficFile();
  };
  MarkDone("field link");
}

void InstallWorldScene() {
  InstallObjects();
  InstallWorld();
  // The scene and its particles draw effects from the effect packs the data start-up loads.
  static EffectPackSprites effect_sprites;
  SetSceneEffectSpritePort(&effect_sprites);
  StartupHooks& hooks = GetStartupHooks();
  hooks.load_project_environment = [] { GetProjectEnvTable().Load(kProjectEnvFile); };
  // The select screen draws its texts and boxes with the text renderer and the white sprite.
  static AppSelectDrawing select_drawing;
  SetSelectDrawingPort(&select_drawing);
  static SelectWindowFocus select_window;
  SetSelectWindowPort(&select_window);
  // The NPCs' quest marks and the stalls' boards draw with what the loading chapter preloads.
  static PreloadedQuestMarks quest_marks;
  SetQuestMarkPort(&quest_marks);
  static PreloadedStallBoards stall_boards;
  SetStallBoardPort(&stall_boards);
  InstallCharSelect();
  // The frame render's blackout while a server move is pending, over a loaded map only.
  GetFrameLoopHooks().scene_blackout = [] {
    if (g_pProject != nullptr) g_pProject->DrawBlackout();
  };
  MarkDone("world scene");
}

void InstallScriptEngine() {
  InstallScripting();
  StartupHooks& hooks = GetStartupHooks();
  // After the connection thread: the state, the script functions, quest.luc and the quest
  // table. Closed at shutdown once the links and the global objects are gone.
  hooks.start_scripting = &RegisterNpcScriptFunctions;
  hooks.close_scripting = &CloseScriptState;
  MarkDone("scripting");
}

void InstallSubsystems() {
  WiringState& state = State();
  if (state.installed) return;
  // Subsystem order: each installer may rely on the ones above it having run.
  InstallProcessObjects();
  InstallWindowSystem();
  InstallInputLayer();
  InstallRenderDevice();
  InstallResources();
  InstallTableServices();
  InstallFrameLoop();
  InstallSound();
  InstallTextRenderer();
  InstallGui();
  InstallChapters();
  InstallFrameOverlay();
  InstallLoginServices();
  InstallTableCatalogue();
  InstallGameData();
  InstallConnectionThread();
  InstallFieldLink();
  InstallLoginScreen();  // the login chapter's screen on the GUI toolkit
  MarkDone("login screen");
  InstallWorldScene();
  InstallState();
  InstallScriptEngine();
  InstallStage();
  InstallSkills();
  InstallUi();
  state.installed = true;
}

void ResetWiringState() {
  WiringState& state = State();
  // Today's objects of the installers' steps, and the scene a test's scene step may have left;
  // sound and tables have their folders' resets.
  for (ProcessObject object :
       {ProcessObject::kConnectionThread, ProcessObject::kStage, ProcessObject::kWorldScene,
        ProcessObject::kTextRenderer, ProcessObject::kBaseSprites, ProcessObject::kCursorSet,
        ProcessObject::kPreloadedResources, ProcessObject::kEffectResources,
        ProcessObject::kInputLayer, ProcessObject::kRenderDevice}) {
    ReleaseProcessObject(object);
  }
  // The lower folders' seams that the installers filled go back to their process-start state.
  ResetResourcesState();
  ResetTablesState();
  ResetScriptingState();
  ResetUiState();
  GetResourceChapterHooks() = {};
  SetLoadingScreenDrawing(nullptr);
  state.installed = false;
  state.done.clear();
}

std::vector<std::string> InstalledSubsystems() {
  return State().done;
}

}  // namespace vaelmoor
