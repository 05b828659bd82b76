/*
 * Builds, resets and queries the in-memory state of the user's own character, which is split into
 * sixteen separately allocated parts reached through accessors such as Pockets() and Skills(). The
 * constructor resets the values but leaves `loaded` at 0; OnStageEnter repeats those resets and
 * sets it to 1, and until then the guarded lookups and message setters refuse or answer blank.
 * Item lookups by place go through ItemAt, and skill lookups by id mostly through SearchOrder and
 * FindIn, whose order decides which of two records with one id is found. Returned item and skill
 * pointers lead into the state's own arrays, so the next stage entry blanks the records behind
 * them.
 */
#include "state/my_info_state.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

#include "core/id_bands.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gui/notice_lines.h"
#include "net/messenger_friends.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "state/own_buffs.h"
#include "state/own_character.h"
#include "state/own_combat.h"
#include "state/own_display.h"
#include "state/own_effects.h"
#include "state/own_message_copies.h"
#include "state/own_messenger.h"
#include "state/own_party.h"
#include "state/own_pets.h"
#include "state/own_pockets.h"
#include "state/own_quests.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "state/own_tail_values.h"
#include "state/own_trade.h"
#include "state/own_war.h"
#include "state/party_state.h"
#include "state/pocket_extension_port.h"
#include "tables/string_tbl.h"
#include "world/particle_manager.h"

namespace vaelmoor {

MyInfoState* g_pMyInfoState = nullptr;
int32_t ModeWord = 0;

namespace {

// These offsets count bytes from the start of ItemData, so a change to that record's layout has to
// be matched here.
constexpr size_t kStackCountOffset = 40;
constexpr size_t kLockByteOffset = 38;
constexpr size_t kUseCountOffset = 36;
constexpr int32_t kStackLimit = 100;
constexpr int32_t kLargeStackLimit = 1000;

struct IdBand {
  int32_t lo;
  int32_t hi;
};

// The pocket of an id for the room check; each operation keeps its own band list.
constexpr IdBand kPocket1Bands[] = {
    {7910000, 7929999},   {7930000, 7939999},   {7940000, 7949999},   {7991011, 7992255},
    {8000001, 8004999},   {8005000, 8009999},   {8010000, 8099999},   {8100000, 8109999},
    {8110000, 8209999},   {8410000, 8509999},   {9300000, 9399999},   {9510000, 9609999},
    {17930000, 17949999}, {17950000, 17959999}, {17991011, 17992255}, {18010000, 18089999},
    {18110000, 18209999}};
constexpr IdBand kPocket2Bands[] = {{6800000, 6999999}, {7200000, 7299999}, {7510000, 7519999},
                                    {7520000, 7529999}, {7530001, 7530999}, {8210000, 8309999},
                                    {8310000, 8409999}, {8510000, 8609999}, {8610000, 8689999},
                                    {8699001, 8699999}, {8710000, 8799999}, {9410000, 9509999}};
constexpr IdBand kPocket3Bands[] = {{1100000, 1199999}, {1200000, 1299999}, {8800000, 8909999}};
constexpr IdBand kPocket4Bands[] = {{8910000, 8999999}};
constexpr IdBand kPocket5Bands[] = {{7810000, 7909999}};

// N is deduced from the array, so a band can be added to a table without a count to keep in step.
template <size_t N>
bool InAny(int32_t id, const IdBand (&bands)[N]) {
  for (const IdBand& band : bands)
    if (InBand(id, band.lo, band.hi)) return true;
  return false;
}

// The tables are tried from pocket 1 to 5 and the first match wins, so an id listed twice would go
// to the lower pocket. 8890155, for example, falls in 8800000 to 8909999 and gives 3; 0 means that
// no table lists the id.
int32_t RoomPocket(int32_t id) {
  if (InAny(id, kPocket1Bands)) return 1;
  if (InAny(id, kPocket2Bands)) return 2;
  if (InAny(id, kPocket3Bands)) return 3;
  if (InAny(id, kPocket4Bands)) return 4;
  if (InAny(id, kPocket5Bands)) return 5;
  return 0;
}

// Ids that never take a pocket slot (money-like pickups).
bool IsPocketlessId(int32_t id) {
  return InBand(id, 9800000, 9809999) || InBand(id, 9900000, 9909999);
}

void ClearItem(ItemData& item) {
  item = ItemData{};
}

// OnStageEnter reads this table with the index of textPointersB, so that array must not grow past
// these 18 ids.
constexpr int32_t kStageTextIdsB[] = {101041, 101003, 101006, 101016, 101005, 101012,
                                      101019, 101008, 101009, 101042, 101011, 101043,
                                      101040, 101002, 101015, 101039, 101037, 101038};

// The order is a priority: GetActiveAreaSkill returns the first of these ids that the character
// has.
constexpr int32_t kAreaSkills[] = {21103, 22103, 21203, 22203, 21303, 22303, 21403, 22403, 21503,
                                   22503, 23203, 23303, 23503, 21603, 22603, 23103, 23403};

}  // namespace

// The 16 bits are read unsigned and then taken as signed, so a stored 0xFFFF comes back as -1.
int16_t ItemStackCount(const ItemData& item) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&item);
  return static_cast<int16_t>(GetLe16(bytes + kStackCountOffset));
}

