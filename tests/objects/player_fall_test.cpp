/*
 * Runs the falling motion, number 4, tick by tick through the skill moves that take place inside
 * it. m_actionStep selects the move: 31 is a dash and 23 a back step, with m_skillStage counting
 * the steps left. Each dash step asks the map for its movement and, with a target, the aim port as
 * well; once the count is used up, the following tick moves the skill on to step 13. A back step
 * instead ends in motion 9 and lets go of the skill. The fakes record distances, aims and spawns,
 * and a fixed clock makes the stop time exact.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gamedata/gamedata_state.h"
#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "objects/player_object.h"
#include "objects/player_skill_file.h"
#include "platform/clock.h"
#include "support/dash_target_port_fake.h"
#include "support/object_map_port_fake.h"
#include "support/object_pool_port_fake.h"
#include "support/scratch_dir.h"
#include "support/skill_effect_spawn_port_fake.h"

namespace vaelmoor {
namespace {

using Call = test::SkillEffectSpawnPortFake::Call;

// A player in motion 4 at (500, 300), facing right, over a flat map.
class PlayerFallTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    motions_ = test::MakeUniformMotionSet(32);
    player_.motionSet = motions_.get();
    player_.serverId = 8;
    player_.SetPos(500.0, 300.0);
    player_.SetAction(4);
    // The fixed time is what m_stopTime is compared with later; TearDown removes it because the
    // clock is shared by all tests.
    SetTestClock(5000, LocalTime{});
  }
  void TearDown() override {
    ClearTestClock();
    ResetObjectsState();
    ResetGameDataState();
  }
  // Sets up a dash of the given number of steps. In the target list slot 0 is the distance to
  // cover and slot 3 the id passed to the aim port.
  void StartDash(int32_t skill, int8_t steps, uint8_t targetKind) {
    player_.m_skillId = skill;
    player_.m_actionStep = 31;
    player_.m_skillStage = steps;
    player_.m_targetKind = targetKind;
    player_.m_targetIds = {500, 900, 280, 10077, -1, -1};
  }

  std::unique_ptr<jMotionSet> motions_;
  test::ObjectMapPortFake map_;
  test::ObjectPoolPortFake pool_;
  test::DashTargetPortFake aims_;
  test::SkillEffectSpawnPortFake spawner_;
  jObject_Player player_;
};

TEST_F(PlayerFallTest, DashAtATargetRisesOnAllButTheLastStepWhichFollowsTheFloor) {
  StartDash(13108, 3, 4);
  map_.dash_dy = 4.0f;
  const double y0 = player_.y;
  player_.UpdateMotion4();
  EXPECT_EQ(player_.moveSpeed, 60.0f);
  EXPECT_EQ(player_.m_afterimage, 1);
  EXPECT_EQ(player_.y, y0 - 32.0);
  player_.UpdateMotion4();
  EXPECT_EQ(player_.y, y0 - 64.0);
  player_.UpdateMotion4();
  // A step covers at most 60 here, and the last one towards a target adds 35: 60, 60, 95, which
  // brings x from 500 to 715.
  EXPECT_EQ(map_.dash_distances, (std::vector<int32_t>{60, 60, 95}));
  EXPECT_EQ(player_.x, 500.0 + 60 + 60 + 95);
  EXPECT_EQ(player_.y, y0 - 64.0 + 4.0) << "the last step follows the floor";
  // The drop line is taken from the height before the floor's 4 pixels are added: 300 - 64 + 32 =
  // 268.
  EXPECT_FLOAT_EQ(player_.m_dropTargetY, static_cast<float>(player_.y - 4.0 + 32.0));
  EXPECT_EQ(aims_.ids, (std::vector<int32_t>{10077, 10077, 10077}));
  EXPECT_EQ(player_.m_skillStage, 0);
  EXPECT_EQ(player_.m_actionStep, 31);

  // The count reached 0 on the previous tick, so this one moves nothing; it stops the player and
  // changes step 31 to 13.
  player_.UpdateMotion4();
  EXPECT_EQ(player_.moveSpeed, 0.0f);
  EXPECT_EQ(player_.m_actionStep, 13);
  EXPECT_EQ(player_.m_skillId, 13108) << "held until the drop is over";
  EXPECT_EQ(player_.x, 715.0);
}

TEST_F(PlayerFallTest, DashWithoutATargetRisesOnEveryStepAndNotesTheDropLine) {
  StartDash(53402, 2, 0);
  map_.dash_dy = 1.0f;  // a rise of exactly one pixel is dropped
  const double y0 = player_.y;
  player_.UpdateMotion4();
  EXPECT_EQ(player_.y, y0 - 32.0);
  // One rise of 32 and the 32 below it cancel out, so after the first step the line is at the
  // starting height of 300.
  EXPECT_FLOAT_EQ(player_.m_dropTargetY, static_cast<float>(y0 - 32.0 + 32.0));
  player_.UpdateMotion4();
  EXPECT_EQ(player_.y, y0 - 64.0);
  EXPECT_EQ(map_.dash_distances, (std::vector<int32_t>{60, 60}));
  EXPECT_TRUE(aims_.ids.empty());
}

TEST_F(PlayerFallTest, DashWithNoDistanceLeftStillRunsItsSteps) {
  StartDash(14108, 2, 4);
  player_.m_targetIds[0] = 0;
  player_.UpdateMotion4();
  player_.UpdateMotion4();
  // With a distance of 0 the first step goes nowhere, but the last still adds its 35.
  EXPECT_EQ(map_.dash_distances, (std::vector<int32_t>{0, 35}));
}

TEST_F(PlayerFallTest, WithoutAMapViewTheDashStaysWhereItIs) {
  StartDash(13108, 3, 4);
  map_.has_map_view = false;
  // A non-zero value that the end of the handler would clear, so its survival shows that the
  // handler returned early.
  player_.m_pushState = 2;
  player_.UpdateMotion4();
  EXPECT_EQ(player_.x, 500.0);
  EXPECT_EQ(player_.m_skillStage, 3);
  EXPECT_EQ(player_.m_pushState, 2) << "the end part is skipped too";
}

TEST_F(PlayerFallTest, ReleaseAfterTheDropDependsOnTheSkill) {
  struct Case {
    int32_t skill;
    int32_t step;
    float speed;
    int32_t skillAfter;
    int32_t stepAfter;
  };
  // Release takes two ticks for a skill that has landed: a tick with a non-zero step clears only
  // the step, as with 53505 at step 7, and one that finds step 0 clears the skill. Skill 12345 is
  // in neither list and keeps both.
  for (const Case& c : {Case{33208, 13, 0.0f, 33208, 13},  // dashes, but is not released here
                        Case{53505, 0, 5.0f, 0, 0},        // released, but never dashes
                        Case{53505, 7, 0.0f, 53505, 0},    // landed: first the step goes
                        Case{12345, 7, 0.0f, 12345, 7}}) {
    player_.m_skillId = c.skill;
    player_.m_actionStep = c.step;
    player_.speed = c.speed;
    player_.m_airState = 0;
    player_.m_afterimage = 1;
    player_.m_pushState = 2;
    player_.m_pushValue = 3;
    player_.UpdateMotion4();
    EXPECT_EQ(player_.m_skillId, c.skillAfter) << c.skill;
    EXPECT_EQ(player_.m_actionStep, c.stepAfter) << c.skill;
    EXPECT_EQ(player_.m_pushState, 0);
    EXPECT_EQ(player_.m_pushValue, 0);
  }
  EXPECT_TRUE(map_.dash_distances.empty()) << "only the dash list dashes";
}

TEST_F(PlayerFallTest, BackStepSlidesBackwardsAndEndsInTheStopStance) {
  player_.m_skillId = 33105;
  player_.m_actionStep = 23;
  player_.m_skillStage = 2;
  player_.m_effectKind = 2100;
  player_.m_airborne = 1;
  player_.UpdateMotion4();
  // Facing right, each back step takes 12 pixels off x: 500, 488, 476. The second uses up the
  // count and ends the motion in the same tick.
  EXPECT_EQ(player_.x, 488.0);
  EXPECT_EQ(player_.m_airborne, 0);
  EXPECT_EQ(player_.GetMotion(), 4);
  player_.UpdateMotion4();
  EXPECT_EQ(player_.x, 476.0);
  EXPECT_EQ(player_.GetMotion(), 9);
  EXPECT_EQ(player_.m_skillId, 0);
  EXPECT_EQ(player_.m_actionStep, 0);
  EXPECT_EQ(player_.m_stopTime, 5000u);
  EXPECT_TRUE(spawner_.requests.empty()) << "this back step spawns nothing";
}

TEST_F(PlayerFallTest, BackStepWithoutASkillRecordEndsAtOnce) {
  player_.m_skillId = 13511;
  player_.m_actionStep = 23;
  // Four steps are asked for, but without a record there is no distance to read, so the motion
  // ends on the first tick.
  player_.m_skillStage = 4;
  player_.UpdateMotion4();
  EXPECT_EQ(player_.x, 500.0);
  EXPECT_EQ(player_.GetMotion(), 9);
  EXPECT_EQ(player_.m_skillId, 0);
  EXPECT_TRUE(spawner_.requests.empty());
}

TEST_F(PlayerFallTest, BackStepOfTheRecordedSkillsStepsItsLevelDistanceWithAnEffect) {
  // The last argument removes the per-row amount, so a row holds just the level: row 2 at level 5
  // is a distance of 5.
  test::LoadSkill(13511, 3, 0);
  test::LoadSkill(10509, 3, 0);
  struct Case {
    int32_t skill;
    Call call;
  };
  for (const Case& c : {Case{13511, Call::kHit}, Case{10509, Call::kSkill}}) {
    spawner_.requests.clear();
    player_.SetPos(500.0, 300.0);
    player_.direction = -1;
    // The previous case ended in motion 9, so each case has to start motion 4 again.
    player_.SetAction(4);
    player_.m_skillId = c.skill;
    player_.m_skillLevel = 5;
    player_.m_actionStep = 23;
    player_.m_skillStage = 2;
    player_.m_effectKind = c.call == Call::kHit ? 2100 : 1100;
    player_.UpdateMotion4();
    EXPECT_EQ(player_.x, 505.0) << "backwards, the row-2 distance of level 5";
    player_.UpdateMotion4();
    EXPECT_EQ(player_.x, 510.0);
    EXPECT_EQ(player_.GetMotion(), 9);
    const auto made = spawner_.Of(c.call);
    ASSERT_EQ(made.size(), 2u) << c.skill;
    EXPECT_EQ(made[0].kind, c.call == Call::kHit ? 2100 : 1100);
    if (c.call == Call::kHit) {
      // The hit is placed before the player moves: the first at 500, the second at 505, where the
      // first step ended. Facing left, backwards means a growing x.
      EXPECT_EQ(made[0].x, 500);
      EXPECT_EQ(made[1].x, 505);
      EXPECT_EQ(spawner_.effects[0]->GetDirection(), -1) << "the hit takes the facing";
    }
  }
}

}  // namespace
}  // namespace vaelmoor
