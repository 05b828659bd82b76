#include <gtest/gtest.h>

#include "skill_case_fixture.h"
#include "skills/skill_case_frame.h"
#include "stage/my_stage_combat.h"

namespace vaelmoor::test {
namespace {

using SkillCaseDispatchTest = SkillCaseTest;

// A performed skill starts the chain's projectile count anew; a skill that is not performed
// leaves the count of the one before.
TEST_F(SkillCaseDispatchTest, APerformedSkillResetsTheShotCount) {
  SetValue(1, 50.0f);
  SetValue(3, 300.7f);
  for (const auto& [id, performed] : {std::pair<int32_t, bool>{4, true}, {99999, false}}) {
    SCOPED_TRACE(id);
    skill_.id = record_.skillId = id;
    own_->m_nShotCount = 3;
    stage_->Combat().m_bSkillPerformed = false;
    SkillCaseFrame frame{*stage_, *own_, *info_, skill_, record_};
    PerformSkillCase(frame);
    EXPECT_EQ(stage_->Combat().m_bSkillPerformed, performed);
    EXPECT_EQ(own_->m_nShotCount, performed ? 0 : 3);
  }
}

}  // namespace
}  // namespace vaelmoor::test