// Unlike the stack count this stays unsigned, so 0xFFFF reads as 65535.
uint16_t ItemUseCount(const ItemData& item) {
  return GetLe16(reinterpret_cast<const uint8_t*>(&item) + kUseCountOffset);
}

void SetItemStackCount(ItemData& item, int16_t count) {
  auto* bytes = reinterpret_cast<uint8_t*>(&item);
  PutLe16(bytes + kStackCountOffset, static_cast<uint16_t>(count));
}

uint8_t ItemLockByte(const ItemData& item) {
  return reinterpret_cast<const uint8_t*>(&item)[kLockByteOffset];
}

void InitMessengerMsg3502(std::array<uint8_t, 12>& out) {
  out = MakeCastleStateReset();
}

void InitMessengerMsg3503(std::array<uint8_t, 20>& out) {
  out = MakeCastleStatusDefault();
}

void InitMessengerMsg3632(std::array<uint8_t, 222>& out) {
  out = NewMessengerRequest<3632>();
}

void BuildWhisperMsg3632(std::array<uint8_t, 222>& out, std::u16string_view partner,
                         std::u16string_view text) {
  // Each field keeps a NUL: the name at most 19 bytes, the text at most 199.
  constexpr size_t kNameBytes = 19;
  constexpr size_t kTextBytes = 199;
  const uint32_t code_page = ServiceCodePage();
  const std::string name = WideToMultiByte(code_page, partner);
  const std::string utf8 = WideToMultiByte(kCodePageUtf8, text);
  // Each cut is given the code page its string was encoded in, because where a character ends
  // depends on the encoding. The limits count bytes, not characters: 199 bytes hold at most 66
  // characters of three bytes each.
  out = NewWhisperRequest(CutToByteLimit(code_page, name, kNameBytes),
                          CutToByteLimit(kCodePageUtf8, utf8, kTextBytes));
}

// The part types are only forward declared in the header, so the constructor and destructor have
// to be defined here, where the types are complete. All parts are allocated before the body runs,
// since the resets below dereference them.
MyInfoState::MyInfoState()
    : character_(std::make_unique<OwnCharacter>()),
      stats_(std::make_unique<OwnStats>()),
      combat_(std::make_unique<OwnCombat>()),
      buffs_(std::make_unique<OwnBuffs>()),
      pockets_(std::make_unique<OwnPockets>()),
      trade_(std::make_unique<OwnTrade>()),
      party_(std::make_unique<OwnParty>()),
      messenger_(std::make_unique<OwnMessenger>()),
      skills_(std::make_unique<OwnSkills>()),
      pets_(std::make_unique<OwnPets>()),
      quests_(std::make_unique<OwnQuests>()),
      war_(std::make_unique<OwnWar>()),
      message_copies_(std::make_unique<OwnMessageCopies>()),
      display_(std::make_unique<OwnDisplay>()),
      effects_(std::make_unique<OwnEffects>()),
      tail_values_(std::make_unique<OwnTailValues>()) {
  InitMessageCopies();
  ResetEntries28();
  for (auto& entry : Trade().msg421Table) {
    // The zero fill has to come before the two writes, or it would wipe the all-ones markers at
    // bytes 40 and 72.
    entry.fill(0);
    PutLe32(entry.data() + 40, 0xFFFFFFFFu);
    PutLe16(entry.data() + 72, 0xFFFF);
  }
  InitMessengerMsg3502(Messenger().msg3502);
  InitMessengerMsg3503(Messenger().msg3503);
  ResetCharacterValues();
  ClearItemRecords();
  ResetSkillLists();
  loaded = 0;
}

// The body runs while every part still exists, so effects and sprites are let go in this order
// first; the parts themselves are then destroyed in reverse order of declaration.
MyInfoState::~MyInfoState() {
  Quests().viewedQuests.clear();
  for (auto& manager : Effects().particleManagers) manager.reset();
  for (jObject& object : Effects().effectObjects) object.Reset();
  Display().displayState.itemCursorSprite.reset();
  Display().displayState.secondSprite.reset();
}

// Runs once, from the constructor. A stage entry does not call it again and only clears the body
// of 304, which lives in the war part and not with the other copies.
void MyInfoState::InitMessageCopies() {
  MessageCopies().msg624.Init();
  MessageCopies().msg283.Init();
  War().msg304.Init();
  MessageCopies().msg720.Init();
}

void MyInfoState::ResetEntries28() {
  for (Entry28& entry : Pockets().entries28) entry = Entry28{};
}

