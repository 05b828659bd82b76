#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <mutex>

#include "core/chapter_machine.h"
#include "field/field_msg_layouts.h"
#include "net/thread.h"
#include "objects/cursor_look.h"
#include "platform/web_component.h"

namespace vaelmoor {

class CGUIDialog;
class jObject;
class jObject_MyPlayer;
class ParticleManager;

// The stage's data by concern, each in stage/my_stage_<concern>.h.
struct MyStageWindowsData;
struct MyStageMap;
struct MyStageWarMaps;
struct MyStageHudData;
struct MyStageWorldMap;
struct MyStageMouseData;
struct MyStageWorldData;
struct MyStageBuffBoard;
struct MyStageChat;
struct MyStageActions;
struct MyStageArrival;
struct MyStageWar;
struct MyStageCombat;
struct MyStageBuffBarsData;
struct MyStageInvenPanelData;
struct MyStageFrame;
struct MyStageOverlaysData;
struct MyStageNotices;
struct MyStageRidingData;
struct MyStageNpcTalk;
struct MyStageInDun;
struct MyStageEvents;
struct MyStageRoutesData;
struct MyStageNpcText;
struct MyStageResults;
struct MyStageGuildMarks;
class PVP;
class Dialog_FileOpen;
class ResourceReset;

// The game stage, chapter 5: the world of one map, its objects, drawing, mouse handling and map
// changes. One object for the run (app owns it; g_pMyStage); main thread, except the stage
// thread that prepares a fresh particle manager, which the main thread takes over between frames.
// Its data lives in one struct per concern (stage/my_stage_<concern>.h), and the functions of a
// concern are free functions taking the stage, declared beside that struct.
class MyStage final : public CMyChapter, private Thread, private WebComponentListener {
 public:
  MyStage();
  ~MyStage() override;
  MyStage(const MyStage&) = delete;
  MyStage& operator=(const MyStage&) = delete;

  // ---- the stage's data by concern ----
  MyStageWindowsData& WindowsData() { return *windows_; }
  const MyStageWindowsData& WindowsData() const { return *windows_; }
  MyStageMap& Map() { return *map_; }
  const MyStageMap& Map() const { return *map_; }
  MyStageWarMaps& WarMaps() { return *war_maps_; }
  const MyStageWarMaps& WarMaps() const { return *war_maps_; }
  MyStageHudData& HudData() { return *hud_; }
  const MyStageHudData& HudData() const { return *hud_; }
  MyStageWorldMap& WorldMap() { return *worldmap_; }
  const MyStageWorldMap& WorldMap() const { return *worldmap_; }
  MyStageMouseData& MouseData() { return *mouse_; }
  const MyStageMouseData& MouseData() const { return *mouse_; }
  MyStageWorldData& WorldData() { return *world_; }
  const MyStageWorldData& WorldData() const { return *world_; }
  MyStageBuffBoard& BuffBoard() { return *buffboard_; }
  const MyStageBuffBoard& BuffBoard() const { return *buffboard_; }
  MyStageChat& Chat() { return *chat_; }
  const MyStageChat& Chat() const { return *chat_; }
  MyStageActions& Actions() { return *actions_; }
  const MyStageActions& Actions() const { return *actions_; }
  MyStageArrival& Arrival() { return *arrival_; }
  const MyStageArrival& Arrival() const { return *arrival_; }
  MyStageWar& War() { return *war_; }
  const MyStageWar& War() const { return *war_; }
  MyStageCombat& Combat() { return *combat_; }
  const MyStageCombat& Combat() const { return *combat_; }
  MyStageBuffBarsData& BuffBarsData() { return *buffbars_; }
  const MyStageBuffBarsData& BuffBarsData() const { return *buffbars_; }
  MyStageInvenPanelData& InvenPanelData() { return *inven_; }
  const MyStageInvenPanelData& InvenPanelData() const { return *inven_; }
  MyStageFrame& Frame() { return *frame_; }
  const MyStageFrame& Frame() const { return *frame_; }
  MyStageOverlaysData& OverlaysData() { return *overlays_; }
  const MyStageOverlaysData& OverlaysData() const { return *overlays_; }
  MyStageNotices& Notices() { return *notices_; }
  const MyStageNotices& Notices() const { return *notices_; }
  MyStageRidingData& RidingData() { return *riding_; }
  const MyStageRidingData& RidingData() const { return *riding_; }
  MyStageNpcTalk& NpcTalk() { return *npctalk_; }
  const MyStageNpcTalk& NpcTalk() const { return *npctalk_; }
  MyStageInDun& InDun() { return *indun_; }
  const MyStageInDun& InDun() const { return *indun_; }
  MyStageEvents& Events() { return *events_; }
  const MyStageEvents& Events() const { return *events_; }
  MyStageRoutesData& RoutesData() { return *routes_; }
  const MyStageRoutesData& RoutesData() const { return *routes_; }
  MyStageNpcText& NpcText() { return *npctext_; }
  const MyStageNpcText& NpcText() const { return *npctext_; }
  MyStageResults& Results() { return *results_; }
  MyStageGuildMarks& GuildMarks() { return *guild_marks_; }
  // The stage's worker threads: the duel pictures, the guild-mark file selection, the effect
  // resource refresh.
  PVP& Pvp() { return *pvp_; }
  Dialog_FileOpen& FileOpenThread() { return *file_open_; }
  ResourceReset& ResourceResetThread() { return *resource_reset_; }

