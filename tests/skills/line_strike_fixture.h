#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skill_case_fixture.h"
#include "state/state_test_items.h"

namespace vaelmoor::test {

// The job-line 31 to 33 members: values 1 to 6 are 50, 3, 4, 6.5, 2.75 and 9.25; the record's
// job grade is 1 and its job line 0, which the character's bytes fit. Rolls A 100 and B 50 give
// damages 50 and 25 from value 1.
class LineStrikeTest : public SkillCaseTest {
 protected:
  void SetUp() override {
    SkillCaseTest::SetUp();
    record_.value2 = 1;
    info_->job2 = 0;  // the job line, as the record's
    SetValue(1, 50.0f);
    SetValue(2, 3.0f);
    SetValue(3, 4.0f);
    SetValue(4, 6.5f);
    SetValue(5, 2.75f);
    SetValue(6, 9.25f);
  }

  // The local player ready for the next use, its target list and the recorded tests cleared.
  void Fresh() {
    own_->SetSkillStep(0);
    SkillActState(*own_) = 0;
    own_->m_airState = 0;
    own_->m_ownMotion = 0;
    own_->m_targetIds.fill(-1);
    own_->SetPendingAction(0, 0);
    tests_.calls.clear();
  }

  // One unit of ammunition `itemId` selected in pocket 3 for the main weapon's class.
  void SelectAmmunition(int32_t itemId) {
    info_->pockets[2][0] = StateItem(itemId, 5);
    info_->ammoPocket = 3;
    info_->ammoSlot = 0;
  }

  // The first recorded target test, or an empty name.
  std::string FirstTest() const { return tests_.calls.empty() ? "" : tests_.calls[0].test; }
};

}  // namespace vaelmoor::test
