#include "app/subsystem_wiring.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "app/app_select_drawing.h"
#include "app/config_files.h"
#include "app/frame_loop.h"
#include "app/intro_chapter.h"
#include "app/loading_chapter.h"
#include "app/loading_file_counter.h"
#include "app/login_chapter.h"
#include "app/login_frame_pacing.h"
#include "app/login_screen.h"
#include "app/main_window.h"
#include "app/main_window_closer.h"
#include "app/main_window_presence.h"
#include "app/options_file.h"
#include "app/startup.h"
#include "app/startup_hooks.h"
#include "app/text_renderer_width.h"
#include "app/win_app_window_style.h"
#include "charselect/char_select_wiring.h"
#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/code_page_fonts.h"
#include "core/hashes.h"
#include "core/launch_forms.h"
#include "core/main_window_port.h"
#include "core/message_pump.h"
#include "core/screen_size.h"
#include "core/text_helpers.h"
#include "core/text_width_port.h"
#include "device/cursor_set.h"
#include "device/device_sprite_image.h"
#include "device/device_wiring.h"
#include "device/input_layer.h"
#include "device/jdib16.h"
#include "device/render_device.h"
#include "device/render_text_device.h"
#include "device/sound_player.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/udp_client.h"
#include "gamedata/startup_data.h"
#include "gamedata/word_filter.h"
#include "gui/gui_services.h"
#include "net/channel_server.h"
#include "net/char_sel_server.h"
#include "net/connect_thread.h"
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
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "tables/j_file.h"
#include "tables/table_catalogue.h"
#include "tables/table_services.h"
#include "world/map_environment.h"
#include "world/particle_manager.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kTextWindowTitle = 100010;
constexpr uint16_t kMessengerLogoutId = 3208;
constexpr float kFieldOfView = 1.570795f;

struct WiringState {
  bool installed = false;
  std::vector<std::string> done;
  std::unique_ptr<cInputLayer> input_layer;
  std::unique_ptr<CConnectThread> connect_thread;
  // The base sprites of the 3D start-up: two held in place, two (slider twice) by pointer.
  jSprite white_sprite;
  jSprite tooltip_piece_sprite;
  std::unique_ptr<jSprite> opening_sprite;
  std::unique_ptr<jSprite> slider_sprite;
  std::unique_ptr<jSprite> slider_sprite2;
  std::unique_ptr<jSprite> intro_logo;
  // The one text renderer, made by the scene step on the render device.
  std::unique_ptr<CTextRenderer> text_renderer;
  // The frame loop's overlay drawing over both; installed while the renderer exists.
  std::unique_ptr<FrameOverlayDrawing> frame_overlay;
};

WiringState& State() {
  static WiringState state;
  return state;
}

// Runs `before` and then the hook that was there, so a later owner's release still happens.
void Prepend(std::function<void()>& hook, std::function<void()> before) {
  hook = [before = std::move(before), after = std::move(hook)] {
    before();
    if (after) after();
  };
}

// Runs the hook that was there and then `after`: for releases that must come last.
void Append(std::function<void()>& hook, std::function<void()> after) {
  hook = [before = std::move(hook), after = std::move(after)] {
    if (before) before();
    after();
  };
}

void ReleaseRenderDevice() {
  delete g_pRenderDevice;
  g_pRenderDevice = nullptr;
}

void ReleaseInputLayer() {
  State().input_layer.reset();
}

void MarkDone(std::string name) {
  State().done.push_back(std::move(name));
}

void UninstallFrameOverlay();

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
    uint8_t message[2] = {};
    PutLe16(message, kMessengerLogoutId);
    GetMessengerServer().Send(message, 2);
  };
  window.messenger_after_server_close = [] { GetMessengerPort().LinkClosed(); };

  InstallTextHelperHooks();
  MarkDone("window");
}

