#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/chapter_machine.h"
#include "field/field_msg_layouts.h"
#include "net/thread.h"
#include "platform/rect.h"
#include "platform/web_component.h"
#include "stage/area_links.h"
#include "stage/basic_attack.h"
#include "stage/chat_history.h"
#include "stage/chat_line.h"
#include "stage/inven_panel_entry.h"
#include "stage/stage_record_helpers.h"
#include "world/map_environment.h"

namespace vaelmoor {

class jSprite;
class jMotionSet;
class CGUIDialog;
class jObject;
class jObject_MyPlayer;
class jObject_Player;
class jObject_PlayerShadow;
class jObject_Effect;
class jObject_Item;
class jObject_Instantly_Item;
class jObject_Object;
class jObject_Monster;
class jObject_Seance;
class ParticleManager;
class jObject_PET;
class jObject_Seance;
class jObject_EquipNPC;
struct PlayerEquipIds;
struct WorldMapRecord;

// The game stage, chapter 5: the world of one map, its objects, drawing, mouse handling and map
// changes. One object for the run (app owns it; g_pMyStage); main thread, except the stage
// thread that prepares a fresh particle manager, which the main thread takes over between frames.
struct MyStageWindowsData;
struct MyStageMap;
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

class MyStage final : public CMyChapter, private Thread, private WebComponentListener {
 public:
  MyStage();
  ~MyStage() override;
  MyStage(const MyStage&) = delete;
  MyStage& operator=(const MyStage&) = delete;

  // ---- the stage's data by concern (stage/my_stage_<concern>.h) ----
  MyStageWindowsData& WindowsData() { return *windows_; }
  const MyStageWindowsData& WindowsData() const { return *windows_; }
  MyStageMap& Map() { return *map_; }
  const MyStageMap& Map() const { return *map_; }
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
  void RouteMouseToDialogs(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam,
                           int32_t x, int32_t y);
  void ReleaseResources();
  // Frees the dark map's mask and takes it back from the minimap, which draws its edge from it.
  void DropDarkMask();

  // ---- map change ----
  void ChangeMap(int32_t theme, int32_t stage, int32_t x, int32_t y);
  // The title banner of the map just entered (the fade-in's choice).
  void ChooseStageTitle();
  // ---- map rules ----
  // Whether another player (by name; empty: any) may be attacked on the current map.
  bool CanAttackPlayer(std::u16string_view name = {}) const;
  // The map lists of the war rules: rule 1 the maps shut to guild-war fights, rule 2 every map
  // but the war field.
  static bool IsWarExemptStage(int32_t rule, int32_t theme, int32_t stage);
  // Whether the player may walk into (theme, stage) now; a refusal has told the player why.
  bool CanEnterStage(int32_t theme, int32_t stage) const;
  // Monster name tags are drawn on this map.
  static bool ShowsMonsterNameTags();
  static bool IsMainBandSkillId(int32_t id) { return id >= 100 && id <= 8999; }

  // ---- item rules ----
  // The parcel service's fee for `count` items of kind 1..5 (kind 1 by the item in pocket 1 at
  // `slot`), shown in the parcel window; 0 for another kind.
  int32_t ComputeParcelFee(int32_t kind, int32_t slot, uint8_t express, int32_t count);
  // Days from the time of the item in pocket 3 at `slot` to today (-1 for a negative time or no
  // item); remembers the slot for the question's answer.
  int32_t GetItemDaysSince(int32_t slot);
  // Shows the use question of an item held `days` (A: most timed items, B: the two others).
  void AskDaysItemUseA(int32_t days);
  void AskDaysItemUseB(int32_t days);

  // ---- characters ----
  void OnCharacterAppear(FieldMsg30& message);

