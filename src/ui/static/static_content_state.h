#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/static/event_window_figures.h"
#include "ui/static/preview_avatars.h"

namespace vaelmoor {

class jObject;
class jObject_Player;
class jSprite;

// The copy of field message 256 (another character's record, its 12-byte header included).
// Every read stays inside the record: a field that does not lie wholly in it reads 0, a text
// ends at the record's end.
class ViewedPlayerRecord {
 public:
  static constexpr size_t kSize = 30820;
  static constexpr size_t kSoulTimeOffset = 28736;

  uint8_t U8(size_t offset) const;
  int8_t I8(size_t offset) const { return static_cast<int8_t>(U8(offset)); }
  uint16_t U16(size_t offset) const;
  int16_t I16(size_t offset) const { return static_cast<int16_t>(U16(offset)); }
  uint32_t U32(size_t offset) const;
  int32_t I32(size_t offset) const { return static_cast<int32_t>(U32(offset)); }
  int64_t I64(size_t offset) const;
  // The zero-terminated client code-page text at the offset, read at most `limit` bytes far.
  std::u16string Text(size_t offset, size_t limit) const;
  // Copies a message whole; a longer one is cut to the record, a shorter one zero-filled.
  void Store(const uint8_t* message, size_t size);

// The record's fields by name, each offset written once: `Name()` reads a field, `Name(i)` entry
// i of a run of `count_` entries `stride_` bytes apart (0 past the run), `Name(pocket, i)` the same
// entry of pocket 1's or pocket 2's run (the two pockets share one layout). A run of byte blocks
// copies entry i whole into an array of its size: `Name(i, out)`, `Name(pocket, i, out)`.
#define VM_VIEWED_FIELD(name_, type_, offset_) \
  type_ name_() const {                        \
    return Get<type_>(offset_);                \
  }
#define VM_VIEWED_RUN(name_, type_, offset_, stride_, count_)            \
  type_ name_(size_t i) const {                                          \
    return i < (count_) ? Get<type_>((offset_) + (stride_)*i) : type_{}; \
  }
#define VM_VIEWED_POCKET_RUN(name_, type_, pocket1_, pocket2_, stride_, count_)             \
  type_ name_(int32_t pocket, size_t i) const {                                             \
    return i < (count_) ? Get<type_>((pocket == 1 ? (pocket1_) : (pocket2_)) + (stride_)*i) \
                        : type_{};                                                          \
  }
#define VM_VIEWED_BLOCKS(name_, offset_, stride_, count_)                      \
  template <typename E>                                                        \
  void name_(size_t i, E(&out)[stride_]) const {                               \
    static_assert(sizeof(E) == 1);                                             \
    CopyBlock(i < (count_) ? (offset_) + (stride_)*i : kSize, out, (stride_)); \
  }
#define VM_VIEWED_POCKET_BLOCKS(name_, pocket1_, pocket2_, stride_, count_)                      \
  template <typename E>                                                                          \
  void name_(int32_t pocket, size_t i, E(&out)[stride_]) const {                                 \
    static_assert(sizeof(E) == 1);                                                               \
    CopyBlock(i < (count_) ? (pocket == 1 ? (pocket1_) : (pocket2_)) + (stride_)*i : kSize, out, \
              (stride_));                                                                        \
  }
  // The character values (the layout of message 80 up to offset 63, then without its four bytes
  // at offset 64).
  VM_VIEWED_FIELD(Level, uint8_t, 53)
  VM_VIEWED_FIELD(JobClass, uint8_t, 54)
  VM_VIEWED_RUN(GrowthStep, uint8_t, 55, 1, 3)
  VM_VIEWED_FIELD(ExtraGrowthStep, uint8_t, 59)
  VM_VIEWED_FIELD(MaxHp, uint32_t, 64)
  VM_VIEWED_FIELD(Hp, uint32_t, 68)
  VM_VIEWED_FIELD(MaxMp, uint32_t, 72)
  VM_VIEWED_FIELD(Mp, uint32_t, 76)
  VM_VIEWED_FIELD(ExpA, int64_t, 80)
  VM_VIEWED_FIELD(ExpB, int64_t, 88)
  VM_VIEWED_FIELD(CounterA, uint32_t, 96)
  VM_VIEWED_FIELD(Defence, int32_t, 148)
  VM_VIEWED_FIELD(CounterB, uint16_t, 156)
  VM_VIEWED_FIELD(DefenceBase, uint16_t, 172)
  VM_VIEWED_FIELD(Score, uint32_t, 28888)
  // Seconds of soul form left; the soul-warrior drain counts it down while it is shown.
  VM_VIEWED_FIELD(SoulTime, int32_t, kSoulTimeOffset)
  void SetSoulTime(int32_t seconds);
  // The equipment: 25 slots.
  VM_VIEWED_RUN(EquipmentItemId, int32_t, 628, 4, 25)
  VM_VIEWED_RUN(EquipmentHeadValue, int8_t, 728, 1, 25)
  VM_VIEWED_BLOCKS(EquipmentHeadValues, 753, 10, 25)
  VM_VIEWED_RUN(EquipmentProgress, int16_t, 1004, 2, 25)
  VM_VIEWED_BLOCKS(EquipmentOptionBytes, 1054, 20, 25)
  VM_VIEWED_RUN(EquipmentGreyTint, int32_t, 28892, 4, 25)
  VM_VIEWED_RUN(EquipmentLookChange, int32_t, 30432, 4, 25)
  // The one expiry the record keeps for the equipment (that of slots 10, 11 and 15).
  VM_VIEWED_FIELD(EquipmentExpireTime, int32_t, 2600)
  // The first pet's level.
  VM_VIEWED_FIELD(PetLevel, uint8_t, 2064)
  // Pockets 1 and 2: 72 cells each.
  VM_VIEWED_POCKET_RUN(PocketItemId, int32_t, 2648, 8264, 4, 72)
  VM_VIEWED_POCKET_RUN(PocketHeadValue, int8_t, 2648 + 288, 8264 + 288, 1, 72)
  VM_VIEWED_POCKET_BLOCKS(PocketHeadValues, 2648 + 360, 8264 + 360, 10, 72)
  VM_VIEWED_POCKET_RUN(PocketProgress, int16_t, 2648 + 1080, 8264 + 1080, 2, 72)
  VM_VIEWED_POCKET_RUN(PocketLocked, uint8_t, 2648 + 1224, 8264 + 1224, 1, 72)
  VM_VIEWED_POCKET_BLOCKS(PocketOptionBytes, 2648 + 1296, 8264 + 1296, 20, 72)
  VM_VIEWED_POCKET_BLOCKS(PocketTextB, 6824, 12728, 20, 72)
  VM_VIEWED_POCKET_RUN(PocketLockCounter, int32_t, 30532, 29280, 4, 72)
  VM_VIEWED_RUN(Pocket2ExpireTime, int32_t, 11000, 4, 72)
  // Pocket 3.
  VM_VIEWED_RUN(Pocket3ItemId, int32_t, 14168, 4, 72)
  VM_VIEWED_RUN(Pocket3Count, int16_t, 14456, 2, 72)
  VM_VIEWED_RUN(Pocket3ValueA, int32_t, 14600, 4, 72)
  VM_VIEWED_RUN(Pocket3Locked, uint8_t, 14888, 1, 72)
  VM_VIEWED_RUN(Pocket3ExpireTime, int32_t, 14960, 4, 72)
  VM_VIEWED_RUN(Pocket3LockCounter, int32_t, 29568, 4, 72)
  // Pocket 4.
  VM_VIEWED_RUN(Pocket4ItemId, int32_t, 15248, 4, 72)
  VM_VIEWED_RUN(Pocket4Count, int16_t, 15536, 2, 72)
  VM_VIEWED_RUN(Pocket4Locked, uint8_t, 15680, 1, 72)
  VM_VIEWED_RUN(Pocket4ExpireTime, int32_t, 15752, 4, 72)
  VM_VIEWED_RUN(Pocket4LockCounter, int32_t, 29856, 4, 72)
  // Pocket 5.
  VM_VIEWED_RUN(Pocket5ItemId, int32_t, 16040, 4, 72)
  VM_VIEWED_BLOCKS(Pocket5TextA, 16328, 20, 72)
  VM_VIEWED_RUN(Pocket5ByteA, uint8_t, 17768, 1, 72)
  VM_VIEWED_RUN(Pocket5ValueA1, int32_t, 17840, 4, 72)
  VM_VIEWED_RUN(Pocket5ValueA2, int32_t, 18128, 4, 72)
  VM_VIEWED_RUN(Pocket5ValueA3, int32_t, 18416, 4, 72)
  VM_VIEWED_RUN(Pocket5ExpireTime, int32_t, 18704, 4, 72)
  VM_VIEWED_RUN(Pocket5Count, int16_t, 18992, 2, 72)
  VM_VIEWED_RUN(Pocket5ValueA, int32_t, 19136, 4, 72)
  VM_VIEWED_RUN(Pocket5Locked, uint8_t, 19424, 1, 72)
  VM_VIEWED_RUN(Pocket5LockCounter, int32_t, 30144, 4, 72)
#undef VM_VIEWED_FIELD
#undef VM_VIEWED_RUN
#undef VM_VIEWED_POCKET_RUN
#undef VM_VIEWED_BLOCKS
#undef VM_VIEWED_POCKET_BLOCKS