  // ---- chapter operations ----
  void Create() override;
  void FadeIn() override;
  int Draw() override;
  void Update() override;
  void Leave() override;
  void FadeOut() override;
  void Quit() override;
  void OnLButtonDown(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam,
                     int32_t x, int32_t y) override;
  void OnLButtonUp(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam,
                   int32_t x, int32_t y) override;
  void ReleaseResources();

  // ---- map change (members: they use the private halves below) ----
  void ChangeMap(int32_t theme, int32_t stage, int32_t x, int32_t y);
  static bool IsMainBandSkillId(int32_t id) { return id >= 100 && id <= 8999; }

  // ---- per-frame update, in the order Update runs them ----
  // The world step of the update (a member: it uses the hover test and the effects' bytes).
  void UpdateWorld();
  // Takes over the particle manager the stage thread prepared, if any (main thread, between
  // frames).
  void AdoptPreparedParticles();
  // Hover test of one object at the stored mouse position (the world step and the NPC talk).
  // The world's hover test of the object under the mouse; `quest_call_reaches`: a point inside
  // the quest call window counts even where a dialog covers it (players and NPCs).
  bool Hovered(const jObject& object, bool quest_call_reaches) const;

  // ---- members ----
  // Non-zero once Create has loaded the stage's sprites and state.
  int32_t StageStarted = 0;
  // 0 while the stage runs; 1 while a return to character selection is pending, 2 while a quit
  // is pending, with the updates left until it is carried out.
  int32_t BusyCounter = 0;
  int32_t LeaveCountdown = 0;
  jObject_MyPlayer* LocalPlayer = nullptr;
  uint8_t WebComponentStarted = 0;
  FieldMsg588 FieldMsg588Record;
  std::unique_ptr<ParticleManager> ParticleManagerPtr;

  // Mouse move, right button, double click and wheel.
  void OnMouseMove(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam,
                   int32_t x, int32_t y) override;
  void OnRButtonDown(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam,
                     int32_t x, int32_t y) override;
  void OnRButtonUp(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam,
                   int32_t x, int32_t y) override;
  void OnLButtonDblClk(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam,
                       int32_t x, int32_t y) override;