  // ---- spawning ----
  jObject_Effect* CreateEffectObject(jSprite* sprite, jMotionSet* motions, int32_t typeId,
                                     int32_t motion, double x, double y, uint8_t flag,
                                     int8_t direction);
  jObject_Item* CreateDroppedItem(jSprite* sprite, jMotionSet* motions, int32_t typeId,
                                  int32_t motion, double x, double y, int8_t direction);
  jObject_Instantly_Item* CreateInstantItem(jSprite* sprite, jMotionSet* motions, int32_t typeId,
                                            int32_t motion, double x, double y, int8_t direction);
  jObject_Player* CreatePlayer(jSprite* sprite, jMotionSet* motions, int32_t typeId, int32_t motion,
                               double x, double y, int8_t direction);
  jObject_MyPlayer* CreateMyPlayer(jSprite* sprite, jMotionSet* motions, int32_t typeId,
                                   int32_t motion, double x, double y, int8_t direction);
  jObject_PlayerShadow* CreatePlayerShadow(jSprite* sprite, jMotionSet* motions, int32_t typeId,
                                           int32_t motion, double x, double y, int8_t direction,
                                           jObject* owner,
                                           uint8_t own);  // owner: a pooled player or the local one
  jObject_Object* CreateMapObject(int32_t typeId, int32_t motion, double x, double y, uint8_t kind,
                                  int8_t direction);
  jObject_Monster* CreateMonster(int32_t typeId, int32_t motion, double x, double y, uint8_t mode,
                                 int8_t direction);
  void SpawnPetEffect(int32_t kind);
  // ---- summoned spirits ----
  // A pool effect of a kind in 8000..8999 at the spirit of that owner, filled from the spirit;
  // its attack sound plays near the local player. Null without a loaded world, for another kind,
  // without such a spirit or a free effect.
  jObject_Effect* SpawnSeanceEffect(int32_t ownerId, int32_t kind, int32_t value);
  // The spirit's element effect of the kind (140..143), replacing the one it held; nothing for
  // a kind without an effect sprite.
  void AttachEffectToSeanceA(jObject_Seance& spirit, int32_t kind);
  // ---- monster effects ----
  // A pool effect of a kind in 3001..4000 or 6001..7000 at the monster of that server id (kind
  // 3418 at (0, 1000) with the monster turned right; 3424 with the monster turned to the map's
  // middle), marked as the monster's and carrying `value`. Null without a loaded world, for
  // another kind, without such a monster or a free effect.
  jObject_Effect* SpawnMonsterEffect(int32_t serverId, int32_t kind, int32_t value);
  // A heap effect of the kind into the monster's first or second slot, replacing the one held;
  // null (the slot kept) for a kind without an effect sprite.
  jObject_Effect* AttachEffectToMonsterA(jObject_Monster& monster, int32_t kind);
  jObject_Effect* AttachEffectToMonsterB(jObject_Monster& monster, int32_t kind);