void InstallInputLayer() {
  StartupHooks& hooks = GetStartupHooks();
  hooks.create_input_layer = [] { State().input_layer = std::make_unique<cInputLayer>(true); };
  hooks.setup_input = [] {
    if (cInputLayer* input = cInputLayer::Instance()) {
      input->Setup();
      input->Update();
    }
  };
  Prepend(hooks.release_global_objects, &ReleaseInputLayer);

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
  hooks.create_device = [] {
    // Without a display nobody could see or close the game, so a head-less client ends at
    // start-up ("Start fail") instead of running unseen; device tests build their own.
    if (IsHeadless()) return false;
    if (g_pWinApp == nullptr || g_pWinApp->window() == nullptr) return false;
    PlatformWindow* window = g_pWinApp->window();
    const Rect client = window->ClientRect();
    auto device = std::make_unique<CRenderDevice>();
    if (!device->Create(window, client.Width(), client.Height(), true)) return false;
    device->SetProjection(kFieldOfView, 10.0f, 2000.0f, 1.0f);
    ReleaseRenderDevice();
    g_pRenderDevice = device.release();
    return true;
  };
  // The device goes before the window it draws into.
  Prepend(hooks.release_global_objects, &ReleaseRenderDevice);

  static WinAppWindowStyle window_style;
  SetWindowStylePort(&window_style);
  InstallDevice();
  MarkDone("device");
}

TextDevice& GetRenderTextDevice() {
  static RenderTextDevice device;
  return device;
}

void InstallResources() {
  static DeviceSpriteImages sprite_images;
  SetSpriteImagePort(&sprite_images);
  // Every finished sprite or motion file moves the loading bar (counted only while the
  // resource chapter preloads).
  static LoadingFileCounter loading_bar;
  SetFileLoadedPort(&loading_bar);
  MarkDone("resources");
}

CTextRenderer* GlobalTextRenderer() {
  return State().text_renderer.get();
}

void CreateTextRenderer() {
  // Without a device there is nothing to draw text on; texts then measure 0.
  if (g_pRenderDevice == nullptr) return;
  WiringState& state = State();
  ReleaseTextRenderer();
  state.text_renderer = std::make_unique<CTextRenderer>(&GetRenderTextDevice());
  // The tooltip frame is the base sprite the shell holds in place for the whole run.
  state.text_renderer->SetTooltipSprite(&state.tooltip_piece_sprite);
  GetGuiServices().textRenderer = state.text_renderer.get();
}

void ReleaseTextRenderer() {
  // Nothing may draw through the overlay once its renderer is gone.
  UninstallFrameOverlay();
  GetGuiServices().textRenderer = nullptr;
  State().text_renderer.reset();
}

void InstallTextRenderer() {
  StartupHooks& hooks = GetStartupHooks();
  // The scene and particle manager come first in this step; whoever builds them prepends.
  Append(hooks.create_scene, &CreateTextRenderer);
  // Its cached text textures live on the device: released before the device is.
  Prepend(hooks.release_global_objects, &ReleaseTextRenderer);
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
  MarkDone("frame loop");
}

void InstallSound() {
  StartupHooks& hooks = GetStartupHooks();
  // Without an audio device the player still runs (silent), so start-up never fails here.
  hooks.create_sound = [] { CreateSoundSystem(); };
  Prepend(hooks.release_global_objects, &ReleaseSoundSystem);
  MarkDone("sound");
}

void FillChapterTable() {
  ChapterTable.fill(nullptr);
  ChapterTable[kChapterIntro] = &g_MyIntro;
  ChapterTable[kChapterLogin] = &g_MyLogin;
  // Server choice and character list are one chapter object; the stage is not linked here.
  ChapterTable[kChapterServerList] = &GetMyCharSelect();
  ChapterTable[kChapterCharacterList] = &GetMyCharSelect();
  ChapterTable[kChapterResource] = &g_MyResource;
}

bool LoadBaseSprites() {
  WiringState& state = State();
  return LoadUISpriteInto(state.white_sprite, u"white.spr") &&
         LoadUISpriteInto(state.tooltip_piece_sprite, u"Dialog_Tooltip_Piece.spr") &&
         LoadUISprite(state.opening_sprite, u"OpeningImg.spr") &&
         LoadUISprite(state.slider_sprite, u"slider.spr") &&
         LoadUISprite(state.slider_sprite2, u"slider.spr");
}

jSprite& BaseWhiteSprite() {
  return State().white_sprite;
}

namespace {

void ReleaseBaseSprites() {
  WiringState& state = State();
  state.intro_logo.reset();
  state.white_sprite.Clear();
  state.tooltip_piece_sprite.Clear();
  state.opening_sprite.reset();
  state.slider_sprite.reset();
  state.slider_sprite2.reset();
}

uint32_t WhiteWithAlpha(int32_t alpha) {
  return (static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24) | 0x00FFFFFFu;
}

}  // namespace

