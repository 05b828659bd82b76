/*
 * Builds, runs and tears down the play stage. The constructor makes the data parts that the
 * methods and free helpers reach through accessors, Create loads sprites and resets state, and
 * ReleaseResources undoes this, also from the destructor. On a warp, FadeOut darkens the screen
 * and passes the target in the shared StageState to ChangeMap; FadeIn brightens it again, picks
 * the title banner and restarts the stage thread. That thread prepares a particle manager, which
 * AdoptPreparedParticles collects under prepared_lock_.
 */
#include "stage/my_stage.h"

#include "field/field_msg_builders.h"
#include "gui/system_message_ids.h"
#include "stage/look_change_state.h"
#include "stage/my_stage_buff_board.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_guild_marks.h"
#include "stage/my_stage_hud_data.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_windows_data.h"
#include "stage/my_stage_world_map.h"

#include <cstring>

#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "core/launch_forms.h"
#include "device/render_device.h"
#include "field/field_server.h"
#include "field/storage_courier_port.h"
#include "gui/cash_shop_port.h"
#include "gui/chat_window_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/key_config_port.h"
#include "gui/minimap_ids.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "net/login_state.h"
#include "net/messenger_server.h"
#include "objects/effect_object.h"
#include "objects/game_object.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/dialog_file_open.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_arrival.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_combat.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_frame.h"
#include "stage/my_stage_in_dun.h"
#include "stage/my_stage_inven_panel_data.h"
#include "stage/my_stage_mouse_data.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_npc_talk.h"
#include "stage/my_stage_npc_text.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/my_stage_results.h"
#include "stage/my_stage_riding_data.h"
#include "stage/my_stage_routes_data.h"
#include "stage/my_stage_war.h"
#include "stage/my_stage_war_maps.h"
#include "stage/my_stage_world_data.h"
#include "stage/pvp.h"
#include "stage/resource_reset.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"
#include "world/map_view.h"
#include "world/particle_manager.h"
#include "world/scene_project.h"