  // ---- per-frame update, in the order Update runs them ----
  void UpdateTimersBeforeInput();
  void UpdateHelperGuide();
  void UpdateTimersBeforeWorld();
  void UpdateTransitMaps();
  void UpdateHooksBeforeWorld();
  void UpdateAmbience(int32_t mode);
  // The stage's keyboard and gamepad handling for this update (the stage's key messages do
  // nothing).
  void ProcessStageKeys(jObject_MyPlayer* player);
  void UpdateWorld();
  void UpdateCamera();
  void UpdateToggledSkills();
  void UpdateSoulWarriorWindow();
  void UpdateWorldMapPanels();
  void UpdateAfterWorldScene();
  void UpdateAfterWorldDialogs();
  // The pending leave: counts LeaveCountdown down and carries the leave out at its end.
  void UpdateLeave();
  void UpdateEndOfFrame();
  // Enter confirms the message boxes or opens the chat box (behind its latch); the chat-tab key
  // walks the chat tabs with their filter boxes. True when the key pass ends here.
  bool ProcessChatKeys(jObject_MyPlayer& player);
  // Enter on the visible message box, by its kind: the plain notice is closed and the event-hall
  // question answered. True when the key pass ends here.
  bool AnswerMessageBoxByEnter(jObject_MyPlayer& player);
  // The yes to the event-hall question: refused while the player is busy, down, in a battle
  // match or in the second form; otherwise the move to the hall with the return point kept and
  // the screen at the base resolution (nothing is sent from the hall itself).
  void AnswerEventHallQuestion(jObject_MyPlayer& player);
  // The chat-tab key's steps: the filter boxes set from the new tab's preset over the shown
  // chat list, and the focus moved between the two edit boxes of the dialogs that have them.
  void ShowChatTabFilters();
  void SwapEditBoxFocus();
  // The movement step of the key pass: portals, the defence stance, drop-down, the guild-war
  // key, jumps, walking and facing; true when it ends the key pass.
  bool ProcessMovementKeys(jObject_MyPlayer& player);
  // Tells the special stage's guide about an event (kind, value); nothing without the guide.
  void NotifySpecialStage(int32_t kind, int32_t value);
  // The portal step of the use key: true when the player left through a portal (or was moved
  // within the map) in this frame.
  bool ProcessPortalKeys(jObject_MyPlayer& player);
  // The Enter step of the chat box: the typed line is refused, run as a command or sent as chat
  // of the current tab. True when the box stays open (its text is cleared either way).
  bool ProcessChatLine(std::u16string_view line);
  // The interruption before the quick-slot keys: action and arrow keys switch the toggled skills
  // off; true when the pass ends here.
  bool ProcessSkillInterruption(jObject_MyPlayer& player);
  // The quick-slot keys use the skill or item of their cell; true when the pass ends here.
  bool ProcessQuickSlotKeys(jObject_MyPlayer& player);
  // A quick-use item of the bar (`slot`: the cell's index); true when the pass ends here.
  bool UseQuickUseItem(jObject_MyPlayer& player, int32_t itemId, uint16_t slot);
  // The Space step: a stall request, the event item's request or the basic attack; true when
  // the pass ends here.
  bool ProcessSpaceKey(jObject_MyPlayer& player);
  // The basic attack of one Space press.
  void BasicAttack(jObject_MyPlayer& player);
  // Takes over the particle manager the stage thread prepared, if any (main thread, between
  // frames).
  void AdoptPreparedParticles();

  // ---- members ----
  // Non-zero once Create has loaded the stage's sprites and state.
  int32_t StageStarted = 0;
  // 0 while the stage runs; 1 while a return to character selection is pending, 2 while a quit
  // is pending, with the updates left until it is carried out.
  int32_t BusyCounter = 0;
  int32_t LeaveCountdown = 0;
  jObject_MyPlayer* LocalPlayer = nullptr;
  uint8_t WebComponentStarted = 0;
  // The own character's state code; 3, 12 and 67 hide the effects and particles of a frame.
  FieldMsg588 FieldMsg588Record;
  std::unique_ptr<ParticleManager> ParticleManagerPtr;

