#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "gamedata/item_data.h"
#include "gamedata/item_records.h"
#include "state/inventory_pocket_queries.h"
#include "state/own_limits.h"
#include "state/own_register.h"
#include "state/skill_data.h"

namespace vaelmoor {

class CGUIListControl;

class CGUISlot;
class jMotionSet;
class jObject;
class jSprite;
struct SkillEntry;
struct OwnBuffs;
struct OwnCharacter;
struct OwnCombat;
struct OwnDisplay;
struct OwnEffects;
struct OwnMessageCopies;
struct OwnMessenger;
struct OwnParty;
struct OwnPets;
struct OwnPockets;
struct OwnQuests;
struct OwnSkills;
struct OwnStats;
struct OwnTailValues;
struct OwnTrade;
struct OwnWar;
struct ServiceAnimation;
struct ServiceStream;

// The whole client-side state of the user's own character. One instance, created and released
// by app's owner table (g_pMyInfoState); reset by OnStageEnter on every stage entry. Every
// accessor answers its neutral value while `loaded` is 0. Main thread only.
class MyInfoState {
 public:
  MyInfoState();
  ~MyInfoState();
  MyInfoState(const MyInfoState&) = delete;
  MyInfoState& operator=(const MyInfoState&) = delete;

  void OnStageEnter();
  // The timed parts of the state, once per stage update after the world, camera and skill steps.
  void UpdateFrame();
  void ResetCharacterValues();
  void ClearItemRecords();
  void ResetSkillLists();

  // Single fields, stored without testing `loaded`.
  void SetSkillBarFlag0(uint8_t v);
  void SetSkillBarFlag1(uint8_t v);
  void SetPartyFlag1(uint8_t v);
  void SetPartyFlag2(uint8_t v);
  void SetTailCounter(int32_t v);
  // Index 0..19; others are ignored.
  void SetTailValue(int32_t index, uint32_t v);
  void StorePair(int32_t index, uint32_t a, uint32_t b);
  void SetDisplayByteA(uint8_t v);
  void SetDisplayByteB(uint8_t v);
  void SetDisplayByteC(uint8_t v);
  void SetDisplayValue(int32_t v);
  // Also sets the mode word (ModeWord) to 2 for a value above 0, else 0.
  void SetModeByte(uint8_t v);
  // The mode byte is 2, the mode whose value the stage clears.
  bool IsDisplayModeTwo() const;
  // v and its countdown (v x 5 + 5) x 8.
  void SetLevelPair(uint32_t v);
  void ClearTargetMarks();
  void SetMsg731Values(int32_t a, int32_t b);
  uint8_t GetPetRideByte() const;
  void SetPetRideByte(uint8_t v);
  void SetLastValue(uint32_t v);
  bool HasTailValue() const;
  // Whether message 77's id is one of `idList`.
  bool IsInIdList(int32_t id) const;

  // The first-gauge maximum shown and sent to the party: maxHp with the four bonuses.
  int32_t GetShownMaxHp() const;
  int32_t GetShownMaxMp() const;

  // Item pockets.
  bool HasRoomForItem(int32_t id, int32_t n) const;
  int32_t FindItemIndex(int32_t id, int32_t pocket) const;
  void GetItemRecord(ItemData& out, int32_t pocket, int32_t index) const;
  // The record's short corner mark: 26 (restriction 1), 28 (item use 2), 29 (restriction 2),
  // 14 (item use 1), the first that applies; 0 for none.
  int32_t GetShortCornerMark(int32_t pocket, int32_t index) const;
  // The record at (pocket 0..5, index), or null outside the pocket.
  const ItemData* ItemAt(int32_t pocket, int32_t index) const;
  ItemData* ItemAt(int32_t pocket, int32_t index);
  void GetStoredItem(ItemData& out, int32_t id) const;
  void AddStoredItem(ItemData record);
  void ClearStoredItems();
  void ResetExchangeState();
  // The item-service window's animations, its busy flag and the windows' modal flags back to
  // their defaults; the option the 465 service keeps from one request to the next stays.
  void ResetDisplayState();
  // Reset on each of the twenty effect objects, in order.
  void ResetEmbeddedObjects();
  void ClearItemBlock();
  void AddTradeMark(uint16_t a, uint16_t b);
  void ResetSlotMarks();
  // The personal shop's item records: the first free entry takes a copy (nothing when all 12
  // are used); the clear frees them all.
  void AddShopItemRecord(const ItemData& record);
  void ClearShopItemRecords();
  void SetMoney(const uint8_t* message, size_t size);
  void SetTwoFlags(const uint8_t* message, size_t size);
  void MarkLastItem(int32_t id, int32_t slot);
  void ResetPendingState();
  void ClearMarkIfReleased();