void InstallChapters() {
  StartupHooks& hooks = GetStartupHooks();
  hooks.load_base_sprites = &LoadBaseSprites;
  // The sprites' textures go before the device that holds them.
  Prepend(hooks.release_global_objects, &ReleaseBaseSprites);

  IntroHooks& intro = GetIntroHooks();
  intro.load_logo = [] { return LoadUISprite(State().intro_logo, u"intro.spr"); };
  intro.release_logo = [] { State().intro_logo.reset(); };
  intro.draw_white_screen = [] {
    BaseWhiteSprite().DrawFrameStretched(0, 0, 0, GetScreenWidth(), GetScreenHeight(), 0,
                                         0xFFFFFFFFu);
  };
  intro.draw_logo = [](int32_t frame, int32_t alpha) {
    jSprite* logo = State().intro_logo.get();
    if (logo == nullptr) return;
    SpriteRect rect;
    jSpriteFrame* image = logo->Frame(frame);
    if (image == nullptr || !image->GetRect(&rect)) return;
    const int32_t x = (GetScreenWidth() - (rect.right - rect.left)) / 2;
    const int32_t y = (GetScreenHeight() - (rect.bottom - rect.top)) / 2;
    logo->DrawFrameEx(frame, x, y, 0, 1.0f, 0.0f, WhiteWithAlpha(alpha), 0.0f, 0.0f);
  };

  // The login request (chapter) and the re-login (network layer) reset the pacing alike.
  static LoginFramePacing pacing;
  GetLoginChapterHooks().reset_frame_pacing = [] { pacing.ResetFramePacing(); };
  SetFramePacingPort(&pacing);
  MarkDone("chapters");
}

namespace {

// The frame loop's fade, wait overlay and notice banners on the text renderer and the base
// white sprite. Made by the scene step once the renderer exists; both are looked up on every
// call, so a renderer released first leaves the calls doing nothing.
class WiringOverlayDrawing final : public FrameOverlayDrawing {
 public:
  void SelectFont(int slot) override {
    CTextRenderer* renderer = GlobalTextRenderer();
    // Slots 1, 2 and 3 (normal, notice, waiting) are the area's font files 0, 1 and 2.
    if (renderer == nullptr || slot < 1 || slot > kSlots) return;
    const size_t index = static_cast<size_t>(slot - 1);
    current_ = static_cast<int>(index);
    // A missing font has shown its box once; asking again every frame would show it every frame.
    if (failed_[index]) return;
    if (!renderer->SelectFont(std::string(FontSlotText(FontFiles[index])))) failed_[index] = true;
  }
  int32_t TextWidth(std::u16string_view text) override {
    CTextRenderer* renderer = Usable();
    return renderer != nullptr ? renderer->GetTextWidth(text) : 0;
  }
  void DrawText(int32_t x, int32_t y, std::u16string_view text, uint32_t flags, float scale,
                uint32_t colour, int32_t alpha, uint32_t outline) override {
    if (CTextRenderer* renderer = Usable())
      renderer->DrawText(x, y, text, flags, scale, colour, alpha, outline);
  }
  void FlushText() override {
    if (CTextRenderer* renderer = GlobalTextRenderer()) renderer->Flush();
  }
  void DrawWhiteScaled(int32_t x, int32_t y, float scale, uint32_t colour) override {
    BaseWhiteSprite().DrawFrameEx(0, x, y, 0, scale, 0.0f, colour, 0.0f, 0.0f);
  }
  void DrawWhiteRegion(int32_t cx, int32_t cy, int32_t width, int32_t height,
                       uint32_t colour) override {
    BaseWhiteSprite().DrawFrameRegionCentered(0, cx, cy, width, height, 0, colour);
  }

 private:
  static constexpr int kSlots = 3;

  // The renderer, unless the selected slot's font failed to load (its text is left out rather
  // than drawn in whichever font was current before).
  CTextRenderer* Usable() const {
    if (current_ >= 0 && failed_[static_cast<size_t>(current_)]) return nullptr;
    return GlobalTextRenderer();
  }

  std::array<bool, kSlots> failed_{};
  int current_ = -1;
};

void UninstallFrameOverlay() {
  WiringState& state = State();
  if (!state.frame_overlay) return;
  SetFrameOverlayDrawing(nullptr);
  state.frame_overlay.reset();
}

}  // namespace

void InstallFrameOverlay() {
  StartupHooks& hooks = GetStartupHooks();
  // After the text renderer of the same step; without a device there is none and the overlays
  // stay undrawn. A later scene step starts over with a fresh overlay (failed fonts retried).
  Append(hooks.create_scene, [] {
    UninstallFrameOverlay();
    if (GlobalTextRenderer() == nullptr) return;
    WiringState& state = State();
    state.frame_overlay = std::make_unique<WiringOverlayDrawing>();
    SetFrameOverlayDrawing(state.frame_overlay.get());
  });
  // Before the base sprites and the text renderer it draws with are released.
  Prepend(hooks.release_global_objects, &UninstallFrameOverlay);
  MarkDone("frame overlay");
}