  // ---- character action keys and the rest of the quick-slot keys ----
  // The action keys: sit, the form toggle, the seance card refusals, pick-up and the buff bars;
  // true when the pass ends here.
  bool ProcessActionKeys(jObject_MyPlayer& player);
  bool SitDown(jObject_MyPlayer& player, bool fromKey);
  bool ToggleForm(jObject_MyPlayer& player);
  bool RefuseSeanceCards();
  // The first money entry, then the first item, within reach is asked for; true when one was.
  bool PickUpNearby(jObject_MyPlayer& player, bool pickUpKey);
  void ToggleBuffBars();
  // The end every character action shares: no target, no skill step, the attack words and
  // the action byte cleared, no pending action.
  void EndPlayerAction(jObject_MyPlayer& player);
  // Skill step, action code, act state, pending move and lock state all 0.
  bool PlayerIdle(const jObject_MyPlayer& player) const;
  // The states that refuse the keys before the quick-slot keys (steering, stalls, the freeze);
  // true when the pass ends here.
  bool ProcessBlockingStates(jObject_MyPlayer& player);
  // The character preview's practice keys (theme 0): run mode, practice attack, quick action.
  void PracticeKeys(jObject_MyPlayer& player);
  // An item cell of the bar that is not a quick-use item: the quick-bar item rules; true when
  // the pass ends here.
  bool ApplyQuickBarItemRules(int32_t row, int32_t cell, int32_t itemId, int32_t tab,
                              int32_t index);
  // The pet state bar's combine button is marked.
  bool PetCombineMarked() const;
  // The input dialog 18600 of the two input items.
  void OpenInputItemDialog(int32_t itemId);
  // The pet combine of a combine item; true when the pass ends here.
  bool CombinePet(jObject_MyPlayer& player, int32_t itemId);
  // ---- looks, companions, character lists, ambience, numbers, buff bars, mouse ----
  // The equipment looks from the eleven ids E0..E10 (false only for a null object), the
  // wedding costume of another player and the soul form's growth looks.
  bool ApplyMyPlayerEquipLook(jObject_MyPlayer* player, const PlayerEquipIds& ids);
  bool ApplyPlayerEquipLook(jObject_Player* player, const PlayerEquipIds& ids);
  bool ApplyPlayerEquipLookNoCostume(jObject_Player* player, const PlayerEquipIds& ids);
  bool ApplyEquipNpcLook(jObject_EquipNPC* npc, const PlayerEquipIds& ids);
  void ApplyWeddingCostume(jObject_Player* player);
  bool ApplyMyPlayerGrowthLook(jObject_MyPlayer* player);
  bool ApplyPlayerGrowthLook(jObject_Player* player);
  // The companions of a character; null when none was made.
  jObject_Seance* SpawnSeance(int32_t itemId, uint8_t level, jObject* owner, bool own);
  jObject_PET* SpawnPet(int32_t petId, std::u16string_view name, uint8_t level, int32_t value1,
                        int32_t value2, uint32_t amount, uint32_t decorationId, uint32_t option,
                        uint8_t flag, jObject* owner, bool own);
  jObject_PET* SpawnPetB(int32_t petId, std::u16string_view name, uint8_t level, int32_t value1,
                         int32_t value2, uint32_t amount, uint32_t decorationId, uint32_t option,
                         uint8_t flag, jObject* owner, bool own);
  // Field messages 263 and 445 (a pet's second value), 92 (look change), the entries of 68
  // (area list) and 545 (information update).
  void OnPetValueUpdate(const FieldMsg263& message);
  void OnPetBValueUpdate(const FieldMsg445& message);
  void OnCharacterLookChange(FieldMsg92& message);
  void OnCharacterListEntry(const uint8_t* entry);
  void OnCharacterInfoUpdate(const uint8_t* entry);
  // Map music, the background reload and the world-map view.
  void PlayMapBgm(int32_t theme, int32_t stage);
  void PlayGuildWarBgm();
  void PlayCastleWarBgm();
  void ReloadMapBackground();
  void OpenWorldMapView();
  // A row of digit particles over a target; false when hidden or for a kind above 10.
  bool SpawnDamageNumber(int32_t kind, int32_t value, int32_t x, int32_t y, float vx, float vy,
                         int8_t style);
  // The three icon bars.
  void AddBuffIcon(int32_t id, int32_t duration);
  void RemoveBuffIcon(int32_t id);
  // The buff bar as the own state's handlers read it: its icon count, the id icon `index`
  // shows (0 outside the bar), and the deletion of one icon control that leaves the times.
  int32_t BuffIconCount();
  uint32_t BuffIconAt(int32_t index);
  void DeleteBuffIconControl(int32_t index);
  void RelayoutBuffBar();
  void AddSkillBuffIcon(int32_t id, int32_t duration);
  void RemoveSkillBuffIcon(int32_t id);
  void AddAreaBuffIcon(int32_t id);
  void RemoveAreaBuffIcon(int32_t id);
  bool IsSkillIconShown(int32_t id) const;
  // Mouse move, right button, double click and wheel.
  void OnMouseMove(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam,
                   int32_t x, int32_t y) override;
  void OnRButtonDown(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam,
                     int32_t x, int32_t y) override;
  void OnRButtonUp(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam,
                   int32_t x, int32_t y) override;
  void OnLButtonDblClk(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam,
                       int32_t x, int32_t y) override;