  // Skill lists.
  SkillData* GetSlot(int32_t tab, int32_t index);
  SkillData* FindSkill(int32_t id);
  SkillData* FindSkillInTab3(int32_t id);
  SkillData* FindSkillInTab11(int32_t id);
  SkillData* FindSkillInTab12(int32_t id);
  bool HasSkill(int32_t id);
  bool HasSkillInLists(int32_t id);
  int32_t GetSkillLevel(int32_t id);
  int32_t GetSlotLevel(int32_t tab, int32_t index);
  int32_t GetSkillField(int32_t id);
  void SetSkillValue(int32_t id, uint8_t clear);
  SkillData* GetSelectedSkillSlot(int8_t flag);
  SkillData* GetActiveAreaSkill();
  int32_t FindSkillTab13(int32_t id);

  // The skill list message (115): fills the ten tabs it carries and rebuilds the skill window
  // tabs; a message shorter than its layout is refused.
  void OnSkillList(const uint8_t* message, size_t available);
  void LoadRarOdaTable();
  bool SetSkillMapValue(int32_t skillId, int32_t value);
  int32_t GetSkillMapValue(int32_t skillId) const;

  // Skill use: costs, gains and timers of a used skill, then its use message (118, or 581 with
  // `extra`). False only when not loaded or a pointer is null.
  bool ApplySkillUse(SkillData* record, const SkillEntry* skill, int32_t tab, int32_t index,
                     uint8_t extra);
  // The weapon-mastery multiplier of the switched-on skills of tab 1.
  float GetActiveSkillRate(uint8_t flag);
  // The soul absorption of a hit; also stored into the local player.
  int32_t ComputeSoulAbsorb(int32_t damage);

  // Derived combat values.
  float GetPassiveRateNone() const;
  bool TryRestartDelay();
  bool IsStatAtMost() const;
  int32_t GetValueForMonsters() const;
  float GetMoveSpeed() const;
  float GetMoveSpeedB() const;
  int32_t GetValueByKind(int32_t kind) const;
  void AddWeightedCount(int32_t itemId, const int8_t bytes[5]);

  // Attack rolls: a draw from one of the four attack ranges plus the timed attack buffs; a
  // non-zero pvpScaling lets skill 5 scale the range in player-versus-player fights.
  uint32_t RollAttackDamage(uint8_t pvpScaling);
  uint32_t RollAttackDamageB(uint8_t pvpScaling);
  uint32_t RollAttackDamageC(uint8_t pvpScaling);
  uint32_t RollAttackDamageD(uint8_t pvpScaling);

