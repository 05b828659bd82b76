#pragma once

#include <cstdint>

namespace vaelmoor {

struct SkillEntry;

// Value k of a skill: the float in level row `row` of the record at column `level`. Column 0 is
// the row's leading kind value, columns 1..40 its level values. A row the record lacks or a
// column outside 0..40 (so level 40 read one column on) gives 0.0, never a read past the row.
float SkillValue(const SkillEntry& record, int32_t row, int32_t level);

}  // namespace vaelmoor