// Shared by the constructor and OnStageEnter, and leaves `loaded` alone. Several fields do not
// reset to zero but to 0xFF, -1, 1000 or all ones, so a plain zero fill cannot replace these
// assignments.
void MyInfoState::ResetCharacterValues() {
  std::fill(std::begin(Character().characterName), std::end(Character().characterName), u'\0');
  std::fill(std::begin(Character().secondText), std::end(Character().secondText), u'\0');
  Character().sex = Character().level = Character().job1 = 0;
  Character().job2 = Character().profileByte3 = Character().profileByte4 = Character().faction =
      0xFF;
  Character().transformer = 0;
  Character().growthByte = 0xFF;
  Character().sharedValue = Stats().maxHp = Stats().hp = Stats().maxMp = Stats().mp = 0;
  Character().expA = Character().expB = 0;
  Character().fame = 0;
  Stats().auxMax = Stats().auxCurrent = 0;
  Stats().auxByte = 0;
  Character().pvpPoint = 0;
  Character().pvpLPoint = 1000;
  Stats().baseStats.fill(0);
  // Only the first four attack entries are cleared, and below only the first six of statusValuesB,
  // so the arrays must hold at least that many.
  std::fill(Combat().attack.begin(), Combat().attack.begin() + 4, 0u);
  Combat().attackSpeed = Combat().attackByte = 0;
  Combat().combatValue = 0;
  Combat().combatByte = 0;
  Stats().statPoints = 0;
  std::fill(Stats().statusValuesB.begin(), Stats().statusValuesB.begin() + 6, int16_t{0});
  Stats().statusValueC = 0;
  Stats().mapState = 0;
  Stats().mapStateValues = {0, 0, 1};
  Combat().moveInputs.fill(0);
  Buffs().mpBonusA = Buffs().hpBonusA = Buffs().mpBonusB = Buffs().hpBonusB = BuffSlot{};
  Buffs().slowValue = SlowSlot16{};
  Buffs().moveSlowA = Buffs().moveSlowB = SlowSlot8{};
  Buffs().slot87 = Buffs().slot88 = Buffs().slot89 = Buffs().slot507 = Buffs().slot508 = BuffSlot{};
  Buffs().slot750.fill(0);
  Buffs().buffValues.fill(0);
  Buffs().buffArray.fill(0);
  Buffs().slot975 = Buffs().slot711 = ValueTriple{};
  Buffs().messageValues.fill(0);
  Buffs().torch = TorchState{};
  Buffs().areaTimes.fill(0);
  Buffs().inventoryValue = 0;
  Buffs().areaValues.fill(0);
  Combat().stateByte = 0;
  Combat().attackDelay = 0;
  Pets().pet1State.marker = 0xFFFFFFFFu;
  Pets().pet1State.pocket5Values.fill(0xFFFFFFFFu);
  Display().stageByteA = Display().stageByteB = 0;
  Messenger().listMarker = -1;
  Stats().statusValues.fill(0);
  Character().jqvLevel = 0;
  Character().jqvValues = {0, 1, 0};
  // The stored items are cleared here and not in ClearItemRecords, so calling that method alone
  // leaves them in place.
  for (ItemData& item : Pockets().storedItems) ClearItem(item);
}

// Covers the equipment, the pockets, the money, item area A and the trade words. Item area B is
// left to ClearItemBlock.
void MyInfoState::ClearItemRecords() {
  for (ItemData& item : Pockets().equipment) ClearItem(item);
  for (auto& pocket : Pockets().pockets)
    for (ItemData& item : pocket) ClearItem(item);
  Pockets().money = 0;
  for (ItemData& item : Pockets().itemAreaA) ClearItem(item);
  Trade().tradeWords.fill(0);
}

// The eight lists in the loop are passed as bare pointers and get ten records written, so each
// must hold at least ten. Tabs 1, 3, 7 and 10 have other lengths (20 or 8) and are filled through
// their own size instead.
void MyInfoState::ResetSkillLists() {
  for (auto* list :
       {Skills().skillTab0.data(), Skills().skillTab2.data(), Skills().skillTab4.data(),
        Skills().skillTab11.data(), Skills().skillTab12.data(), Skills().skillTab5.data(),
        Skills().skillTab6.data(), Skills().skillTab8.data()})
    std::fill(list, list + 10, SkillData{});
  Skills().skillTab1.fill(SkillData{});
  Skills().skillTab3.fill(SkillData{});
  Skills().skillTab7.fill(SkillData{});
  Skills().skillTab10.fill(SkillData{});
}