  // Special items of pocket 4 (unlocked ones only, unless said otherwise).
  int32_t GetSeriesItemStep() const;
  bool HasItemRange8950201() const;
  bool HasItemRange8950231() const;
  int32_t FindItemInRange8996() const;
  bool HasUnlockedItem8950601() const;
  // 0-4; counts locked items too.
  int32_t GetBonusItemKind() const;
  // Requests the first matching ammunition stack of pocket 3 for the worn weapon (message 109).
  void AutoLoadAmmunition();
  void CountItemPerMinute();
  // The use ratio (percent) of the worn item of equipment slot 5; from 100 on, a fresh item of
  // pocket 2 is requested in its place (message 108) or a notice says there is none.
  int32_t ReplaceWornItem();
  bool HasAppearanceItem() const;
  // The same rule, under the name the walk and the skill long jump read it by: the bonus of
  // the internet-cafe grade, the premium flag or a premium item of pocket 4.
  bool HasPremiumBonus() const { return HasAppearanceItem(); }
  // Kind 0-16 of the appearance item, or of the item the cash shop previews.
  int32_t GetPreviewItemKind() const;
  // The item's name from its item-database section ("NonData" without one); with `announce`
  // set, text 100040 with the name becomes a notice line.
  const char16_t* BuildItemInfoText(int32_t id, int8_t announce);

  // Item requirement, use and mount checks. The move request is the inventory move message
  // (source place at bytes 12 and 13, target at 14 and 15); shorter requests are refused.
  bool CheckMoveRequirements(const uint8_t* request, size_t size);
  bool CanUseItem(int32_t id);
  bool CanRidePet();
  // Mounts or dismounts the own pet (only dismounts with `dismountOnly`); message 314 goes out
  // unless a mount is under way. Always false.
  bool ToggleRidePet(uint8_t dismountOnly);
  bool IsBusy() const;
  // Flips the pocket dialog (controls 24001-24006) and rebuilds its controls when shown.
  void TogglePocketDialog();
  // Draws the last-item marker over the inventory window (each frame while it is drawn).
  void DrawLastItemCursor();

  // The messenger war state: mode 0-4 (4 counts as 0, 2 keeps the mode), its value and the
  // other side's user id; whether a name is on the war lists of message 304; and the three chat
  // commands that send war requests to the messenger.
  void SetWarState(int32_t mode, int32_t value, uint32_t otherId);
  bool IsNameInWarList(std::u16string_view name) const;
  void ProcessWarCommand(std::u16string_view line);
  // A chat line that begins with "/" (at most 199 characters): channel switches, the whisper
  // partner, party, messenger and chat-room requests, the map search, the system line and the
  // escape. Nothing on the PvP-league and gt event maps and in theme 102.
  void ProcessSlashCommand(std::u16string_view line);

  // The stat-down dialog's working values: four values of 3 and the total that may be taken
  // back; then the typed values, cut where the total runs out (16-bit arithmetic).
  void ResetStatPoints();
  void ApplyStatDown(int32_t a, int32_t b, int32_t c, int32_t d);

  // Equipment motion code and weapon classes (0 = none). The two weapon-class operations may
  // send the item-use message for the ammunition they consume.
  int32_t GetEquipMotionCode() const;
  int32_t GetWeaponClass(int32_t mode);
  int32_t GetWeaponClassFor(int32_t amount, int32_t mode);
  void ShowNoAmmunition();

  // Character information and statistics messages. Each takes the whole message (header
  // included) and its size; a message shorter than its layout, or one that arrives while not
  // loaded, changes nothing.
  void OnCharacterInfo(const uint8_t* m, size_t size);  // 80
  void OnGauges(const uint8_t* m, size_t size);         // 81
  void OnAttackUpdate(const uint8_t* m, size_t size);   // 90
  void SetLevelAndExp(const uint8_t* m, size_t size);   // 91
  void OnFameGain(const uint8_t* m, size_t size);       // 94
  void OnStats(const uint8_t* m, size_t size);          // 96
  void OnEquipmentList(const uint8_t* m, size_t size);  // 101
  void OnSkillLevel(const uint8_t* m, size_t size);     // 117
  void OnMapStateClear(const uint8_t* m, size_t size);  // 136
  void OnTab0Skill(const uint8_t* m, size_t size);      // 578
  void OnPvpPoint(const uint8_t* m, size_t size);       // 723
  // 752 from the relay: taken only when `trusted` (the relay server or a party member sent it).
  void OnRelayGauge(const uint8_t* m, size_t size, bool trusted);
  void OnConsumableSlot(const uint8_t* m, size_t size);  // 794
  void OnValue904(const uint8_t* m, size_t size);        // 904
  int32_t& msg90Bonus();
  int32_t& value904();