  std::array<uint8_t, kSize> bytes{};

 private:
  template <typename T>
  T Get(size_t offset) const {
    static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8);
    if constexpr (sizeof(T) == 1) return static_cast<T>(U8(offset));
    if constexpr (sizeof(T) == 2) return static_cast<T>(U16(offset));
    if constexpr (sizeof(T) == 4) return static_cast<T>(U32(offset));
    if constexpr (sizeof(T) == 8) return static_cast<T>(I64(offset));
  }
  // `size` bytes from `offset`, zeros where they do not lie wholly in the record.
  void CopyBlock(size_t offset, void* out, size_t size) const;
};

// The move the emblem box and the locked-item box wait on: the four bytes of message 108 (and
// its last word).
struct PendingEquipMove {
  int32_t sourcePocket = -1;
  int32_t sourceSlot = -1;
  int32_t targetPocket = -1;
  int32_t targetSlot = -1;
  int32_t lastWord = 0;
};

// One title the character can hold, in the title window's order: its id, name and acquired
// marker (0 or '0': not acquired).
// The own buff bonuses the character window adds: three per attack range, and two 16-bit and two
// 32-bit ones for the defence.
struct CharacterBuffBonuses {
  std::array<uint16_t, 3> attack1{};
  std::array<uint16_t, 3> attack2{};
  std::array<uint16_t, 2> defence16{};
  std::array<int32_t, 2> defence32{};
};

