#include "app/process_objects.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "app/frame_loop.h"
#include "app/loading_screen.h"
#include "app/main_window.h"
#include "app/resource_preloader.h"
#include "app/system_report.h"
#include "charselect/my_char_select.h"
#include "core/chapter_machine.h"
#include "core/code_page_fonts.h"
#include "core/process_owned.h"
#include "device/cursor_set.h"
#include "device/input_layer.h"
#include "device/render_device.h"
#include "device/render_text_device.h"
#include "device/sound_player.h"
#include "features/ad_raid/ad_raid_rank_dialog.h"
#include "features/cash_shop/cash_shop.h"
#include "features/cw_att/cw_att_ranking.h"
#include "features/events/chaos_server_war_status.h"
#include "features/events/chaos_war_status.h"
#include "features/events/gt_event.h"
#include "features/events/screen_effect_holder.h"
#include "features/link_buff/raroda_link_buff_info.h"
#include "features/lottery/lottery_dialog.h"
#include "features/minigame/qwkeeper/qwkeeper_game.h"
#include "features/minigame/tutorial/tutorial_guide.h"
#include "features/npc_scene/ie_dialog.h"
#include "features/rankings/faction_rank_dialog.h"
#include "features/shops/premium_beauty_shop.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/gui_state.h"
#include "net/connect_thread.h"
#include "platform/backend.h"
#include "platform/window_system.h"
#include "resources/effect_resources.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/my_stage.h"
#include "state/my_info_state.h"
#include "tables/j_file.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/static/preview_avatars.h"
#include "ui/static/static_content_state.h"
#include "world/particle_manager.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr float kFieldOfView = 1.570795f;

struct ProcessObjectsState {
  std::unique_ptr<cInputLayer> input_layer;
  std::unique_ptr<CConnectThread> connect_thread;
  // The base sprites of the 3D start-up: two held in place, two (slider twice) by pointer.
  jSprite white_sprite;
  jSprite tooltip_piece_sprite;
  // The loading screen's bar images: only the loading chapter draws them, so they are read when
  // it first asks (start-up only checks that the file is there).
  std::unique_ptr<jSprite> opening_sprite;
  bool opening_sprite_due = false;
  std::unique_ptr<jSprite> slider_sprite;
  std::unique_ptr<jSprite> slider_sprite2;
  std::unique_ptr<jSprite> intro_logo;
  // The one text renderer, made by the scene step on the render device.
  std::unique_ptr<CTextRenderer> text_renderer;
  std::unique_ptr<MyInfoState> my_info_state;
  std::unique_ptr<MyStage> stage;
  std::unique_ptr<CashShop> cash_shop;
  // The frame loop's overlay drawing over both; installed while the renderer exists.
  std::unique_ptr<FrameOverlayDrawing> frame_overlay;
  std::vector<std::string>* log = nullptr;
};

ProcessObjectsState& State() {
  // Left to the process end: its objects go through the table's release, never through the
  // exit handlers, which run in an order nobody chose.
  static auto* state = new ProcessObjectsState();
  return *state;
}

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
    if (!renderer->SelectFont(FontSlotText(FontFiles[index]))) failed_[index] = true;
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

void ReleaseTables() {
  ReleaseCatalogueTables();
}

bool CreateInputLayer() {
  State().input_layer = std::make_unique<cInputLayer>(true);
  return true;
}

void ReleaseInputLayer() {
  State().input_layer.reset();
}

void ReleaseRenderDevice() {
  delete g_pRenderDevice;
  g_pRenderDevice = nullptr;
}

bool CreateRenderDevice() {
  // Without a display nobody could see or close the game, so a head-less client ends at
  // start-up ("Start fail") instead of running unseen; device tests build their own.
  if (IsHeadless()) return false;
  if (g_pWinApp == nullptr || g_pWinApp->window() == nullptr) return false;
  PlatformWindow* window = g_pWinApp->window();
  const Rect client = window->ClientRect();
  auto device = std::make_unique<CRenderDevice>();
  if (!device->Create(window, client.Width(), client.Height(), true)) {
    // No device could be made at all: the machine's report goes to the support staff.
    if ((device->failureCode() & 5) == 5) {
      CollectSystemInfo(window);
      WritePerformanceReport();
      ReadClientVersion(GetSystemReport().version);
    }
    return false;
  }
  device->SetProjection(kFieldOfView, 10.0f, 2000.0f, 1.0f);
  ReleaseRenderDevice();
  g_pRenderDevice = device.release();
  return true;
}

bool CreateSound() {
  // Without an audio device the player still runs (silent), so start-up never fails here.
  CreateSoundSystem();
  return true;
}

bool CreateTextRendererEntry() {
  CreateTextRenderer();
  return true;
}

void ReleaseBaseSprites() {
  ProcessObjectsState& state = State();
  state.intro_logo.reset();
  state.white_sprite.Clear();
  state.tooltip_piece_sprite.Clear();
  state.opening_sprite.reset();
  state.opening_sprite_due = false;
  state.slider_sprite.reset();
  state.slider_sprite2.reset();
}