  // Field message handlers of the own state: the message copies, the pocket extension (641),
  // the pick notice (685), the skill marker (694), the location reply (700), the exchange
  // slot picks (730, 741), 968, 971, 979 and 982, and the quest rewards of message 121.
  void CopyMsg283(const uint8_t* m, size_t size);
  void CopyMsg624(const uint8_t* m, size_t size);
  void OnPocketExtension(const uint8_t* m, size_t size);
  void OnSkillMarker(const uint8_t* m, size_t size);
  void OnPocket1SlotPick(const uint8_t* m, size_t size);
  void OnPocket5SlotPick(const uint8_t* m, size_t size);
  void StoreMsg968(const uint8_t* m, size_t size);
  // Entry `index` (0..14) of the personal-shop table of message 421; others are ignored.
  void StoreMessageValues(int32_t index, const uint8_t* entry128);
  void StoreMsg982(const uint8_t* m, size_t size);
  // The quest id of the first pocket-3 reward item (8890155), its rewards in the reward table.
  int32_t GetQuestRewards();

  // Skill and state messages: tabs 5 and 6 (610), the soul-warrior values (611), the marked
  // skill's value (695), the stance skills (696), a skill switched off (728), the charges of
  // the selected skill (910) and an item-granted buff value (975).
  void OnSkillTabs56(const uint8_t* m, size_t size);
  void OnSoulWarriorValues(const uint8_t* m, size_t size);
  void OnActiveSkillValue(const uint8_t* m, size_t size);
  void OnStanceSkill(const uint8_t* m, size_t size);
  void OnSkillOff(int32_t skillId);
  void OnSkillCharges(const uint8_t* m, size_t size);
  void OnItemBuffValue(const uint8_t* m, size_t size);
  void ResetSkillCharges();
  int32_t& skillChargeCount();

  // The messenger window's list (3803, 11204 bytes): the known entries are kept and shown as
  // rows of list 71455 of dialog 71300, one row button per row shown (at most seven).
  void OnMessengerList(const uint8_t* m, size_t size);
  // The entry of that message behind row `row` of list 71455 (skipped entries leave no row, so
  // rows and entries part after the first one skipped), or -1 for no such row.
  static int32_t MessengerListEntry(const CGUIListControl& list, int32_t row);
  // The caption dialog's result (733): its slots checked against the pockets, then the notice.
  void OnCaptionResult(const uint8_t* m, size_t size);

  // Area effects (636): the effect's time and place, its effect object, notice and icon.
  void OnAreaEffect(const uint8_t* m, size_t size);
  // The four faction area times (kinds 100, 101, 110, 111), inside `areaValues`.
  int32_t& factionAreaTime(int32_t entry);

  // Timed buff and torch messages (82-89, 113, 114, 507, 508, 619, 620, 645, 647, 665,
  // 711-713, 750, 777, 843, 920, 1007, 1828, 1829, 1841, 1842): the buff slot's values and the
  // buff bar's icon. All but 1841 do nothing while not loaded.
  void OnBuffMessage(uint32_t id, const uint8_t* m, size_t size);
  void OnTorchStart(const uint8_t* m, size_t size);  // 113
  void OnTorchEnd(const uint8_t* m, size_t size);    // 114
  // The value of 843, of 1828 and 1829, and of 1841.
  int32_t& value843();
  int32_t& value1828();
  int32_t& value1841();
  // The two values of 712, the value of 713 and the second value of 711.
  int32_t& msg712First();
  int32_t& msg712Second();
  int32_t& value713();
  int32_t& msg711Second();

