/*
 * Loads the RarOda skill rows from an ETB table and answers lookups on them. The free functions go
 * through the table inside the global own state and fall back to false, 0 or an empty text when
 * the state or the row is absent.
 */
#include "state/rar_oda_table.h"

#include <algorithm>

#include "platform/message_box.h"
#include "state/my_info_state.h"
#include "state/own_skills.h"
#include "tables/etb_table.h"

namespace vaelmoor {
namespace {

// Copies at most 31 units; the zero fill supplies the terminator and clears the rest, and null
// text leaves the field empty.
void CopyText(char16_t (&out)[32], const char16_t* text) {
  std::fill(std::begin(out), std::end(out), u'\0');
  if (text == nullptr) return;
  for (size_t i = 0; i + 1 < std::size(out) && text[i] != u'\0'; ++i) out[i] = text[i];
}

// Null until the own state exists, so each caller checks it before use.
const RarOdaTable* StateTable() {
  return g_pMyInfoState != nullptr ? &g_pMyInfoState->Skills().rarOdaTable : nullptr;
}

// Both ends are inclusive: with {13601, 13609}, id 13609 matches and 13610 does not.
struct Band {
  int32_t lo;
  int32_t hi;
};

constexpr Band kRarOdaBands[] = {{13101, 13111}, {13201, 13211}, {13301, 13311}, {13401, 13411},
                                 {13501, 13511}, {13601, 13609}, {14101, 14111}, {14201, 14211},
                                 {14301, 14311}, {14401, 14411}, {14501, 14511}};

}  // namespace

bool RarOdaTable::Load(const char16_t* path) {
  // Cleared before the read so that a failed load leaves no old rows; record pointers handed out
  // earlier become invalid here.
  records.clear();
  CEtbTable table;
  if (path == nullptr || !table.Load(path)) {
    ShowMessageBox(u"RarOdaTable Loading Fail", u"ERROR", 0);
    return false;
  }
  // The table's own reader refuses counts its file cannot hold, so the rows are all present.
  records.reserve(static_cast<size_t>(std::max(table.RowCount(), 0)));
  for (int32_t r = 0; r < table.RowCount(); ++r) {
    RarOdaRecord record;
    record.requiredLevel = table.GetInt(r, 0, u"A");
    record.skillId = table.GetInt(r, 0, u"B");
    CopyText(record.name, table.GetString(r, 0, u"C"));
    record.key = table.GetInt(r, 0, u"D");
    CopyText(record.text, table.GetString(r, 0, u"E"));
    record.value = table.GetInt(r, 0, u"F");
    records.push_back(record);
  }
  return true;
}

// Linear search: with duplicate keys the first row in file order wins. The pointer is valid only
// until the records change.
const RarOdaRecord* RarOdaTable::FindByKey(int32_t key) const {
  for (const RarOdaRecord& record : records)
    if (record.key == key) return &record;
  return nullptr;
}

bool RarOdaTable::ContainsSkill(int32_t skillId) const {
  return std::any_of(records.begin(), records.end(),
                     [skillId](const RarOdaRecord& r) { return r.skillId == skillId; });
}

bool IdRecordListContains(int32_t skillId) {
  const RarOdaTable* table = StateTable();
  return table != nullptr && table->ContainsSkill(skillId);
}

int32_t RecordListFindByte(int32_t key) {
  const RarOdaTable* table = StateTable();
  const RarOdaRecord* record = table != nullptr ? table->FindByKey(key) : nullptr;
  // Keeps the low 16 bits, so a stored 65537 comes back as 1 and -1 as 65535.
  return record != nullptr ? static_cast<uint16_t>(record->requiredLevel) : 0;
}

int32_t RecordListFindLast(int32_t key) {
  const RarOdaTable* table = StateTable();
  const RarOdaRecord* record = table != nullptr ? table->FindByKey(key) : nullptr;
  // A result of 0 can mean a missing row or a stored 0.
  return record != nullptr ? record->value : 0;
}

bool IsRarOdaBandSkill(int32_t mode, int32_t key) {
  if (mode != 1) return false;
  const RarOdaTable* table = StateTable();
  const RarOdaRecord* record = table != nullptr ? table->FindByKey(key) : nullptr;
  // An unknown key becomes id 0, which lies outside every band and so gives false.
  const int32_t id = record != nullptr ? record->skillId : 0;
  return std::any_of(std::begin(kRarOdaBands), std::end(kRarOdaBands),
                     [id](Band b) { return id >= b.lo && id <= b.hi; });
}

const char16_t* GetRarOdaStateText(int32_t state) {
  const RarOdaTable* table = StateTable();
  if (table == nullptr || state < 0 || state > 2) return u"";
  const char16_t* text = table->stateTexts[static_cast<size_t>(state)];
  // Load does not fill the state texts, so an entry can still be null here.
  return text != nullptr ? text : u"";
}

}  // namespace vaelmoor
