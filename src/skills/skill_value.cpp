#include "skills/skill_value.h"

#include <iterator>

#include "gamedata/skill_tables.h"

namespace vaelmoor {

float SkillValue(const SkillEntry& record, int32_t row, int32_t level) {
  constexpr int32_t kLevels = static_cast<int32_t>(std::size(SkillLevelRow{}.values));
  if (row < 0 || static_cast<size_t>(row) >= record.rows.size()) return 0.0f;
  const SkillLevelRow& values = record.rows[static_cast<size_t>(row)];
  if (level == 0) return static_cast<float>(values.value);
  return level >= 1 && level <= kLevels ? values.values[level - 1] : 0.0f;
}

}  // namespace vaelmoor