// Repeats the constructor's value resets, then resets war, display, trade, party and tail fields,
// makes new particle managers and fetches the texts and the cursor sprite again.
void MyInfoState::OnStageEnter() {
  ResetCharacterValues();
  ClearItemRecords();
  ResetSkillLists();
  // The messenger war state and the last war list.
  War().warBytes.fill(0);
  War().warState = 0;
  War().warValue = 0;
  std::fill(std::begin(War().warOwnName), std::end(War().warOwnName), u'\0');
  std::fill(std::begin(War().warOtherName), std::end(War().warOtherName), u'\0');
  War().warOtherId = 0;
  War().msg304.ClearBody();
  Display().service = ItemServiceState{};
  Display().modeByte = 0;
  Display().modeFloat = -1.0f;
  Display().modeValue = -1;
  Display().displayState.targetMark = 0;
  Display().displayState.levelPair.fill(0);
  Display().displayState.secondSprite.reset();
  // Each slot gets a new, enabled manager in place of the old one, so a pointer to a manager must
  // not be held across a stage entry. The slot kKeptParticleManager is skipped and carries over.
  for (int32_t i = 0; i < kParticleManagerCount; ++i) {
    if (i == kKeptParticleManager) continue;
    auto manager = std::make_unique<ParticleManager>();
    manager->Enable();
    Effects().particleManagers[static_cast<size_t>(i)] = std::move(manager);
  }
  Trade().tradeMode = 0;
  Trade().tradeMoneyA = Trade().tradeMoneyB = 0;
  Trade().shopMode = 0;
  Trade().tradeIndex = -1;
  Party().partyValues.fill(-1);
  // The own state's flag alone; the member list sets both again.
  GetPartyState().inParty = 0;
  Pockets().afterAmmo = 1;
  Pets().petRideByte = 0;
  TailValues().lastValue = 0;
  ResetEntries28();
  // From here on the guarded lookups answer. The item and skill records were blanked above, so
  // nothing from the previous stage shows through.
  loaded = 1;
  LoadRarOdaTable();
  Display().stageByteB = Display().stageByteA = 0;
  Pockets().idList.fill(0);
  Pockets().idListWord = 0;
  Skills().altSkillLayout = 0;
  Character().guiValue = 0;
  Character().guiByte = 0;
  Skills().selectionValues[0] = Skills().selectionValues[1] = 0;
  Skills().skillBarFlags.fill(0);
  for (auto& entry : Party().entries40) entry.fill(0);
  Combat().weightedCounters.fill(0);
  // A banner still running when the stage was left does not carry into the next one.
  Display().displayState.banner = ItemBannerState{};
  // These text ids run in sequence, entry 5 being 101005; the second set needs its table because
  // its ids do not.
  for (size_t i = 0; i < Display().textPointersA.size(); ++i)
    Display().textPointersA[i] = StringText(101000 + static_cast<int32_t>(i));
  for (size_t i = 0; i < Display().textPointersB.size(); ++i)
    Display().textPointersB[i] = StringText(kStageTextIdsB[i]);
  LoadUISprite(Display().displayState.itemCursorSprite, u"inven_LastItemCursor.spr");
  ResetPendingState();
  Party().partyFlag1 = 0;
  Messenger().messengerValues.fill(0);
  TailValues().tailValues.fill(0);
  for (auto& pair : TailValues().tailPairs) pair.fill(0);
  Messenger().afterMessenger = 1;
}

// The sign is tested before the cast, since -1 as size_t would be a huge index. A write out of
// range is dropped without telling the caller.
void MyInfoState::SetTailValue(int32_t index, uint32_t v) {
  if (index >= 0 && static_cast<size_t>(index) < TailValues().tailValues.size())
    TailValues().tailValues[static_cast<size_t>(index)] = v;
}

// Bounded by the size of tailPairs itself, not by the range of SetTailValue.
void MyInfoState::StorePair(int32_t index, uint32_t a, uint32_t b) {
  if (index >= 0 && static_cast<size_t>(index) < TailValues().tailPairs.size())
    TailValues().tailPairs[static_cast<size_t>(index)] = {a, b};
}

// ModeWord cannot tell mode 1 from mode 2, as both give 2; IsDisplayModeTwo reads the byte for
// that.
void MyInfoState::SetModeByte(uint8_t v) {
  Display().modeByte = v;
  ModeWord = v > 0 ? 2 : 0;
}

bool MyInfoState::IsDisplayModeTwo() const {
  return Display().modeByte == 2;
}

// A v of 3 stores {3, 160}, from (15 + 5) x 8. A v of 0 would still give a countdown of 40, so
// clearing goes through ClearTargetMarks and not through SetLevelPair(0).
void MyInfoState::SetLevelPair(uint32_t v) {
  Display().displayState.levelPair = {v, (v * 5 + 5) * 8};
}

void MyInfoState::ClearTargetMarks() {
  Display().displayState.targetMark = 0;
  Display().displayState.levelPair.fill(0);
}

// A stage entry fills the list with 0, so id 0 counts as listed while any entry is unused.
bool MyInfoState::IsInIdList(int32_t id) const {
  return std::find(Pockets().idList.begin(), Pockets().idList.end(), id) != Pockets().idList.end();
}

namespace {

// The servers' base and bonus values summed without overflow, held to the int32 range.
int32_t ShownSum(std::initializer_list<int32_t> parts) {
  // Only the total is clamped, so a negative part can still offset a large one: 2147483647 + 100 -
  // 200 gives 2147483547, while 2147483647 + 100 alone stays at 2147483647.
  int64_t sum = 0;
  for (int32_t v : parts) sum += v;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

}  // namespace

// Each bonus slot adds both its `bonus` and its `value`. The base maxHp is never changed here, so
// resetting a slot is enough to take its share back out.
int32_t MyInfoState::GetShownMaxHp() const {
  return ShownSum({Stats().maxHp, Buffs().hpBonusA.bonus, Buffs().hpBonusB.bonus,
                   Buffs().hpBonusA.value, Buffs().hpBonusB.value});
}

int32_t MyInfoState::GetShownMaxMp() const {
  return ShownSum({Stats().maxMp, Buffs().mpBonusA.bonus, Buffs().mpBonusB.bonus,
                   Buffs().mpBonusA.value, Buffs().mpBonusB.value});
}

// Item pockets.

const ItemData* MyInfoState::ItemAt(int32_t pocket, int32_t index) const {
  // Must come before the casts to size_t below, which would turn -1 into a huge index.
  if (index < 0) return nullptr;
  if (pocket == 0)
    return index < kEquipmentSlots ? &Pockets().equipment[static_cast<size_t>(index)] : nullptr;
  if (pocket < 1 || pocket > kInventoryPockets || index >= kPocketSlots) return nullptr;
  // Pocket numbers start at 1 here because 0 is the equipment, so pocket 3 is read from
  // pockets[2]. `loaded` is not tested; GetItemRecord does that for its callers.
  return &Pockets().pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(index)];
}