  // Pocket contents (102-106) and the character items (100): every slot of the pocket (or
  // every pocket and the equipment) is replaced from the message's arrays.
  void SetPocket1(const uint8_t* m, size_t size);
  void SetPocket2(const uint8_t* m, size_t size);
  void SetPocket3(const uint8_t* m, size_t size);
  void SetPocket4(const uint8_t* m, size_t size);
  void SetPocket5(const uint8_t* m, size_t size);
  void SetCharacterItems(const uint8_t* m, size_t size);
  // A quick slot of the live table on used-up pocket-3 stack `slot` moves to another unlocked
  // stack of its family (message 168), or is emptied; the pet food slot (row 3, column 2)
  // follows used-up pocket-5 stack `slot` to the first food stack left, or to none (168 both).
  void RefillQuickSlots(int32_t slot);
  void RefillPetFoodSlot(int32_t slot);
  // The pending pocket-3 swap, once the pocket shows its two items exchanged: the first quick
  // slot on the second cell takes the first item and both cells are forgotten. True when a
  // quick slot was changed.
  bool ResolvePendingSwap();

  // The price of an item of the current store: from 150 fame on, 1 to 10 % less (truncated)
  // for an item an enabled store-item record marks as discountable.
  int64_t GetStorePrice(int64_t price, int32_t itemId) const;
  // Store 10045 of NPC 4210002 (dialog 27000 beside the inventory), where its store list allows
  // it on the current map, with its tabs, title and goods.
  void FillListDialog();

  // The reach in pixels.
  int32_t GetAttackReach() const;
  int32_t& selectedSkillId();

  // Effect objects of the state (20 in a pool) and the small displays.
  jObject* GetFreeEffectObject();
  // Null with a null sprite or motion set, or when every object is active.
  jObject* SpawnEffectObject(jSprite* sprite, jMotionSet* motionSet, int32_t kind, int32_t motion,
                             double x, double y, int32_t drawMode, int32_t direction, float scale);
  void UpdateEffectObjects();
  // The mark frame of an item cell: 0, 14, 26, 28 or 29.
  uint32_t GetItemMarkFrame(int32_t pocket, int32_t slot) const;
  // The last-item marker's frame step: on once its slot was seen, gone 400 frames later.
  void UpdateItemCursor();
  // The item-service scenes drawn in the service window's cells, at the position of the cell's
  // dialog: a backdrop in the window's glow, manager 0's particles and the effect objects, which
  // stand where they stood again after their draw. C draws only while 301's animation runs.
  void DrawServiceSceneA(int32_t x, int32_t y);
  void DrawServiceSceneB(int32_t x, int32_t y);
  void DrawServiceSceneA2(int32_t x, int32_t y);
  void DrawServiceSceneC(int32_t x, int32_t y);
  void DrawServiceSceneD(int32_t x, int32_t y);
  // Layer 0 of particle manager 3, 5 or 6 in white at (x, y); nothing without the manager.
  void DrawParticleLayer3(int32_t x, int32_t y);
  void DrawParticleLayer5(int32_t x, int32_t y);
  void DrawParticleLayer6(int32_t x, int32_t y);
  // With show set: manager 2 (first 0) or 1 at (x, y); else manager 1 untinted over the view.
  void DrawParticleLayer12(int32_t x, int32_t y, int8_t show, int8_t first);
  void DrawParticleLayer4Tinted(int32_t x, int32_t y);
  // The item announcement banner of message 738 (220 frames; a new one starts it again).
  void ShowItemBanner(std::u16string_view name, uint32_t itemA, uint32_t itemB);
  void StepItemBanner();
  void ClearItemBanner();
  // Draws the banner at the top right (each frame, from the stage's drawing).
  void DrawItemBanner();
  // The help bubble over the own character and the refine dialog's slot hints and effects,
  // which send the refine request (963) when an effect has run; each frame after the dialogs.
  void DrawHelpBubble();
  void DrawEquipRefine();
  // The two cut-scene players ("StageCartoon.fls", "OP03.fls").
  void StartStageCartoon();
  void StartOpening();
  void StopStageCartoon();
  void StopOpening();
  bool IsCutScenePlaying(int32_t which) const;

