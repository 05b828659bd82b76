#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/lazy_record_slots.h"
#include "gamedata/item_data.h"
#include "gui/item_drag_state.h"
#include "net/field_layout.h"
#include "net/field_msg_header.h"

namespace vaelmoor {

// Records that other subsystems own but whose "empty" state is kept here: -1 for an identifier
// that names nothing, 0 for counts and texts. The globals are set once by static initialisation;
// their owners call the Reset/Init operations to forget a selection. Main thread.

// The item reference (item id, container, cell) has the shape of the inventory's held item.
using ItemRef = ItemDragRef;
// (-1, -1, -1): nothing referenced.
void ResetItemRef(ItemRef& ref);

#pragma pack(push, 1)

// The stage's item-slot reference.
struct SlotRef {
  uint32_t id;
  uint16_t first;
  uint16_t second;
  void Reset();
};

// Message 256 as the field handlers keep it: the wire bytes, header first.
struct FieldMsg256Buffer {
  uint8_t bytes[30820];
};

// One member entry and one further entry of the member list.
struct ChatEntry {
  int32_t id;
  uint16_t value;
  char16_t name[20];
  int32_t words[4];
  int32_t word;
  char texts[2][20];
  int32_t tail[2];
  void Init();
};
struct ChatExtraEntry {
  int32_t id;
  uint16_t value;
  uint8_t fields[16];
  uint8_t marks[4];
};
struct ChatEntrySet {
  ChatEntry members[6];
  ChatExtraEntry extras[6];
  uint32_t trailing[2];
  void Init();
};

// The pick-up list. An entry's defaults are its empty state.
struct PickupEntry {
  uint16_t id = 0xFFFF;
  uint16_t itemId = 0xFFFF;
  uint8_t flag = 1;
  char16_t texts[2][64] = {};
};

// The three-slot text record.
struct ThreeSlotEntry {
  uint16_t ids[2];
  uint16_t values[2];
  char16_t text[128];  // 256 bytes
};
struct ThreeSlotTextRecord {
  uint32_t value;
  ThreeSlotEntry entries[3];
};

// The counter block: twenty words and two groups of twenty words.
struct CounterBlock {
  int32_t words[20];
  int32_t groups[2][20];
};

#pragma pack(pop)

static_assert(sizeof(SlotRef) == 8);
static_assert(sizeof(FieldMsg256Buffer) == 30820);
static_assert(sizeof(ChatEntry) == 2 + 4 + 40 + 16 + 4 + 40 + 8);
static_assert(sizeof(ChatExtraEntry) == 26);
static_assert(sizeof(ChatEntrySet) == 6 * sizeof(ChatEntry) + 6 * sizeof(ChatExtraEntry) + 8);
static_assert(sizeof(PickupEntry) == 5 + 256);

// The quest table of the scripts: numbers and titles of up to 4000 quests. An entry's
// defaults are its empty state. The text and the notes (at most kQuestEntryTextUnits each) are
// held at their own length, since most entries of a table have none.
inline constexpr size_t kQuestEntryTextUnits = 255;
struct QuestTableEntry {
  uint16_t questNumber = 0xFFFF;
  uint16_t linkedQuest = 0xFFFF;
  uint8_t flag = 1;
  char16_t title[32] = {};
  std::u16string text;
  std::array<std::u16string, 4> notes;
};

inline constexpr int32_t kQuestTableEntries = 4000;
// The entries are made a block at a time as they are written: all 4000 made at process start
// would hold 10.5 MB for the few hundred a world has.
struct QuestTableData {
  uint32_t count = 0;
  LazyRecordSlots<QuestTableEntry, kQuestTableEntries, 40> entries;
};

inline constexpr int32_t kPickupListEntries = 4000;
// Made a block at a time as they are written, like the quest table's entries.
struct PickupListData {
  uint32_t count = 0;
  LazyRecordSlots<PickupEntry, kPickupListEntries, 40> entries;
};

static_assert(sizeof(ThreeSlotEntry) == 264);
static_assert(sizeof(CounterBlock) == 240);

// Offset in the message of the one byte identifier that starts at -1.
inline constexpr size_t kFieldMsg256IdByteOffset = 59;

// The kept message's layout, a row as in the field's table: SharedRecordMsg256::kLayout is what
// InitFieldMsg256 writes (serial 0, the identifier byte -1, the rest zero).
// clang-format off
#define VAELMOOR_SHARED_RECORD_MSG_LAYOUTS(X) \
  X(256, 256, sizeof(FieldMsg256Buffer::bytes), sizeof(FieldMsg256Buffer::bytes), kSerialZero, VM_FILL(1, -1, kFieldMsg256IdByteOffset, 0, 1))
// clang-format on
#define VM_DECLARE_SHARED_RECORD_MSG(...) VM_DECLARE_LAYOUT_MSG(SharedRecordMsg, __VA_ARGS__)
VAELMOOR_SHARED_RECORD_MSG_LAYOUTS(VM_DECLARE_SHARED_RECORD_MSG)
#undef VM_DECLARE_SHARED_RECORD_MSG

// Their one instance each, in the empty state at process start.
extern FieldMsg256Buffer FieldMsg256;
extern ChatEntrySet MemberList;
extern QuestTableData QuestTable;
extern PickupListData PickupList;
extern ThreeSlotTextRecord ThreeSlotTexts;
extern CounterBlock SharedCounters;
extern SlotRef StageSlotRef;

// The process-start states (also used by the static initialisers).
void InitFieldMsg256(FieldMsg256Buffer& msg);
void InitQuestTable(QuestTableData& table);
void InitPickupList(PickupListData& list);
void InitThreeSlotTexts(ThreeSlotTextRecord& record);

}  // namespace vaelmoor