// Reuses the const overload so that both share one bounds check. Casting const away is valid
// because this overload is only chosen on a non-const object.
ItemData* MyInfoState::ItemAt(int32_t pocket, int32_t index) {
  return const_cast<ItemData*>(static_cast<const MyInfoState*>(this)->ItemAt(pocket, index));
}

// Asks whether n pieces fit into a single place, an empty slot or one existing stack, and never
// splits them. Two stacks of 60 with no empty slot refuse n = 50, although together they could
// take 80.
bool MyInfoState::HasRoomForItem(int32_t id, int32_t n) const {
  const int32_t pocket = RoomPocket(id);
  // No slot is needed for money-like ids, so they always fit; any other id outside the pocket
  // tables is refused.
  if (pocket == 0) return IsPocketlessId(id);
  // The slot count is held to the array length, so the loop cannot read past the pocket's records.
  const int32_t slots = std::min(GetPocketSlotCount(pocket), kPocketSlots);
  if (slots < 1) return false;
  const int32_t limit =
      pocket == 3 && InBand(id, 8880011, 8880599) ? kLargeStackLimit : kStackLimit;
  const auto& records = Pockets().pockets[static_cast<size_t>(pocket - 1)];
  for (int32_t i = 0; i < slots; ++i) {
    const ItemData& item = records[static_cast<size_t>(i)];
    if (item.itemId <= 0) return true;
    // Only pockets 3 to 5 stack; in pockets 1 and 2 an empty slot is required. The limit itself is
    // allowed, so 90 + 10 fits under 100 and 90 + 11 does not, and the 64-bit sum keeps a very
    // large n from overflowing.
    if (pocket >= 3 && item.itemId == id && static_cast<int64_t>(ItemStackCount(item)) + n <= limit)
      return true;
  }
  return false;
}

// The loop limits equal the bounds in ItemAt, which is why its result is used without a null
// check; change one and the other has to follow. The whole pocket array is searched, not just the
// slots GetPocketSlotCount reports.
int32_t MyInfoState::FindItemIndex(int32_t id, int32_t pocket) const {
  if (pocket < 0 || pocket > kInventoryPockets) return -1;
  const int32_t count = pocket == 0 ? kEquipmentSlots : kPocketSlots;
  for (int32_t i = 0; i < count; ++i)
    if (ItemAt(pocket, i)->itemId == id) return i;
  return -1;
}

// The order of the tests settles overlaps: a record with restriction 2 and item use 2 shows 28,
// not 29. A place outside the pockets, or an unloaded state, is judged as a blank record.
int32_t MyInfoState::GetShortCornerMark(int32_t pocket, int32_t index) const {
  ItemData record{};
  GetItemRecord(record, pocket, index);
  const int32_t use = GetItemDatabase().CheckItemUse(record.itemId);
  if (record.Restriction == 1) return 26;
  if (use == 2) return 28;
  if (record.Restriction == 2) return 29;
  if (use == 1) return 14;
  return 0;
}

// `out` is cleared first, so a failed lookup hands back a blank record and not the caller's old
// data. It must not refer to the slot being read, which would be blanked before the copy.
void MyInfoState::GetItemRecord(ItemData& out, int32_t pocket, int32_t index) const {
  ClearItem(out);
  if (loaded == 0) return;
  if (const ItemData* item = ItemAt(pocket, index)) out = *item;
}

void MyInfoState::GetStoredItem(ItemData& out, int32_t id) const {
  ClearItem(out);
  for (const ItemData& item : Pockets().storedItems) {
    if (item.itemId == id) {
      out = item;
      return;
    }
  }
}

// An entry with an id below 1 counts as free. When none is free the record is dropped silently,
// and a record stored with such an id is overwritten by the next one added.
void MyInfoState::AddStoredItem(ItemData record) {
  for (ItemData& item : Pockets().storedItems) {
    if (item.itemId < 1) {
      item = record;
      return;
    }
  }
}

void MyInfoState::ClearStoredItems() {
  for (ItemData& item : Pockets().storedItems) ClearItem(item);
}

// Clears trade marks A only; marks B belong to AddTradeMark and ResetSlotMarks.
void MyInfoState::ResetExchangeState() {
  Trade().tradeMode = 0;
  Trade().tradeMoneyA = Trade().tradeMoneyB = 0;
  Trade().tradeIndex = -1;
  for (ItemData& item : Trade().tradeItemsA) ClearItem(item);
  for (ItemData& item : Trade().tradeItemsB) ClearItem(item);
  Trade().tradeMarksA.fill(TradeMark{});
}

void MyInfoState::ClearItemBlock() {
  for (ItemData& item : Pockets().itemAreaB) ClearItem(item);
}

// An entry is free only while both halves are negative, so ResetSlotMarks relies on TradeMark{}
// starting that way. Values from 0x8000 up turn negative in the cast (0xFFFF becomes -1), and a
// pair of two such values would leave its entry counted as free.
void MyInfoState::AddTradeMark(uint16_t a, uint16_t b) {
  if (loaded == 0) return;
  for (TradeMark& mark : Trade().tradeMarksB) {
    if (mark.a < 0 && mark.b < 0) {
      mark.a = static_cast<int16_t>(a);
      mark.b = static_cast<int16_t>(b);
      return;
    }
  }
}