  // The item-service animations, each one frame (the per-frame update runs them in its order):
  // a member plays while its start flag and the busy flag are set, and sends its request at its
  // end. 630 repeats every 159 frames and 628 goes once, until the answer resets the state.
  void AnimateRequest630();
  void AnimateRequest628();
  void AnimateRequest629();
  void AnimateRequest686();
  void AnimateRequest370();
  // The multi-mode request: a suction, then the request of `serviceMode`.
  void AnimateServiceRequest();
  // Streams of sparkles from one slot to the next.
  void AnimateRequest301();
  void AnimateRequest130();
  void AnimateRequest625();
  void AnimateRequest625B();
  void AnimateRequest987();
  void AnimateRequest960();
  // Suctions; the two result members play the answer instead of sending a request.
  void AnimateRequest584();
  void AnimateRequest568();
  void AnimateResultCheck();
  void AnimateResultRefill();
  // Sparkles that stay where they appear, and 732's icon and suction parts.
  void AnimateRequest740();
  void AnimateRequest729();
  void AnimateRequest465();
  void AnimateRequest732();
  // The three-slot combination.
  void AnimateRequest570();
  // The "RainbowSuccess" result object over the window, made again.
  void CreateRainbowSuccess();
  // One "RainbowSuccess" object over each of the slots 800001 to 800003, made again; a slot
  // whose files do not load keeps its older object.
  void CreateRainbowSlotEffects();

  // Set by OnStageEnter; every accessor answers its neutral value while 0.
  uint8_t loaded = 0;
  // The protected byte the storage's open check tests (1 refuses); no message sets it yet.
  uint8_t MyInfoFlagA = 0;
  // The inventory record (pocket 4) of the board item the own character last held up.
  int32_t BoardItemSlotId = 0;
  int32_t BoardItemSlotIndex = -1;
  // A second pet or companion out (above 0); the TraGr join refuses while it is.
  int32_t SecondPetId = 0;
  // The flag field message 160 stands for; the TraGr join refuses while it is set.
  uint8_t Message160Flag = 0;
  // The two counters the inventory shows in its statics 11200 and 11024; a war entry refuses
  // while either is above 0.
  std::array<int32_t, 2> InventoryStaticCounters{};
  // The mini-game start reports itself (message 108) only while this count is above 0; the
  // byte goes into the report at 15.
  int32_t MiniGameReportCount = 0;
  uint8_t MiniGameReportByte = 0;
  // The item registration dialog's values.
  OwnRegister registers;

  // The state by concern, each in its own header.
  OwnCharacter& Character() { return *character_; }
  const OwnCharacter& Character() const { return *character_; }
  OwnStats& Stats() { return *stats_; }
  const OwnStats& Stats() const { return *stats_; }
  OwnCombat& Combat() { return *combat_; }
  const OwnCombat& Combat() const { return *combat_; }
  OwnBuffs& Buffs() { return *buffs_; }
  const OwnBuffs& Buffs() const { return *buffs_; }
  OwnPockets& Pockets() { return *pockets_; }
  const OwnPockets& Pockets() const { return *pockets_; }
  OwnTrade& Trade() { return *trade_; }
  const OwnTrade& Trade() const { return *trade_; }
  OwnParty& Party() { return *party_; }
  const OwnParty& Party() const { return *party_; }
  OwnMessenger& Messenger() { return *messenger_; }
  const OwnMessenger& Messenger() const { return *messenger_; }
  OwnSkills& Skills() { return *skills_; }
  const OwnSkills& Skills() const { return *skills_; }
  OwnPets& Pets() { return *pets_; }
  const OwnPets& Pets() const { return *pets_; }
  OwnQuests& Quests() { return *quests_; }
  const OwnQuests& Quests() const { return *quests_; }
  OwnWar& War() { return *war_; }
  const OwnWar& War() const { return *war_; }
  OwnMessageCopies& MessageCopies() { return *message_copies_; }
  const OwnMessageCopies& MessageCopies() const { return *message_copies_; }
  OwnDisplay& Display() { return *display_; }
  const OwnDisplay& Display() const { return *display_; }
  OwnEffects& Effects() { return *effects_; }
  const OwnEffects& Effects() const { return *effects_; }
  OwnTailValues& TailValues() { return *tail_values_; }
  const OwnTailValues& TailValues() const { return *tail_values_; }

