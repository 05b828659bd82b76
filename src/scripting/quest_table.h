#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/lazy_record_slots.h"

namespace vaelmoor {

inline constexpr int32_t kQuestTableSlots = 4000;

#pragma pack(push, 1)
// The fixed fields of a quest record.
struct QuestRecordHead {
  uint8_t listed = 0;
  uint8_t minLevel = 0;
  uint8_t maxLevel = 0;
  uint8_t job1Req = 0;
  int8_t factionReq = -1;
  int8_t job2Req = -1;
  int8_t transformerReq = 0;
  int8_t condition7 = -1;
  int8_t condition8 = -1;
  int8_t sexReq = 1;
  uint16_t questNumber = 0;
  uint16_t value12 = 0xFFFF;
  int16_t value14 = -1;
  int16_t questKind = -1;
  uint16_t category = 0xFFFF;
  char16_t name[64] = {};
};
#pragma pack(pop)
static_assert(sizeof(QuestRecordHead) == 148);

// One quest definition of tb_ListQuest.tbl; the quest id of the scripts is questNumber + 1. The
// long texts (at most kQuestRecordTextUnits each) are held at their own length: a table's rows
// run without a gap up to its last quest, and most rows of it have none.
inline constexpr size_t kQuestRecordTextUnits = 511;
struct QuestRecord : QuestRecordHead {
  std::u16string description;
  std::array<std::u16string, 4> stepTexts;
};

#pragma pack(push, 1)
struct QuestGuideRecord {
  char16_t guideText[64] = {};
  int32_t guideKind = 0;
};
#pragma pack(pop)
static_assert(sizeof(QuestGuideRecord) == 132);

// The quest table's kQuestTableSlots record slots, made a block at a time as they are first
// written: a world has a few hundred quests, and every slot made up front would hold memory from
// start-up on for none.
using QuestRecordSlots = LazyRecordSlots<QuestRecord, kQuestTableSlots, 40>;
// The guide records beside them, made the same way (528 KB made up front).
using QuestGuideSlots = LazyRecordSlots<QuestGuideRecord, kQuestTableSlots, 40>;

// The quest table: the row count and the slots (slot i holds row id i + 1), read-only once built.
struct QuestTableBlock {
  int32_t count = 0;
  QuestRecordSlots records;
};

// The scripting's quest table and its guide records (empty until built). Main thread.
QuestTableBlock& GetQuestTable();
QuestGuideSlots& GetQuestGuideRecords();

// Copies the rows of g_pListQuestTbl into the quest table and the guide records, then deletes
// the table object; nothing when there is none. Rows with ids outside 1..4000 are skipped and
// logged; texts are cut to their fields. Also fills the shared quest title table that the
// earlier folders read.
void BuildQuestTable();

// The start-up step: creates and loads g_pListQuestTbl, then BuildQuestTable.
void LoadAndBuildQuestTable();

// Back to the state before any build (tests, and the scripting's reset).
void ClearQuestTable();

}  // namespace vaelmoor