void MyInfoState::ResetSlotMarks() {
  if (loaded == 0) return;
  Trade().tradeMarksB.fill(TradeMark{});
}

void MyInfoState::AddShopItemRecord(const ItemData& record) {
  for (ItemData& entry : Trade().shopItemRecords) {
    if (entry.itemId <= 0) {
      entry = record;
      return;
    }
  }
}

void MyInfoState::ClearShopItemRecords() {
  for (ItemData& entry : Trade().shopItemRecords) entry = ItemData{};
}

// The amount is 64 bits at bytes 12 to 19, low word first, hence the minimum size of 20. Both
// halves are widened before the shift, because shifting a 32-bit value by 32 is undefined; low 1
// and high 1 give 4294967297.
void MyInfoState::SetMoney(const uint8_t* message, size_t size) {
  if (loaded == 0 || message == nullptr || size < 20) return;
  const uint64_t low = GetLe32(message + 12);
  const uint64_t high = GetLe32(message + 16);
  Pockets().money = static_cast<int64_t>(low | (high << 32));
}

void MyInfoState::SetTwoFlags(const uint8_t* message, size_t size) {
  if (loaded == 0 || message == nullptr || size < 14) return;
  Pockets().ammoPocket = message[12];
  // The slot byte is taken as signed, so 0xFF is stored as -1.
  Pockets().ammoSlot = static_cast<int8_t>(message[13]);
}

// Money-like ids return early and leave an earlier mark standing. The slot is narrowed to 8 bits
// for the cursor, while the notice prints the full number.
void MyInfoState::MarkLastItem(int32_t id, int32_t slot) {
  if (IsPocketlessId(id)) return;
  ItemCursorState& cursor = Display().displayState.itemCursorState;
  cursor.mode = 1;
  cursor.itemId = id;
  cursor.pocketTab = static_cast<int8_t>(GetItemPocket(id, -1));
  cursor.slot = static_cast<int8_t>(slot);
  const std::string digits = std::to_string(slot);
  std::u16string text = u"슬롯인덱스: ";
  // Widening char by char is enough here, since std::to_string gives only ASCII digits and perhaps
  // a minus sign.
  text.append(digits.begin(), digits.end());
  MainNoticeLines.AddLine(text, 255, 50, 50, 1000);
}

// Slot, tab and id go to -1 because 0 is a real slot index and must not look marked.
void MyInfoState::ResetPendingState() {
  ItemCursorState& cursor = Display().displayState.itemCursorState;
  cursor.mode = 0;
  cursor.countdown = 0;
  cursor.slot = -1;
  cursor.pocketTab = -1;
  cursor.itemId = -1;
}

// A mark still in mode 1, as MarkLastItem leaves it, is kept.
void MyInfoState::ClearMarkIfReleased() {
  if (Display().displayState.itemCursorState.mode == 2) ResetPendingState();
}

// Skill lists.

namespace {

// A non-owning view of one tab. The count is given by hand and must not exceed the array behind
// the pointer.
struct SkillList {
  SkillData* records;
  int32_t count;
};

// The twelve lists in search order: tabs 0, 1, 2, 3, 4, 11, 12, 5, 6, 7, 8, 10.
std::array<SkillList, 12> SearchOrder(MyInfoState& s) {
  // Callers depend on this order: FindSkill takes the first match and HasSkill stops after ten
  // lists, so a list inserted or moved changes the answers of both.
  return {{{s.Skills().skillTab0.data(), 10},
           {s.Skills().skillTab1.data(), 20},
           {s.Skills().skillTab2.data(), 10},
           {s.Skills().skillTab3.data(), 20},
           {s.Skills().skillTab4.data(), 10},
           {s.Skills().skillTab11.data(), 10},
           {s.Skills().skillTab12.data(), 10},
           {s.Skills().skillTab5.data(), 10},
           {s.Skills().skillTab6.data(), 10},
           {s.Skills().skillTab7.data(), 8},
           {s.Skills().skillTab8.data(), 10},
           {s.Skills().skillTab10.data(), 8}}};
}

// The result points at the record inside the tab. ResetSkillLists overwrites records in place, so
// the pointer stays valid but its contents may turn blank.
SkillData* FindIn(SkillList list, int32_t id) {
  for (int32_t i = 0; i < list.count; ++i)
    if (list.records[i].id == id) return &list.records[i];
  return nullptr;
}

}  // namespace

SkillData* MyInfoState::GetSlot(int32_t tab, int32_t index) {
  if (loaded == 0 || tab < 0 || index < 0) return nullptr;
  // Generic because the tab arrays differ in length; each index is checked against the size of the
  // tab chosen.
  auto pick = [index](auto& list) -> SkillData* {
    return static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
  };
  // The layout decides which tabs can be reached: tabs 5 to 8 only in the alternative one, tabs 1
  // to 4 and 10 to 12 only in the normal one, tab 0 in both. GetSlot(6, 0) is therefore null in
  // the normal layout.
  if (Skills().altSkillLayout != 0) {
    switch (tab) {
      case 0:
        return pick(Skills().skillTab0);
      case 5:
        return pick(Skills().skillTab5);
      case 6:
        return pick(Skills().skillTab6);
      case 7:
        return pick(Skills().skillTab7);
      case 8:
        return pick(Skills().skillTab8);
      default:
        return nullptr;
    }
  }
  switch (tab) {
    case 0:
      return pick(Skills().skillTab0);
    case 1:
      return pick(Skills().skillTab1);
    case 2:
      return pick(Skills().skillTab2);
    case 3:
      return pick(Skills().skillTab3);
    case 4:
      return pick(Skills().skillTab4);
    case 10:
      return pick(Skills().skillTab10);
    case 11:
      return pick(Skills().skillTab11);
    case 12:
      return pick(Skills().skillTab12);
    default:
      return nullptr;
  }
}

