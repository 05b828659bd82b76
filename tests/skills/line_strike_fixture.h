#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "skill_case_fixture.h"
#include "state/own_pockets.h"
#include "state/own_skills.h"
#include "state/own_war.h"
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
    info_->Character().job2 = 0;  // the job line, as the record's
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
    info_->Pockets().pockets[2][0] = StateItem(itemId, 100);
    info_->Pockets().ammoPocket = 3;
    info_->Pockets().ammoSlot = 0;
  }

  // What one performed member leaves: the damage (also the action value), kinds A and B, the
  // action step, skill step, act state, relay kind, skill value (-1: none set) and its first
  // target test (no name: none; with a name the player test follows it).
  struct Expect {
    int32_t id;
    int32_t damage;
    int16_t kindA, kindB;
    int16_t step;
    int32_t skillStep;
    int32_t actState;
    uint8_t relay;
    float value;
    TargetTestPortFake::Call first;
  };

  // Runs `perform` on a fresh use of each row's id and checks what it left.
  template <typename Perform>
  void ExpectMembers(std::initializer_list<Expect> rows, Perform perform) {
    for (const Expect& r : rows) {
      Fresh();
      own_->m_fSkillValue = -1.0f;
      SkillRelayKind(*own_) = 9;
      own_->SetSkillId(-3);
      SkillCase c = Case(r.id);
      ASSERT_TRUE(perform(c)) << r.id;
      EXPECT_TRUE(c.performed) << r.id;
      EXPECT_EQ(damage_, r.damage) << r.id;
      EXPECT_EQ(own_->GetSkillId(), r.damage) << r.id << ": the action value";
      EXPECT_EQ(own_->m_effectKind, r.kindA) << r.id;
      EXPECT_EQ(own_->m_effectKind2, r.kindB) << r.id;
      EXPECT_EQ(GetActionStep(*own_), r.step) << r.id;
      EXPECT_EQ(own_->GetSkillStep(), r.skillStep) << r.id;
      EXPECT_EQ(SkillActState(*own_), r.actState) << r.id;
      EXPECT_EQ(SkillRelayKind(*own_), r.relay) << r.id;
      EXPECT_EQ(own_->m_fSkillValue, r.value) << r.id;
      EXPECT_EQ(own_->m_hitCount, 3) << r.id;
      EXPECT_EQ(own_->m_nUseSkillId, r.id);
      if (r.first.test.empty()) {
        EXPECT_TRUE(tests_.calls.empty()) << r.id;
      } else {
        ASSERT_EQ(tests_.calls.size(), 2u) << r.id << ": no monster, so the players follow";
        EXPECT_EQ(tests_.calls[0], r.first) << r.id;
        EXPECT_EQ(tests_.calls[1].test, r.first.test.find("Sorted") != std::string::npos
                                            ? "HitTestPlayersSorted"
                                            : "HitTestPlayers")
            << r.id;
      }
    }
  }

  // The first recorded target test, or an empty name.
  std::string FirstTest() const { return tests_.calls.empty() ? "" : tests_.calls[0].test; }
};

}  // namespace vaelmoor::test
