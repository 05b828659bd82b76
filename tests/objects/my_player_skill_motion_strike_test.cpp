#include <gtest/gtest.h>

#include "gamedata/skill_tables.h"
#include "objects/my_player_test_support.h"
#include "objects/player_skill_file.h"
#include "support/object_map_port_fake.h"
#include "support/scratch_dir.h"
#include "support/skill_effect_spawn_port_fake.h"

namespace vaelmoor::test {
namespace {

using Call = SkillEffectSpawnPortFake::Call;

// A shown local player at (300, 200) facing right on a map, every motion five frames of delay
// 4, a skill in use with a reported id of 777 and a hit count of 2.
class StrikeMotionTest : public MyPlayerTest {
 protected:
  void SetUp() override {
    MyPlayerTest::SetUp();
    UseFiveFrameSkillMotions();
  }

  void Skill(int32_t id, int32_t step, int16_t a = 0, uint16_t actionStep = 0) {
    player_.SetPendingAction(id, 3);
    player_.SetSkillStep(step);
    player_.SetPendingSkillA(a);
    player_.m_wActionStep = actionStep;
  }
  // The motion at frame `frame` with `delay` ticks left; frame 4 with delay 0 is the end.
  void At(int32_t motion, int32_t frame, int32_t delay) {
    player_.SetAction(motion);
    player_.SetFrame(frame);
    player_.SetDelay(delay);
  }
  // One call of the motion's handler through the dispatch, at the frame and delay given.
  void Run(int32_t frame, int32_t delay) {
    player_.SetFrame(frame);
    player_.SetDelay(delay);
    player_.UpdateAction();
  }
  bool Finished() const {
    return player_.m_nUseSkillId == 0 && player_.GetSkillStep() == 0 && player_.m_effectKind == 0 &&
           player_.GetMotion() == 9;
  }

  ObjectMapPortFake map_;
  SkillEffectSpawnPortFake spawner_;
};

// The five skills step back once, at frame 2 with delay 3, by 50 per unit of the action step's
// low byte, against the facing; the hit effect 2613 carries the link and the facing. Without a
// map view the effect comes all the same and the character stays.
TEST_F(StrikeMotionTest, StepBackSkillsStepBackOnceAgainstTheFacing) {
  struct Case {
    int32_t skill;
    int8_t facing;
    bool map;
    double x;
  };
  const Case cases[] = {
      {10211, 1, true, 200.0},  {10211, -1, true, 400.0}, {1002, 1, true, 200.0},
      {13209, 1, true, 200.0},  {11211, 1, true, 200.0},  {14209, -1, true, 400.0},
      {10211, 1, false, 300.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.skill << " " << int{c.facing} << " " << c.map);
    spawner_.requests.clear();
    spawner_.effects.clear();
    map_.dash_distances.clear();
    map_.has_map_view = c.map;
    player_.SetPos(300.0, 200.0);
    player_.SetDirection(c.facing);
    Skill(c.skill, 3, 0, 0x0302);  // low byte 2
    At(13, 2, 4);
    for (int32_t delay : {4, 3, 2, 1}) Run(2, delay);

    EXPECT_DOUBLE_EQ(player_.GetX(), c.x);
    EXPECT_EQ(map_.dash_distances, c.map ? std::vector<int32_t>{100} : std::vector<int32_t>{});
    const auto hits = spawner_.Of(Call::kHit);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].kind, 2613);
    EXPECT_EQ(hits[0].value, 42);
    EXPECT_EQ(hits[0].facing, 1);
    jObject_Effect& e = *spawner_.effects.front();
    EXPECT_EQ(e.GetDirection(), c.facing);
    EXPECT_EQ(e.skillId, c.skill);
    EXPECT_EQ(e.skillFlag, 3);
  }
}

// 33208 spawns its hit effect on every frame of the strike and holds the timer at 40; at frame 2
// with delay 3 it steps forward by 80 per unit of the low byte and takes off (motion 27), also
// without a map view.
TEST_F(StrikeMotionTest, SkillThreeThreeTwoOhEightHitsEveryFrameAndTakesOff) {
  for (bool map : {true, false}) {
    SCOPED_TRACE(map);
    spawner_.requests.clear();
    map_.dash_distances.clear();
    map_.has_map_view = map;
    player_.SetPos(300.0, 200.0);
    Skill(33208, 3, 0, 0x0103);  // low byte 3
    At(13, 0, 4);
    Run(0, 4);
    Run(1, 2);
    EXPECT_EQ(player_.GetMotion(), 13);
    EXPECT_EQ(player_.GetTimer(), 40);
    Run(2, 3);
    EXPECT_EQ(player_.GetMotion(), 27);
    const auto hits = spawner_.Of(Call::kHit);
    ASSERT_EQ(hits.size(), 3u);  // the frame that leaves for motion 27 included
    for (const auto& h : hits) EXPECT_EQ(h.kind, 2627);
    EXPECT_EQ(spawner_.effects.back()->skillId, 0);  // no link
    EXPECT_EQ(map_.dash_distances, map ? std::vector<int32_t>{240} : std::vector<int32_t>{});
    EXPECT_DOUBLE_EQ(player_.GetX(), map ? 540.0 : 300.0);
  }
}

