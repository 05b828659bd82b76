#include <gtest/gtest.h>

#include <cstdint>

#include "skills/combat/counter_answers.h"

namespace vaelmoor {
namespace {

// The drain level's three bands of forty, their edges and the levels outside them.
TEST(DrainSkillTest, EachBandOfFortyNamesItsSkillAndTheLevelWithinIt) {
  struct Case {
    int32_t drainLevel, skill, level;
  };
  const Case cases[] = {{0, 0, 0},        {1, 31204, 1},   {40, 31204, 40},
                        {41, 32204, 1},   {80, 32204, 40}, {81, 33203, 1},
                        {120, 33203, 40}, {121, 0, 0},     {-5, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drainLevel);
    int32_t skill = -1, level = -1;
    DrainSkillOf(c.drainLevel, skill, level);
    EXPECT_EQ(skill, c.skill);
    EXPECT_EQ(level, c.level);
  }
}

}  // namespace
}  // namespace vaelmoor