// Searches all twelve lists whatever the layout, so it can return a record that GetSlot would not
// reach.
SkillData* MyInfoState::FindSkill(int32_t id) {
  if (loaded == 0 || id < 1) return nullptr;
  for (SkillList list : SearchOrder(*this))
    if (SkillData* found = FindIn(list, id)) return found;
  return nullptr;
}

// Limited to one tab, for when the tab matters: FindSkill would return a record of the same id in
// tab 0, 1 or 2 first.
SkillData* MyInfoState::FindSkillInTab3(int32_t id) {
  if (loaded == 0 || id < 1) return nullptr;
  return FindIn({Skills().skillTab3.data(), 20}, id);
}

SkillData* MyInfoState::FindSkillInTab11(int32_t id) {
  if (loaded == 0 || id < 1) return nullptr;
  return FindIn({Skills().skillTab11.data(), 10}, id);
}

SkillData* MyInfoState::FindSkillInTab12(int32_t id) {
  if (loaded == 0 || id < 1) return nullptr;
  return FindIn({Skills().skillTab12.data(), 10}, id);
}

// Tabs 8 and 10 are not searched, so FindSkill may find a skill for which this answers false.
bool MyInfoState::HasSkill(int32_t id) {
  if (loaded == 0 || id < 1) return false;
  const auto lists = SearchOrder(*this);
  // Tabs 0, 1, 2, 3, 4, 11, 12, 5, 6 and 7: the first ten lists of the search order.
  for (size_t i = 0; i < 10; ++i)
    if (FindIn(lists[i], id) != nullptr) return true;
  return false;
}

// Includes tab 8, which HasSkill leaves out, but not tab 10. It tests neither `loaded` nor the
// sign of the id. The order of the lists does not matter, since only yes or no is returned.
bool MyInfoState::HasSkillInLists(int32_t id) {
  for (size_t i = 0; i < 10; ++i)
    if (Skills().skillTab0[i].id == id || Skills().skillTab2[i].id == id ||
        Skills().skillTab4[i].id == id)
      return true;
  for (SkillList list :
       {SkillList{Skills().skillTab1.data(), 20}, SkillList{Skills().skillTab3.data(), 20},
        SkillList{Skills().skillTab11.data(), 10}, SkillList{Skills().skillTab12.data(), 10},
        SkillList{Skills().skillTab5.data(), 10}, SkillList{Skills().skillTab6.data(), 10},
        SkillList{Skills().skillTab7.data(), 8}, SkillList{Skills().skillTab8.data(), 10}})
    if (FindIn(list, id) != nullptr) return true;
  return false;
}

// A result of 0 stands for a missing skill as well as for one at level 0.
int32_t MyInfoState::GetSkillLevel(int32_t id) {
  const SkillData* found = FindSkill(id);
  return found != nullptr ? found->level : 0;
}

// Ignores altSkillLayout, so it can read a level in tab 6 while GetSlot returns null for the same
// place.
int32_t MyInfoState::GetSlotLevel(int32_t tab, int32_t index) {
  if (loaded == 0 || tab < 0 || tab > 12 || index < 0) return 0;
  auto level_of = [index](const auto& list) -> int32_t {
    return static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].level : 0;
  };
  switch (tab) {
    case 0:
      return level_of(Skills().skillTab0);
    case 1:
      return level_of(Skills().skillTab1);
    case 2:
      return level_of(Skills().skillTab2);
    case 3:
      return level_of(Skills().skillTab3);
    case 4:
      return level_of(Skills().skillTab4);
    case 5:
      return level_of(Skills().skillTab5);
    case 6:
      return level_of(Skills().skillTab6);
    case 7:
      return level_of(Skills().skillTab7);
    case 8:
      return level_of(Skills().skillTab8);
    case 11:
      return level_of(Skills().skillTab11);
    case 12:
      return level_of(Skills().skillTab12);
    default:
      return 0;  // tabs 9 and 10
  }
}

// Does not stop at the first record of the id but at the first non-zero levelCopy. With 0 in tab 0
// and 3 in tab 5 the result is 3; the result is 0 only when no list has a non-zero copy.
int32_t MyInfoState::GetSkillField(int32_t id) {
  if (loaded == 0 || id < 1) return 0;
  int32_t value = 0;
  for (SkillList list : SearchOrder(*this)) {
    if (const SkillData* found = FindIn(list, id)) {
      value = found->levelCopy;
      if (value != 0) return value;
    }
  }
  return value;
}

// Changes only the first record in search order. With `clear` 0 a skill at level 3 gets a
// levelCopy of 3, which GetSkillField then reports; an unknown id does nothing.
void MyInfoState::SetSkillValue(int32_t id, uint8_t clear) {
  if (SkillData* found = FindSkill(id)) found->levelCopy = clear != 0 ? 0 : found->level;
}

