#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "field/field_msg_layouts.h"
#include "gamedata/item_data.h"
#include "objects/game_object.h"
#include "objects/stage_pet_record.h"
#include "state/quest_data.h"
#include "state/rar_oda_table.h"
#include "state/skill_data.h"

namespace vaelmoor {

class CGUISlot;
class ParticleManager;
class jSprite;
struct SkillEntry;

inline constexpr int32_t kEquipmentSlots = 25;
inline constexpr int32_t kPocketSlots = 72;
inline constexpr int32_t kInventoryPockets = 5;  // pockets 1..5; pocket 0 is the equipment
inline constexpr int32_t kStoredItems = 12;
inline constexpr int32_t kTradeItems = 12;
inline constexpr int32_t kParticleManagerCount = 7;
inline constexpr int32_t kStateEffectObjects = 20;
// The particle manager the stage entry leaves in place (the fifth).
inline constexpr int32_t kKeptParticleManager = 4;

// A timed bonus: a u16 bonus, its remaining updates and an i32 bonus.
struct BuffSlot {
  uint16_t bonus = 0;
  int32_t time = 0;
  int32_t value = 0;
};

struct SlowSlot16 {
  uint16_t value = 0;
  int32_t time = 0;
};

struct SlowSlot8 {
  uint8_t value = 0;
  int32_t time = 0;
};

struct ValueTriple {
  int32_t value = 0;
  std::array<uint16_t, 3> words{};
};

struct TorchState {
  uint16_t light = 0;
  int32_t time = 0;
};

// Two i16 halves; free while both are negative.
struct TradeMark {
  int16_t a = -1;
  int16_t b = -1;
};

// Six words and a byte; a cleared entry has the byte 255.
struct Entry28 {
  std::array<uint32_t, 6> words{};
  uint8_t byte = 255;
};

// 20 bytes 0, 7 bytes 255 and two i32 -1 when empty.
struct Record36 {
  std::array<uint8_t, 20> zero{};
  std::array<uint8_t, 7> marks{255, 255, 255, 255, 255, 255, 255};
  int32_t first = -1;
  int32_t second = -1;
};

// The pet worn in equipment slot 10.
struct Pet1State {
  char16_t name[40] = {};
  uint8_t level = 0;
  int32_t value = 0;
  int32_t fullness = 0;
  std::array<uint32_t, 4> words{};
  int32_t value2 = 0;
  uint32_t marker = 0xFFFFFFFFu;
  std::array<uint32_t, kPocketSlots> pocket5Values{};
  int32_t value3 = 0;
  // What the summoned pet reads and keeps: its id (summonedItemId below, 0 none), its stamina
  // copy, the stamina frame counter with the counter beside it, one speech cooldown per topic
  // and the packed bonus value.
  int32_t summonedStamina = 0;
  int32_t StaminaTick = 0;
  int32_t staminaTickB = 0;
  std::array<int32_t, 11> SpeechCooldowns{};
  int32_t packedPetBonus = 0;
  // The item id of the summoned pet (message 100 reads it from pocket 5 at value2's slot).
  int32_t summonedItemId = 0;
};

// The pet worn in equipment slot 15.
struct Pet2State {
  char16_t name[40] = {};
  uint8_t level = 0;
  int32_t value = 0;
  int32_t fullness = 0;
  uint32_t word = 0;
};

// The marker that points the user at the last picked-up item.
struct ItemCursorState {
  int16_t mode = 0;  // 0 off, 1 set by a pickup, 2 once its tab is selected and its slot shown
  int16_t countdown = 0;
  int32_t itemId = -1;
  int8_t pocketTab = -1;
  int8_t slot = -1;
};

struct DisplayState {
  uint32_t targetMark = 0;
  std::array<uint32_t, 2> levelPair{};
  std::unique_ptr<jSprite> itemCursorSprite;
  std::unique_ptr<jSprite> secondSprite;
  ItemCursorState itemCursorState;
  // The modal flags the trade, shop, warp and similar windows set while they are open.
  std::array<uint8_t, 21> modeFlags{};
};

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
  void SetSkillBarFlag0(uint8_t v) { skillBarFlags[0] = v; }
  void SetSkillBarFlag1(uint8_t v) { skillBarFlags[1] = v; }
  void SetPartyFlag1(uint8_t v) { partyFlag1 = v; }
  void SetPartyFlag2(uint8_t v) { partyFlag2 = v; }
  void SetTailCounter(int32_t v) { tailCounter = static_cast<uint32_t>(v); }
  // Index 0..19; others are ignored.
  void SetTailValue(int32_t index, uint32_t v);
  void StorePair(int32_t index, uint32_t a, uint32_t b);
  void SetDisplayByteA(uint8_t v) { displayByteA = v; }
  void SetDisplayByteB(uint8_t v) { displayByteB = v; }
  void SetDisplayByteC(uint8_t v) { displayByteC = v; }
  void SetDisplayValue(int32_t v) { displayValue = v; }
  // Also sets the mode word (ModeWord) to 2 for a value above 0, else 0.
  void SetModeByte(uint8_t v);
  // v and its countdown (v x 5 + 5) x 8.
  void SetLevelPair(uint32_t v);
  void ClearTargetMarks();
  void SetMsg731Values(int32_t a, int32_t b) { msg731Values = {a, b}; }
  uint8_t GetPetRideByte() const { return petRideByte; }
  void SetPetRideByte(uint8_t v) { petRideByte = v; }
  void SetLastValue(uint32_t v) { lastValue = v; }
  bool HasTailValue() const { return static_cast<int32_t>(lastValue) > 0; }
  // Whether message 77's id is one of `idList`.
  bool IsInIdList(int32_t id) const;