 private:
  uint32_t Run() override;
  void OnWebWindowEvent(uint32_t event, uint32_t window) override;
  void OnCookieRefresh(uint32_t status) override;
  bool StartWebComponent();
  void ComputeIconAreas();
  // Map change halves (my_stage_map_change.cpp).
  bool LoadOnlineMap(int32_t theme, int32_t stage, int32_t x, int32_t y);
  bool LoadTutorialMap(int32_t stage, int32_t x, int32_t y);
  void PlaceCamera(int32_t x, int32_t y);
  void FinishMapChange(int32_t theme, int32_t stage);
  void RestoreTimerPlates();
  // The world update's cursor look over what the mouse points at (my_stage_world.cpp).
  void ShowHoverCursor(CursorMotion motion, std::initializer_list<CursorMotion> keep);
  // The first tutorial map's hints: an object within `reach` of the local player in x and in y,
  // and the hint object put over the player.
  bool WithinOfLocalPlayer(const jObject& object, double reach) const;
  void ShowTutorialHint(int32_t type_id, int32_t motion);
  // The right button's attached panel and quest-tracker spot (my_stage_mouse_move.cpp).
  bool PassAttachedPanel(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam);
  void ToggleQuestTrackerOnRightPress(int32_t x, int32_t y);
  // The HUD hot spots of a left press; true when a row ends the press.
  bool PressHudIcons(int32_t x, int32_t y);
  void OpenEventWindow();
  // The left press's helper-guide switch and its screen buttons (soul shop, wedding targets,
  // buff cancel).
  void PressHelperGuide(int32_t x, int32_t y);
  // True when (x, y) is on the helper's spot while no full-screen window or world map covers it
  // (my_stage_mouse.cpp).
  bool OnHelperSpot(int32_t x, int32_t y);
  void PressHelperMarker(int32_t x, int32_t y);
  void PressScreenButtons(int32_t x, int32_t y);
  void PressChatShowSwitch(int32_t x, int32_t y);
  std::unique_ptr<MyStageWindowsData> windows_;
  std::unique_ptr<MyStageMap> map_;
  std::unique_ptr<MyStageWarMaps> war_maps_;
  std::unique_ptr<MyStageHudData> hud_;
  std::unique_ptr<MyStageWorldMap> worldmap_;
  std::unique_ptr<MyStageMouseData> mouse_;
  std::unique_ptr<MyStageWorldData> world_;
  std::unique_ptr<MyStageBuffBoard> buffboard_;
  std::unique_ptr<MyStageChat> chat_;
  std::unique_ptr<MyStageActions> actions_;
  std::unique_ptr<MyStageArrival> arrival_;
  std::unique_ptr<MyStageWar> war_;
  std::unique_ptr<MyStageCombat> combat_;
  std::unique_ptr<MyStageBuffBarsData> buffbars_;
  std::unique_ptr<MyStageInvenPanelData> inven_;
  std::unique_ptr<MyStageFrame> frame_;
  std::unique_ptr<MyStageOverlaysData> overlays_;
  std::unique_ptr<MyStageNotices> notices_;
  std::unique_ptr<MyStageRidingData> riding_;
  std::unique_ptr<MyStageNpcTalk> npctalk_;
  std::unique_ptr<MyStageInDun> indun_;
  std::unique_ptr<MyStageEvents> events_;
  std::unique_ptr<MyStageRoutesData> routes_;
  std::unique_ptr<MyStageNpcText> npctext_;
  std::unique_ptr<MyStageResults> results_;
  std::unique_ptr<MyStageGuildMarks> guild_marks_;
  std::mutex prepared_lock_;
  std::unique_ptr<ParticleManager> prepared_particles_;
  // The kind-3970 effects' active bytes of the last update (the sound on their end).
  std::array<uint8_t, 400> effect_active_{};
  // Built in this order with the stage; each stops its own run when it goes.
  std::unique_ptr<PVP> pvp_;
  std::unique_ptr<Dialog_FileOpen> file_open_;
  std::unique_ptr<ResourceReset> resource_reset_;
};

// The set-up dialog 17026's tab 1..3: its page value and control groups; any other tab
// changes nothing.
void ShowSetupTab(CGUIDialog& dialog, int32_t tab);
// The free-warp window's rows: one radio button per destination.
void RebuildListRows();

// True on theme 42 stages 4 and 5 (the dungeon result's maps).
bool IsInDunResultMap();
// The developer dump: "petstatevalue.txt" replaced with the value as "%d\n", only for the
// developer accounts of the stage settings.
void WritePetStateDebug(int32_t value);

// The six digit frames of a dungeon time limit of `frames` update steps (40 a second): hours,
// minutes and seconds, two digits each.
std::array<int32_t, 6> LimitTimeDigits(int32_t frames);

// The waiting text with its dots (0 to 3 by the frame counter), in red at (440, 720).
void DrawWaitingText();

// The own character's appearance on a tutorial map (no server round trip): the own index, the
// map and place, the body kind of the own state and its six starting pieces of equipment.
FieldMsg30 BuildTutorialAppearance(int32_t stage, int32_t x, int32_t y);

// The one stage, set while app's owner holds it; null before and after.
extern MyStage* g_pMyStage;

}  // namespace vaelmoor