// What the messenger's couple page draws of the couple feature: its state and ring item, the
// partner's look, three effect objects (drawn while visible) and the feature's two sprites. The
// couple feature fills it; all null or 0 until then.
struct CouplePageView {
  int32_t coupleState = 0;
  int32_t coupleItemId = 0;
  jObject_Player* partnerAvatar = nullptr;
  std::array<jObject*, 3> coupleEffects{};
  jSprite* shadowSprite = nullptr;  // "Couple_Shodow.spr"
  jSprite* changeSprite = nullptr;  // "Staic_couplechange.spr"
};

// The result board's ranked list: seven names with their values, three highlighted names and
// three figures. Names are at most 20 characters; one without a terminator ends at the 20th.
struct ResultBoardRecord {
  std::array<std::array<char16_t, 20>, 7> rankName{};
  std::array<std::array<char16_t, 20>, 3> highlightName{};
  std::array<int32_t, 7> rankValue{};
  int32_t mainValue = 0;
  int32_t secondValue = 0;
  int32_t extraValue = 0;
};

// The preloaded sprites the static content draws (null until the loading binds them; a null
// sprite draws nothing).
struct StaticContentSprites {
  jSprite* miniIcon = nullptr;             // "miniicon.spr"
  jSprite* partyCrown = nullptr;           // "Party_King_My.spr"
  jSprite* partyKingOther = nullptr;       // "Party_King_Other.spr"
  jSprite* cooltime = nullptr;             // "cooltime.spr"
  jSprite* questNumber = nullptr;          // "quest_number.spr"
  jSprite* questPaper = nullptr;           // "quest_new_paper.spr"
  jSprite* questPaper2 = nullptr;          // "quest_new_paper2.spr"
  jSprite* guildStone = nullptr;           // "munpa_stone.spr"
  jSprite* coupleShadow = nullptr;         // "Couple_Shodow.spr", the couple system's
  std::array<jSprite*, 23> questWindow{};  // the quest windows' sprite table by index
  jSprite* emblem = nullptr;               // "Munjang.spr"
  jSprite* premiumTick = nullptr;          // "premiumTick.spr"
};