  // The first-gauge maximum shown and sent to the party: maxHp with the four bonuses.
  int32_t GetShownMaxHp() const;
  int32_t GetShownMaxMp() const;

  // Item pockets.
  bool HasRoomForItem(int32_t id, int32_t n) const;
  int32_t FindItemIndex(int32_t id, int32_t pocket) const;
  void GetItemRecord(ItemData& out, int32_t pocket, int32_t index) const;
  // The record at (pocket 0..5, index), or null outside the pocket.
  const ItemData* ItemAt(int32_t pocket, int32_t index) const;
  ItemData* ItemAt(int32_t pocket, int32_t index);
  void GetStoredItem(ItemData& out, int32_t id) const;
  void AddStoredItem(ItemData record);
  void ClearStoredItems();
  void ResetExchangeState();
  void ClearItemBlock();
  void AddTradeMark(uint16_t a, uint16_t b);
  void ResetSlotMarks();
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
  bool IsBusy() const;
  // Flips the pocket dialog (controls 24001-24006) and rebuilds its controls when shown.
  void TogglePocketDialog();
  // Draws the last-item marker over the inventory window (each frame while it is drawn).
  void DrawLastItemMarker();

  // The messenger war state: mode 0-4 (4 counts as 0, 2 keeps the mode), its value and the
  // other side's user id; whether a name is on the war lists of message 304; and the three chat
  // commands that send war requests to the messenger.
  void SetWarState(int32_t mode, int32_t value, uint32_t otherId);
  bool IsNameInWarList(std::u16string_view name) const;
  void ProcessWarCommand(std::u16string_view line);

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
  int32_t& msg90Bonus() { return messageValues[6]; }
  int32_t& value904() { return areaValues[5]; }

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
  int32_t& skillChargeCount() { return selectionValues[2]; }
  // Set when a charge was gained; the per-frame update plays its sparkle and clears it.
  uint8_t chargeGainedFlag = 0;
  // The gauge pulse pairs (value 0..255, its direction); the third breathes at three charges.
  std::array<std::array<int32_t, 2>, 3> gaugePulses{};
  // The usable soul slots of the soul-warrior window: 4 and one per JQV level step reached.
  int32_t soulSlotCount = 4;

  // The messenger window's list (3803, 11204 bytes): the known entries are kept and shown as
  // rows of list 71455 of dialog 71300, one row button per row shown (at most seven).
  void OnMessengerList(const uint8_t* m, size_t size);
  // The caption dialog's result (733): its slots checked against the pockets, then the notice.
  void OnCaptionResult(const uint8_t* m, size_t size);
  // The fee of the caption dialog.
  int64_t captionFee = 0;