// 31607 with effect A 2648 starts the strike again at frame 1 with A 1835; the second pass runs
// to its end and finishes the skill.
TEST_F(StrikeMotionTest, SkillThreeOneSixOhSevenStrikesTwice) {
  Skill(31607, 3, 2648);
  player_.SetAction(13);
  int32_t restarts = 0;
  int32_t last_frame = 0;
  for (int i = 0; i < 60 && player_.GetMotion() == 13; ++i) {
    player_.Process();
    if (player_.GetMotion() == 13 && player_.GetFrame() < last_frame) ++restarts;
    last_frame = player_.GetFrame();
    if (restarts == 1 && player_.GetMotion() == 13) {
      EXPECT_EQ(player_.m_effectKind, 1835);
    }
  }
  EXPECT_EQ(restarts, 1);
  EXPECT_TRUE(Finished());
}

// The strike's own ends: skill 106 at step 7 stops on the last frame whatever the delay;
// 33402 stops before it finishes; any other strike finishes into walking by its speed.
TEST_F(StrikeMotionTest, StrikeEndsByTheSkill) {
  struct Case {
    int32_t skill;
    int32_t step;
    int32_t delay;
    int32_t motion;
    float speed;
    bool cleared;
  };
  const Case cases[] = {
      {106, 7, 3, 9, 0.0f, false},  // the stop stance, the skill still in use
      {106, 5, 0, 1, 3.0f, true},   // another step: the plain end
      {33402, 3, 0, 9, 0.0f, true}, {500, 3, 0, 1, 3.0f, true},
      {500, 3, 1, 13, 3.0f, false},  // not yet the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.skill << " " << c.step << " " << c.delay);
    AdvanceTestClock(100);
    Skill(c.skill, c.step, 1201);
    At(13, 4, c.delay);
    player_.moveSpeed = 3.0f;
    player_.UpdateSkillStrikeMotion();
    EXPECT_EQ(player_.GetMotion(), c.motion);
    EXPECT_FLOAT_EQ(player_.moveSpeed, c.speed);
    EXPECT_EQ(player_.m_nUseSkillId == 0, c.cleared);
    if (c.motion == 9) {
      EXPECT_EQ(player_.m_stopTime, TickCount());
    }
  }
}

// 53202 and 53203 pass the facing to the hit spawner; 32604 clears effect A on every frame; the
// strike brakes by 0.3 and hides the character.
TEST_F(StrikeMotionTest, StrikeHitFacingEffectClearAndBrake) {
  player_.SetDirection(-1);
  Skill(53203, 3, 1201);
  At(13, 1, 1);
  player_.StartBraking(2.0f);
  player_.UpdateSkillStrikeMotion();
  EXPECT_EQ(player_.IsLoop(), 0);
  EXPECT_FLOAT_EQ(player_.moveSpeed, 1.7f);
  const auto hits = spawner_.Of(Call::kHit);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].kind, 2628);
  EXPECT_EQ(hits[0].facing, -1);
  EXPECT_EQ(spawner_.effects.front()->GetDirection(), -1);
  EXPECT_EQ(spawner_.effects.front()->skillId, 53203);
  EXPECT_EQ(player_.m_effectKind, 1201);

  Skill(32604, 3, 1201);
  At(13, 0, 3);
  player_.UpdateSkillStrikeMotion();
  EXPECT_EQ(player_.m_effectKind, 0);
}

// Motion 22: step 35 goes on to the follow-through and sets A for two skills; any other step
// finishes; the end test waits while the character brakes.
TEST_F(StrikeMotionTest, MotionTwentyTwoHandsStepThirtyFiveToTheFollowThrough) {
  struct Case {
    int32_t skill;
    int32_t step;
    int32_t motion;
    int16_t a;
  };
  const Case cases[] = {
      {31604, 35, 12, 1833},
      {32607, 35, 12, 1844},
      {500, 35, 12, 1201},
      {31604, 6, 9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.skill << " " << c.step);
    Skill(c.skill, c.step, 1201);
    At(22, 4, 0);
    player_.moveSpeed = 0.0f;
    player_.UpdateSkillMotion22();
    EXPECT_EQ(player_.GetMotion(), c.motion);
    EXPECT_EQ(player_.m_effectKind, c.a);
  }
  Skill(31604, 35, 1201);
  At(22, 4, 0);
  player_.StartBraking(1.0f);
  player_.UpdateSkillMotion22();
  EXPECT_EQ(player_.GetMotion(), 22);
  EXPECT_FLOAT_EQ(player_.moveSpeed, 0.5f);
}