// One equipment slot of the player the user information dialogs show: the item (0 or less
// empty), the socketed item, and whether the icon is greyed or the item's look was changed
// (each when above 0).
struct InspectedSlot {
  int32_t itemId = 0;
  int32_t socketedId = 0;
  int32_t greyed = 0;
  int32_t lookChange = 0;
};
// The equipment of the inspected player as one of the two answers gives it; the override item
// stands for slot 10 alone.
struct InspectedEquipmentRecord {
  std::array<InspectedSlot, 25> slots{};
  int32_t overrideItem = 0;
};
// What the user information dialogs show besides the player object: the figures the
// messenger's answer gives (level, class and the three growth steps), the player's second text
// and the couple state.
struct InspectedFigures {
  uint8_t level = 0;
  uint8_t jobClass = 0;
  std::array<uint8_t, 3> growth{};
  std::u16string secondText;
  int32_t inspectedCoupleState = 0;
};

// What the static control content reads and keeps that no earlier folder keeps yet: the viewed
// character, the quest windows' shown quest, the pulsing
// alphas of the HUD, the cursor's pending moves and the bound sprites. Owners that land later
// take their values over. Main thread.
struct StaticContentState {
  // The selection box item (id and cell) whose contents dialog 50526 shows; its pick's request.
  int32_t SelectBoxItemId = 0;
  int32_t SelectBoxCell = -1;
  ViewedPlayerRecord ViewedPlayerInfo;
  // The quest windows (the reward preview's quest is the quest conversation's).
  int32_t GuideQuestId = -1;
  uint8_t RouteGuideActive = 0;
  int16_t ShownQuestId = 0;
  int16_t ShownQuestKind = 0;
  uint8_t QuestGoalReached = 0;
  // The stage's experience rate (100 normal).
  int32_t ExpRatePercent = 100;
  // The mouse cases' marks.
  int32_t PartyMenuRow = -1;
  uint8_t NoticeTabToggleRequest = 0;
  uint8_t InspectSlotHover = 0;
  PendingEquipMove PendingEmblemEquip;
  PendingEquipMove PendingLockedEquip;
  int32_t SocketTargetSlot = -1;
  std::array<int32_t, 3> SocketEffectPosition{};  // screen x, screen y, source slot
  // The slot-10 substitute icon.
  int32_t Slot10IconId = 0;
  // The guild messenger window's page (0-7).
  int32_t GuildMessengerPageNumber = 0;
  // The player objects drawn inside dialogs.
  PreviewAvatars avatars;
  // The five values of the Raroda link buff (RarodaLinkBuffInfo).
  std::array<int32_t, 5> LinkBuffValues{};
  uint8_t SoulCharPageShown = 0;
  CharacterBuffBonuses BuffBonuses;
  // The storage pages' expiry (-1 and 0 markers, else seconds since 1970 UTC).
  std::array<int32_t, 5> StoragePageExpiry{};
  // The summoned pet's skill and its bonus (the pet window's skill line).
  int32_t PetSkillId = 0;
  int32_t PetSkillBonus = 0;
  // The couple page.
  CouplePageView couple;
  // The chat background's alpha (fades with the mouse while the chat-show setting is off) and
  // whether a handler, not the player, put the focus into the chat's edit box.
  int32_t ChatBackgroundAlpha = 180;
  int32_t ChatFocusByHandler = 0;
  StaticContentSprites sprites;
  ResultBoardRecord ResultBoardData;
  // The mix result window's eight texts of 20 characters.
  std::array<std::array<char16_t, 20>, 8> MixResultTexts{};
  // The user information dialogs (36000, 71327): the first record for 36000 (the field
  // server's answer), the second for 71327 (the messenger's); the shown player (null until the
  // messenger's first answer points it at InspectAvatar).
  std::array<InspectedEquipmentRecord, 2> InspectedEquipment{};
  jObject_Player* InspectedPlayer = nullptr;
  InspectedFigures inspected;
  EventWindowFigures events;
};

StaticContentState& GetStaticContentState();

}  // namespace vaelmoor
