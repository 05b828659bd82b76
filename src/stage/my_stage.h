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

// The click area of one HUD icon: its centre, then left, top, right, bottom.
struct EventIconRect {
  int32_t centreX = 0;
  int32_t centreY = 0;
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

// One HUD icon record: hover flag, click area and hover zoom.
struct HudIconRecord {
  int32_t hover = 0;
  EventIconRect rect;
  float scale = 0.0f;
};

// The HUD blink record the HUD functions read.
struct HudBlinkState {
  uint16_t word = 0;
  uint8_t flag = 0;
  float level = 0.5f;
  std::array<int32_t, 4> values{};
  int32_t alpha = 255;
  int32_t counter = 0;
  std::array<uint8_t, 1792> block{};
  std::array<int32_t, 7> indexes{-1, -1, -1, -1, -1, -1, -1};
};

// One of the stage's two war-map effects: its state and the character that owns it.
struct StageEffectSlot {
  int32_t State = 0;
  int16_t OwnerId = -1;
};

// An in-dungeon record: its map and its guide value.
struct DungeonRecord {
  uint16_t theme = 0;
  uint16_t stage = 0;
  int32_t value = 0;
};

// The wedding costume pairs: pair 1 dresses role 1, pairs 2 and 3 dress role 2.
struct WeddingCostumeSet {
  std::array<jSprite*, 3> sprites{};
  std::array<jMotionSet*, 3> motions{};
};

// The hunt counter: its shown flag, the monster type it counts, its goal and its count.
struct HuntCounterRecord {
  uint8_t shown = 0;
  int32_t typeId = 0;
  int32_t goal = 0;
  int32_t count = 0;
};

// The game stage, chapter 5: the world of one map, its objects, drawing, mouse handling and map
// changes. One object for the run (app owns it; g_pMyStage); main thread, except the stage
// thread that prepares a fresh particle manager, which the main thread takes over between frames.
class MyStage final : public CMyChapter, private Thread, private WebComponentListener {
 public:
  MyStage();
  ~MyStage() override;
  MyStage(const MyStage&) = delete;
  MyStage& operator=(const MyStage&) = delete;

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
  uint8_t GmDisplaySwitch = 0;
  uint8_t StageTitleOn = 0;
  int32_t StageTitleKind = -1;
  int32_t StageTitleFrames = 0;
  int8_t ModalScreenMode = -1;
  uint8_t MapChangePending = 0;
  uint8_t RaidEntryFlag = 0;
  int32_t TutorialSavedValueA = 0;
  int32_t TutorialSavedValueB = 0;
  int32_t DungeonGuideValue = -1;
  int16_t DungeonGuideIndex = -1;
  std::vector<DungeonRecord> DungeonRecords;
  int16_t MapBgmLock = -1;
  ProjectEnvRecord MapEnvironment;
  int32_t DarkMaskIndex = -1;
  float DarkMaskAlpha = 225.0f;
  std::array<int32_t, 3> AmbientTint{255, 255, 255};
  std::array<HudIconRecord, 12> HudIcons{};
  // The icon sprites the click areas were measured on (null: not loaded, the icon takes no
  // press).
  std::array<std::unique_ptr<jSprite>, 12> HudIconSprites;
  EventIconRect SharedSlotRect;
  uint8_t WebEventFirstClick = 1;
  int32_t WebPageStateA = 0;
  int32_t WebPageStateB = 0;
  int32_t WebPageStateC = 0;
  int32_t WorldMapStateA = 0;
  int32_t WorldMapStateB = 0;
  int32_t ReturnToSelectMode = 0;
  // Set while the stage waits before leaving for character selection: the draw shows only the
  // blackout and the waiting text.
  uint8_t StageExitPending = 0;
  uint8_t CashShopOpen = 0;
  uint8_t KeyConfigOpen = 0;
  uint8_t EncyclopediaOpen = 0;
  uint8_t SidePanelBusy = 0;
  uint8_t LeftButtonHeld = 0;
  uint8_t WeddingTargetPressed = 0;
  uint8_t BuffCancelPressed = 0;
  uint8_t ShakeOn = 0;
  // The own character's state code; 3, 12 and 67 hide the effects and particles of a frame.
  int32_t OwnStateCode = 0;
  uint8_t BossCameraOn = 0;
  uint8_t CameraHold = 0;
  FieldMsg588 FieldMsg588Record;
  HudBlinkState HudBlink;
  std::unique_ptr<ParticleManager> ParticleManagerPtr;
  std::unique_ptr<jSprite> DarkMaskSprite;
  std::unique_ptr<jSprite> BuffBoardSprite;
  std::unique_ptr<jSprite> SeanceLoadingSprite;
  std::unique_ptr<jSprite> ChannelSignalSprite;
  std::unique_ptr<jSprite> WorldMapSprite;
  std::unique_ptr<jSprite> WorldMapAniSprite;
  std::unique_ptr<jSprite> WorldMapTotalSprite;
  std::unique_ptr<jSprite> WorldMapEtcSprite;
  std::unique_ptr<jSprite> WorldMapPosSprite;
  std::unique_ptr<jMotionSet> WorldMapPosMotion;
  std::unique_ptr<jObject> WorldMapPosMarker;

