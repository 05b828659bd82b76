#include "app/shell_hooks.h"

#include "app/process_objects.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "app/config_files.h"
#include "app/frame_loop.h"
#include "app/intro_chapter.h"
#include "app/loading_chapter.h"
#include "app/loading_screen.h"
#include "app/login_chapter.h"
#include "app/login_frame_pacing.h"
#include "app/login_screen.h"
#include "app/main_window.h"
#include "app/options_file.h"
#include "app/resource_preloader.h"
#include "app/scene_sprites.h"
#include "app/stage_key_route.h"
#include "app/startup.h"
#include "app/startup_hooks.h"
#include "app/system_dialogs.h"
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
#include "device/input_layer.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/periodic_status.h"
#include "field/udp_client.h"
#include "gamedata/startup_data.h"
#include "gamedata/word_filter.h"
#include "gui/system_message.h"
#include "net/channel_server.h"
#include "net/char_sel_server.h"
#include "net/frame_pacing_port.h"
#include "net/login_state.h"
#include "net/messenger_port.h"
#include "net/messenger_server.h"
#include "net/net_services.h"
#include "net/wire_bytes.h"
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
#include "stage/my_stage.h"
#include "tables/j_file.h"
#include "tables/table_catalogue.h"
#include "tables/table_services.h"
#include "world/map_environment.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kTextWindowTitle = 100010;
constexpr uint16_t kMessengerLogoutId = 3208;

}  // namespace

void FillProcessObjectHooks() {
  StartupHooks& hooks = GetStartupHooks();
  // The steps shared by several objects run the process-object table: the scene step creates
  // its three in their order, shutdown releases every object in reverse creation order.
  hooks.create_scene = &CreateSceneObjects;
  hooks.release_global_objects = &ReleaseProcessObjects;
}

void FillWindowHooks() {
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
}

void FillInputHooks() {
  StartupHooks& hooks = GetStartupHooks();
  hooks.create_input_layer = [] { CreateProcessObject(ProcessObject::kInputLayer); };
  hooks.setup_input = [] {
    if (cInputLayer* input = cInputLayer::Instance()) {
      input->Setup();
      input->Update();
    }
  };
}

void FillDeviceHooks() {
  StartupHooks& hooks = GetStartupHooks();
  hooks.create_device = [] { return CreateProcessObject(ProcessObject::kRenderDevice); };
}

void FillFrameLoopHooks() {
  StartupHooks& hooks = GetStartupHooks();
  hooks.frame_tick = &FrameTick;
  hooks.focus_sound_step = &FocusSoundStep;
}

void FillSoundHooks() {
  StartupHooks& hooks = GetStartupHooks();
  hooks.create_sound = [] { CreateProcessObject(ProcessObject::kSound); };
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

void FillChapterHooks() {
  StartupHooks& hooks = GetStartupHooks();
  hooks.load_base_sprites = [] { return CreateProcessObject(ProcessObject::kBaseSprites); };

  // The loading chapter: its screen on the device, its steps into the preloader.
  ResourceChapterHooks& resource = GetResourceChapterHooks();
  resource.run_step = [](const PreloadEntry& entry) {
    const bool ok = GetResourcePreloader().RunStep(entry);
    // The scene's draws point at the preloaded sprites as they arrive.
    if (g_pProject != nullptr) BindSceneSprites(*g_pProject, GetResourcePreloader());
    return ok;
  };
  SetLoadingScreenDrawing(&GetAppLoadingScreen());
}

void FillTableCatalogueHooks() {
  GetStartupHooks().create_table_singletons = &CreateTableSingletons;
}

void FillGameDataHooks() {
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
}

void FillConnectionThreadHooks() {
  StartupHooks& hooks = GetStartupHooks();
  hooks.start_connection_thread = [] { CreateProcessObject(ProcessObject::kConnectionThread); };
  hooks.stop_connection_thread = [] { ReleaseProcessObject(ProcessObject::kConnectionThread); };
}

void FillFieldLinkHooks() {
  MainWindowHooks& window = GetMainWindowHooks();
  window.close_field = [] { GetFieldServer().Disconnect(); };
  window.field_receive = [] { GetFieldServer().OnReceive(); };
  window.field_set_close_notice = [](int32_t on) { GetFieldServer().SetCloseNotice(on != 0); };
  window.udp_receive = [] { GetUdpClient().OnReceive(); };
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
}

void FillWorldSceneHooks() {
  StartupHooks& hooks = GetStartupHooks();
  hooks.load_project_environment = [] { GetProjectEnvTable().Load(kProjectEnvFile); };
}

void FillScriptingHooks() {
  StartupHooks& hooks = GetStartupHooks();
  // After the connection thread: the state, the script functions, quest.luc and the quest
  // table. Closed at shutdown once the links and the global objects are gone.
  hooks.start_scripting = &RegisterNpcScriptFunctions;
  hooks.close_scripting = &CloseScriptState;
}

}  // namespace vaelmoor