 private:
  // The item id at a move place (kind, index); false for an unknown kind or index.
  bool PlaceItemId(uint8_t kind, uint8_t index, int32_t& id) const;
  int32_t SpecialAmmunitionClass();
  int32_t SlotWeaponClass(int32_t slot) const;
  uint32_t RollRange(int32_t range, uint32_t bonus, bool jobScales, size_t entry, uint16_t kind,
                     uint8_t pvpScaling);
  void InitMessageCopies();
  void ResetEntries28();
  // Steps of UpdateFrame, in its order; UpdateMask is false when "mask.spr" could not be loaded
  // (the rest of the frame is skipped).
  void UpdateBuff639();
  void UpdateWarNotices();
  void UpdateBuffTimes();
  void UpdateAreaFades();
  bool UpdateMask();
  void UpdatePulses();
  void AnimateItemServices();
  void UpdateFactionZoneNotices();
  void UpdatePreviewFigure();
  void UpdateResultEffects();
  void UpdateHighlightSparkle();
  void UpdateSlotSparkles();
  void UpdateHudSparkles();
  void UpdateParticleManagers();
  void UpdateDelayedRequest();
  void StartCutScene(int32_t which);
  // The item-service animations' shared steps.
  bool HasActiveEffectOfKind(int32_t kind) const;
  void SpawnSuction(int32_t kind, float x, float y, float& budget, int32_t steps = 50);
  bool AdvancePocket4Stream(ServiceAnimation& member, float& budget);
  void SendServiceRequest(int32_t mode);
  // One frame of a stream or sparkle member up to its end test: false while it does not run;
  // `ended` when the end test holds (the objects were sent on their way out first).
  bool StreamFrame(ServiceAnimation& member, const ServiceStream& stream, bool& ended);
  // The member's counter advances and its sparkle of the new frame is spawned; `budget` is set
  // to `start` on frame 1.
  void AdvanceStream(ServiceAnimation& member, const ServiceStream& stream, float& budget,
                     float start);
  void SpawnStreamSparkle(const ServiceStream& stream, int32_t frame, float& budget);
  // The suction members' shared frame up to the end test (false while not running).
  bool SuctionFrame(ServiceAnimation& member, bool needsBusy);
  // The two index-pair services: their messages share one layout.
  template <typename Msg>
  void AnimateIndexPair(ServiceAnimation& member, float& budget, bool skip94);

