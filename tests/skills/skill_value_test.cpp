/*
 * Looks values up with SkillValue in a hand-built two-row SkillEntry, first where a value exists
 * and then for rows and levels that have none, which must read as zero.
 */
#include "skills/skill_value.h"

#include <gtest/gtest.h>

#include "gamedata/skill_tables.h"

namespace vaelmoor {
namespace {

SkillEntry TwoRows() {
  SkillEntry e;
  e.rows.resize(2);
  e.rows[0].value = 3;
  // Element i belongs to level i + 1, and row 1 is shifted by 100, so each number tells where it
  // was read: 107 can only be row 1 at level 7.
  for (int i = 0; i < 40; ++i) {
    e.rows[0].values[i] = static_cast<float>(i + 1);
    e.rows[1].values[i] = 100.0f + static_cast<float>(i + 1);
  }
  return e;
}

TEST(SkillValueTest, ReadsTheRowAtTheLevelColumn) {
  const SkillEntry e = TwoRows();
  EXPECT_FLOAT_EQ(SkillValue(e, 0, 1), 1.0f);
  EXPECT_FLOAT_EQ(SkillValue(e, 0, 40), 40.0f);
  EXPECT_FLOAT_EQ(SkillValue(e, 1, 7), 107.0f);
  // Column 0 is the row's leading value.
  EXPECT_FLOAT_EQ(SkillValue(e, 0, 0), 3.0f);
}

TEST(SkillValueTest, OutOfRangeLevelsAndMissingRowsGiveZero) {
  const SkillEntry e = TwoRows();
  struct Case {
    int32_t k;
    int32_t level;
  };
  // 41 is what a case reading the column after level 40 asks for.
  for (const Case c :
       {Case{0, 41}, Case{1, -1}, Case{0, 127}, Case{2, 5}, Case{-1, 5}, Case{1000, 1}}) {
    EXPECT_EQ(SkillValue(e, c.k, c.level), 0.0f) << c.k << " at " << c.level;
  }
  EXPECT_EQ(SkillValue(SkillEntry{}, 0, 1), 0.0f);
}

}  // namespace
}  // namespace vaelmoor
