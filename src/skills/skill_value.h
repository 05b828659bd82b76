#pragma once

#include <cstdint>

#include "gamedata/skill_tables.h"

namespace vaelmoor {

inline constexpr int32_t kSkillValueMaxLevel = 40;

// Value k of a skill: the float of level row k of its record at column `level` (0..40; column
// 0 is the row's leading value). Every skill case reads its per-level values through here, so a
// level outside 0..40 (a case reading the column after level 40 included) or a row the record
// lacks gives 0.0 instead of reading past the row.
float SkillValue(const SkillEntry& record, int32_t k, int32_t level);

// The class that may use the skill (0 every class): the record's first field.
uint8_t SkillClassByte(const SkillEntry& record);
// How many targets the skill takes: the byte the skill steps also give their effects as hit
// count, the record's eighth field.
uint8_t SkillTargetCount(const SkillEntry& record);
// Whether the skill repeats its action, and how many times: the record's seventeenth field and the
// byte after it, read as signed.
uint8_t SkillRepeatFlag(const SkillEntry& record);
int8_t SkillRepeatCount(const SkillEntry& record);

}  // namespace vaelmoor