  // ---- Esc, the window keys, toggled skills and the nearest-target tests ----
  // The Esc steps of the key pass: the cash shop's branch, the events' questions and the main
  // step; each true when the pass ends here.
  bool ProcessCashShopEscape(jObject_MyPlayer& player);
  bool ProcessEscapeQuestions();
  bool ProcessEscapeKey(jObject_MyPlayer& player);
  // The window and toggle keys at their steps of the key pass (faction zone, chat size, the down
  // state, the game-master toggles, the map keys, emoticons, the window hot keys and the late
  // keys); the bool ones are true when the pass ends here.
  bool ProcessFactionZoneKeys();
  bool ProcessChatSizeKeys();
  bool ProcessDownStateKeys(jObject_MyPlayer& player);
  void ProcessGmToggleKeys();
  bool ProcessMapKeys(jObject_MyPlayer& player);
  bool ProcessEmoticonKeys();
  bool ProcessWindowHotKeys(jObject_MyPlayer& player);
  void ProcessLateKeys();
  // Keypad 1..5 while the party window is open: the shortcut item of the n-th other member.
  // True when one of them acted; `endPass` is set when its item's cool-down still runs.
  bool ProcessPartyShortcutKeys(bool& endPass);
  // Clicks button `buttonId` of dialog `dialogId` as a mouse click would; false without either.
  bool ClickDialogButton(uint32_t dialogId, uint32_t buttonId);
  // Toggled skills: switched off before actions that do not allow them (`all` 0 stops after
  // the first), put in line with the soul form, flipped from the toggle bar or by skill id.
  void SwitchOffActiveSkills(int32_t all);
  void ApplySoulFormSkills(int32_t value);
  void ToggleSkillFromBar(int32_t controlId);
  void ToggleSkillById(int32_t skillId);
  // The buff bar's delete button beside the pointer for a right press on icon `controlId`.
  void ShowBuffDeleteButton(int32_t controlId, int32_t x, int32_t y);
  // Up to six other players (kind 1), or monsters then players (kind 4, monsters + 10000), in
  // the box ahead of the caster, nearest first; 1 when one was found.
  uint8_t HitTestNearestPlayers(jObject_MyPlayer* caster, int32_t range, int32_t unused,
                                int32_t yLow, int32_t yHigh);
  uint8_t HitTestNearestTargets(jObject_MyPlayer* caster, int32_t range, int32_t unused,
                                int32_t yLow, int32_t yHigh);
  // The NPC text of a key pair, the escape wait, the follow window and the web window's reset.
  void FindRecordByPair(int32_t key1, int32_t key2, int32_t kind);
  void BeginEscapeWait();
  void ToggleFollowWindow();
  void ResetPendingWindows();