  // Hover results of the last world update (object ids, -1 none) and the NPC near the player.
  int32_t HoverPlayerId = -1;
  int32_t HoverPlayerActivityId = -1;
  int32_t HoverShopNpcId = -1;
  int32_t HoverNpcId = -1;
  int32_t HoverSeanceId = -1;
  int32_t NearNpcId = -1;
  int32_t ClickedShopNpcId = -1;
  uint32_t PlayerCount = 0;
  uint32_t PetCountA = 0;
  uint32_t PetCountB = 0;
  uint32_t SeanceCount = 0;
  int32_t NearNpcX = 0;
  int32_t NearNpcY = 0;
  uint8_t NpcTalkOpen = 0;
  uint8_t NoNpcNearby = 0;

  // The own guild, the time of the last map entry (milliseconds) and the two stage effects of
  // the war maps.
  int32_t PlayerGuildId = 0;
  uint32_t MapEntryTime = 0;
  StageEffectSlot StageEffectA;
  StageEffectSlot StageEffectB;
  // 1 while the chat edit box takes typed text.
  int32_t ChatInputActive = 0;
  // A copy of the own character's status byte (4 and 12 reverse the arrows, 70 refuses jumps).
  uint8_t OwnStatusByte = 0;
  // The target of the last portal request and whether one is under way.
  int32_t PortalTargetTheme = 0;
  int32_t PortalTargetStage = 0;
  int32_t PortalTargetX = 0;
  int32_t PortalTargetY = 0;
  uint8_t PortalMoveRequested = 0;
  // The attack words of the last basic attack, kept until the player object carries them.
  BasicAttackPlan LastBasicAttack;
  // The tab of the quick-bar cell used last and the PvP match's flag (set: quick-use items go
  // the general item way).
  int32_t QuickSlotKey = 0;
  uint8_t PvpMatchActive = 0;
  // The stall requests' cooldowns (update steps) and the tutorial's step and key count.
  int32_t StallCooldownA = 0;
  int32_t StallCooldownB = 0;
  int32_t TutorialStep = 0;
  int32_t TutorialKeyCount = 0;
  // Space was taken by the jump skills' latch this press.
  uint8_t NpcBoxKeyUsed = 0;
  // The item the cash shop lets the character try on (-1 or 0: none).
  int32_t CashShopTrialItem = -1;
  // The chat tab 0..6 (the chat kind of a typed line; 3 whispers to WhisperTarget), the chat
  // restriction (1 or 2: restricted) and its notice latch, the chat box's Enter latch and the
  // switch the pass text flips.
  int8_t ChatTab = 0;
  // Per chat tab, the chat channels its list shows: tab 0 all seven, tab k channel k alone.
  std::array<std::array<uint8_t, 7>, 7> ChatTabFilterPresets{{{1, 1, 1, 1, 1, 1, 1},
                                                              {0, 1, 0, 0, 0, 0, 0},
                                                              {0, 0, 1, 0, 0, 0, 0},
                                                              {0, 0, 0, 1, 0, 0, 0},
                                                              {0, 0, 0, 0, 1, 0, 0},
                                                              {0, 0, 0, 0, 0, 1, 0},
                                                              {0, 0, 0, 0, 0, 0, 1}}};
  std::u16string WhisperTarget;
  int8_t ChatBanState = -1;
  uint8_t ChatBanNotified = 0;
  uint8_t ChatEnterArmed = 0;
  uint8_t SeanceCardAutoUse = 0;
  ChatFloodGuard ChatFlood;
  // The chat window's history (g_pChatHistory while the stage holds it).
  std::unique_ptr<ChatHistory> ChatHistoryPtr;
  // The slot whose held days were counted last.
  uint8_t DaysItemSlot = 0;
  // The fee the parcel window last computed.
  int32_t ParcelFee = 0;
  // The arrival display of a map change (read by the update and the draw): its countdown and
  // switch, the first-arrival byte, and the key flag the keyboard handling sets.
  int32_t ArrivalCountdown = 0;
  int32_t ArrivalDisplaySwitch = 0;
  uint8_t FirstArrival = 0;
  uint8_t StageKeyFlag = 0;
  uint8_t ArrivalDisplayRequest = 0;
  // The bonus map's notice was shown on this arrival; its companion byte.
  uint8_t BonusShown = 0;
  uint8_t BonusSecond = 0;
  // The event-mode byte (cleared by map changes off theme 99's event stages) and the menu byte
  // (2: the map change order opens dialog 70624).
  uint8_t EventModeByte = 0;
  uint8_t MenuByte = 0;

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
  // Local-player and own-state values their owners do not carry yet, kept here until they do:
  // the action code (0 idle, 2 seated, 3 quick action), the state code (-1 normal play, 3..6
  // transitions, 6 after a form change), the action byte, the pick-up lock, the form delay, the
  // second-form byte, the form request latch, the two auto-loot bytes, and the sit and form stats
  // (above 0: allowed).
  int32_t PlayerActionCode = 0;
  int32_t PlayerStateCode = -1;
  uint8_t PlayerActionByte = 0;
  uint8_t PlayerPickUpLock = 0;
  int32_t PlayerFormDelay = 0;
  uint8_t PlayerSecondFormByte = 0;
  uint8_t FormRequestSent = 0;
  uint8_t AutoLootA = 0;
  uint8_t AutoLootB = 0;
  int32_t OwnSitStat = 1;
  int32_t OwnFormStat = 1;
  // Which pool entries were told they cannot be picked up yet (until they leave the pool).
  std::array<uint8_t, 200> ItemPickUpWarned{};
  std::array<uint8_t, 50> MoneyPickUpWarned{};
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
  // More values their owners do not carry yet: the steering vector, the world's stall state,
  // the two freeze words, the form the last form request left, the tutorial's five key flags,
  // the preview's run mode, the chain values, the event skill lock, the summoned pet and the
  // pet combine's cooldown (update steps).
  int16_t PlayerSteerX = 0;
  int16_t PlayerSteerY = 0;
  uint8_t StallState = 0;
  int32_t FreezeWordA = 0;
  int32_t FreezeWordB = 0;
  uint8_t FormAtRequest = 0;
  std::array<int32_t, 5> TutorialFlags{};
  uint8_t PreviewRunMode = 0;
  int32_t OwnChainValueA = 0;
  int32_t OwnChainValueB = 0;
  int32_t OwnEventSkillLockCount = 0;
  int32_t OwnEventSkillLockMode = 0;
  int32_t OwnSummonedPetId = 0;
  int32_t OwnPetCombineCooldown = 0;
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