  std::unique_ptr<OwnCharacter> character_;
  std::unique_ptr<OwnStats> stats_;
  std::unique_ptr<OwnCombat> combat_;
  std::unique_ptr<OwnBuffs> buffs_;
  std::unique_ptr<OwnPockets> pockets_;
  std::unique_ptr<OwnTrade> trade_;
  std::unique_ptr<OwnParty> party_;
  std::unique_ptr<OwnMessenger> messenger_;
  std::unique_ptr<OwnSkills> skills_;
  std::unique_ptr<OwnPets> pets_;
  std::unique_ptr<OwnQuests> quests_;
  std::unique_ptr<OwnWar> war_;
  std::unique_ptr<OwnMessageCopies> message_copies_;
  std::unique_ptr<OwnDisplay> display_;
  std::unique_ptr<OwnEffects> effects_;
  std::unique_ptr<OwnTailValues> tail_values_;
};

// The mode word SetModeByte sets (2 or 0). Main thread.
extern int32_t ModeWord;

// Non-owning; app's owner table creates and releases the one instance. Null before and after.
extern MyInfoState* g_pMyInfoState;

// FindSkill on the one state (null without it).
SkillData* FindSkill40001();
SkillData* FindOwnSkill(int32_t id);
bool IsSkillIdBand90000(int32_t id);
// Item id rules of the special items.
int32_t GetSeriesStep(int32_t itemId);
int32_t GetPreviewKindOfItem(int32_t itemId);
void GetItemGradeInfo(int32_t out[3], int32_t itemId);
int32_t GetEventBuffCode(int32_t itemId);

// The item-database section that names an id (0..25), -1 for a pet id, -2 for none.
int32_t ItemInfoSection(int32_t id);

// Whether the pet in equipment slot 15 eats this food; popup 1015049 when not.
bool CanFeedEquippedPet(int32_t itemId);
// Whether the current map is one of the listed maps.
bool IsListedMap();

// The small field handlers of the own state: the pick notice (685), the location reply (700)
// in the chat list, message 971's values and 979's notices.
void OnMsg685(const uint8_t* m, size_t size);
void OnLocationReply(const uint8_t* m, size_t size);
void OnMsg971(const uint8_t* m, size_t size);
void OnMsg979(const uint8_t* m, size_t size);

// Field message 976: the ten entry states of the level-up event window, then both of its lists
// rebuilt from the level-up event table (the first five records to 73936, the rest to 73937).
void OnLevelUpEventStates(const uint8_t* m, size_t size);
// Each time the level-up event window (73001) is drawn: a stamp over every entry in state 2,
// the reward buttons of state 1 shown and of states 0 and 2 hidden, and the own level.
void DrawLevelUpEventMarks();

// Field message 315: the ride byte cleared, then 1 mounts or dismounts and 2 dismounts.
void OnRidePetRequest(const uint8_t* m, size_t size);

// CGUISlot::SetContent: the item id, its kind (pocket) and its index.
void SetSlotContent(CGUISlot* slot, int32_t id, int32_t kind, int32_t index);

// The filled width of a HUD bar of `frameWidth` pixels (truncated); false for a maximum of 0,
// which has nothing to divide by.
bool FilledBarWidth(int32_t frameWidth, double current, double maximum, int32_t& width);

// Whether 9800011 <= id < 9800016.
bool IsId9800011Band(int32_t id);

// The ItemData fields the pockets read, by their byte offsets in the 184-byte record.
int16_t ItemStackCount(const ItemData& item);
uint16_t ItemUseCount(const ItemData& item);
void SetItemStackCount(ItemData& item, int16_t count);
uint8_t ItemLockByte(const ItemData& item);

// The messenger copies 3502 and 3503 with their ids and initial values.
void InitMessengerMsg3502(std::array<uint8_t, 12>& out);
void InitMessengerMsg3503(std::array<uint8_t, 20>& out);
// The whisper 3632: its id and the rest zero; BuildWhisperMsg3632 fills the partner's name (client
// code page, at most 19 bytes, cut on a whole character) at 2 and the text (UTF-8, at most 199
// bytes, cut on a whole character) at 22; each field keeps its terminating NUL.
void InitMessengerMsg3632(std::array<uint8_t, 222>& out);
void BuildWhisperMsg3632(std::array<uint8_t, 222>& out, std::u16string_view partner,
                         std::u16string_view text);

// The effect layer of the item-process window's cells: particle manager 0 and the effect objects
// moved by (x, y) for their draw, as the service scenes draw them, without a backdrop.
void DrawWindowEffectLayer(MyInfoState& state, int32_t x, int32_t y);

}  // namespace vaelmoor