  // Area effects (636): the effect's time and place, its effect object, notice and icon.
  void OnAreaEffect(const uint8_t* m, size_t size);
  // The four faction area times (kinds 100, 101, 110, 111), inside `areaValues`.
  int32_t& factionAreaTime(int32_t entry) { return areaValues[static_cast<size_t>(1 + entry)]; }

  // Timed buff and torch messages (82-89, 113, 114, 507, 508, 619, 620, 645, 647, 665,
  // 711-713, 750, 777, 843, 920, 1007, 1828, 1829, 1841, 1842): the buff slot's values and the
  // buff bar's icon. All but 1841 do nothing while not loaded.
  void OnBuffMessage(uint32_t id, const uint8_t* m, size_t size);
  void OnTorchStart(const uint8_t* m, size_t size);  // 113
  void OnTorchEnd(const uint8_t* m, size_t size);    // 114
  // The value of 843, of 1828 and 1829, and of 1841.
  int32_t& value843() { return buffValues[0]; }
  int32_t& value1828() { return buffValues[1]; }
  int32_t& value1841() { return buffValues[2]; }
  // The two values of 712, the value of 713 and the second value of 711.
  int32_t& msg712First() { return messageValues[0]; }
  int32_t& msg712Second() { return messageValues[1]; }
  int32_t& value713() { return messageValues[2]; }
  int32_t& msg711Second() { return messageValues[3]; }
  // The flag bytes of items 8871425 on (message 1842 sets those of 8871725-8871729).
  std::array<uint8_t, 310> itemFlagTable{};

  // Pocket contents (102-106) and the character items (100): every slot of the pocket (or
  // every pocket and the equipment) is replaced from the message's arrays.
  void SetPocket1(const uint8_t* m, size_t size);
  void SetPocket2(const uint8_t* m, size_t size);
  void SetPocket3(const uint8_t* m, size_t size);
  void SetPocket4(const uint8_t* m, size_t size);
  void SetPocket5(const uint8_t* m, size_t size);
  void SetCharacterItems(const uint8_t* m, size_t size);
  // Set while the account may use the GM item (pocket 4 holds an unlocked 8950606).
  uint8_t gmItemFlag = 0;
  // The cash shop's avatar item: its id (above 0 when set) and its pocket-4 slot (255 none).
  int32_t cashAvatarItemId = -1;
  uint8_t cashAvatarSlot = 255;

  // Identity.
  uint8_t loaded = 0;
  char16_t characterName[20] = {};
  char16_t secondText[16] = {};
  char16_t accountNames[12][20] = {};

  // Character values.
  int32_t guiValue = 0;
  uint8_t guiByte = 0;
  uint8_t sex = 0;
  uint8_t level = 0;
  uint8_t job1 = 0;
  uint8_t faction = 0;
  uint8_t profileByte2 = 0;
  uint8_t job2 = 0;
  uint8_t profileByte3 = 0;
  uint8_t profileByte4 = 0;
  uint8_t transformer = 0;
  int32_t sharedValue = 0;
  int32_t maxHp = 0;
  int32_t hp = 0;
  int32_t maxMp = 0;
  int32_t mp = 0;
  int64_t expA = 0;
  int64_t expB = 0;
  int32_t fame = 0;
  int16_t auxMax = 0;
  int16_t auxCurrent = 0;
  uint8_t auxByte = 0;
  int32_t pvpPoint = 0;
  int32_t pvpLPoint = 0;
  std::array<int32_t, 4> pvpValues{};
  std::array<int16_t, 4> baseStats{};
  std::array<int16_t, 5> statAdds{};
  std::array<uint32_t, 8> attack{};  // four ranges, each its maximum then its minimum
  uint8_t attackSpeed = 0;
  uint8_t attackByte = 0;
  int32_t combatValue = 0;
  uint8_t combatByte = 0;
  std::array<int16_t, 5> statusValues{};
  int16_t jqvLevel = 0;
  std::array<int32_t, 3> jqvValues{};
  std::array<uint32_t, 4> fieldValues{};
  std::array<int16_t, 4> fieldValuesB{};
  std::array<uint8_t, 2> moveInputs{};
  uint16_t statPoints = 0;
  uint16_t skillPoints = 0;
  std::array<int16_t, 8> statusValuesB{};
  uint16_t statusValueC = 0;
  int32_t timedValue = 0;
  uint8_t mapState = 0;
  std::array<int32_t, 3> mapStateValues{};
  // What monster contact reads: the evasion percentage, the war side (0 or 1), the
  // ailment-immunity byte and the report-block flag that holds the guard reports back.
  int8_t evasion = 0;
  uint8_t warSide = 0;
  uint8_t ailmentImmunity = 0;
  uint8_t reportBlock = 0;
  // The attack reach byte (steps of 50 pixels) and the special form skill 1001 or a pet message
  // sets and a combat message clears.
  int8_t attackReach = 0;
  bool specialForm = false;
  // The reach in pixels.
  int32_t GetAttackReach() const { return attackReach * 50; }