  // ---- frame groups: timers, transit maps, after the world, leaving, end of the frame ----
  // The groups of the update that its order file leaves out.
  void UpdateHooksBeforeWorldSteps();
  // The stage's resource-reset worker started again (the frame sleeps 100 ms after it).
  void RestartResourceReset();
  // The return to character selection at the end of a leave countdown.
  void ReturnToCharSelect();
  // A channel move: the select-server request of the server and channel chapter (main
  // thread), and the connection thread's step that reconnects character selection.
  void SendSelectServer();
  void ReconnectForChannelMove();
  // Riding the summoned pet (the key pass calls the step in place of the action keys).
  bool IsRidingPet() const;
  bool IsPetActionLocked() const;
  void RidingStep();
  void RideWalkStep();
  void RideFlyStep();
  // Steps of the frame that other units of the stage provide.
  void UpdateItemCooldowns();
  void TickEventCountdowns();
  void TickEscapeWait();
  void SlideInvenSidePanel();
  void UpdateBuffBoardIcon();
  void UpdateInDunDisplay();
  void UpdateNpcText();
  void UpdateMinimapPopups();
  void HoldMonsterWallsA();
  void HoldMonsterWallsB();
  void AutoUseSeanceCard();
  void PlaceBuffBar();
  // The inventory window's side panel (dialog 11000, controls 11058..11065): sliding, open
  // state, page and page count, the 20 entries of message 743 with their state bytes (-1 unlit)
  // and the copies the four pictures of the page show. The layout runs when a slide ends.
  void LayoutInvenSidePanel();
  // The record the hover tooltip shows for picture 11062..11065; null for another control.
  const InvenPanelEntry* InvenPanelShownFor(uint32_t controlId) const;
  // The escape wait: 200 update steps without moving, then 10 units up (a stuck character).
  void FinishEscapeWait();
  void ClearEscapeWait();
  // Small draws between the dialogs and the HUD, each called by the draw while its state says
  // so; the full-screen rectangle (left unchanged unless the scene is loaded and the interface
  // mode is 0 or 1).
  void DrawCaptureOverlay();
  void DrawButtonHints();
  void DrawDeathBalloon();
  void DrawSoulTimeMark();
  void DrawGuideArrow(int32_t kind, int32_t x, int32_t y);
  // The dungeon and NPC texts, then each small draw above whose state is on.
  void DrawSmallOverlays();
  void DrawHintBox(std::u16string_view text, int32_t x, int32_t y);
  bool IsInterfaceModeBelow2() const;
  void GetFullScreenRect(Rect** rect);
  // The screen at the base resolution, a full screen made a window first; true when it was.
  bool SwitchToBaseResolution();

  // ---- NPC dialogue keys ----
  // The NPC dialogue keys of the key pass: talking, advancing and the answer highlight; true
  // when the pass ends here.
  bool ProcessNpcDialogueKeys(jObject_MyPlayer& player);
  // The NPC dialogue with the NPC within reach (mode 1) or under the cursor (mode 0); the first
  // answers whether a conversation started.
  bool TalkToNpc(int32_t mode);
  void OpenNpcConversation(int32_t mode);

  // ---- left-button release and world clicks ----
  // The world-object actions of a release (before the dialog routing) and the player and shop
  // actions (every release that reaches the world-map panels).
  void ReleaseOnWorldObjects();
  void ReleaseOnPlayersAndShops();
  // Pocket 3 has an empty slot (or a stack of `stackItem` below `stackBelow` items).
  static bool PocketThreeHasRoom(int32_t stackItem, int32_t stackBelow);
  // The four event NPCs of the rounds 1..4.
  static bool IsEventNpcOfRound(int32_t npc, int32_t round);
  // The event NPC's request (1012) when pocket 3 has room, else the box of text 1016087.
  void SendEventNpcRequest();
  void TalkToOwnSeance();
  // The first pooled player with that id; null when none.
  jObject_Player* FindPlayerById(int32_t id, int32_t kind);
  // The tutorial NPC's speech bubble: text, 300 frames.
  void SetTutorialNpcSpeech(int32_t npcId, int32_t text);
  // Parts of the release: a whisper to a wedding partner, the key configuration tabs at the
  // message's point, and the world-map panels at the stored mouse position.
  void StartWhisperFromRelease(const std::u16string& name, bool first);
  void ReleaseOnKeyConfigTabs(uint32_t lparam);
  void ReleaseOnWorldMapPanels(int32_t mx, int32_t my);
  // Cancels the buff of that skill from its icon.
  void CancelBuffByIcon(int32_t skillId);