  // Borrowed wedding costume pairs (the wedding feature owns them; null: none).
  WeddingCostumeSet* WeddingSystem = nullptr;
  // The stage's flags the ambience reads (owned by their features; 0 until they set them).
  uint8_t FlashPlaying = 0;
  uint8_t BattleMatchOn = 0;
  int32_t PvpMode = 0;
  uint8_t SpecialMapFlag = 0;
  int32_t AreaEventStateA = 0;
  int32_t AreaEventFlagA = 0;
  int32_t AreaEventStateB = 0;
  int32_t AreaEventFlagB = 0;
  uint8_t DimRequest = 0;
  uint8_t ReloadPending = 0;
  uint8_t CutScenePictureOn = 0;
  int32_t CutScenePictureFrames = 0;
  int32_t RaidCounter = 0;
  int32_t WorldMapFrame = 0;
  int32_t WorldMapWidth = 0;
  uint8_t EffectsHidden = 0;
  // The skill frame: whether the current use set up an action, and the damage of the last case
  // that computed one (kept between uses).
  bool m_bSkillPerformed = false;
  int32_t m_nSkillDamage = 0;
  // Event and war states the music and the tint read (their features set them).
  int32_t CastleWarStageValue = 0;
  int32_t RaidPhaseB = 0;
  int32_t BossRaidStateA = 0;  // the second boss raid (theme 23)
  int32_t BossRaidStateB = 0;  // the first boss raid (theme 35)
  std::array<std::array<uint8_t, 5>, 2> CastleGateState{};
  uint8_t CastlePanelAnimKind = 0;
  int32_t GtEventState = 0;
  int32_t GtEventTimer = 0;
  int32_t LeagueMatchState = 0;
  std::array<uint8_t, 2> WhisperEventFlags{};
  // The buff bars' remaining times (index = position + 1) and the area bar's alphas.
  std::array<int32_t, 28> BuffTimes{};
  std::array<int32_t, 11> SkillBuffTimes{};
  std::array<int32_t, 32> AreaBuffAlpha{};
  uint8_t AreaBarActive = 0;
  uint8_t MonsterOverlayFlag = 0;
  uint8_t MonsterOverlayExtraFlag = 0;
  // Mouse move and right button.
  uint8_t FrameOverlayResizing = 0;
  float FrameOverlayWidth = 160.0f;
  float FrameOverlayHeight = 120.0f;
  int32_t LastMouseX = 0;
  int32_t LastMouseY = 0;
  uint32_t QuestMarkerHover = 0;
  uint32_t QuestTrackerHover = 0;
  uint8_t BagHintLeft = 0;
  int32_t ContextPlayerId = -1;
  jObject_Player* ContextPlayer = nullptr;
  uint32_t ChatFocusPending = 0;
  // The skill cases' stage bytes: the local player runs at speed 9.5 while FastRun is set (its
  // stop stance clears it); the player-fight pair a field handler sets and clears (while
  // PlayerCombatOn is 0 the player target tests take nobody).
  uint8_t FastRun = 0;
  uint8_t PlayerCombatOn = 0;
  uint8_t PlayerCombatPending = 0;
  // The boss gauge of the boss-state message (shown flag and the boss's monster id), and the war
  // mode and side the monster messages give the war maps' tint.
  uint8_t BossGaugeShown = 0;
  int32_t BossGaugeId = -1;
  int32_t WarMode = 0;
  uint8_t WarSide = 0;
  // The on-screen hunt counter "%d / %d" (count, goal) of one monster type's kills.
  HuntCounterRecord HuntCounter;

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