  // Buff slots, named by the message that fills them.
  BuffSlot mpBonusA;     // 620
  BuffSlot hpBonusA;     // 619
  BuffSlot mpBonusB;     // 83
  BuffSlot hpBonusB;     // 82
  SlowSlot16 slowValue;  // 84
  SlowSlot8 moveSlowB;   // 85
  SlowSlot8 moveSlowA;   // 86
  BuffSlot slot87;
  BuffSlot slot88;
  BuffSlot slot89;
  BuffSlot slot507;
  BuffSlot slot508;
  std::array<int32_t, 2> slot750{};
  std::array<int32_t, 3> buffValues{};
  std::array<int32_t, 5> buffArray{};
  ValueTriple slot975;
  ValueTriple slot711;
  std::array<int32_t, 7> messageValues{};  // 712, 713, 711; the last is msg90Bonus
  uint8_t stateByte = 0;
  // What the effects' hit pass reads (the evasion above, the status-free byte) and the copies
  // of the local player's status it writes.
  uint8_t statusFree = 0;
  uint8_t statusKind = 0;
  uint16_t statusTime = 0;
  int32_t statusStrength = 0;
  std::array<uint8_t, 2> elementBytes{};  // the element bytes the hit pass's element rules read
  TorchState torch;
  std::array<int32_t, 8> areaTimes{};
  uint32_t inventoryValue = 0;
  std::array<int32_t, 7> areaValues{};  // 647, factionAreaTimes (4), value904, 920

  // Message copies 1.
  FieldMsg624 msg624;
  FieldMsg283 msg283;

  RarOdaTable rarOdaTable;

  // Per-stage values.
  std::array<float, 6> stageFloats{};
  std::array<float, 10> optionFloats{};
  int8_t listMarker = -1;
  std::array<uint8_t, 64> messengerBytes{};
  std::array<uint32_t, 6> messengerWords{};
  uint16_t stageWord = 0xFF00;
  uint8_t stageByteA = 0;
  uint8_t stageByteB = 0;
  int32_t attackDelay = 0;

  // Equipment and pockets.
  std::array<ItemData, kEquipmentSlots> equipment{};
  // The look item shown in place of each equipment slot's own item (0 none).
  std::array<int32_t, kEquipmentSlots> equipmentLookIds{};
  std::array<std::array<ItemData, kPocketSlots>, kInventoryPockets> pockets{};
  std::array<std::array<uint32_t, 3>, kPocketSlots> pocket5Extra{};

  // Further item areas.
  std::array<uint32_t, 7> msg968Values{};
  std::array<ItemData, 4> msg982Items{};
  std::array<ItemData, 50> items50{};
  std::array<int32_t, 10> idList{};
  uint32_t idListWord = 0;
  std::array<ItemData, kStoredItems> storedItems{};

  Pet1State pet1State;
  Pet2State pet2State;
  // The own companions as the stage spawns them again: pet A (with its option value), pet B,
  // and the skill-state value that lets the pet-combine sound play (0).
  StagePetRecord ownPetA;
  StagePetRecord ownPetB;
  int32_t ownPetSkillState = 0;

  // Money and the selected ammunition stack.
  int64_t money = 0;
  int64_t money2 = 0;
  uint8_t ammoPocket = 3;
  int8_t ammoSlot = -1;
  // The loaded map's ammunition flag: with no stack selected, pocket 3 is searched only while set.
  uint8_t mapAmmunitionFlag = 0;
  uint32_t afterAmmo = 1;

  std::array<ItemData, 200> itemAreaA{};
  std::array<Entry28, 50> entries28{};

