/*
 * Drives UpdateMotion11 one tick at a time and checks the slide, the strikes made at given frames,
 * and the change of motion at the end. A test sets the player's skill, action step and targets,
 * places motion 11 at a chosen frame and delay with Show, or at its end with AtEnd, and runs the
 * update. The results are read from the player, the fake map and the recorded spawns. Order inside
 * the tick matters: the slide speed changes before the move and again after it, and a change of
 * motion can come before the skill steps.
 */
#include <gtest/gtest.h>

#include "objects/player_motion_fixture.h"

namespace vaelmoor {
namespace {

class PlayerSkillMotionTest : public test::PlayerMotionTest {
 protected:
  // One tick of motion 11 at a frame with no frame-timed step.
  void SlideTick() {
    // Motion, frame and delay counter. Slide ticks use this frame so that no strike or start step
    // mixes with the movement.
    Show(11, 4, 3);
    player_.UpdateMotion11();
  }
};

TEST_F(PlayerSkillMotionTest, SlideSkillSlowsByFiveAndAHalfThenLands) {
  player_.m_skillId = 31210;
  player_.m_skillStage = 4;
  Show(11, 2, 1);
  player_.UpdateMotion11();
  EXPECT_EQ(player_.m_sliding, 1);
  EXPECT_EQ(player_.m_untargetable, 3);
  EXPECT_FLOAT_EQ(player_.m_slideSpeed, 39.5f) << "40.0 less this tick's decay";
  EXPECT_DOUBLE_EQ(player_.GetX(), 400.0) << "the slide moves from the next tick";

  double before = player_.GetX();
  // Each tick takes 5 off the speed, moves by the rest, then takes off 0.5. From 39.5 the first
  // move is 34.5, which leaves 34.0, and the next is 29.0.
  for (float v : {34.5f, 29.0f, 23.5f, 18.0f}) {
    SlideTick();
    EXPECT_EQ(player_.GetMotion(), 11) << v;
    EXPECT_FLOAT_EQ(player_.moveSpeed, v - 0.5f);
    if (v < 31.0f) {
      EXPECT_NEAR(player_.GetX() - before, v, 1e-6) << "moved by the slide speed";
    }
    before = player_.GetX();
  }
  // 18.0 left 17.5, so this tick moves by 12.5. It still covers that distance before it changes to
  // motion 8.
  SlideTick();
  EXPECT_EQ(player_.GetMotion(), 8) << "at 12.5";
  EXPECT_EQ(player_.m_untargetable, 0);
  EXPECT_NEAR(player_.GetX() - before, 12.5, 1e-6);
}

TEST_F(PlayerSkillMotionTest, SlideStopsShortOfTheMapEndsAndAtWallsItCrosses) {
  player_.m_skillId = 33505;
  player_.m_sliding = 1;
  player_.m_slideSpeed = 65.0f;  // moves at 60
  // The tick lowers 65 to 60, so the target is x = 460, and the right end at 480 is close enough
  // to stop the move.
  map_.world.right = 400 + 60 + 20;
  SlideTick();
  EXPECT_DOUBLE_EQ(player_.GetX(), 400.0) << "the target column lies 20 px from the end";

  map_.world.right = 2048;
  // The wall stands between 400 and the landing point 460, so a test of the landing point alone
  // would miss it.
  map_.SetCell(1, 430, 299, 4);  // a wall in the cell between
  // Set again before each run because a tick changes the slide's state and speed.
  player_.m_sliding = 1;
  player_.m_slideSpeed = 65.0f;
  SlideTick();
  EXPECT_DOUBLE_EQ(player_.GetX(), 400.0) << "every cell crossed is tested";

  // With the wall gone the same slide moves, which shows that the two stops came from the map and
  // not from the set-up.
  map_.cells.clear();
  player_.m_sliding = 1;
  player_.m_slideSpeed = 65.0f;
  SlideTick();
  EXPECT_GT(player_.GetX(), 400.0);
}

TEST_F(PlayerSkillMotionTest, HomingVolleyTargetsEachSlot) {
  player_.m_skillId = 13203;
  player_.m_skillStage = 3;
  player_.m_targetKind = 4;
  player_.m_targetIds = {10005, 3, -1, -1, -1, -1};
  Show(11, 2, 1);
  player_.UpdateMotion11();
  ASSERT_EQ(spawner_.effects.size(), 4u);
  struct Want {
    int32_t kind;
    uint8_t targetKind;
    int16_t id;
  };
  // Under target kind 4 the id 10005 becomes kind 2 with id 5, and 3 becomes kind 1 with id 3. The
  // empty slots still get an effect, which keeps kind 4 and id -1 and is homed like the others.
  const Want want[4] = {{1580, 2, 5}, {1581, 1, 3}, {1582, 4, -1}, {1583, 4, -1}};
  for (size_t i = 0; i < 4; ++i) {
    const jObject_Effect& e = *spawner_.effects[i];
    EXPECT_EQ(e.typeId, want[i].kind);
    EXPECT_EQ(e.targetKind, want[i].targetKind) << i;
    EXPECT_EQ(e.targetId, want[i].id) << i;
    EXPECT_EQ(F::ParamA(*spawner_.effects[i]), 100);
    EXPECT_DOUBLE_EQ(e.GetX(), 440.0);
  }
  EXPECT_EQ(steering_.homed.size(), 4u);
}

TEST_F(PlayerSkillMotionTest, ThreeHitsFallBackOnTheFirstTarget) {
  player_.m_skillId = 51603;
  player_.m_effectKind2 = 2600;
  player_.m_targetIds = {12, -1, 40, -1, -1, -1};
  Show(11, 1, 1);
  player_.UpdateMotion11();
  ASSERT_EQ(spawner_.effects.size(), 3u);
  // The second slot is -1, so that hit takes the first slot's 12; the third has its own target,
  // 40.
  const int16_t ids[3] = {12, 12, 40};
  const int32_t ranges[3] = {14, 0, 7};
  const double xs[3] = {370.0, 400.0, 345.0};
  const double ys[3] = {340.0, 290.0, 240.0};
  for (size_t k = 0; k < 3; ++k) {
    const jObject_Effect& e = *spawner_.effects[k];
    EXPECT_EQ(e.targetId, ids[k]) << k;
    EXPECT_EQ(e.workA, ranges[k]);
    EXPECT_EQ(e.workB, ranges[k]);
    EXPECT_DOUBLE_EQ(e.GetX(), xs[k]);
    EXPECT_DOUBLE_EQ(e.GetY(), ys[k]);
  }
}

TEST_F(PlayerSkillMotionTest, StrikeOfTheSlideSkillsAtFrameThree) {
  for (int32_t skill : {31210, 33505}) {
    spawner_.effects.clear();
    player_.m_skillId = skill;
    player_.m_sliding = 0;
    Show(11, 3, 4);
    player_.UpdateMotion11();
    EXPECT_EQ(spawner_.effects.size(), skill == 33505 ? 0u : 1u) << skill;
  }
  // 33505 ran last and made nothing, so the list is empty and the next run of 31210 can be checked
  // alone.
  ASSERT_TRUE(spawner_.effects.empty());
  player_.m_skillId = 31210;
  Show(11, 3, 4);
  player_.UpdateMotion11();
  ASSERT_EQ(spawner_.effects.size(), 1u);
  EXPECT_EQ(spawner_.effects[0]->typeId, 1490);
  EXPECT_EQ(F::ParamC(*spawner_.effects[0]), 2);
}

TEST_F(PlayerSkillMotionTest, EndOfTheMotionByActionStep) {
  struct Case {
    int32_t step, skill;
    int32_t motion, stepAfter;
    float slide;
  };
  // Step 18 shows the skill overriding the step: skill 500 goes on to step 19 at speed 2.0, while
  // 33507 and 51203 stay at step 18 with speeds of 12.5 and 2.5.
  for (const Case& c :
       {Case{9, 500, 12, 9, 16.0f}, Case{18, 500, 12, 19, 2.0f}, Case{24, 500, 31, 24, 2.0f},
        Case{26, 500, 12, 26, 2.0f}, Case{27, 500, 12, 0, 0.0f}, Case{40, 500, 13, -1, 0.0f},
        Case{18, 33507, 12, 18, 12.5f}, Case{18, 51203, 12, 18, 2.5f}}) {
    player_.m_actionStep = c.step;
    player_.m_skillId = c.skill;
    player_.m_sliding = 0;
    player_.m_slideSpeed = 0.0f;
    player_.m_targetIds = {30, 1, 2, 3, 4, 5};
    player_.SetAction(0);
    AtEnd(11);
    player_.UpdateMotion11();
    EXPECT_EQ(player_.GetMotion(), c.motion) << c.step << " " << c.skill;
    EXPECT_EQ(player_.m_actionStep, c.stepAfter) << c.step;
    EXPECT_EQ(player_.m_slideSpeed, c.slide) << c.step;
    // Step 9 empties just the sixth target slot and sets the next effect kind.
    if (c.step == 9) {
      EXPECT_EQ(player_.m_targetIds[5], -1);
      EXPECT_EQ(player_.m_targetIds[4], 4) << "the other entries stay";
      EXPECT_EQ(player_.m_effectKind, 1261);
    }
  }
  // A step without a continuation of its own falls through to the normal end, which clears the
  // skill.
  player_.m_actionStep = 3;
  player_.m_skillId = 500;
  player_.m_sliding = 0;
  AtEnd(11);
  player_.UpdateMotion11();
  EXPECT_EQ(player_.m_skillId, 0) << "the action ends";
  EXPECT_EQ(player_.GetMotion(), 9);
}

TEST_F(PlayerSkillMotionTest, RepeatingSkillsAndTheDashOfSkill31410) {
  player_.m_skillId = 33111;
  player_.m_hitCount = 2;
  player_.m_effectKind = 1300;
  Show(11, 2, 3);
  player_.UpdateMotion11();
  // Below three hits the motion starts over, and the cleared kind keeps the old effect from being
  // made again.
  EXPECT_EQ(player_.GetFrame(), 0);
  EXPECT_EQ(player_.m_effectKind, 0);
  player_.m_hitCount = 3;
  AtEnd(11);
  player_.UpdateMotion11();
  EXPECT_EQ(player_.m_skillId, 0) << "the third hit ends";

  player_.m_skillId = 31410;
  player_.m_targetIds[0] = 100;
  Show(11, 1, 1);
  player_.UpdateMotion11();
  // Comparing the whole list also proves that there was exactly one dash.
  EXPECT_EQ(map_.dash_distances, std::vector<int32_t>{150});
  ASSERT_EQ(Made(Call::kHit).size(), 1u);
  EXPECT_EQ(Made(Call::kHit)[0].kind, 2576);
  EXPECT_EQ(EffectsOf(1498).size(), 1u) << "the projectile after the dash";
}

TEST_F(PlayerSkillMotionTest, StepSeventeenSwitchesBeforeTheSkillSteps) {
  player_.m_actionStep = 17;
  player_.m_skillId = 33406;
  player_.m_effectKind = 2100;
  // Frame 2 is where this skill would strike, so a hit would be recorded if the skill steps ran
  // before the switch to motion 12.
  Show(11, 2, 1);
  player_.UpdateMotion11();
  EXPECT_EQ(player_.GetMotion(), 12);
  EXPECT_TRUE(Made(Call::kHit).empty()) << "the new motion's first frame is not frame 2";
}

}  // namespace
}  // namespace vaelmoor
