#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace vaelmoor {

// One row of rarodaskill.etb.
struct RarOdaRecord {
  int32_t requiredLevel = 0;  // read as its low 16 bits
  int32_t skillId = 0;
  char16_t name[32] = {};
  int32_t key = 0;
  char16_t text[32] = {};
  int32_t value = 0;
};

// The RarOda skill table, rows in file order, and the three state texts of its tooltip.
class RarOdaTable {
 public:
  // Empties the table and reads the rows; false (a "RarOdaTable Loading Fail" box shown, the
  // table empty) when the file cannot be read.
  bool Load(const char16_t* path);
  const RarOdaRecord* FindByKey(int32_t key) const;
  bool ContainsSkill(int32_t skillId) const;

  std::vector<RarOdaRecord> records;
  std::array<const char16_t*, 3> stateTexts{};
};

// Lookups of the one state's table (their neutral answers without it).
bool IdRecordListContains(int32_t skillId);
int32_t RecordListFindByte(int32_t key);
int32_t RecordListFindLast(int32_t key);
bool IsRarOdaBandSkill(int32_t mode, int32_t key);
// Text 0, 1 or 2; "" for another state or before the table is loaded.
const char16_t* GetRarOdaStateText(int32_t state);

}  // namespace vaelmoor
