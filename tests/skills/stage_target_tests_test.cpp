// The stage's target tests answered by the skills: the skill steps that ask them through the
// port get the monsters and players of the scene.
#include "skills/stage_target_tests.h"

#include <gtest/gtest.h>

#include <memory>

#include "objects/monster_object.h"
#include "objects/player_object.h"
#include "skill_case_fixture.h"
#include "skills/job_line_steps.h"
#include "stage/my_stage_war.h"
#include "world/map_view.h"

namespace vaelmoor::test {
namespace {

// Puts a real StageTargetTests behind the port and lets the skill steps search the scene. The own
// player stands at x 400 facing direction 1, so a larger x is ahead and a smaller one behind.
class StageTargetTestsTest : public SkillCaseTest {
 protected:
  void SetUp() override {
    SkillCaseTest::SetUp();
    g_pProject->mapView = std::make_unique<jMapView>();
    g_pProject->mapView->worldRect = {0, 0, 4000, 4000};
    own_->SetDirection(1);
    // Set last, so that real_ is the port in force whatever the base set-up installed.
    SetTargetTestPort(&real_);
  }
  void TearDown() override {
    // The port refers to a member of this fixture, so it is unhooked before the base tears the
    // scene down.
    SetTargetTestPort(nullptr);
    SkillCaseTest::TearDown();
  }

  // The server id equals the slot, so the split and sorted tests can read an expected target id as
  // a slot number.
  static void Monster(int32_t slot, double x, double y) {
    jObject_Monster& m = *g_pProject->GetMonster(slot);
    m.Reset();
    m.inUse = m.active = m.visible = 1;
    m.serverId = slot;
    m.typeId = 1000001;
    m.alpha = 255.0f;
    m.SetPos(x, y);
  }

  StageTargetTests real_;
};

TEST_F(StageTargetTestsTest, TheSplitTestNamesTheMonsterAheadAndNotTheOneBehind) {
  Monster(2, 350.0, 300.0);
  Monster(3, 450.0, 300.0);
  SkillCase c = Case(10101);
  SplitTest(c, 100, 1, 50, -70, 1, 0);
  EXPECT_EQ(own_->m_targetKind, 2);
  EXPECT_EQ(own_->m_targetIds[0], 3);
  EXPECT_EQ(own_->m_targetIds[1], -1);
}

TEST_F(StageTargetTestsTest, TheSortedTestWritesTheMonstersAheadNearestFirst) {
  g_pProject->loaded = 1;
  Monster(2, 560.0, 300.0);
  Monster(3, 450.0, 300.0);
  Monster(4, 350.0, 300.0);
  SkillCase c = Case(31604);
  // Slot 2 is 160 ahead and slot 3 only 50, so the expected order 3, 2 follows distance and not
  // slot order.
  SortedTest(c, 300, 300, 3, 100, -100);
  EXPECT_EQ(own_->m_targetKind, 2);
  EXPECT_EQ(own_->m_targetIds[0], 3);
  EXPECT_EQ(own_->m_targetIds[1], 2);
  EXPECT_EQ(own_->m_targetIds[2], -1) << "the one behind is not taken";
  own_->m_targetIds.fill(-1);
  stage_->LocalPlayer = nullptr;
  g_pMyStage = nullptr;
  EXPECT_FALSE(real_.HitTestPlayersSorted(*own_, 300, 3, 100, -100)) << "no stage: nobody";
  EXPECT_FALSE(real_.HitTestAllSorted(*own_, 300, 3, 100, -100));
  g_pMyStage = stage_.get();
  stage_->LocalPlayer = own_;
}

TEST_F(StageTargetTestsTest, TheSplitTestFallsBackToAnOpponentWhenNoMonsterIsAhead) {
  stage_->War().PlayersHittable = 1;
  // No monster is placed, so the search goes on to players. The result then has kind 1 instead of
  // 2 and carries the server id 44, not slot 0.
  jObject_Player& p = Player(0, 44, 460.0, 300.0);
  p.visible = 1;
  p.m_pvpFlag = 1;
  SkillCase c = Case(10101);
  SplitTest(c, 100, 1, 50, -70, 1, 0);
  EXPECT_EQ(own_->m_targetKind, 1);
  EXPECT_EQ(own_->m_targetIds[0], 44);
}

TEST_F(StageTargetTestsTest, TheSlotTestsFillOneEntryPerCall) {
  Monster(0, 470.0, 300.0);
  Monster(1, 490.0, 300.0);
  SkillCase c = Case(10101);
  // The last but one argument picks the entry: 0, then 1. The second call must leave the first
  // entry standing, and the ids come out as 10000 plus the monster's number.
  EXPECT_TRUE(RunSlotTest(c, SlotTarget::kMonster, 100, 3, 100, -100, 0, 5));
  EXPECT_TRUE(RunSlotTest(c, SlotTarget::kMonster, 100, 3, 100, -100, 1, 5));
  EXPECT_EQ(own_->m_targetKind, 2);
  EXPECT_EQ(own_->m_targetIds[0], 10000);
  EXPECT_EQ(own_->m_targetIds[1], 10001);
}

}  // namespace
}  // namespace vaelmoor::test
