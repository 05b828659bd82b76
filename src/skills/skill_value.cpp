/*
 * Reads per-level values and single fields out of a skill record, giving 0.0 for a row or level
 * out of range.
 */
#include "skills/skill_value.h"

#include "gamedata/skill_tables.h"

namespace vaelmoor {

float SkillValue(const SkillEntry& record, int32_t k, int32_t level) {
  if (k < 0 || static_cast<size_t>(k) >= record.rows.size()) return 0.0f;
  if (level < 0 || level > kSkillValueMaxLevel) return 0.0f;
  const SkillLevelRow& row = record.rows[static_cast<size_t>(k)];
  // Column 0 is a field of its own, so SkillRowValue is only asked for levels 1 to 40.
  if (level == 0) return static_cast<float>(row.value);
  return SkillRowValue(row, level);
}

uint8_t SkillClassByte(const SkillEntry& record) {
  return record.value1;
}

uint8_t SkillTargetCount(const SkillEntry& record) {
  return record.value8;
}

uint8_t SkillRepeatFlag(const SkillEntry& record) {
  return record.switch17 ? 1 : 0;
}

int8_t SkillRepeatCount(const SkillEntry& record) {
  return static_cast<int8_t>(record.value18);
}

}  // namespace vaelmoor