void UninstallFrameOverlay() {
  ProcessObjectsState& state = State();
  if (!state.frame_overlay) return;
  SetFrameOverlayDrawing(nullptr);
  state.frame_overlay.reset();
}

// After the text renderer of the same step; without a device there is none and the overlays
// stay undrawn. A later scene step starts over with a fresh overlay (failed fonts retried).
bool CreateFrameOverlay() {
  UninstallFrameOverlay();
  if (GlobalTextRenderer() == nullptr) return true;
  ProcessObjectsState& state = State();
  state.frame_overlay = std::make_unique<WiringOverlayDrawing>();
  SetFrameOverlayDrawing(state.frame_overlay.get());
  return true;
}

void ReleaseCursorSet() {
  if (CursorSet != nullptr) CursorSet->ReleaseCursors();
  delete CursorSet;
  CursorSet = nullptr;
}

void ReleasePreloadedResources() {
  GetResourcePreloader().Release();
  GetRarodaLinkBuffInfo().ReleaseTable();
  GetAppLoadingScreen().ReleasePicture();
}

// The table's dialogs and the feature windows leave the GUI manager through their own
// releases; its lists are then emptied of any other dialog and the pointers to controls
// cleared, so that nothing walks a dialog once it is gone.
void ReleaseGameWindows() {
  ReleaseGameDialogs();
  ReleaseAdRaidRankWindow();
  ReleaseCwAttRanking();
  ReleaseScreenEffectHolder();
  ReleaseLotteryDialog();
  ReleaseFactionRankDialog();
  ReleasePremiumBeautyShop();
  ReleaseIEDialog();
  // The gt event and the two wars live for the process; their pictures and objects go before
  // the device.
  GetGtEvent().ReleaseSprites();
  GetChaosWarStatus().Release();
  GetChaosServerWarStatus().Release();
  DestroyQWKeeperGame();
  GUIManager.hudList.RemoveAll();
  GUIManager.dialogList.RemoveAll();
  g_GuiState.guiFocusControl = nullptr;
  g_GuiState.guiHoverControl = nullptr;
  g_GuiState.activeDialog = nullptr;
  g_GuiState.userInfoCompanionDialog = nullptr;
  GetProcessOwnedObjects().Release();
}

bool CreateWorldSceneEntry() {
  CreateWorldScene();
  CreateSceneParticles();
  return true;
}

void ReleaseWorldSceneEntry() {
  // The windows' figures hold particles of the scene.
  ReleaseCharacterWindowAvatars(GetStaticContentState().avatars);
  ReleaseSceneParticles();
  ReleaseWorldScene();
  GetMyCharSelect().ResetList();
}

bool CreateMyInfoState() {
  ProcessObjectsState& state = State();
  if (!state.my_info_state) state.my_info_state = std::make_unique<MyInfoState>();
  g_pMyInfoState = state.my_info_state.get();
  return true;
}

void ReleaseMyInfoState() {
  g_pMyInfoState = nullptr;
  State().my_info_state.reset();
}

bool CreateStage() {
  ProcessObjectsState& state = State();
  if (!state.stage) state.stage = std::make_unique<MyStage>();
  g_pMyStage = state.stage.get();
  return true;
}

void ReleaseStage() {
  ProcessObjectsState& state = State();
  if (state.stage && ChapterTable[kChapterStage] == state.stage.get())
    ChapterTable[kChapterStage] = nullptr;
  g_pMyStage = nullptr;
  state.stage.reset();
}

bool CreateCashShopObject() {
  ProcessObjectsState& state = State();
  if (!state.cash_shop) state.cash_shop = std::make_unique<CashShop>();
  SetCashShop(state.cash_shop.get());
  return true;
}

void ReleaseCashShopObject() {
  SetCashShop(nullptr);
  State().cash_shop.reset();
}

bool StartConnectionThread() {
  ProcessObjectsState& state = State();
  if (!state.connect_thread) state.connect_thread = std::make_unique<CConnectThread>();
  state.connect_thread->Start();
  return true;
}

// Waits for the thread: it must not outlive the links it uses.
void StopConnectionThread() {
  ProcessObjectsState& state = State();
  if (!state.connect_thread) return;
  state.connect_thread->Stop();
  state.connect_thread.reset();
}