namespace vaelmoor {

MyStage* g_pMyStage = nullptr;

namespace {

constexpr uint32_t kWebWindowMessage = 4609;
// 39,600,000 ms is 11 hours.
constexpr uint32_t kCookieRefreshMs = 39600000;
constexpr uint32_t kWebWindowClosed = 3;
constexpr int32_t kCourierItemKind = 8890121;
constexpr int32_t kCourierDollKind = 9232061;

// The account id in the client code page, at most 20 bytes with its terminator.
WebAccountBuffer AccountBuffer() {
  WebAccountBuffer out{};
  const std::string narrow = WideToMultiByte(ClientCodePage, LoginAccountId);
  // One byte is held back and the buffer starts zeroed, so the text stays terminated. An id of 25
  // bytes is cut to 19, and the cut goes by bytes, so it can split a multi-byte character.
  const size_t n = narrow.size() < out.size() - 1 ? narrow.size() : out.size() - 1;
  std::memcpy(out.data(), narrow.data(), n);
  return out;
}

}  // namespace

MyStage::MyStage()
    : windows_(std::make_unique<MyStageWindowsData>()),
      map_(std::make_unique<MyStageMap>()),
      war_maps_(std::make_unique<MyStageWarMaps>()),
      hud_(std::make_unique<MyStageHudData>()),
      worldmap_(std::make_unique<MyStageWorldMap>()),
      mouse_(std::make_unique<MyStageMouseData>()),
      world_(std::make_unique<MyStageWorldData>()),
      buffboard_(std::make_unique<MyStageBuffBoard>()),
      chat_(std::make_unique<MyStageChat>()),
      actions_(std::make_unique<MyStageActions>()),
      arrival_(std::make_unique<MyStageArrival>()),
      war_(std::make_unique<MyStageWar>()),
      combat_(std::make_unique<MyStageCombat>()),
      buffbars_(std::make_unique<MyStageBuffBarsData>()),
      inven_(std::make_unique<MyStageInvenPanelData>()),
      frame_(std::make_unique<MyStageFrame>()),
      overlays_(std::make_unique<MyStageOverlaysData>()),
      notices_(std::make_unique<MyStageNotices>()),
      riding_(std::make_unique<MyStageRidingData>()),
      npctalk_(std::make_unique<MyStageNpcTalk>()),
      indun_(std::make_unique<MyStageInDun>()),
      events_(std::make_unique<MyStageEvents>()),
      routes_(std::make_unique<MyStageRoutesData>()),
      npctext_(std::make_unique<MyStageNpcText>()),
      results_(std::make_unique<MyStageResults>()),
      guild_marks_(std::make_unique<MyStageGuildMarks>()),
      pvp_(std::make_unique<PVP>()),
      file_open_(std::make_unique<Dialog_FileOpen>()),
      resource_reset_(std::make_unique<ResourceReset>()) {
  FieldMsg588Record.Init();
  file_open_->SetMarkUpload([](const std::filesystem::path& picked) { ImportGuildMark(picked); });
  static constexpr float kScales[12] = {0.5f, 1.0f, 0.5f, 0.0f, 0.8f, 0.8f,
                                        0.8f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
  // Scales go by icon index, so HudIcons must not grow past the 12 entries of kScales.
  for (size_t i = 0; i < HudData().HudIcons.size(); ++i) HudData().HudIcons[i].scale = kScales[i];
}

MyStage::~MyStage() {
  // The thread may still hand over a manager: stop it before anything it touches goes.
  Stop();
  // Runs in the destructor's body because it reaches into the data parts, which are destroyed only
  // after the body ends.
  ReleaseResources();
}

// ---- the stage thread ----

uint32_t MyStage::Run() {
  // Built and enabled before the lock is taken, so the main thread waits at most for a pointer
  // move and not for the construction.
  auto fresh = std::make_unique<ParticleManager>();
  fresh->Enable();
  std::lock_guard<std::mutex> hold(prepared_lock_);
  prepared_particles_ = std::move(fresh);
  return 0;
}

void MyStage::AdoptPreparedParticles() {
  std::unique_ptr<ParticleManager> fresh;
  {
    std::lock_guard<std::mutex> hold(prepared_lock_);
    fresh = std::move(prepared_particles_);
  }
  // Replaced outside the lock, so destroying the old manager does not hold up the stage thread.
  // With nothing prepared the current manager stays.
  if (fresh) ParticleManagerPtr = std::move(fresh);
}

// ---- web component ----

void MyStage::OnWebWindowEvent(uint32_t event, uint32_t) {
  // Every other event is ignored. On the close, dialog box mode is left first and the field server
  // is then sent message 229.
  if (event != kWebWindowClosed) return;
  GetCashShopPort().LeaveDialogBoxMode();
  const FieldMsg229 closed = BuildFieldMsg229();
  GetFieldServer().SendPacket(closed.data(), FieldMsg229::kSize);
}

void MyStage::OnCookieRefresh(uint32_t) {}

bool MyStage::StartWebComponent() {
  // The account id goes to the library only; it is never logged.
  if (WebComponentStart(nullptr, AccountBuffer(), kWebWindowMessage, this) != 0) return false;
  WebComponentKeepCookieFresh(WebCookieText.c_str(), kCookieRefreshMs, AccountBuffer(), this, 0);
  WebComponentStarted = 1;
  return true;
}

// ---- life cycle ----

void MyStage::ComputeIconAreas() {
  // Indexed like HudIcons, so both must keep the same order and length. A null name loads nothing
  // here.
  static const char16_t* const kIconSprites[12] = {u"orbrinminuteevent.spr",
                                                   u"btn_ChWebEvent.spr",
                                                   nullptr,
                                                   nullptr,
                                                   nullptr,
                                                   u"pvpicon.spr",
                                                   u"pvpicon2.spr",
                                                   u"thirtyminuteevent.spr",
                                                   u"coinevent.spr",
                                                   u"icon_DonateStone.spr",
                                                   u"icon_Tag.spr",
                                                   u"attendenceeventBtn.spr"};
  for (size_t i = 0; i < HudData().HudIcons.size(); ++i) {
    EventIconRect& r = HudData().HudIcons[i].rect;
    std::unique_ptr<jSprite>& sprite = HudData().HudIconSprites[i];
    // A sprite already loaded is kept, so a later call only works out the areas again.
    if (kIconSprites[i] != nullptr && !sprite) LoadUISprite(sprite, kIconSprites[i]);
    if (i == 5 || i == 6) {
      // The two PvP icons sit beside the map-info dialog whatever their sprites.
      const CGUIDialog* info = FindDialog(kMinimapDialogId);
      const int32_t x = info != nullptr ? info->x : 0;
      const int32_t y = info != nullptr ? info->y : 0;
      // A box 30 wide and 40 high, placed from the dialog's corner. With the dialog at 800, 0 it
      // spans 951 to 981 across and 199 to 239 down; without the dialog the offsets count from 0,
      // 0.
      r = {1, 119, x + 151, y + 199, x + 181, y + 239};
      continue;
    }
    // Icon 1 keeps the centre it already has; the others that reach this point share one centre.
    if (i != 1) {
      r.centreX = 35;
      r.centreY = 75;
    }
    if (!sprite) continue;
    jSpriteFrame* frame = sprite->Frame(0);
    SpriteRect box;
    if (frame == nullptr || !frame->GetRect(&box)) continue;
    const int32_t w = box.right - box.left;
    const int32_t h = box.bottom - box.top;
    // The area reaches a third of the sprite's size to each side of the centre, two thirds in all.
    // A 60 by 60 sprite centred on 35, 75 gives 15 to 55 across and 55 to 95 down.
    r.left = r.centreX - w / 3;
    r.top = r.centreY - h / 3;
    r.right = r.centreX + w / 3;
    r.bottom = r.centreY + h / 3;
  }
  HudData().SharedSlotRect.centreX = 35;
  HudData().SharedSlotRect.centreY = 75;
}

void MyStage::Create() {
  StorageCourierPort& courier = GetStorageCourierPort();
  GetKeyConfigPort().OnStageCreate();
  // A stage already started keeps its sprites, chat history and lists; only the courier is
  // released and made anew.
  if (StageStarted != 0) {
    courier.Release();
    courier.Create(kCourierItemKind, kCourierDollKind);
    return;
  }
  LoadUISprite(WorldMap().WorldMapSprite, u"worldmap.spr");
  LoadUISprite(WorldMap().WorldMapAniSprite, u"worldmap_ani.spr");
  LoadUISprite(WorldMap().WorldMapTotalSprite, u"worldmaptotal.spr");
  LoadUISpriteFolder(WorldMap().WorldMapPosSprite, u"worldmap_currentpos.spr",
                     WorldMap().WorldMapPosMotion, u"worldmap_currentpos.mot");
  if (WorldMap().WorldMapPosSprite && WorldMap().WorldMapPosMotion &&
      !WorldMap().WorldMapPosMarker) {
    WorldMap().WorldMapPosMarker = std::make_unique<jObject>();
    // The marker only borrows the sprite and the motion set, so both must outlive it.
    // ReleaseResources therefore drops the marker before them.
    WorldMap().WorldMapPosMarker->sprite = WorldMap().WorldMapPosSprite.get();
    WorldMap().WorldMapPosMarker->motionSet = WorldMap().WorldMapPosMotion.get();
    WorldMap().WorldMapPosMarker->SetMotion(0);
    WorldMap().WorldMapPosMarker->SetFrame(0);
    WorldMap().WorldMapPosMarker->inUse = 0;
    WorldMap().WorldMapPosMarker->active = 0;
    WorldMap().WorldMapPosMarker->SetVisible(1);
  }
  LoadUISprite(WorldMap().WorldMapEtcSprite, u"worldmap_etc.spr");
  LoadUISprite(BuffBoard().BuffBoardSprite, u"buff_board.spr");
  StageStarted = 1;
  // Cleared first because the assignment below destroys any earlier history, and the global must
  // not point at it meanwhile.
  g_pChatHistory = nullptr;
  Chat().ChatHistoryPtr = std::make_unique<ChatHistory>();
  g_pChatHistory = Chat().ChatHistoryPtr.get();
  AddChatLine(g_pChatHistory, 7, StringText(100210));
  GetChatWindowPort().ResetChatFade();
  Chat().ChatEnterArmed = 1;
  ComputeIconAreas();
  GetMyCharSelect().ResetList();
  if (!courier.Exists()) courier.Create(kCourierItemKind, kCourierDollKind);
  // The component is started only for partner code 1012 and only when it is not running yet. If
  // the start fails, Create ends here and none of the steps below run.
  if (WebComponentStarted == 0 && PartnerCode == "1012" && !StartWebComponent()) return;
  Map().MapBgmLock = -1;
  SetDefaultLook();
  LoadHiddenCash(*this);
  LoadUISprite(Map().SeanceLoadingSprite, u"seance_loading.spr");
  ClearParcelSlotsA(*this);
  ClearParcelSlotsB(*this);
  ClearEventLists(*this);
  LoadAreaLinks(*this);
  ClearNpcTarget(*this);
  LoadUISprite(Map().ChannelSignalSprite, u"img_channel_state_signal.spr");
  // The channel list shows the channel entered as its selected row.
  if (CGUIDialog* info = FindDialog(kMinimapDialogId))
    if (CGUIListControl* channels = info->GetListControl(kMinimapChannelList))
      channels->selected = GetMyCharSelect().GetChannelIndex();
  WindowsData().GmDisplaySwitch = 1;
}

void MyStage::FadeIn() {
  if (g_pProject == nullptr || g_pProject->GetMapView() == nullptr) return;
  StageState& state = GetStageState();
  // At theme 0, stage 0 the phase moves to 4 on the first call, without waiting for the fade to
  // end.
  if (state.CurrentTheme == 0 && state.CurrentStage == 0) ChapterPhase = 4;
  if (ScreenFadeAlpha > 0) {
    // From 255, twelve calls leave 15 and the thirteenth gives -5. The call after that takes the
    // other branch, sets 0 and does the arrival work.
    ScreenFadeAlpha -= 20;
  } else {
    state.LoadingScreenState = 3;
    ScreenFadeAlpha = 0;
    ChapterPhase = 4;
    // The special stages time their guide texts from here.
    OverlaysData().StageStartTime = TickCount();
    ChooseStageTitle(*this);
    // Has to follow ChooseStageTitle, which gives theme 11 the kind 15 when it is entered from
    // another theme. Stages 31 to 49 show no banner.
    if (g_pProject->theme == 11 && g_pProject->stage >= 31 && g_pProject->stage <= 49)
      Map().StageTitleKind = 0;
    // ChooseStageTitle may leave the kind untouched, so a value above 0 from earlier starts the
    // banner as well.
    if (Map().StageTitleKind > 0) {
      Map().StageTitleOn = 1;
      Map().StageTitleFrames = 280;
    }
    // A thread from an earlier arrival is stopped before a new one starts. The new run prepares
    // the next particle manager.
    if (OwnsThread()) Stop();
    Start();
  }
  // Outside the fade branches, so a waiting notice appears on the first call, while the screen is
  // still dark. Clearing it keeps it to one showing.
  if (!PendingStageNotice.empty()) {
    ShowSystemMessage(PendingStageNotice.c_str(), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                      0xFFFFFFFFu);
    PendingStageNotice.clear();
  }
}

void MyStage::FadeOut() {
  if (ScreenFadeAlpha < 255) {
    // From 0, thirteen calls reach 260; the fourteenth sets the value back to 255 and changes the
    // map.
    ScreenFadeAlpha += 20;
    return;
  }
  ScreenFadeAlpha = 255;
  StageState& state = GetStageState();
  // For theme 0 the chapter and phase are set before the map change, unlike for the other themes.
  if (state.WarpTheme == 0) {
    ChapterIndex = kChapterStage;
    ChapterPhase = 3;
    ChangeMap(0, state.WarpStage, state.WarpX, state.WarpY);
    return;
  }
  ChangeMap(state.WarpTheme, state.WarpStage, state.WarpX, state.WarpY);
  // WarpTheme was not 0 before the call above, so this second change runs only if that call set it
  // to 0.
  if (state.WarpTheme == 0) ChangeMap(0, state.WarpStage, state.WarpX, state.WarpY);
}

void MyStage::Leave() {
  // Both links are closed before the chapter switches to the character list.
  GetFieldServer().Disconnect();
  GetMessengerServer().Disconnect();
  ChapterIndex = kChapterCharacterList;
  ChapterPhase = 1;
}

void MyStage::Quit() {
  SetQuitFlag(true);
}

void DropDarkMask(MyStage& stage) {
  // The project holds a plain pointer to the mask. It is cleared only when it points at this
  // stage's sprite, so a mask set from elsewhere stays, and it must be cleared before the sprite
  // is destroyed.
  if (g_pProject != nullptr && g_pProject->minimapMaskSprite == stage.Map().DarkMaskSprite.get())
    g_pProject->minimapMaskSprite = nullptr;
  stage.Map().DarkMaskSprite.reset();
}

void MyStage::ReleaseResources() {
  if (WebComponentStarted != 0) {
    WebComponentShutdown();
    WebComponentStarted = 0;
  }
  LocalPlayer = nullptr;
  StageStarted = 0;
  // Cleared only if it points at this stage's history, and before that history is destroyed.
  if (g_pChatHistory == Chat().ChatHistoryPtr.get()) g_pChatHistory = nullptr;
  Chat().ChatHistoryPtr.reset();
  DropDarkMask(*this);
  WorldMap().WorldMapPosMarker.reset();
  WorldMap().WorldMapSprite.reset();
  WorldMap().WorldMapAniSprite.reset();
  WorldMap().WorldMapTotalSprite.reset();
  WorldMap().WorldMapEtcSprite.reset();
  WorldMap().WorldMapPosSprite.reset();
  WorldMap().WorldMapPosMotion.reset();
  // The thread must have ended before the prepared manager is dropped below, or Run could store a
  // new one afterwards.
  if (OwnsThread()) Stop();
  Map().DungeonRecords.clear();
  GetStorageCourierPort().Release();
  Map().SeanceLoadingSprite.reset();
  {
    std::lock_guard<std::mutex> hold(prepared_lock_);
    prepared_particles_.reset();
  }
  ParticleManagerPtr.reset();
  BuffBoard().BuffBoardSprite.reset();
  Map().ChannelSignalSprite.reset();
  for (std::unique_ptr<jSprite>& sprite : HudData().HudIconSprites) sprite.reset();
}

// ---- the title banner ----

namespace {

// The title of a region entered from another theme; -1 leaves the kind unchanged.
int32_t RegionTitle(int32_t t, int32_t s) {
  // Themes whose title depends on the stage, or whose number is listed here, return from the
  // switch and never reach the table. Theme 1 gives 13 at stage 42 and 1 at stage 3, but -1 at
  // stage 10.
  switch (t) {
    case 1:
      return s >= 1 && s <= 4 ? 1 : s == 42 ? 13 : s == 43 ? 14 : -1;
    case 10:
      return s >= 1 && s <= 4 ? 10 : s == 5 ? 11 : -1;
    case 23:
      return s >= 16 && s <= 18 ? 26 : 25;
    case 26:
      return s >= 0 && s <= 11 ? 29 : s >= 12 && s <= 14 ? 30 : -1;
    case 27:
      return s != 21 && s != 22 ? 27 : -1;
    case 51:
      return (s >= 0 && s <= 11) || s == 21 || s == 22 ? 54 : s == 19 ? 55 : -1;
    case 52:
      return s == 19 ? 55 : 59;
    case 64:
      return s == 92 || s == 96 ? 68 : s == 93 || s == 94 || s == 95 || s == 97 ? 69 : -1;
    case 103:
      return 62;
    case 1011:
      return 38;
    case 1041:
      return 39;
    default:
      break;
  }
  struct Fixed {
    int32_t theme, kind;
  };
  // Pairs of theme and title kind for themes with one title throughout: theme 7 gives 8 at any
  // stage. A theme found in neither place, such as 29, gives -1.
  static constexpr Fixed kFixed[] = {
      {2, 2},   {3, 6},   {4, 5},   {5, 3},   {6, 4},   {7, 8},   {8, 7},   {9, 12},  {11, 15},
      {12, 16}, {13, 18}, {14, 17}, {15, 19}, {16, 9},  {17, 21}, {18, 20}, {19, 22}, {20, 41},
      {21, 40}, {22, 25}, {24, 24}, {25, 23}, {28, 28}, {31, 31}, {32, 32}, {33, 33}, {34, 34},
      {37, 48}, {38, 49}, {39, 50}, {40, 51}, {41, 52}, {42, 42}, {43, 43}, {44, 44}, {45, 45},
      {46, 46}, {47, 53}, {48, 47}, {49, 57}, {50, 56}, {53, 60}, {54, 61}, {55, 64}, {56, 66},
      {57, 67}, {60, 70}, {62, 71}, {63, 72}, {65, 73}, {67, 74}, {68, 75}};
  for (const Fixed& f : kFixed)
    if (f.theme == t) return f.kind;
  return -1;
}

void RedNotice1015062() {
  MainNoticeLines.AddLine(StringText(1015062), 255, 0, 0, 1000);
}

}  // namespace

// Reads the project without a null check; FadeIn has already made that check. Entering from
// another theme is settled by RegionTitle alone, while a move within a theme sets a title only
// under the rules further down.
void ChooseStageTitle(MyStage& my_stage) {
  const int32_t t = g_pProject->theme, s = g_pProject->stage;
  const int32_t pt = g_pProject->prevTheme, ps = g_pProject->prevStage;
  auto in = [](int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; };
  if (t != pt) {
    const int32_t kind = RegionTitle(t, s);
    if (kind >= 0) my_stage.Map().StageTitleKind = kind;
    // Kind 54 covers stages 0 to 11, 21 and 22, so entering theme 51 at stage 19 brings no red
    // notice.
    if (t == 51 && kind == 54) RedNotice1015062();
    return;
  }
  // Only crossing the border of stages 16 to 18 counts: 15 to 16 gives 26, 17 to 18 changes
  // nothing, and 18 to 19 gives 25 further down.
  if (t == 23 && in(s, 16, 18) && !in(ps, 16, 18)) my_stage.Map().StageTitleKind = 26;
  if (t == 103) {
    // Stages 4 to 10 leave the kind as it was. Entry from another theme gives 62 at any stage, so
    // 63 is set only by moves inside the theme.
    if (in(s, 1, 3)) my_stage.Map().StageTitleKind = 62;
    if (in(s, 11, 15)) my_stage.Map().StageTitleKind = 63;
  }
  if (t == 23 && in(ps, 16, 18) && !in(s, 16, 18)) my_stage.Map().StageTitleKind = 25;
  if (t == 51) {
    // Wider than on entry: stages 12 to 18 and 20 bring the notice too, and it comes whether or
    // not the title changes.
    if (in(s, 0, 22) && s != 19) RedNotice1015062();
    if (s == 1 && ps == 19) my_stage.Map().StageTitleKind = 54;
    if (s == 19) my_stage.Map().StageTitleKind = 55;
  }
  if (t == 1) {
    if (s == 42)
      my_stage.Map().StageTitleKind = 13;
    else if (s == 43)
      my_stage.Map().StageTitleKind = 14;
    else if (ps == 42 || ps == 43)
      my_stage.Map().StageTitleKind = 1;
  }
  if (t == 10) {
    if (s == 5)
      my_stage.Map().StageTitleKind = 11;
    else if (ps == 5)
      my_stage.Map().StageTitleKind = 10;
  }
  // Entering theme 27 at stage 21 or 22 sets no title, so the move from there to stage 0 sets it.
  if (t == 27 && (ps == 21 || ps == 22) && s == 0) my_stage.Map().StageTitleKind = 27;
  if (t == 26) {
    // As in theme 23, only a move between the two stage ranges counts: 11 to 12 gives 30, 12 to 11
    // gives 29, and 3 to 4 sets nothing.
    if (in(ps, 0, 11) && in(s, 12, 14)) my_stage.Map().StageTitleKind = 30;
    if (in(ps, 12, 14) && in(s, 0, 11)) my_stage.Map().StageTitleKind = 29;
  }
}

}  // namespace vaelmoor