  // Trade areas.
  std::array<uint32_t, 2> tradeWords{};
  uint8_t tradeMode = 0;
  uint8_t tradeByte = 0;
  std::array<ItemData, kTradeItems> tradeItemsA{};
  std::array<ItemData, kTradeItems> tradeItemsB{};
  int16_t tradeIndex = -1;
  std::array<TradeMark, 12> tradeMarksA{};
  // The entry of tradeMarksA the trade window filled last; 255 while none was.
  uint8_t tradeMarkIndex = 255;
  std::array<TradeMark, 12> tradeMarksB{};

  std::array<ItemData, 200> itemAreaB{};

  // Party and messenger values.
  uint8_t shopMode = 0;
  uint32_t partyWord = 0;
  uint8_t slotFlagA = 0;
  uint8_t slotFlagB = 0;
  uint32_t tradeMoneyA = 0;
  uint32_t tradeMoneyB = 0;
  std::array<uint8_t, 3> skillBarFlags{};
  std::array<std::array<uint8_t, 40>, 8> entries40{};
  int64_t partyAmount = 0;
  std::array<int32_t, 3> partyValues{};
  uint8_t inParty = 0;
  uint8_t partyFlag1 = 0;
  uint8_t partyFlag2 = 0;
  std::array<uint32_t, 10> messengerValues{};
  std::array<Record36, 100> records36{};
  std::array<int32_t, 100> messengerIds{};
  std::array<uint32_t, 100> messengerValuesA{};
  std::array<uint32_t, 100> messengerValuesB{};
  uint32_t afterMessenger = 0;

  // Skill lists, in memory (search) order.
  std::array<SkillData, 10> skillTab0{};
  std::array<SkillData, 20> skillTab1{};
  std::array<SkillData, 10> skillTab2{};
  std::array<SkillData, 20> skillTab3{};
  std::array<SkillData, 10> skillTab4{};
  std::array<SkillData, 10> skillTab11{};
  std::array<SkillData, 10> skillTab12{};
  std::array<SkillData, 10> skillTab5{};
  std::array<SkillData, 10> skillTab6{};
  std::array<SkillData, 8> skillTab7{};
  std::array<SkillData, 10> skillTab8{};
  std::array<SkillData, 8> skillTab10{};

  // Personal-shop and quest values.
  std::array<uint32_t, 2> pshopWords{};
  uint32_t pshopState = 0;
  int32_t pshopViewedId = -1;
  int64_t pshopMoney = 0;
  std::array<std::array<uint8_t, 128>, 15> msg421Table{};
  QuestProgressMap m_QuestData;  // the server's quest progress, by quest id
  std::map<int32_t, uint8_t> viewedQuests;
  uint8_t viewedQuestsLoaded = 0;
  int32_t newQuestCount = 0;
  DisplayState displayState;
  std::array<uint32_t, 27> buffIconsA{};
  std::array<uint32_t, 27> buffIconsB{};
  std::array<uint8_t, 2> warBytes{};
  uint32_t warState = 0;
  int32_t warValue = 0;
  char16_t warOwnName[20] = {};
  char16_t warOtherName[20] = {};
  int32_t warOtherId = 0;
  int32_t warRideValue = 0;

  // Message copy 2.
  FieldMsg304 msg304;

  // State values.
  std::array<uint8_t, 12> msg3502{};
  std::array<uint8_t, 20> msg3503{};
  uint8_t modeByte = 0;
  float modeFloat = -1.0f;
  int32_t modeValue = -1;
  std::array<int32_t, 5> selectionValues{};  // the last is selectedSkillId
  uint8_t altSkillLayout = 0;
  uint32_t auxGlowTime = 40;
  float auxGlowScale = 0.5f;
  uint8_t auxLimitReached = 0;
  uint32_t itemMinuteCount = 0;
  uint8_t itemMinuteEnabled = 0;
  uint32_t itemMinuteTime = 0;
  uint8_t itemMinuteStarted = 0;
  std::array<std::unique_ptr<ParticleManager>, kParticleManagerCount> particleManagers;

  std::array<jObject, kStateEffectObjects> effectObjects;