// A motion 30 that starts braking at 2.0 brakes four frames (1.5, 1.0, 0.5, 0.0) before its end
// test runs, then finishes at the end of its animation.
TEST_F(StrikeMotionTest, MotionThirtyBrakesFourFramesBeforeItsEndTest) {
  Skill(500, 20, 1201);
  At(30, 4, 0);
  player_.StartBraking(2.0f);
  for (float expected : {1.5f, 1.0f, 0.5f, 0.0f}) {
    player_.UpdateSkillMotion30();
    EXPECT_FLOAT_EQ(player_.moveSpeed, expected);
    EXPECT_EQ(player_.GetMotion(), 30);
  }
  player_.UpdateSkillMotion30();
  EXPECT_TRUE(Finished());
}

// Motion 21 finishes at its end only; motion 23 hands step 36 to the strike, takes off for step
// 17 at frame 2 with delay 1 and finishes otherwise.
TEST_F(StrikeMotionTest, MotionsTwentyOneAndTwentyThreeEndByStep) {
  Skill(500, 12, 1201);
  At(21, 4, 1);
  player_.UpdateSkillMotion21();
  EXPECT_EQ(player_.GetMotion(), 21);
  player_.SetDelay(0);
  player_.UpdateSkillMotion21();
  EXPECT_TRUE(Finished());

  struct Case {
    int32_t step;
    int32_t frame;
    int32_t delay;
    int32_t motion;
  };
  const Case cases[] = {
      {36, 4, 0, 13}, {7, 4, 0, 9}, {17, 2, 1, 27}, {17, 2, 2, 23}, {7, 2, 1, 23}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.step << " " << c.frame << " " << c.delay);
    Skill(500, c.step, 1201);
    At(23, c.frame, c.delay);
    player_.UpdateSkillMotion23();
    EXPECT_EQ(player_.GetMotion(), c.motion);
  }
}

// 13507 and 14507 place effect 1802 at the truncated exact position, aimed by the target kind,
// at frame 4 with a delay of 1 or less.
TEST_F(StrikeMotionTest, MotionTwentyThreePlacesEffectEighteenOhTwo) {
  for (int32_t skill : {13507, 14507}) {
    SCOPED_TRACE(skill);
    spawner_.effects.clear();
    spawner_.requests.clear();
    player_.x = 300.78;
    player_.y = 200.96;
    Skill(skill, 7, 1201);
    player_.m_targetKind = 2;
    At(23, 4, 2);
    player_.UpdateSkillMotion23();
    EXPECT_TRUE(spawner_.requests.empty());
    player_.SetDelay(1);
    player_.UpdateSkillMotion23();
    ASSERT_EQ(spawner_.effects.size(), 1u);
    EXPECT_EQ(spawner_.requests[0].kind, 1802);
    EXPECT_EQ(spawner_.requests[0].value, 777);
    jObject_Effect& e = *spawner_.effects.front();
    EXPECT_DOUBLE_EQ(e.GetX(), 300.0);
    EXPECT_DOUBLE_EQ(e.GetY(), 200.0);
    EXPECT_EQ(e.targetKind, 2);
    EXPECT_EQ(e.targetId, -1);
    EXPECT_EQ(e.fxState, 2);
    EXPECT_EQ(e.skillId, skill);
  }
}

class StrikeMotionRecordTest : public StrikeMotionTest {
 protected:
  void TearDown() override {
    GetSkillTable().Clear();
    StrikeMotionTest::TearDown();
  }
  ScratchDir scratch_;
};

// 33102's effect 1917 travels the truncated level value x 50 when that is not 0 (the total is
// left alone), flies at 20 from 30 above the character, faces away from it and becomes effect
// B; without a record it keeps the spawner's travel.
TEST_F(StrikeMotionRecordTest, SkillThreeThreeOneOhTwoTravelsByItsLevelValue) {
  struct Case {
    double row_step;  // row 2 holds twice this at every level
    bool record;
    int32_t travel;
  };
  const Case cases[] = {{0.45, true, 0}, {1.5, true, 150}, {1.5, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row_step << " " << c.record);
    GetSkillTable().Clear();
    if (c.record) LoadSkill(33102, 3, c.row_step, 0, 0.0);
    spawner_.effects.clear();
    player_.SetDirection(-1);
    player_.SetPos(300.04, 200.06);
    Skill(33102, 7, 1201);
    At(23, 4, 2);
    player_.UpdateSkillMotion23();
    ASSERT_EQ(spawner_.effects.size(), 1u);
    jObject_Effect& e = *spawner_.effects.front();
    EXPECT_EQ(e.typeId, 1917);
    EXPECT_EQ(e.workA, c.travel);
    EXPECT_EQ(e.workB, 0);
    EXPECT_EQ(player_.m_effectKind2, 1917);
    EXPECT_DOUBLE_EQ(e.GetX(), 300.0);
    EXPECT_DOUBLE_EQ(e.GetY(), 170.1);
    EXPECT_FLOAT_EQ(e.moveSpeed, 20.0f);
    EXPECT_EQ(e.GetDirection(), 1);
    EXPECT_EQ(e.targetKind, 0);
    EXPECT_EQ(e.targetId, -1);
    EXPECT_EQ(e.fxState, 2);
    EXPECT_EQ(e.skillId, 33102);
  }
}

}  // namespace
}  // namespace vaelmoor::test