  // The interface mode (-1 the full interface, 0..3 reduced), the guard that skips the main Esc
  // step, the view mode of the keypad key, the emoticon wait (update steps), the marker and
  // chat-size toggles.
  int8_t InterfaceMode = -1;
  uint8_t EscGuard = 0;
  int32_t ViewMode = 0;
  int32_t EmoticonCooldown = 0;
  uint8_t GmMarkerToggle = 0;
  uint8_t ChatSizeShown = 0;
  uint8_t ChatSizeEdit = 0;
  // The event window's tutorial byte and the options-changed byte Esc's closing re-applies.
  uint8_t TutorialWindowOpen = 0;
  uint8_t OptionsChanged = 0;
  // The skill window's, character window's and store's open flags Esc clears.
  uint8_t SkillWindowOpen = 0;
  uint8_t CharacterWindowOpen = 0;
  uint8_t StoreWindowOpen = 0;
  // The quick bar's item answers: the follow window's slot and the slots kept for boxes 37778,
  // 70573 and 70656 (70658 shares 70573's).
  uint8_t FollowSlot = 255;
  int8_t Box37778Slot = 0;
  uint8_t Box70573Slot = 0;
  uint8_t Box70656Slot = 0;
  // Other players may be hit (the duel and the battle match set it).
  uint8_t PlayersHittable = 0;
  // The toggled skills: the next toggle comes from a click on the selected skill's icon; the
  // slot control set its click; the buff icon under the delete button (0 none) and the button
  // shown; its sprite, motion set and object.
  uint8_t ToggleFromClick = 0;
  uint8_t SlotClickPending = 0;
  int32_t BuffDeleteControlId = 0;
  uint8_t BuffDeleteArmed = 0;
  std::unique_ptr<jSprite> BuffDeleteSprite;
  std::unique_ptr<jMotionSet> BuffDeleteMotions;
  std::unique_ptr<jObject> BuffDeleteButton;
  // Own-state values their owner does not carry yet: the soul form as the soul-form change
  // copied it, the basic skill's on-flag mirror and the toggle bar icons' alphas (18611..18616).
  uint8_t OwnSoulFormActive = 0;
  uint8_t OwnBasicSkillOn = 0;
  std::array<int32_t, 6> OwnToggleBarAlpha{255, 255, 255, 255, 255, 255};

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
  uint8_t InvenPanelSliding = 0;
  uint8_t InvenPanelOpen = 0;
  int32_t InvenPanelPage = 0;
  int32_t InvenPanelPageCount = 1;
  std::array<InvenPanelEntry, 20> InvenPanelEntries{};
  std::array<InvenPanelEntry, 4> InvenPanelShown{};
  std::array<int8_t, 20> InvenPanelStates{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                          -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  // The record the hover tooltip shows for picture 11062..11065; null for another control.
  const InvenPanelEntry* InvenPanelShownFor(uint32_t controlId) const;
  // The escape wait: 200 update steps without moving, then 10 units up (a stuck character).
  void FinishEscapeWait();
  void ClearEscapeWait();
  uint8_t EscapeWaitActive = 0;
  int32_t EscapeWaitTimer = 0;
  int32_t EscapeStartX = 0;
  int32_t EscapeStartY = 0;
  // The own state's seance skill index, which its owner does not carry yet.
  int32_t OwnSeanceSkillIndex = 0;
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
  // Update steps left of the inventory button's wait (the button sets 120).
  int32_t InventoryButtonCooldown = 0;
  // The soul-time mark and the guide arrows (40 frames, five a kind); borrowed from the
  // resource loading, null: not drawn.
  jSprite* SoulTimeSprite = nullptr;
  jSprite* GuideArrowSprite = nullptr;
  // Play time (frames since the hour mark, hours), the acknowledgement lock of message 717,
  // the raid notice and the theme-9 overlay frame with the map's overlay value. (The event-map
  // arming and dimming are ReloadPending and DimRequest, the raid value RaidCounter.)
  uint32_t PlayTimeFrames = 0;
  uint16_t PlayTimeHours = 0;
  uint8_t AckLockActive = 0;
  uint32_t AckLockStart = 0;
  int32_t AckLockStep = 0;
  uint8_t RaidNoticeShown = 0;
  int32_t RaidNoticeFrames = 0;
  std::unique_ptr<jSprite> OverlaySprite;
  int32_t OverlayFrame = -1;
  uint16_t MapOverlayValue = 0;
  // The effect the GUI holds over the screen (effect sprite 126); null when none.
  std::unique_ptr<jObject_Effect> HeldEffect;
  // The stage effects' held objects the acknowledgement lock hides and shows again.
  jObject* StageEffectAObject = nullptr;
  // After the world: the tip countdown, the death balloon, the map banner, the cool-downs, the
  // level-up guide, the duel and the battle match's clocks, the banners and the shower.
  int32_t TipFrames = 0;
  int32_t DeathBalloonTimer = 0;
  int32_t DeathBalloonTextIndex = 0;
  uint8_t MapBannerShown = 0;
  int32_t MapBannerFrames = 0;
  int32_t MapBannerIndex = -1;
  uint8_t LevelUpGuidePending = 0;
  int32_t LevelUpGuideFrames = 0;
  uint8_t PvpActive = 0;
  int32_t PvpTimeLeft = 0;
  int32_t PvpTimeTotal = 0;
  int32_t DuelCooldown = 0;
  int32_t BattleMatchTimeLeft = 0;
  int32_t BattleMatchTimeTotal = 0;
  int32_t BannerTimer = 0;
  int32_t ParticleShowerTimer = 0;
  std::unique_ptr<ParticleManager> StageParticles;
  uint8_t WeddingTargetsShown = 0;
  int32_t WeddingTargetsTimer = 0;
  uint8_t MobKingNoticeShown = 0;
  int32_t MobKingNoticeFrames = 0;
  int32_t MobKingIdA = -1;
  int32_t MobKingIdB = -1;
  int32_t NoticeTimerA = 0;
  int32_t NoticeTimerB = 0;
  // The event clock, the omok partner, the overlays' ends, the pulses, the chat restriction's
  // end, the minimap refresh, the chat-room menus, the dungeon notice, the messenger keep-alive
  // and the letter notice.
  int32_t EventClockFrames = 0;
  int32_t EventClockMinutes = 0;
  int32_t EventClockHours = 0;
  uint8_t PickupNoticeShown = 0;
  int32_t PickupNoticeFrames = 0;
  uint16_t HighLevelPulse = 0;
  int8_t HighLevelPulseDirection = 1;
  uint16_t SlotPulse = 0;
  int8_t SlotPulseDirection = 1;
  uint32_t ChatBanUntil = 0;
  int32_t MinimapRefreshCooldown = -1;
  int16_t ChatRoomMenuFrames = -1;
  int16_t ChatRoomHoverFrames = -1;
  int16_t ListTimerA = 0;
  int16_t ListTimerB = 0;
  int32_t MonsterCountdown = 0;
  uint16_t MessengerKeepAliveFrames = 0;
  int32_t LetterNoticeFrames = 0;
  int32_t MessengerCount = 0;
  int32_t MessengerValue = 0;
  // Leaving: the resolution before character selection's 1024x768 and whether fullscreen was
  // left for it.
  int32_t SavedResolutionIndex = 0;
  uint8_t FullscreenRestore = 0;
  // The screen at the base resolution, a full screen made a window first; true when it was.
  bool SwitchToBaseResolution();
  // End of the frame: the soul time counter and the seance loading picture.
  int16_t SoulTimeCounter = 0;
  uint8_t SeanceLoadingFrame = 255;
  // The channel list's minute timers.
  uint32_t ChannelListTimerA = 0;
  uint32_t ChannelListTimerB = 0;
  uint8_t ChannelListTimersStarted = 0;
  // Riding: the byte that blocks portal use and the grab object's presence.
  uint8_t PortalUseBlocked = 0;
  uint8_t GrabObjectHeld = 0;

  // ---- NPC dialogue keys ----
  // The NPC dialogue keys of the key pass: talking, advancing and the answer highlight; true
  // when the pass ends here.
  bool ProcessNpcDialogueKeys(jObject_MyPlayer& player);
  // The NPC dialogue with the NPC within reach (mode 1) or under the cursor (mode 0); the first
  // answers whether a conversation started.
  bool TalkToNpc(int32_t mode);
  void OpenNpcConversation(int32_t mode);
  uint8_t NpcKeysActive = 0;
  uint8_t NpcKeyUsed = 0;
  uint32_t NpcKeyTime = 0;
  uint32_t NpcDialogueKeyTime = 0;
  int32_t NpcHighlight = -1;
  int32_t NpcHighlightState = 1;
  int32_t NpcHighlightId = 0;
  uint8_t NpcHighlightScroll = 0;
  uint8_t NpcListMoved = 0;
  // Set while talking is blocked by the stage.
  uint8_t NpcTalkBlock = 0;
  // The event round 1..4 of message 1011; 0 while none runs.
  int16_t EventNpcRound = 0;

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
  uint8_t BuffDeletePressed = 0;
  int32_t WorldMapCloseButton = 0;
  int32_t WorldMapSwitchButton = 0;
  uint32_t TotalMapHoverArea = 0;
  std::array<int32_t, 3> WorldMapHover{-1, -1, -1};
  int32_t ShopOwnerId = -1;
  jObject_Player* ShopOwner = nullptr;
  int32_t ShopNpcId = -1;
  jObject* ShopNpc = nullptr;
  // The own spirit's dialogue text the spirit's script fills.
  std::u16string SeanceTalkText;
  // Set once the tutorial guide's turn-in is due.
  uint8_t TutorialTurnIn = 0;
  // The local player's conversation-lock counter, kept here until the player object carries
  // it (above 0 refuses NPC and spirit conversations).
  int32_t PlayerTalkLock = 0;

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
  int32_t InDunResultValue = -1;
  int32_t InDunResultTimer = -1;
  int32_t InDunResultAlpha = -1;
  int32_t InDunLimitTimer = -1;
  uint8_t InDunFrozen = 0;
  uint8_t ThrowBusy = 0;
  uint8_t PendingEventRefused = 0;
  uint8_t PendingEventKind = 0;
  int8_t EventStateA = 0;
  int8_t EventPhaseA = 0;
  int8_t EventStateB = 0;
  int8_t EventPhaseB = 0;
  std::array<std::u16string, 10> EventResultNames;
  std::array<int32_t, 10> EventResultValues{};
  std::array<int32_t, 4> EventResultExtra{};
  uint8_t EventMapArmed = 0;
  // The result board dialog's result mode (0 or 1).
  int32_t EventResultMode = 0;
  // The dungeon entry texts shown once per dungeon.
  std::array<uint8_t, 20> DungeonTextShown{};
  uint8_t BuffBoardLoaded = 0;
  std::array<std::u16string, 7> BuffBoardNames;
  std::array<int32_t, 7> BuffBoardTimes{};
  int32_t BuffBoardRate = 0;
  // The name last taken from a list window.
  std::u16string LetterTargetName;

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
  std::u16string NpcSearchText;
  struct ParcelSlot {
    uint8_t used = 0;
    std::array<uint8_t, 184> record{};
  };
  std::array<ParcelSlot, 40> ParcelSlotsA{};
  std::array<ParcelSlot, 40> ParcelSlotsB{};
  // The web window: a token while one is open (0: none), its size and place, its states.
  uint32_t WebWindow = 0;
  std::string WebWindowTitle;
  std::array<int32_t, 4> WebWindowRect{};
  int32_t WebWindowStateA = 0;
  int32_t WebWindowStateB = 0;
  int32_t MallLoginState = 0;
  uint8_t WebPageSmall = 0;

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
  HudIconRecord MinuteEventIcon{0, {}, 1.0f};
  HudIconRecord WebEventButton{0, {}, 1.0f};
  uint8_t WebEventButtonFrame = 1;
  HudIconRecord ServiceEventIcon{0, {}, 1.0f};
  HudIconRecord CoinEventIcon{0, {}, 1.0f};
  HudIconRecord DonateStoneIcon{0, {}, 1.0f};
  jSprite* MinuteEventSprite = nullptr;
  jSprite* WebEventButtonSprite = nullptr;
  jSprite* ServiceEventSprite = nullptr;
  jSprite* CoinEventSprite = nullptr;
  jSprite* DonateStoneSprite = nullptr;
  // The coin event's animation object ("Coin_event.spr" with its motions; borrowed, null: none).
  jObject* CoinEventAnimation = nullptr;
  uint8_t BuffBoardShown = 0;
  uint8_t BuffBoardHover = 0;
  float BuffBoardScale = 1.0f;
  int32_t BuffBoardX = 0;
  int32_t BuffBoardY = 0;
  int32_t BuffBoardCount = 0;
  int32_t BuffBoardAlpha = 255;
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
  static constexpr size_t kTagIconRecord = 10;
  void StepPointGaugeScale();
  void DrawPointGaugeIcon();
  void DrawPointGaugeTooltip();
  // The mouse move's hover flags of the HUD icons at (x, y).
  void SetHudIconHovers(int32_t x, int32_t y);
  float PointGaugeRatio = 0.0f;
  float PointGaugeAlpha = 255.0f;
  uint8_t PointGaugeRising = 1;
  HudIconRecord& PvpEventIcon1 = HudIcons[5];
  HudIconRecord& PvpEventIcon2 = HudIcons[6];

  // ---- helper guide and world-map panels ----
  std::array<std::unique_ptr<jSprite>, 8> HelperSprites;
  std::unique_ptr<jMotionSet> HelperMotions;
  std::unique_ptr<jObject> HelperObject;
  // Set by the first load of the eight helper sprites of this stage: a sprite the resource table
  // or the disc lacks is reported once, not on every frame (each report is a box).
  bool HelperSpritesTried = false;
  int32_t HelperX = 0;
  int32_t HelperY = 0;
  std::array<int32_t, 4> HelperBox{};
  uint8_t BuffPanelExpanded = 0;
  int32_t WorldMapSlide = 0;
  int32_t WorldMapStep = 0;
  uint8_t WorldMapEntryFound = 0;
  int32_t WorldMapEntryFrames = 0;
  int32_t WorldMapBlink = 0;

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
  std::u16string BannerText;
  std::unique_ptr<jSprite> BigHitSprite;
  uint8_t QuestClearActive = 0;
  int32_t QuestClearAlpha = 0;
  int32_t QuestClearTimer = 0;
  std::unique_ptr<jSprite> QuestClearSprite;
  uint8_t BigHitActive = 0;
  int32_t BigHitTimer = 0;
  int32_t HelperHover = 0;
  uint8_t HelperWindowOpen = 0;
  // The full-screen interface frame's sprite (borrowed; null: not drawn).
  jSprite* InterfaceFrameSprite = nullptr;
  // The big digits ("f_number1.spr", frames 0..9; borrowed from the resource loading, null:
  // no number is drawn).
  jSprite* BigNumberSprite = nullptr;
  // The stage's event animation: sprite, motion set and object (null unless given a source).
  std::unique_ptr<jSprite> EventAnimationSprite;
  std::unique_ptr<jMotionSet> EventAnimationMotions;
  std::unique_ptr<jObject> EventAnimationObject;
  void ReleaseEventAnimation();
  // The draw's fade of the quest-clear banner: one step of its timer per drawn frame, the alpha
  // rising by 15 to 255 and falling with the last 17 steps; the update releases it at 0.
  void FadeQuestClearBanner();
  // The countdown the draw shows in big digits at the top centre while it is above 0.
  int32_t BigNumberValue = 0;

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
  // The link table (RouteNextHop and the nodes' links point into it), the search frontier and
  // the route target: a map (-1 none), pending while NpcTargetActive is 1, with the NPC to reach
  // there (at most 63 characters; empty: the map only).
  std::vector<AreaLinkNode> AreaLinks;
  std::deque<AreaLinkNode*> RouteQueue;
  AreaLinkNode* RouteNextHop = nullptr;
  int32_t NpcTargetTheme = -1;
  int32_t NpcTargetStage = -1;
  uint8_t NpcTargetActive = 0;
  int8_t NpcTargetSlot = -1;
  std::u16string NpcTargetName;
  // Below 0 while the NPC search window has no row to route to.
  int32_t SearchRowPending = 0;

  // ---- world overlays ----
  void DrawPortalLabels();
  void DrawRouteArrow();
  void DrawSkillCaption(int32_t flag);
  void DrawSkillCaptionAt(int32_t tab, int32_t index);
  // Over the guild messenger window while it is on top at its first page.
  void DrawGuildMessengerTooltip();
  // The portals' label alpha and near bytes, by portal index.
  struct PortalLabelState {
    uint8_t alpha = 0;
    uint8_t nearBy = 0;
  };
  std::vector<PortalLabelState> PortalLabels;
  // The label sprite ("worldmap_etc.spr" is WorldMapEtcSprite) and the route arrow's sprite
  // (borrowed; null: not drawn).
  jSprite* RouteArrowSprite = nullptr;
  // The skill caption: the quick-slot skill (-1 none), the updates left and whether it shows.
  int32_t SkillCaptionTab = -1;
  int32_t SkillCaptionIndex = -1;
  int32_t SkillCaptionTimer = 0;
  uint8_t SkillCaptionShown = 0;
  // Set while the stage hides names over the world; the options' skill-caption switch.
  uint8_t NamesHidden = 0;
  uint8_t SkillCaptionOption = 1;

  // ---- small stage actions ----
  void SearchWorldMapNames(std::u16string_view text);
  // Puts the next name of the players seen at the first press into the message window's box.
  void CyclePlayerNames();
  int32_t NameCycleCounter = 0;
  std::array<int32_t, 250> NameCycleSlots{};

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
  std::vector<NpcTextEntry> NpcTextEntries;
  std::vector<InDunEntry> InDunEntries;
  std::vector<HiddenCashEntry> HiddenCashEntries;
  std::unique_ptr<jSprite> InDunThemeSprite;
  std::unique_ptr<jSprite> InDunResultSprite;
  std::unique_ptr<jSprite> InDunLimitTimeSprite;
  std::unique_ptr<jSprite> CwTimeSprite;
  // The NPC text display: the shown entry's kind, its timers and alphas, the delay and the steps
  // waited, its text, style, six params ([0] illustration, [1] portrait, [2] name plate, [3]
  // name-plate background, [4] theme, [5] stage), the portrait's two step points, the colour of
  // a text without portrait, its keys and the next step.
  int32_t NpcTextKind = -1;
  int32_t NpcTextTimer = -1;
  int32_t NpcTextDuration = 0;
  int32_t NpcTextAlpha1 = 255;
  int32_t NpcTextAlpha2 = 255;
  int32_t NpcTextDelay = 0;
  int32_t NpcTextDelayCount = 0;
  std::array<char16_t, 512> NpcTextString{};
  int32_t NpcTextStyle = 0;
  std::array<int32_t, 6> NpcTextParams{-1, -1, -1, -1, -1, -1};
  std::array<int32_t, 2> NpcTextExtra{-1, -1};
  int32_t NpcTextColour = 0;
  int32_t NpcTextKey1 = -1;
  int32_t NpcTextKey2 = -1;
  int32_t NpcTextNextStep = 0;
  // The dungeon text display (the result and limit timers are the field handlers' above): the
  // text's timers and alpha, its colour kind, entry id (-1: a sent text), message kind, the
  // camera point it moves the view to and the sent text itself (at most 256 characters).
  int32_t InDunTextTimer = -1;
  int32_t InDunTextDuration = 0;
  int32_t InDunTextAlpha = -1;
  int32_t InDunResultKind = -1;
  int32_t InDunEntryId = -1;
  int32_t InDunMessageKind = -1;
  int32_t InDunCameraX = 0;
  int32_t InDunCameraY = 0;
  uint8_t InDunCameraMove = 0;
  std::u16string InDunDirectText;
  // The two dungeon mode byte pairs (the first kind byte is the dungeon step the HUD passes on)
  // and the byte that keeps the direction screens from drawing.
  std::array<uint8_t, 2> DungeonModeKind{};
  std::array<uint8_t, 2> DungeonModeFlag{};
  uint8_t DirectionDrawSuppressed = 0;
  // The boss gauge's start value (a field handler sets it; -1 after the gauge went off). The
  // boss's monster id is BossGaugeId.
  int32_t BossGaugeValue = -1;
  // The talk displays' pictures, borrowed from the resource loading (null: not drawn):
  // illustrations, portraits, name plates, name-plate backgrounds and the loading picture whose
  // third frame is the black border piece.
  jSprite* NpcIllustSprite = nullptr;
  jSprite* NpcPortraitSprite = nullptr;
  jSprite* NpcNameSprite = nullptr;
  jSprite* NpcNameBackSprite = nullptr;
  jSprite* ResourceLoadingSprite = nullptr;
  // The entered map's dungeon entry (index into InDunEntries, -1 none) and the update steps
  // until its entry text starts (-1 off), both set by the map change.
  int16_t InDunEntryIndex = -1;
  int32_t InDunNoticeDelay = -1;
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