  // ---- stage field-message handlers ----
  void OnEventNpcRound(const uint8_t* message, size_t size);
  void SetInDunLimitTimer(const uint8_t* message, size_t size);
  void OnInDunResult(const uint8_t* message, size_t size);
  void OnChatBan(const uint8_t* message, size_t size);
  void OnPendingEvent(const uint8_t* message, size_t size);
  void OnRequestResult597(const uint8_t* message, size_t size);
  void OnNotice550(const uint8_t* message, size_t size);
  void OnEventStates(const uint8_t* message, size_t size);
  void OnEventResultBoard(const uint8_t* message, size_t size);
  void OnBuffBoardTimes(const uint8_t* message, size_t size);
  void OnQWKeeperScore(const uint8_t* message, size_t size);
  void OnQWKeeperResult(const uint8_t* message, size_t size);
  void SendPendingFriendMemo(int8_t result);
  void SendMemberNameRequest();
  void ClearEventLists();

  // ---- stage windows and the web window ----
  void ToggleNpcSearchWindow();
  void SubmitFollowName();
  // A chat line clicked while the follow window is shown: its name goes into the edit box.
  void FillFollowNameFromLine(std::u16string_view line);
  void OpenLetterPage();
  void ClearParcelSlotsA();
  void ClearParcelSlotsB();
  // Opens `address` (http or https only) in a web window at (x, y); false when it was refused.
  bool OpenWebWindow(std::string_view address, int32_t x, int32_t y);
  void PlaceWebWindow(int32_t x, int32_t y);

  // ---- HUD event icons ----
  void DrawHud();
  int32_t CountStripIcons(int32_t s1, int32_t s2, int32_t s3, int32_t s4, int32_t s5, int32_t s6,
                          int32_t s7, int32_t s8, int32_t s9, int32_t s10, int32_t s11, int32_t s12,
                          int32_t s13, int32_t s14);
  void DrawBuffBoardIcon();
  void DrawBuffBoardTooltip();
  // The strip's event icons (their sprites are the resource loading's, borrowed; null: the
  // icon is not drawn) and their steps.
  void PulseMinuteEventIcons();
  void DrawMinuteEventIcons();
  void DrawMinuteEventTooltip();
  void DrawMallLoginDialog();
  void PulseDonateStoneIcon();
  void DrawDonateStoneIcon();
  void DrawDonateStoneTooltip();
  void PulseServiceEventIcon();
  void DrawServiceEventIcon();
  void DrawServiceEventTooltip();
  void PulseCoinEventIcon();
  void DrawCoinEventIcon();
  void DrawCoinEventTooltip();
  // The two PvP-event icons beside the minimap: the icon records that stage creation gives
  // their offsets from the minimap (kept in the centre fields) and their sprites. While an icon
  // shows, its step draws it, moves its scale and, hovered, draws its tooltip.
  void DrawPvpEventIcon1();
  void DrawPvpEventIcon2();
  // The PvP-event icon of `kind` (0 or 1) is offered, its channel test aside.
  bool PvpEventIconOffered(uint32_t kind) const;
  // The point gauge's tag icon ("icon_Tag.spr", HUD icon record 11): its scale step, its
  // drawing in the last strip slot (pulsing while the points reach the stage's maximum) and its
  // tooltip; the fill ratio of the points, the pulse alpha (150 to 255) and its direction.
  void StepPointGaugeScale();
  void DrawPointGaugeIcon();
  void DrawPointGaugeTooltip();
  // The mouse move's hover flags of the HUD icons at (x, y).
  void SetHudIconHovers(int32_t x, int32_t y);

  // ---- helper guide and world-map panels ----

