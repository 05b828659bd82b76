#include "skills/skill_cases.h"

#include <gtest/gtest.h>

#include <set>

#include "skill_case_fixture.h"

namespace vaelmoor::test {
namespace {

class SkillCasesTest : public SkillCaseTest {};

// Every id of these families has exactly one case; its neighbours without a row have none.
TEST_F(SkillCasesTest, EachIdReachesOneFamilyAndTheGapsNone) {
  const std::set<int32_t> without{10102, 10113, 10313, 13105, 13112, 13205, 14105, 14405,
                                  2010,  2018,  3040,  3048,  40002, 43603, 41104, 21106,
                                  116,   5,     31412, 32112, 33112, 33510, 31609};
  for (int32_t id : without) {
    SkillCase c = Case(id);
    EXPECT_FALSE(RunSkillCase(c)) << id;
  }
  for (int32_t id :
       {1,     3,     4,     6,     113,   115,   1001,  1002,  1003,  2011,  3047,  10103, 10204,
        10312, 11406, 13203, 13511, 14211, 21102, 21103, 21104, 21105, 41102, 43403, 53501, 31101,
        31205, 31401, 31404, 31501, 31606, 32101, 32304, 10308, 33101, 33102, 33401, 33512}) {
    skill_.timerA = 1;  // refused quietly where the case tests the cool-down
    SkillCase c = Case(id);
    EXPECT_TRUE(RunSkillCase(c)) << id;
  }
}

}  // namespace
}  // namespace vaelmoor::test
