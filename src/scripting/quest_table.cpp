/*
 * Copies the quest list from its loaded source table into fixed slots that other code reads by
 * index. LoadAndBuildQuestTable loads the source; BuildQuestTable then decodes each row into a
 * quest record and a guide record at the same slot, frees the source and mirrors the result into
 * the shared QuestTable. Slots follow the row id, so row 1 lands in slot 0.
 */
#include "scripting/quest_table.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "gamedata/shared_records.h"
#include "scripting/lua_conversions.h"
#include "scripting/script_state.h"
#include "tables/table_catalogue.h"

namespace vaelmoor {

namespace {

constexpr size_t kDescriptionWorkUnits = 1023;

std::unique_ptr<QuestTableBlock> table = std::make_unique<QuestTableBlock>();
QuestGuideSlots guides;

uint16_t Word(const uint8_t* row, size_t at) {
  // Low byte first: 0x34 followed by 0x12 gives 0x1234. Reading single bytes also avoids an
  // unaligned 16-bit access.
  return static_cast<uint16_t>(row[at] | (row[at + 1] << 8));
}

std::u16string CellText(const ListQuestTbl& source, const uint8_t* row, size_t at) {
  TblTextRef ref = 0;
  // The reference can start at an odd offset such as 23, so it is copied out instead of being read
  // through a cast pointer.
  std::memcpy(&ref, row + at, sizeof(ref));
  const char16_t* text = source.TextOf(ref);
  return text != nullptr ? std::u16string(text) : std::u16string();
}

template <size_t N>
void CopyText(char16_t (&field)[N], const std::u16string& text) {
  const std::u16string cut = CutWideText(text, N - 1);
  // The whole field is zeroed, so a shorter text leaves no tail of the old one, and the cut to N -
  // 1 leaves room for a terminator.
  std::fill(std::begin(field), std::end(field), u'\0');
  std::copy(cut.begin(), cut.end(), field);
}

// The earlier folders read quest titles from the shared table: it gets the same rows.
void MirrorIntoSharedTable() {
  InitQuestTable(QuestTable);
  const int32_t count = std::clamp(table->count, 0, kQuestTableSlots);
  QuestTable.count = static_cast<uint32_t>(count);
  for (int32_t i = 0; i < count; ++i) {
    const QuestRecord& record = std::as_const(*table).records[i];
    QuestTableEntry& entry = QuestTable.entries[i];
    entry.questNumber = record.questNumber;
    entry.linkedQuest = record.value12;
    entry.flag = record.listed;
    CopyText(entry.title, record.name);
    entry.text = CutWideText(record.description, kQuestEntryTextUnits);
    for (size_t step = 0; step < 4; ++step)
      entry.notes[step] = CutWideText(record.stepTexts[step], kQuestEntryTextUnits);
  }
}

void FillSlot(const ListQuestTbl& source, const uint8_t* row, int32_t slot) {
  QuestRecord& record = table->records[slot];
  record.listed = row[2] != 0 ? 1 : 0;
  record.minLevel = row[3];
  record.maxLevel = row[4];
  record.job1Req = row[5];
  // The casts to int8_t read the byte as signed, so a stored 0xFF becomes -1.
  record.factionReq = static_cast<int8_t>(row[6]);
  record.job2Req = static_cast<int8_t>(row[7]);
  record.transformerReq = static_cast<int8_t>(row[8]);
  record.condition7 = static_cast<int8_t>(row[9]);
  record.condition8 = static_cast<int8_t>(row[10]);
  record.sexReq = static_cast<int8_t>(row[11]);
  record.questNumber = Word(row, 12);
  record.value12 = Word(row, 14);
  record.value14 = static_cast<int8_t>(row[16]);
  record.questKind = static_cast<int8_t>(row[17]);
  CopyText(record.name, CellText(source, row, 18));
  record.category = row[22];
  std::u16string description = CutWideText(CellText(source, row, 23), kDescriptionWorkUnits);
  // Empty cells add no blank line: with only one of these three cells filled, the description gets
  // a single break followed by that cell.
  for (size_t at : {27, 31, 35}) {
    const std::u16string more = CellText(source, row, at);
    if (!more.empty())
      description = CutWideText(description + u"\n\n" + more, kDescriptionWorkUnits);
  }
  record.description = CutWideText(description, kQuestRecordTextUnits);
  QuestGuideRecord& guide = guides[slot];
  CopyText(guide.guideText, CellText(source, row, 39));
  guide.guideKind = static_cast<int8_t>(row[43]);
  const size_t steps[4] = {44, 48, 52, 56};
  for (size_t step = 0; step < 4; ++step)
    record.stepTexts[step] = CutWideText(CellText(source, row, steps[step]), kQuestRecordTextUnits);
}

}  // namespace

QuestTableBlock& GetQuestTable() {
  return *table;
}

QuestGuideSlots& GetQuestGuideRecords() {
  return guides;
}

void ClearQuestTable() {
  *table = QuestTableBlock{};
  guides.Clear();
}

void BuildQuestTable() {
  // Without a source, both tables stay as they were.
  if (!g_pListQuestTbl) return;
  ListQuestTbl& source = *g_pListQuestTbl;
  const auto& rows = source.Records();
  table->count = source.RecordCount();
  if (table->count >= 1) {
    for (const auto& [id, row] : rows) {
      if (id < 1 || id > kQuestTableSlots) {
        ScriptLog("Script: quest table row " + std::to_string(id) + " is outside 1..4000");
        continue;
      }
      FillSlot(source, reinterpret_cast<const uint8_t*>(row), id - 1);
    }
  }
  table->count = std::clamp(table->count, 0, kQuestTableSlots);
  // The texts have been copied into the records by now, so the source can go; the local references
  // source and rows must not be used after this.
  g_pListQuestTbl.reset();
  MirrorIntoSharedTable();
}

void LoadAndBuildQuestTable() {
  g_pListQuestTbl = std::make_unique<ListQuestTbl>();
  g_pListQuestTbl->Load();
  BuildQuestTable();
}

}  // namespace vaelmoor
