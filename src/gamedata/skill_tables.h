#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/item_records.h"

namespace vaelmoor {

inline constexpr size_t kScrambledFieldBytes = 64;
inline constexpr size_t kSkillDescriptionBytes = 256;

// The help-entry table the stage scans each frame: 150 entries of helpsay.etb.
struct HelpSayEntry {
  int32_t values[16] = {};   // columns A..P
  char16_t text[1024] = {};  // column Q, at most 1023 units
};
inline constexpr int kHelpSayEntries = 150;
extern std::array<HelpSayEntry, kHelpSayEntries>& HelpSayTable;
// helpsay.etb into HelpSayTable; 1 on success, 0 when the table cannot be loaded.
int LoadHelpSay(const char16_t* path);

// A 64-byte text field of the skill files: scrambled units, the end marker, zeros.
void UnscrambleTextField(uint8_t field[kScrambledFieldBytes]);
void ScrambleTextField(const std::u16string& text, uint8_t field[kScrambledFieldBytes]);
// The field's text after unscrambling (at most 31 units).
std::u16string TextFieldText(const uint8_t field[kScrambledFieldBytes]);

struct SkillLevelRow {
  uint16_t value = 0;
  float values[40] = {};
};

// The row's value at a skill level 1..40; 0.0 for any other level.
float SkillRowValue(const SkillLevelRow& row, int32_t level);

struct SkillEntry {
  uint8_t value1 = 0;
  int32_t value2 = 0;
  int32_t value3 = 0;
  uint8_t value4 = 0;
  int32_t skillId = 0;
  char16_t name[32] = {};
  uint8_t value7 = 0;
  uint8_t value8 = 0;
  float coolDown = 0;  // seconds
  int32_t value10 = 0;
  uint8_t value11 = 0;
  int32_t rowCount = 0;
  char16_t description[128] = {};
  bool switch14 = false;
  int32_t value15 = -1;
  int32_t value16 = -1;
  bool switch17 = false;
  uint8_t value18 = 0;
  uint8_t value19 = 0;  // the level from which the skill windows stop offering a raise
  uint8_t value20 = 0;  // the maximum level
  std::vector<SkillLevelRow> rows;
};

// The skill definitions of M000011.spr; main thread, filled once at start-up.
class SkillTable {
 public:
  // Appends the entries of the file (enciphered or plain); true when the file was read.
  bool Load(const char16_t* path);
  const SkillEntry* Find(int32_t skillId) const;
  const std::vector<SkillEntry>& entries() const { return entries_; }
  void Clear() { entries_.clear(); }

 private:
  std::vector<SkillEntry> entries_;
};
SkillTable& GetSkillTable();

// The status a hit of the skill inflicts (a stance code for some skills), which effects take as
// their hit kind: the record's eleventh field, the byte that follows its cool-down values.
uint8_t SkillHitKind(const SkillEntry& record);

struct SkillCount {
  int32_t skillId = 0;
  int32_t count = 0;
};

class SkillCountTable {
 public:
  const SkillCount* Find(int32_t skillId) const;
  ItemRecordArray<SkillCount> pairs;
};
SkillCountTable& GetSkillCountTable();
// skillcnt.cnt appended to the skill counters; true when the file was read.
bool LoadSkillCountFile(const char16_t* path);

}  // namespace vaelmoor