bool FrameOverlayInstalled() {
  return static_cast<bool>(State().frame_overlay);
}

void InstallLoginServices() {
  // The login answers take the password digest from the network layer itself
  // (PasswordDigestHex); nothing is left to connect here.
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
  // The tables go after every object that may still read them.
  Append(GetStartupHooks().release_global_objects, &ReleaseCatalogueTables);
  MarkDone("table catalogue");
}

namespace {

void ReleaseCursorSet() {
  if (CursorSet != nullptr) CursorSet->ReleaseCursors();
  delete CursorSet;
  CursorSet = nullptr;
}

}  // namespace

void InstallGameData() {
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
  // The data start-up creates the cursor set; it goes before the device.
  Prepend(hooks.release_global_objects, &ReleaseCursorSet);
  GetFrameLoopHooks().cursor_step = [] {
    if (CursorSet != nullptr) CursorSet->UpdateIdle();
  };
  MarkDone("game data");
}

void InstallConnectionThread() {
  StartupHooks& hooks = GetStartupHooks();
  hooks.start_connection_thread = [] {
    WiringState& state = State();
    if (!state.connect_thread) state.connect_thread = std::make_unique<CConnectThread>();
    state.connect_thread->Start();
  };
  // Waits for the thread: it must not outlive the links it uses.
  hooks.stop_connection_thread = [] {
    WiringState& state = State();
    if (!state.connect_thread) return;
    state.connect_thread->Stop();
    state.connect_thread.reset();
  };
  MarkDone("connection thread");
}

bool ConnectionThreadRunning() {
  return static_cast<bool>(State().connect_thread);
}

void InstallFieldLink() {
  InstallFieldServer();
  static MainWindowCloser closer;
  SetMainWindowClosePort(&closer);
  MainWindowHooks& window = GetMainWindowHooks();
  window.close_field = [] { GetFieldServer().Disconnect(); };
  window.field_receive = [] { GetFieldServer().OnReceive(); };
  window.field_set_close_notice = [](int32_t on) { GetFieldServer().SetCloseNotice(on != 0); };
  window.udp_receive = [] { GetUdpClient().OnReceive(); };
  FrameLoopHooks& frame = GetFrameLoopHooks();
  frame.field_in_field = [] { return GetFieldServer().IsInField(); };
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
  hooks.write_traffic_statistics = [] { GetUdpClient().WriteTrafficFile(); };
  MarkDone("field link");
}

void InstallWorldScene() {
  StartupHooks& hooks = GetStartupHooks();
  // The scene comes first in the scene step; its sprites go before the device that holds them.
  Prepend(hooks.create_scene, [] {
    CreateWorldScene();
    CreateSceneParticles();
  });
  Prepend(hooks.release_global_objects, [] {
    ReleaseSceneParticles();
    ReleaseWorldScene();
    GetMyCharSelect().ResetList();
  });
  hooks.load_project_environment = [] { GetProjectEnvTable().Load(kProjectEnvFile); };
  // The select screen draws its texts and boxes with the text renderer and the white sprite.
  static AppSelectDrawing select_drawing;
  SetSelectDrawingPort(&select_drawing);
  InstallCharSelect();
  MarkDone("world scene");
}

void InstallSubsystems() {
  WiringState& state = State();
  if (state.installed) return;
  // Subsystem order: each installer may rely on the ones above it having run.
  InstallWindowSystem();
  InstallInputLayer();
  InstallRenderDevice();
  InstallResources();
  InstallTableServices();
  InstallFrameLoop();
  InstallSound();
  InstallTextRenderer();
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
  state.installed = true;
}

void ResetWiringState() {
  WiringState& state = State();
  if (state.connect_thread) {
    state.connect_thread->Stop();
    state.connect_thread.reset();
  }
  ReleaseTextRenderer();
  ReleaseBaseSprites();
  ReleaseCursorSet();
  ReleaseInputLayer();
  ReleaseRenderDevice();
  // The lower folders' seams that the installers filled go back to their process-start state.
  ResetResourcesState();
  ResetTablesState();
  state.installed = false;
  state.done.clear();
}

std::vector<std::string> InstalledSubsystems() {
  return State().done;
}

}  // namespace vaelmoor