// Goes through GetSlot, so a non-zero flag (tab 6) finds a record only in the alternative layout,
// and nothing is found before the state is loaded.
SkillData* MyInfoState::GetSelectedSkillSlot(int8_t flag) {
  const int32_t tab = flag != 0 ? 6 : 0;
  for (int32_t i = 0; i < 10; ++i) {
    SkillData* record = GetSlot(tab, i);
    if (record != nullptr && record->id == selectedSkillId()) return record;
  }
  return nullptr;
}

// The outer loop runs over the ids, so the order of kAreaSkills outranks the tab order: with 22103
// and 21203 both present, 22103 is returned. Only the record's presence counts, not its levelCopy.
SkillData* MyInfoState::GetActiveAreaSkill() {
  for (int32_t id : kAreaSkills)
    if (SkillData* found = FindSkill(id)) return found;
  return nullptr;
}

// Returns the tab number, 1 before 3 when both hold the id, or -1 for neither. `loaded` is not
// tested.
int32_t MyInfoState::FindSkillTab13(int32_t id) {
  if (FindIn({Skills().skillTab1.data(), 20}, id) != nullptr) return 1;
  if (FindIn({Skills().skillTab3.data(), 20}, id) != nullptr) return 3;
  return -1;
}

SkillData* FindSkill40001() {
  return FindOwnSkill(40001);
}

// The null test covers calls made before the state is created or after it is released.
SkillData* FindOwnSkill(int32_t id) {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->FindSkill(id) : nullptr;
}

// The upper end is excluded: 99999 belongs to the band, 100000 does not.
bool IsSkillIdBand90000(int32_t id) {
  return id >= 90000 && id < 100000;
}

// Single fields and named entries.

void MyInfoState::SetSkillBarFlag0(uint8_t v) {
  Skills().skillBarFlags[0] = v;
}

void MyInfoState::SetSkillBarFlag1(uint8_t v) {
  Skills().skillBarFlags[1] = v;
}

void MyInfoState::SetPartyFlag1(uint8_t v) {
  Party().partyFlag1 = v;
}

void MyInfoState::SetPartyFlag2(uint8_t v) {
  Party().partyFlag2 = v;
}

// A negative value is kept as its unsigned bit pattern, so -1 becomes 0xFFFFFFFF.
void MyInfoState::SetTailCounter(int32_t v) {
  TailValues().tailCounter = static_cast<uint32_t>(v);
}

void MyInfoState::SetDisplayByteA(uint8_t v) {
  Display().displayByteA = v;
}

void MyInfoState::SetDisplayByteB(uint8_t v) {
  Display().displayByteB = v;
}

void MyInfoState::SetDisplayByteC(uint8_t v) {
  Display().displayByteC = v;
}

void MyInfoState::SetDisplayValue(int32_t v) {
  Display().displayValue = v;
}

void MyInfoState::SetMsg731Values(int32_t a, int32_t b) {
  MessageCopies().msg731Values = {a, b};
}

uint8_t MyInfoState::GetPetRideByte() const {
  return Pets().petRideByte;
}

void MyInfoState::SetPetRideByte(uint8_t v) {
  Pets().petRideByte = v;
}

void MyInfoState::SetLastValue(uint32_t v) {
  TailValues().lastValue = v;
}

// The stored value is compared as signed, so 0 and anything from 0x80000000 up count as no value.
bool MyInfoState::HasTailValue() const {
  return static_cast<int32_t>(TailValues().lastValue) > 0;
}

// This accessor and those below return references into shared arrays, so a write through one
// changes the state at once, without a `loaded` test. ResetCharacterValues clears messageValues,
// areaValues and buffValues whole, and these entries with them.
int32_t& MyInfoState::msg90Bonus() {
  return Buffs().messageValues[6];
}

int32_t& MyInfoState::value904() {
  return Buffs().areaValues[5];
}

int32_t& MyInfoState::skillChargeCount() {
  return Skills().selectionValues[2];
}

// The entry must be 0 to 3, giving areaValues[1] to [4]. It is not checked, and 4 would already
// land on the element of value904.
int32_t& MyInfoState::factionAreaTime(int32_t entry) {
  return Buffs().areaValues[static_cast<size_t>(1 + entry)];
}

int32_t& MyInfoState::value843() {
  return Buffs().buffValues[0];
}

int32_t& MyInfoState::value1828() {
  return Buffs().buffValues[1];
}

int32_t& MyInfoState::value1841() {
  return Buffs().buffValues[2];
}

int32_t& MyInfoState::msg712First() {
  return Buffs().messageValues[0];
}

int32_t& MyInfoState::msg712Second() {
  return Buffs().messageValues[1];
}

int32_t& MyInfoState::value713() {
  return Buffs().messageValues[2];
}

int32_t& MyInfoState::msg711Second() {
  return Buffs().messageValues[3];
}

// The stored reach counts steps of 50 pixels, so 3 means 150.
int32_t MyInfoState::GetAttackReach() const {
  return Combat().attackReach * 50;
}

// GetSelectedSkillSlot compares record ids with this entry; skillChargeCount is another entry of
// the same array, so their indexes must stay distinct.
int32_t& MyInfoState::selectedSkillId() {
  return Skills().selectionValues[4];
}

}  // namespace vaelmoor