  // ---- stage overlays ----
  void DrawCentreBanner();
  void DrawBigNumber(int32_t skip, int32_t x, int32_t y, int32_t value, int32_t alpha, float scale);
  void LoadBigHitSprite(int32_t noLoad);
  void ReleaseBigHitSprite();
  void DrawBigHitAndFireworks();
  bool LoadQuestClearBanner();
  void DrawQuestClearBanner();
  void ReleaseQuestClearBanner();
  void DrawHelperGuide();
  void DrawHelperGuideTooltip();
  void DrawInterfaceFrame();
  // The overlays of one frame, each while its state says so (after the HUD).
  void DrawStageOverlays();
  void DrawParticleShower();
  // The stage's event animation: sprite, motion set and object (null unless given a source).
  void ReleaseEventAnimation();
  // The draw's fade of the quest-clear banner: one step of its timer per drawn frame, the alpha
  // rising by 15 to 255 and falling with the last 17 steps; the update releases it at 0.
  void FadeQuestClearBanner();

  // ---- area links, route target and route requests ----
  // Rebuilds AreaLinks from the table folder's link file (a missing file keeps the old table).
  void LoadAreaLinks();
  // Names the next map towards the route target in a notice and sets RouteNextHop.
  void FindAreaRoute();
  void ClearNpcTarget();
  void SetRouteTarget(const WorldMapRecord* record, uint8_t withName, std::u16string_view name);
  void RouteToSearchResult();
  void RouteToQuestDestination(int32_t linkKind, int32_t quest);
  void RouteToQuestDestinationInList(int32_t linkKind, int32_t quest);
  void RouteToListQuestDestination(int32_t linkKind, int32_t quest);
  void RouteToKeyword(int32_t linkKind, std::u16string_view keyword);

  // ---- world overlays ----
  void DrawPortalLabels();
  void DrawRouteArrow();
  void DrawSkillCaption(int32_t flag);
  void DrawSkillCaptionAt(int32_t tab, int32_t index);
  // Over the guild messenger window while it is on top at its first page.
  void DrawGuildMessengerTooltip();

  // ---- small stage actions ----
  void SearchWorldMapNames(std::u16string_view text);
  // Puts the next name of the players seen at the first press into the message window's box.
  void CyclePlayerNames();

  // ---- stage text tables, the NPC and dungeon text displays and the boss gauge ----
  // The table loaders: a failed load shows its box and leaves the list empty (the hidden-price
  // list as it was).
  void LoadNpcTexts(const std::u16string& path);
  void LoadInDunData(const std::u16string& path);
  void LoadHiddenCash();
  // The displays back to idle; unless keepEntries is set, the tables (and for the dungeon the
  // dungeon sprites and the direction screens' sprites) go as well.
  void ResetNpcTextState(uint8_t keepEntries);
  void ResetInDunState(uint8_t keepEntries);
  // A dungeon message (field message 481 or one the stage builds): a dungeon text or the boss
  // gauge switched on or off.
  void OnDungeonMessage(const FieldMsg481& message);
  void DrawNpcText();
  void DrawInDunDisplay();
  // The entered map's dungeon entry (index into InDunEntries, -1 none) and the update steps
  // until its entry text starts (-1 off), both set by the map change.
  void PickDungeonEntry(int32_t theme, int32_t stage);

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
  // The HUD hot spots of a left press; true when a row ends the press.
  bool PressHudIcons(int32_t x, int32_t y);
  void OpenEventWindow();
  // Hover test of one object at the stored mouse position.
  bool Hovered(const jObject& object) const;

  std::unique_ptr<MyStageWindowsData> windows_;
  std::unique_ptr<MyStageMap> map_;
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
  std::mutex prepared_lock_;
  std::unique_ptr<ParticleManager> prepared_particles_;
  // The kind-3970 effects' active bytes of the last update (the sound on their end).
  std::array<uint8_t, 400> effect_active_{};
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