  // Tail.
  uint32_t tailCounter = 0;
  std::array<uint32_t, 20> tailValues{};
  std::array<std::array<uint32_t, 2>, 20> tailPairs{};
  std::array<const char16_t*, 16> textPointersA{};
  std::array<const char16_t*, 18> textPointersB{};
  std::array<int32_t, 13> kindValues{};
  std::array<uint32_t, 2> weightedCounters{};
  uint8_t msg578Index = 255;
  int32_t msg578Value = 0;
  uint8_t maskBright = 0;
  // The darkness mask's alpha that message 578 sets (225 or 255).
  float maskAlpha = 225.0f;
  uint8_t windowFlagByte = 0;
  uint8_t displayByteA = 0;
  uint8_t displayByteB = 0;
  uint8_t displayByteC = 0;
  int32_t displayValue = 0;
  std::array<int32_t, 2> msg731Values{};
  uint32_t tailWord400 = 400;
  int32_t tailMarker = -1;
  std::array<uint32_t, 2> flashPlaying{};
  FieldMsg720 msg720;
  int32_t selectedTitle = 0;
  std::map<int32_t, int32_t> skillValueMap;
  uint8_t petRideByte = 0;
  uint32_t lastValue = 0;

  int32_t& selectedSkillId() { return selectionValues[4]; }

 private:
  // The item id at a move place (kind, index); false for an unknown kind or index.
  bool PlaceItemId(uint8_t kind, uint8_t index, int32_t& id) const;
  int32_t SpecialAmmunitionClass();
  int32_t SlotWeaponClass(int32_t slot) const;
  uint32_t RollRange(int32_t range, uint32_t bonus, bool jobScales, size_t entry, uint16_t kind,
                     uint8_t pvpScaling);
  void InitMessageCopies();
  void ResetEntries28();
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

// One frame of the last-item marker at a screen position.
struct ItemMarkerDraw {
  int32_t frame = 0;
  int32_t x = 0;
  int32_t y = 0;
};
// The marker's draws over an inventory dialog at (dialogX, dialogY) whose selected pocket tab is
// selectedTab (1..5, -1 none) and whose list shows slots from firstVisible: the tab marker, then
// the blinking cell marker while the slot is one of the 24 cells shown. Returns the count.
int32_t ItemMarkerDraws(const ItemCursorState& cursor, int32_t dialogX, int32_t dialogY,
                        int32_t selectedTab, int32_t firstVisible, int32_t frameCounter,
                        ItemMarkerDraw out[2]);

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

// CGUISlot::SetContent: the item id, its kind (pocket) and its index.
void SetSlotContent(CGUISlot* slot, int32_t id, int32_t kind, int32_t index);

// Whether 9800011 <= id < 9800016.
bool IsId9800011Band(int32_t id);

// The ItemData fields the pockets read, by their byte offsets in the 184-byte record.
int16_t ItemStackCount(const ItemData& item);
uint16_t ItemUseCount(const ItemData& item);
void SetItemStackCount(ItemData& item, int16_t count);
uint8_t ItemLockByte(const ItemData& item);

// A number of an item-database section record by its byte offset in the item file's record
// layout (each field at the next offset its width aligns to); 0 when no field starts there.
uint32_t ItemRecordWordAt(int section, const uint8_t* record, size_t offset);

// The usable slot count of a pocket, (extension count x 3 + 12) x 2; 18 outside 1..9.
int32_t GetPocketSlotCount(int32_t pocket);

// The messenger copies 3502 and 3503 with their ids and initial values.
void InitMessengerMsg3502(std::array<uint8_t, 12>& out);
void InitMessengerMsg3503(std::array<uint8_t, 20>& out);
// The whisper 3632: its id and the rest zero; BuildWhisperMsg3632 fills the partner's name (client
// code page, at most 20 bytes, cut on a whole character) at 2 and the text (UTF-8, at most 200
// bytes, cut on a whole character) at 22.
void InitMessengerMsg3632(std::array<uint8_t, 222>& out);
void BuildWhisperMsg3632(std::array<uint8_t, 222>& out, std::u16string_view partner,
                         std::u16string_view text);
// The body-clear of message 304: the 12 bytes after the header and both 1200-byte name areas.
void ClearMsg304Body(FieldMsg304& msg);

}  // namespace vaelmoor