// Creation order. The tables come first so that they go last; the device goes after everything
// that holds its textures; the input layer outlives the device as it always has.
constexpr std::array<ProcessObjectEntry, static_cast<size_t>(ProcessObject::kCount)> kTable = {{
    {ProcessObject::kTables, "tables", nullptr, &ReleaseTables},
    {ProcessObject::kInputLayer, "input layer", &CreateInputLayer, &ReleaseInputLayer},
    {ProcessObject::kRenderDevice, "render device", &CreateRenderDevice, &ReleaseRenderDevice},
    {ProcessObject::kSound, "sound", &CreateSound, &ReleaseSoundSystem},
    {ProcessObject::kTextRenderer, "text renderer", &CreateTextRendererEntry, &ReleaseTextRenderer},
    {ProcessObject::kBaseSprites, "base sprites", &LoadBaseSprites, &ReleaseBaseSprites},
    {ProcessObject::kFrameOverlay, "frame overlay", &CreateFrameOverlay, &UninstallFrameOverlay},
    {ProcessObject::kCursorSet, "cursor set", nullptr, &ReleaseCursorSet},
    {ProcessObject::kEffectResources, "effect resources", nullptr, &ReleaseEffectResources},
    {ProcessObject::kPreloadedResources, "preloaded resources", nullptr,
     &ReleasePreloadedResources},
    {ProcessObject::kGameWindows, "game windows", nullptr, &ReleaseGameWindows},
    {ProcessObject::kWorldScene, "world scene", &CreateWorldSceneEntry, &ReleaseWorldSceneEntry},
    {ProcessObject::kMyInfoState, "own character state", &CreateMyInfoState, &ReleaseMyInfoState},
    {ProcessObject::kStage, "stage", &CreateStage, &ReleaseStage},
    {ProcessObject::kCashShop, "cash shop", &CreateCashShopObject, &ReleaseCashShopObject},
    {ProcessObject::kTutorialGuide, "tutorial guide", nullptr, &DestroyTutorialGuide},
    {ProcessObject::kConnectionThread, "connection thread", &StartConnectionThread,
     &StopConnectionThread},
}};

constexpr bool TableIsIndexedByObject() {
  for (size_t i = 0; i < kTable.size(); ++i)
    if (static_cast<size_t>(kTable[i].object) != i) return false;
  return true;
}
static_assert(TableIsIndexedByObject(), "each entry sits at its object's index");

void Log(const char* verb, const ProcessObjectEntry& entry) {
  if (std::vector<std::string>* log = State().log)
    log->push_back(std::string(verb) + " " + std::string(entry.name));
}

}  // namespace

std::span<const ProcessObjectEntry> ProcessObjectTable() {
  return kTable;
}

bool CreateProcessObject(ProcessObject object) {
  const ProcessObjectEntry& entry = kTable[static_cast<size_t>(object)];
  Log("create", entry);
  return entry.create == nullptr || entry.create();
}

void ReleaseProcessObject(ProcessObject object) {
  const ProcessObjectEntry& entry = kTable[static_cast<size_t>(object)];
  Log("release", entry);
  entry.release();
}

void ReleaseGlobalSprites() {
  for (auto entry = kTable.rbegin(); entry != kTable.rend(); ++entry)
    ReleaseProcessObject(entry->object);
}

void CreateSceneObjects() {
  CreateProcessObject(ProcessObject::kWorldScene);
  CreateProcessObject(ProcessObject::kTextRenderer);
  CreateProcessObject(ProcessObject::kFrameOverlay);
}

void SetProcessObjectLog(std::vector<std::string>* log) {
  State().log = log;
}

namespace {

constexpr char16_t kOpeningSpriteFile[] = u"OpeningImg.spr";

bool OpeningSpriteFileThere(ProcessObjectsState& state) {
  state.opening_sprite.reset();
  const std::u16string path = ResourceUiPath(kOpeningSpriteFile);
  state.opening_sprite_due = FileExists(path.c_str());
  if (!state.opening_sprite_due) ShowLoadFailMessage(path);
  return state.opening_sprite_due;
}

}  // namespace

bool LoadBaseSprites() {
  ProcessObjectsState& state = State();
  return LoadUISpriteInto(state.white_sprite, u"white.spr") &&
         LoadUISpriteInto(state.tooltip_piece_sprite, u"Dialog_Tooltip_Piece.spr") &&
         OpeningSpriteFileThere(state) && LoadUISprite(state.slider_sprite, u"slider.spr") &&
         LoadUISprite(state.slider_sprite2, u"slider.spr");
}

jSprite& BaseWhiteSprite() {
  return State().white_sprite;
}

jSprite* OpeningSprite() {
  ProcessObjectsState& state = State();
  if (state.opening_sprite_due) {
    state.opening_sprite_due = false;
    LoadUISprite(state.opening_sprite, kOpeningSpriteFile);
  }
  return state.opening_sprite.get();
}

bool LoadIntroLogo() {
  return LoadUISprite(State().intro_logo, u"intro.spr");
}

void ReleaseIntroLogo() {
  State().intro_logo.reset();
}

jSprite* IntroLogo() {
  return State().intro_logo.get();
}

CTextRenderer* GlobalTextRenderer() {
  return State().text_renderer.get();
}

void CreateTextRenderer() {
  // Without a device there is nothing to draw text on; texts then measure 0.
  if (g_pRenderDevice == nullptr) return;
  ProcessObjectsState& state = State();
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

bool FrameOverlayInstalled() {
  return static_cast<bool>(State().frame_overlay);
}

bool ConnectionThreadRunning() {
  return static_cast<bool>(State().connect_thread);
}

TextDevice& GetRenderTextDevice() {
  static RenderTextDevice device;
  return device;
}

}  // namespace vaelmoor
