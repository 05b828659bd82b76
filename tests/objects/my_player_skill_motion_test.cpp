/*
 * Drives the local player's skill motions one handler call at a time and checks which motion,
 * step, brake speed, effects and targets come out. A typical test loads a skill id, step and
 * effect kinds into the player, puts a motion at a chosen frame and delay, calls the wind-up
 * (motion 10), release (11) or follow-through (12) handler, then reads the player's fields and
 * what the fakes recorded. The player keeps its state between calls, so looping tests set back
 * whatever an earlier row changed. A skill that runs its course usually lands in motion 9 with the
 * skill in use cleared. The last tests run whole frames through Process and cover how a skill use
 * and an attack echo start the chain.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <tuple>

#include "objects/my_player_test_support.h"
#include "support/object_map_port_fake.h"
#include "support/particle_emit_port_fake.h"
#include "support/player_own_state_port_fake.h"
#include "support/skill_effect_spawn_port_fake.h"

namespace vaelmoor::test {
namespace {

using Call = SkillEffectSpawnPortFake::Call;

// A local player at (300, 200) facing right, every motion five frames of delay 4, a skill in
// use with a reported id of 777.
class SkillMotionTest : public MyPlayerTest {
 protected:
  // The base set-up comes first because the next lines change the player it prepares. Id 500 is
  // the plain skill of the tables below, used where the step alone should decide.
  void SetUp() override {
    MyPlayerTest::SetUp();
    UseFiveFrameSkillMotions();
    player_.SetPendingAction(500, 3);
  }

  // The motion at frame `frame` with `delay` ticks left; frame 4 with delay 0 is the end.
  void At(int32_t motion, int32_t frame, int32_t delay) {
    // The delay goes last, so the value a test asks for stands whatever the two setters before it
    // do to the timer.
    player_.SetAction(motion);
    player_.SetFrame(frame);
    player_.SetDelay(delay);
  }
  // Delay 0 matters as much as frame 4: the same frame with one tick left does not yet count as
  // the end.
  void AtEnd(int32_t motion) { At(motion, 4, 0); }
  // Leaving out a and b passes 0, which drops effect kinds left by an earlier row. Targets, hit
  // count, repeats and braking are not set here, so a loop that changes those has to reset them
  // itself.
  void Skill(int32_t id, int32_t step, int16_t a = 0, int16_t b = 0) {
    player_.SetPendingAction(id, 3);
    player_.SetSkillStep(step);
    player_.SetPendingSkillA(a);
    player_.SetPendingSkillB(b);
  }
  // A cleared skill has level 1, not 0. The step is left out because a clear may keep it; tests
  // that care check it separately.
  void ExpectSkillCleared() {
    EXPECT_EQ(player_.m_nUseSkillId, 0);
    EXPECT_EQ(player_.m_cUseSkillLevel, 1);
    EXPECT_EQ(player_.m_effectKind, 0);
    EXPECT_EQ(player_.m_effectKind2, 0);
    EXPECT_EQ(player_.m_hitCount, 0);
  }

  // No test hands the fakes to the player: being alive is enough, as the tests that declare a
  // local map fake show. The spawner logs requests and keeps the spawned effects in two separate
  // lists, so clearing one leaves the other.
  SkillEffectSpawnPortFake spawner_;
  ParticleEmitPortFake particles_;
};

TEST(SkillBrakeStepTest, BrakesByTheStepAndEndsAtZero) {
  struct Case {
    float brake;
    float d;
    float move;
    float brakeAfter;
    uint8_t braking;
  };
  // BrakeStep takes d off the brake speed and uses the result as this frame's move, while the
  // stored brake speed is also rounded. 16.0 - 0.5 gives 15.5 for both; 0.54 - 0.5 still moves
  // 0.04 but is stored as 0, which drops the flag.
  const Case cases[] = {
      {0.5f, 0.5f, 0.0f, 0.0f, 0},    // reaches zero and ends in the same frame
      {0.54f, 0.5f, 0.04f, 0.0f, 0},  // still moving, but the rounded brake speed ends it
      {16.0f, 0.5f, 15.5f, 15.5f, 1},
      {2.0f, 5.0f, 0.0f, 0.0f, 0},  // never negative
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.brake);
    // A fresh player per row keeps the flag and speeds of one brake out of the next.
    jObject_MyPlayer p;
    p.StartBraking(c.brake);
    p.BrakeStep(c.d);
    // 0.54f - 0.5f is not exactly 0.04f in binary, hence the tolerance.
    EXPECT_NEAR(p.moveSpeed, c.move, 1e-6);
    EXPECT_FLOAT_EQ(p.m_fBrakeSpeed, c.brakeAfter);
    EXPECT_EQ(p.m_bBraking, c.braking);
  }
  // A leftover brake speed of 9 must not slow the player by itself; the braking flag decides.
  jObject_MyPlayer idle;
  idle.moveSpeed = 3.0f;
  idle.m_fBrakeSpeed = 9.0f;
  idle.BrakeStep(0.5f);  // not braking: nothing
  EXPECT_FLOAT_EQ(idle.moveSpeed, 3.0f);
}

TEST_F(SkillMotionTest, ClearingKeepsTheStepOnlyWhenAskedAndSetsLevelOne) {
  // Skill sets step 9 again on each pass, so the second pass does not depend on what the first one
  // kept.
  for (bool keep : {true, false}) {
    Skill(500, 9, 1201, 1202);
    player_.m_targetKind = 2;
    player_.m_targetIds[3] = 77;
    player_.m_bHandShot = 1;
    player_.m_bFrameEffectMode = 1;
    player_.ClearSkillInUse(keep);
    ExpectSkillCleared();
    EXPECT_EQ(player_.GetSkillStep(), keep ? 9 : 0);
    EXPECT_EQ(player_.m_targetKind, 0);
    // An empty target slot holds -1, because 0 can be a real id.
    EXPECT_EQ(player_.m_targetIds[3], -1);
    EXPECT_EQ(player_.m_bHandShot, 0);
    EXPECT_EQ(player_.m_bFrameEffectMode, 0);
  }
}

TEST_F(SkillMotionTest, BoundEffectCarriesTheSkillAndNoTarget) {
  jObject_Effect* e = player_.SpawnBoundEffect(1201);
  ASSERT_NE(e, nullptr);
  // The spawn request goes out under the reported id 777, while the effect object carries the
  // skill in use, 500. Because the two differ, mixing them up fails here.
  EXPECT_EQ(spawner_.Of(Call::kMine).at(0).value, 777);
  EXPECT_EQ(e->targetKind, 0);
  EXPECT_EQ(e->targetId, -1);
  EXPECT_EQ(e->fxState, 2);
  EXPECT_EQ(e->skillId, 500);
  EXPECT_EQ(e->skillFlag, 3);
  EXPECT_EQ(player_.SpawnBoundEffect(2500), nullptr);  // outside the own skill kinds
}

// The end of the wind-up: the skill step picks the next motion.
TEST_F(SkillMotionTest, WindUpEndChoosesTheNextMotionByStep) {
  struct Case {
    int32_t step;
    int32_t skill;
    int32_t motion;
  };
  // Usually the step alone decides, but the skill can override it: step 11 leads to 27 for skill
  // 500 and to 11 for 33304. Steps without a row of their own (0, 38 and -4) fall to motion 13,
  // and step 19 stays in the wind-up.
  const Case cases[] = {
      {1, 500, 11},  {2, 500, 12},  {3, 500, 13},  {4, 500, 12},  {6, 500, 22},    {7, 500, 23},
      {8, 500, 12},  {9, 500, 11},  {10, 500, 12}, {11, 500, 27}, {11, 33304, 11}, {12, 500, 21},
      {14, 500, 12}, {16, 500, 27}, {20, 500, 30}, {21, 500, 29}, {22, 500, 31},   {24, 500, 11},
      {25, 500, 16}, {28, 500, 16}, {30, 500, 11}, {35, 500, 22}, {36, 500, 23},   {40, 500, 11},
      {41, 500, 12}, {42, 500, 12}, {0, 500, 13},  {38, 500, 13}, {-4, 500, 13},   {19, 500, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    Skill(c.skill, c.step);
    // The call of the row before has moved the player on, so each row puts it back at the end of
    // motion 10.
    AtEnd(10);
    player_.UpdateSkillWindUpMotion();
    EXPECT_EQ(player_.GetMotion(), c.motion);
    if (c.step == 19) {
      EXPECT_EQ(player_.GetFrame(), 4);  // stays on the last frame
    }
  }
}

TEST_F(SkillMotionTest, WindUpWaitsForTheEndAndHoldsWhileFishing) {
  // Step 9 leads to motion 11 once the wind-up ends, so staying in 10 shows that the end was not
  // taken. The two positions below each miss one half of the condition: the last tick, then the
  // last frame.
  Skill(500, 9);
  At(10, 4, 1);
  player_.UpdateSkillWindUpMotion();
  EXPECT_EQ(player_.GetMotion(), 10);
  At(10, 3, 0);
  player_.UpdateSkillWindUpMotion();
  EXPECT_EQ(player_.GetMotion(), 10);
  // Fishing outranks the step: the wind-up is at its end, yet step 9's change to 11 does not
  // happen.
  player_.m_fishingState = 1;
  AtEnd(10);
  player_.UpdateSkillWindUpMotion();
  EXPECT_EQ(player_.GetMotion(), 10);
  EXPECT_EQ(player_.IsLoop(), 0);  // hidden all the same
}

TEST_F(SkillMotionTest, StepSeventeenLeavesTheWindUpAtItsFirstFrame) {
  Skill(500, 17);
  At(10, 0, 1);
  player_.UpdateSkillWindUpMotion();
  EXPECT_EQ(player_.GetMotion(), 11);
  EXPECT_EQ(player_.m_bBraking, 1);
  EXPECT_FLOAT_EQ(player_.m_fBrakeSpeed, 5.0f);
  // One tick earlier in the same frame the wind-up goes on, so step 17 leaves at frame 0 with
  // delay 1 and not merely on the first frame.
  At(10, 0, 2);
  player_.UpdateSkillWindUpMotion();
  EXPECT_EQ(player_.GetMotion(), 10);
}

TEST_F(SkillMotionTest, RidingRestartsTheWindUpOfAStepWithoutARow) {
  // Step 0 would take the default way to motion 13. While riding, the wind-up starts over instead,
  // which shows as frame 4 going back to 0.
  Skill(500, 0);
  player_.m_riding = 1;
  AtEnd(10);
  player_.UpdateSkillWindUpMotion();
  EXPECT_EQ(player_.GetMotion(), 10);
  EXPECT_EQ(player_.GetFrame(), 0);
}

TEST_F(SkillMotionTest, WindUpFrameHoldsBelongToTheNewMotion) {
  struct Case {
    int32_t step;
    int32_t skill;
    int16_t a;
    int32_t frame;
    int32_t ticks;
  };
  // A hold can depend on the effect kind or on the skill. At step 2, kind 1233 holds frame 4 for
  // 14 ticks and kind 1245 for 10; at step 21, skill 32504 holds frame 2 for 20 ticks and 31504
  // holds frame 0 for 12. Step 25 gets its 15 ticks with plain skill 500 and no effect kind.
  const Case cases[] = {
      {1, 500, 1251, 4, 14}, {2, 500, 1233, 4, 14}, {2, 500, 1245, 4, 10}, {3, 500, 1282, 3, 20},
      {6, 500, 1310, 2, 4},  {6, 500, 1238, 2, 20}, {6, 500, 2511, 2, 40}, {7, 31110, 0, 4, 5},
      {21, 32504, 0, 2, 20}, {21, 31504, 0, 0, 12}, {22, 32502, 0, 1, 20}, {25, 500, 0, 0, 15},
  };
  for (const Case& c : cases) {
    // Step and skill are packed into one number: step 21 with skill 32504 reads 2132504. Rows that
    // differ only in the effect kind share a trace.
    SCOPED_TRACE(c.step * 100000 + c.skill);
    Skill(c.skill, c.step, c.a);
    AtEnd(10);
    // The stale value sits in the very frame the new hold uses, so the new ticks must replace it,
    // not add to it: the first row expects 14, not 113.
    player_.m_frameHolds[c.frame] = 99;  // a hold of the wind-up must not survive
    player_.UpdateSkillWindUpMotion();
    for (int32_t f = 0; f < 5; ++f) EXPECT_EQ(player_.m_frameHolds[f], f == c.frame ? c.ticks : 0);
  }
  // Kind 1250 lies one below 1251, which holds frame 4 for 14 ticks at this step, and gets no hold
  // at all.
  Skill(500, 1, 1250);
  AtEnd(10);
  player_.UpdateSkillWindUpMotion();
  EXPECT_EQ(player_.m_frameHolds[4], 0);
}

TEST_F(SkillMotionTest, BasicAttacksChooseTheirMotionByTheWeapon) {
  struct Case {
    int32_t weapon;
    int32_t motion;
  };
  // The values sit at the edges: 7930011 and 7939999 both give 29, while 7930010 gives 13, the
  // motion step 3 has for skill 500. 8040000 and 18040000 choose the same motion, but 18050000
  // does not.
  const Case cases[] = {{7930011, 29}, {7939999, 29},  {7930010, 13},
                        {8040000, 11}, {18040000, 11}, {18050000, 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weapon);
    own_.equipped_weapon = c.weapon;
    // With skill 500, step 3 and kind 1282 hold frame 3 for 20 ticks. Skill 9 uses the same step
    // and kind, so a missing hold is down to the skill.
    Skill(9, 3, 1282);
    AtEnd(10);
    player_.UpdateSkillWindUpMotion();
    EXPECT_EQ(player_.GetMotion(), c.motion);
    EXPECT_EQ(player_.m_frameHolds[3], 0);  // no hold for the basic attacks
  }
}

TEST_F(SkillMotionTest, ChargedSkillSpawnsItsEffectsAtFifteenAndZero) {
  Skill(10111, 1, 1330);
  AtEnd(10);
  // The test sets the counter before each call. One spawn over twenty calls therefore shows that
  // the effect depends on a single counter value and not on charging as such.
  for (int32_t n = 20; n >= 1; --n) {
    player_.m_nChargeFrames = n;
    player_.UpdateSkillWindUpMotion();
    EXPECT_EQ(player_.GetMotion(), 10);
  }
  ASSERT_EQ(spawner_.Of(Call::kMine).size(), 1u);
  EXPECT_EQ(spawner_.Of(Call::kMine)[0].kind, 1330);
  EXPECT_EQ(spawner_.effects[0]->GetDirection(), 1);
  // Spawning uses up the pending kind, so 1330 cannot appear again; the second request, at counter
  // 0, is 1325.
  EXPECT_EQ(player_.m_effectKind, 0);
  player_.m_nChargeFrames = 0;
  player_.UpdateSkillWindUpMotion();
  EXPECT_EQ(player_.GetMotion(), 11);
  ASSERT_EQ(spawner_.Of(Call::kMine).size(), 2u);
  EXPECT_EQ(spawner_.Of(Call::kMine)[1].kind, 1325);
}

TEST_F(SkillMotionTest, StepForwardRowsWaitForTheMapView) {
  ObjectMapPortFake map;
  map.has_map_view = false;
  for (int32_t step : {5, 18}) {
    SCOPED_TRACE(step);
    Skill(500, step);
    // Step 18 takes its distance from the first target slot, so this 40 is no target id there: it
    // carries the player from 300 to 340.
    player_.m_targetIds[0] = 40;
    AtEnd(10);
    player_.UpdateSkillWindUpMotion();
    EXPECT_EQ(player_.GetMotion(), 10);
    EXPECT_DOUBLE_EQ(player_.GetX(), 300.0);
  }
  EXPECT_EQ(particles_.emissions.size(), 2u);  // the cast flash still shows, each try
  // The loop's last row, step 18 at the end of the wind-up, is still in place, so turning on the
  // map view is all it takes for the step to go through.
  map.has_map_view = true;
  player_.moveSpeed = 4.0f;
  player_.UpdateSkillWindUpMotion();  // step 18
  EXPECT_EQ(player_.GetMotion(), 12);
  EXPECT_DOUBLE_EQ(player_.GetX(), 340.0);
  // The earlier speed of 4 is dropped and a new slide of 2 begins; the two do not add up.
  EXPECT_FLOAT_EQ(player_.moveSpeed, 0.0f);
  EXPECT_FLOAT_EQ(player_.m_fBrakeSpeed, 2.0f);
  EXPECT_EQ(map.dash_distances.back(), 40);
}

TEST_F(SkillMotionTest, StepThirtyTwoPlacesBothEffectsAheadAndForgetsThem) {
  Skill(500, 32, 2300, 1400);
  // Facing left makes "ahead" a smaller x: both effects stand 60 in front of the player, at 300 -
  // 60 = 240.
  player_.SetDirection(-1);
  AtEnd(10);
  player_.UpdateSkillWindUpMotion();
  EXPECT_EQ(player_.GetMotion(), 12);
  ASSERT_EQ(spawner_.effects.size(), 2u);
  for (const auto& e : spawner_.effects) {
    EXPECT_DOUBLE_EQ(e->GetX(), 240.0);
    EXPECT_EQ(e->GetDirection(), -1);
    EXPECT_EQ(e->skillId, 500);
  }
  // Both kinds must be zeroed at the spawn, or a later motion of the same skill could spawn them a
  // second time.
  EXPECT_EQ(player_.m_effectKind, 0);
  EXPECT_EQ(player_.m_effectKind2, 0);
}

TEST_F(SkillMotionTest, StepThirteenStopsInTheAirAndUnknownSkillsStay) {
  // Skill 12345 has no motion at step 13, yet the step's common part still runs: speed 0, act
  // state 1 and the airborne flag.
  Skill(12345, 13);
  player_.moveSpeed = 6.0f;
  AtEnd(10);
  player_.UpdateSkillWindUpMotion();
  EXPECT_EQ(player_.GetMotion(), 10);
  EXPECT_FLOAT_EQ(player_.moveSpeed, 0.0f);
  EXPECT_EQ(player_.GetActState(), 1);
  EXPECT_EQ(player_.m_bAirborne, 1);
  // No new AtEnd is needed, since the unknown skill left the wind-up on its last frame.
  Skill(32401, 13, 1300);
  player_.UpdateSkillWindUpMotion();
  EXPECT_EQ(player_.GetMotion(), 26);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  EXPECT_FLOAT_EQ(spawner_.effects[0]->GetScale(), 2.0f);
  EXPECT_EQ(player_.m_effectKind, 0);
}

// Skill 13108 aims its effect 1573 at the fourth target: kind 4 names a monster by id + 10000
// and a negative id leaves the effect's own target.
// The wind-up's end hangs the skills' own attached effects on the character: 2727 with the hit
// flash of step 12, 1813 before the landing of step 13.
TEST_F(SkillMotionTest, WindUpEndAttachesTheSkillsListedEffects) {
  player_.SetDirection(-1);
  Skill(13408, 12, 2100);
  // The high byte is filled on purpose for the check below: passing on the whole word would give
  // 515 instead of 3.
  player_.m_wActionStep = 0x0203;
  AtEnd(10);
  player_.UpdateSkillWindUpMotion();
  EXPECT_EQ(player_.GetMotion(), 21);
  ASSERT_EQ(player_.m_auraEffects.size(), 1u);
  const jObject_Effect& trail = *player_.m_auraEffects[0];
  EXPECT_EQ(trail.typeId, 2727);
  EXPECT_EQ(trail.workA, 3) << "the step's low byte";
  EXPECT_EQ(trail.workB, 3);
  EXPECT_EQ(trail.GetDirection(), -1);
  EXPECT_DOUBLE_EQ(trail.GetX(), 300.0);
  EXPECT_EQ(trail.skillId, 13408);
  EXPECT_EQ(spawner_.Of(Call::kHit).size(), 1u) << "and the hit flash";

  // The list owns its effects, so clearing it destroys the one that trail refers to, and trail
  // must not be read after this. It also lets the next size check count the second skill's effect
  // alone.
  player_.m_auraEffects.clear();
  Skill(13409, 13, 0, 1500);
  player_.m_wActionStep = 2;
  AtEnd(10);
  player_.UpdateSkillWindUpMotion();
  EXPECT_EQ(player_.GetMotion(), 26);
  ASSERT_EQ(player_.m_auraEffects.size(), 1u);
  const jObject_Effect& mark = *player_.m_auraEffects[0];
  EXPECT_EQ(mark.typeId, 1813);
  EXPECT_EQ(mark.targetKind, 0);
  EXPECT_EQ(mark.targetId, -1);
  // The action step is 2 here, yet workA stays 0: unlike 2727, this effect takes nothing from it.
  EXPECT_EQ(mark.workA, 0);
  EXPECT_FLOAT_EQ(mark.GetScale(), 1.0f);
  EXPECT_EQ(mark.GetDirection(), -1);
}

// 33105's shot of step 23 is set up also without the skill's record: the level table then reads
// 0 and the hit parameter stays the spawner's.
TEST_F(SkillMotionTest, WindUpStepTwentyThreeShotWithoutARecord) {
  Skill(33105, 23, 1500);
  player_.m_hitCount = 2;
  player_.m_fSkillValue = 7.5f;
  AtEnd(10);
  player_.UpdateSkillWindUpMotion();
  EXPECT_EQ(player_.GetMotion(), 4);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  const jObject_Effect& e = *spawner_.effects[0];
  EXPECT_FLOAT_EQ(e.moveSpeed, 20.0f);
  // The shot starts 30 above the player's 200, as y grows downward.
  EXPECT_DOUBLE_EQ(e.GetY(), 170.0);
  EXPECT_EQ(e.fxState, 2);
  EXPECT_FLOAT_EQ(e.fxFloatA, 7.5f);
  EXPECT_EQ(e.skillId, 33105);
  EXPECT_EQ(e.workA, 0);
}

TEST_F(SkillMotionTest, StepThirteenAimsTheChargeEffectAtTheFourthTarget) {
  ObjectMapPortFake map;
  struct Case {
    uint8_t kind;
    int16_t id;
    uint8_t effectKind;
    int16_t effectId;
  };
  // The 10000 comes off only where it was added: 10005 becomes 5, but 7 stays 7. Kind 2 with id 30
  // passes through unchanged.
  const Case cases[] = {{4, 10005, 4, 5}, {4, 7, 4, 7}, {4, -1, 0, -1}, {2, 30, 2, 30}};
  for (const Case& c : cases) {
    // The kind is a uint8_t, which would print as a character without the conversion to int.
    SCOPED_TRACE(testing::Message() << int{c.kind} << " " << c.id);
    spawner_.effects.clear();
    Skill(13108, 13);
    player_.m_targetKind = c.kind;
    // The first three slots hold other ids, so reading the wrong slot gives a wrong target.
    player_.m_targetIds = {1, 2, 3, c.id, -1, -1};
    AtEnd(10);
    player_.UpdateSkillWindUpMotion();
    EXPECT_EQ(player_.GetMotion(), 25);
    ASSERT_EQ(spawner_.effects.size(), 1u);
    EXPECT_EQ(spawner_.effects[0]->typeId, 1573);
    EXPECT_EQ(spawner_.effects[0]->targetKind, c.effectKind);
    EXPECT_EQ(spawner_.effects[0]->targetId, c.effectId);
  }
}

TEST_F(SkillMotionTest, DashStepNeedsTheRecordAndALevelBelowForty) {
  Skill(500, 15, 1300);
  player_.m_cUseSkillLevel = 40;
  AtEnd(10);
  player_.UpdateSkillWindUpMotion();
  // The refusal clears the skill but leaves the motion at the end of the wind-up. The next call
  // then finds step 0 and takes the default way to 13, so the player does not get stuck.
  EXPECT_EQ(player_.GetMotion(), 10);
  ExpectSkillCleared();
  EXPECT_EQ(player_.GetSkillStep(), 0);
  player_.UpdateSkillWindUpMotion();  // the default row takes over
  EXPECT_EQ(player_.GetMotion(), 13);
}

// The release.
TEST_F(SkillMotionTest, ReleaseEndContinuesOrFinishesByStep) {
  struct Case {
    int32_t step;
    int32_t motion;
    int32_t stepAfter;
    float brake;
    int16_t a, b;
  };
  // Steps 3 and 0 finish the skill, while the others hand over to a further motion. Step 18 also
  // moves on to step 19, and step 40 leaves the step at -1.
  const Case cases[] = {
      {9, 12, 9, 16.0f, 1261, 0}, {18, 12, 19, 2.0f, 0, 0}, {24, 31, 24, 2.0f, 0, 1423},
      {40, 13, -1, 0.0f, 0, 0},   {3, 9, 0, 0.0f, 0, 0},    {0, 9, 0, 0.0f, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    Skill(500, c.step);
    // A release does not end while it brakes. Step 9 leaves a brake speed of 16, so without this
    // reset the next row would stay in motion 11.
    player_.m_bBraking = 0;
    player_.m_fBrakeSpeed = 0.0f;
    player_.m_nSentSkillStep = 0;
    player_.m_bHandShot = 1;
    AtEnd(11);
    player_.UpdateSkillReleaseMotion();
    EXPECT_EQ(player_.GetMotion(), c.motion);
    EXPECT_EQ(player_.GetSkillStep(), c.stepAfter);
    EXPECT_FLOAT_EQ(player_.m_fBrakeSpeed, c.brake);
    EXPECT_EQ(player_.m_effectKind, c.a);
    EXPECT_EQ(player_.m_effectKind2, c.b);
    if (c.step == 18) {
      // The new step is also recorded as sent; the reset to 0 above keeps an older value from
      // passing for it.
      EXPECT_EQ(player_.m_nSentSkillStep, 19);
    }
    if (c.step == 40) {
      EXPECT_EQ(player_.m_bHandShot, 0);
      EXPECT_EQ(player_.m_nUseSkillId, 500);  // the strike ends the skill
    }
    if (c.motion == 9) ExpectSkillCleared();
  }
}

// When the release's slide of 13106 or 14506 ends, their trail 2713 loses its follow-up; other
// listed effects keep theirs.
TEST_F(SkillMotionTest, TheEndOfTheSlideDropsTheTrailsFollowUp) {
  // Builds an effect that owns a follow-up and moves it into the player's list, where the order of
  // the calls gives the index used below.
  const auto listed = [this](int32_t type) {
    auto e = std::make_unique<jObject_Effect>();
    e->typeId = type;
    e->followEffect = std::make_unique<jObject_Effect>();
    player_.m_auraEffects.push_back(std::move(e));
  };
  listed(2713);
  listed(2501);
  Skill(13106, 3);
  // Frame 2 is well before the end of the motion, so what happens below comes from the slide
  // alone.
  At(11, 2, 2);
  player_.StartBraking(2.0f);
  player_.UpdateSkillReleaseMotion();
  EXPECT_NE(player_.m_auraEffects[0]->followEffect, nullptr) << "still sliding";
  // One call takes off 0.5, so this slide ends within the call, whereas the 2.0 before it still
  // had 1.5 left.
  player_.StartBraking(0.5f);
  player_.UpdateSkillReleaseMotion();
  EXPECT_EQ(player_.m_auraEffects[0]->followEffect, nullptr);
  EXPECT_NE(player_.m_auraEffects[1]->followEffect, nullptr);

  // The trail lost its follow-up above, so it gets a new one. The same ending slide under skill
  // 500 must leave it alone.
  player_.m_auraEffects[0]->followEffect = std::make_unique<jObject_Effect>();
  Skill(500, 3);
  player_.StartBraking(0.5f);
  player_.UpdateSkillReleaseMotion();
  EXPECT_NE(player_.m_auraEffects[0]->followEffect, nullptr) << "another skill's slide";
}

// Skill 33304 opens its release with effect 1787 carrying the character's team and side.
TEST_F(SkillMotionTest, ReleaseOpeningEffectCarriesTheTeamAndSide) {
  Skill(33304, 3);
  player_.m_hitCount = 2;
  // Team 3 and side 1 differ, so swapping the two fields of the effect would be noticed.
  player_.m_teamA = 3;
  player_.m_sideByte = 1;
  player_.SetDirection(-1);
  At(11, 1, 3);
  player_.UpdateSkillReleaseMotion();
  ASSERT_EQ(spawner_.Of(Call::kMine).size(), 1u);
  EXPECT_EQ(spawner_.Of(Call::kMine)[0].kind, 1787);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  const jObject_Effect& e = *spawner_.effects[0];
  EXPECT_EQ(e.skillId, 33304);
  EXPECT_EQ(e.fxState, 2);
  EXPECT_EQ(e.GetDirection(), -1);
  EXPECT_EQ(e.fxIntF, 3);
  EXPECT_EQ(e.teamB, 1);
}

TEST_F(SkillMotionTest, BrakingReleaseDoesNotEndAndRaisesDustOnDelayOne) {
  Skill(500, 3);
  AtEnd(11);
  player_.SetDelay(1);
  player_.SetFrame(2);
  player_.SetDelay(1);
  player_.StartBraking(4.0f);
  player_.UpdateSkillReleaseMotion();
  // A release brakes by 0.5 per call, so 4.0 leaves 3.5.
  EXPECT_FLOAT_EQ(player_.moveSpeed, 3.5f);
  EXPECT_EQ(particles_.emissions.size(), 3u);
  At(11, 4, 0);
  player_.StartBraking(4.0f);
  player_.UpdateSkillReleaseMotion();
  EXPECT_EQ(player_.GetMotion(), 11);  // still braking: the end waits
  EXPECT_EQ(player_.m_nUseSkillId, 500);
  player_.StartBraking(0.5f);
  player_.UpdateSkillReleaseMotion();  // the braking ends; the handler returns
  EXPECT_EQ(player_.GetMotion(), 11);
  player_.UpdateSkillReleaseMotion();
  EXPECT_EQ(player_.GetMotion(), 9);
}

TEST_F(SkillMotionTest, RushBrakesByFiveAndEndsInTheRushEnd) {
  Skill(31210, 3);
  player_.m_wActionStep = 9;
  At(11, 2, 1);
  player_.UpdateSkillReleaseMotion();
  EXPECT_EQ(player_.m_nHideState, 3);
  EXPECT_FLOAT_EQ(player_.m_fBrakeSpeed, 89.5f);
  // Each value is what remains after the rush's own 5, and the ordinary brake step then takes 0.5
  // more: 89.5 becomes 84.5 and then 84.0, the next call gives 78.5 and the last 73.0.
  const float moves[] = {84.5f, 79.0f, 73.5f};
  for (float m : moves) {
    At(11, 3, 2);
    player_.UpdateSkillReleaseMotion();
    EXPECT_FLOAT_EQ(player_.moveSpeed, m - 0.5f);
    EXPECT_FLOAT_EQ(player_.m_fBrakeSpeed, m - 0.5f);
  }
  // 20 less the rush's 5 leaves 15, which ends the rush: motion 8 follows, and the hide state of 3
  // set at frame 2 is taken back.
  player_.StartBraking(20.0f);
  At(11, 3, 2);
  player_.UpdateSkillReleaseMotion();
  EXPECT_EQ(player_.GetMotion(), 8);
  EXPECT_EQ(player_.m_nHideState, 0);
}

TEST_F(SkillMotionTest, RushWalksTheFloorUnlessAWallOrTheEdgeStopsIt) {
  struct Case {
    const char* name;
    double x;
    bool wall;
    double after;
  };
  // A start of 25 less the rush's 5 makes a move of 20 in this call, so 300 becomes 320. From 2028
  // the move would reach 2048, the end of the floor, and is refused as a whole instead of being
  // cut short.
  const Case cases[] = {
      {"free floor", 300.0, false, 320.0},
      {"wall in the next cell", 300.0, true, 300.0},
      {"20 px from the right edge", 2028.0, false, 2028.0},
      // The edge test takes the position rounded to the tenth: 4.96 is 5.0, 25 px in after 20.
      {"left edge at the rounded position", 4.96, false, 25.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new map per row removes the wall of the row before.
    ObjectMapPortFake map;
    map.AddFloor(2, 0, 2048, 201);
    if (c.wall) map.SetCell(2, 320, 199, 4);
    // The floor lies on layer 2, so the player has to be on the same layer.
    player_.layer = 2;
    player_.SetPos(c.x, 200.0);
    Skill(31210, 3);
    player_.StartBraking(25.0f);
    At(11, 3, 2);
    player_.UpdateSkillReleaseMotion();
    EXPECT_DOUBLE_EQ(player_.GetX(), c.after);
    EXPECT_FLOAT_EQ(player_.m_fBrakeSpeed, 19.5f);  // it brakes all the same
  }
}

TEST_F(SkillMotionTest, RushEffectLeavesOnceAtItsFrame) {
  Skill(32210, 3);
  player_.m_fSkillValue = 2.5f;
  // Walks through the ticks of frame 3 as playing would. A single request at the end means the
  // effect depends on one tick and not on the frame.
  for (int32_t delay = 4; delay >= 1; --delay) {
    At(11, 3, delay);
    player_.UpdateSkillReleaseMotion();
  }
  ASSERT_EQ(spawner_.Of(Call::kMine).size(), 1u);
  const jObject_Effect& e = *spawner_.effects[0];
  EXPECT_EQ(e.typeId, 1491);
  EXPECT_FLOAT_EQ(e.fxFloatA, 2.5f);
  EXPECT_EQ(e.fxState, 2);
  EXPECT_EQ(e.IsLoop(), 0);
}

TEST_F(SkillMotionTest, ReleaseShotsLeaveAtTheirFrames) {
  Skill(51603, 3, 0, 2400);
  player_.m_targetKind = 2;
  // The middle slot is empty. The second shot then falls back to the first target, which gives 11,
  // 11 and 13 below.
  player_.m_targetIds = {11, -1, 13, -1, -1, -1};
  At(11, 1, 1);
  player_.UpdateSkillReleaseMotion();
  ASSERT_EQ(spawner_.effects.size(), 3u);
  const double ys[] = {240.0, 190.0, 140.0};
  const double xs[] = {270.0, 300.0, 245.0};
  const int32_t starts[] = {14, 0, 7};
  const int16_t targets[] = {11, 11, 13};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const jObject_Effect& e = *spawner_.effects[i];
    EXPECT_EQ(e.typeId, 2400);
    EXPECT_DOUBLE_EQ(e.GetY(), ys[i]);
    EXPECT_DOUBLE_EQ(e.GetX(), xs[i]);
    EXPECT_EQ(e.workA, starts[i]);
    EXPECT_EQ(e.targetId, targets[i]);
    EXPECT_EQ(e.targetKind, 2);
  }

  spawner_.effects.clear();
  // The request log is separate from the effects and has to be emptied as well.
  spawner_.requests.clear();
  Skill(13203, 3);
  player_.m_targetKind = 4;
  // For this skill the id also decides the kind: 10005 becomes kind 2 with id 5, while 7 and 0
  // become kind 1 with their ids unchanged. The empty slot keeps kind 4 and -1.
  player_.m_targetIds = {10005, 7, -1, 0, -1, -1};
  At(11, 2, 1);
  player_.UpdateSkillReleaseMotion();
  ASSERT_EQ(spawner_.effects.size(), 4u);
  const uint8_t kinds[] = {2, 1, 4, 1};
  const int16_t ids[] = {5, 7, -1, 0};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(spawner_.effects[i]->typeId, static_cast<int32_t>(1580 + i));
    EXPECT_EQ(spawner_.effects[i]->targetKind, kinds[i]);
    EXPECT_EQ(spawner_.effects[i]->targetId, ids[i]);
    EXPECT_DOUBLE_EQ(spawner_.effects[i]->GetX(), 340.0);
  }
}

TEST_F(SkillMotionTest, RepeatingReleaseRestartsUntilTheStateIsThree) {
  Skill(33111, 3, 1500);
  // Starting from 1, two restarts bring the state to 3, which reads back as m_hitCount. The third
  // pass then plays on from frame 2 and may end.
  player_.SetSkillStateByte(1);
  for (int32_t pass = 0; pass < 2; ++pass) {
    At(11, 2, 3);
    player_.UpdateSkillReleaseMotion();
    EXPECT_EQ(player_.GetFrame(), 0);
  }
  EXPECT_EQ(player_.m_hitCount, 3);
  EXPECT_EQ(player_.m_effectKind, 0);
  At(11, 2, 3);
  player_.UpdateSkillReleaseMotion();
  EXPECT_EQ(player_.GetFrame(), 2);
  AtEnd(11);
  player_.UpdateSkillReleaseMotion();
  EXPECT_EQ(player_.GetMotion(), 9);
}

// The follow-through.
TEST_F(SkillMotionTest, FollowEndRules) {
  struct Case {
    const char* name;
    uint8_t fishing;
    uint8_t mining;
    int32_t step;
    int32_t motion;
    int32_t frame;
    int32_t stepAfter;
    int16_t a;
  };
  // Fishing and mining outrank the step: three rows share step 42 with the last-but-one row, yet
  // lead to 10, 19 and 12 instead of 13. The first row sets both states, and fishing wins.
  const Case cases[] = {
      {"angler's pose", 1, 1, 42, 10, 0, 42, 0},
      {"rest", 2, 0, 42, 19, 0, 42, 0},
      {"mining loops", 0, 1, 42, 12, 0, 42, 0},
      {"step 14", 0, 0, 14, 23, 0, 14, 0},
      {"step 26", 0, 0, 26, 11, 0, 27, 0},
      {"step 27", 0, 0, 27, 11, 0, 30, 0},
      {"step 41", 0, 0, 41, 12, 0, 2, 1741},
      {"step 42", 0, 0, 42, 13, 0, 42, 1312},
      {"end", 0, 0, 2, 9, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 99 stands in for a pending effect kind. Rows with a = 0 leave out the kind check, since it
    // may survive there.
    Skill(500, c.step, 99);
    player_.m_fishingState = c.fishing;
    player_.m_gatherState = c.mining;
    // Brake and speed are set back so that no row inherits a slide from the one before.
    player_.m_bBraking = 0;
    player_.moveSpeed = 0.0f;
    AtEnd(12);
    player_.UpdateSkillFollowMotion();
    EXPECT_EQ(player_.GetMotion(), c.motion);
    EXPECT_EQ(player_.GetFrame(), c.frame);
    EXPECT_EQ(player_.GetSkillStep(), c.stepAfter);
    if (c.a != 0) {
      EXPECT_EQ(player_.m_effectKind, c.a);
    }
    EXPECT_EQ(player_.IsLoop(), c.mining > 0 ? 1 : 0);
  }
}

TEST_F(SkillMotionTest, FollowEndOfStepSixteenFallsAndConditionStopsTheRun) {
  Skill(500, 16);
  player_.moveSpeed = 7.0f;
  AtEnd(12);
  player_.UpdateSkillFollowMotion();
  EXPECT_EQ(player_.GetMotion(), 7);
  EXPECT_EQ(player_.GetActState(), 5);
  // The change to act state 5 has to be recorded as sent too, not just made locally.
  EXPECT_EQ(player_.m_nSentActState, 5);
  EXPECT_FLOAT_EQ(player_.moveSpeed, 0.0f);
  EXPECT_EQ(player_.GetSkillStep(), 0);

  Skill(500, 2);
  player_.moveSpeed = 7.0f;
  // The speed of 7 is what differs from the "end" row above. With condition 39 the skill still
  // finishes in motion 9.
  player_.m_nCondition = 39;
  AtEnd(12);
  player_.UpdateSkillFollowMotion();
  EXPECT_EQ(player_.GetMotion(), 9);
  ExpectSkillCleared();
}

TEST_F(SkillMotionTest, FollowStepFourStartsTheSecondRelease) {
  Skill(500, 4);
  // Two ticks of one frame do different work: delay 2 sets a brake of 30, then delay 1 replaces it
  // with 17 and starts the release. The 30 is not yet 29.5, because it is set after that call's
  // brake step.
  At(12, 3, 2);
  player_.UpdateSkillFollowMotion();
  EXPECT_FLOAT_EQ(player_.m_fBrakeSpeed, 30.0f);  // the frame's brake step came first
  At(12, 3, 1);
  player_.UpdateSkillFollowMotion();
  EXPECT_EQ(player_.GetMotion(), 11);
  EXPECT_FLOAT_EQ(player_.m_fBrakeSpeed, 17.0f);
  EXPECT_EQ(player_.m_effectKind, 1205);
}

// A skill of the own skill-record list leaves step 4 faster and with its own effect; 13106 and
// 14506 also hang their trail on the character.
TEST_F(SkillMotionTest, FollowStepFourOfAListedSkillBrakesFromEighteen) {
  PlayerOwnStatePortFake own;
  // Only 13106 is put on the list. 14506 therefore keeps the ordinary 17 and 1205 but still gets
  // the trail, which shows that the two rules are independent.
  own.id_record_skill = 13106;
  for (const auto& [skill, brake, effect, aura] :
       {std::tuple{13106, 18.0f, 1559, true}, std::tuple{14506, 17.0f, 1205, true},
        std::tuple{500, 17.0f, 1205, false}}) {
    SCOPED_TRACE(skill);
    player_.m_auraEffects.clear();
    player_.SetDirection(-1);
    Skill(skill, 4);
    At(12, 3, 1);
    player_.UpdateSkillFollowMotion();
    EXPECT_EQ(player_.GetMotion(), 11);
    EXPECT_EQ(player_.m_bBraking, 1);
    EXPECT_FLOAT_EQ(player_.m_fBrakeSpeed, brake);
    EXPECT_EQ(player_.m_effectKind, effect);
    EXPECT_EQ(player_.m_targetIds[5], -1);
    ASSERT_EQ(player_.m_auraEffects.size(), aura ? 1u : 0u);
    // Rows without a trail stop here, as the list is empty and index 0 would not exist.
    if (!aura) continue;
    const jObject_Effect& trail = *player_.m_auraEffects[0];
    EXPECT_EQ(trail.typeId, 2713);
    EXPECT_EQ(trail.targetKind, 0);
    EXPECT_EQ(trail.targetId, -1);
    EXPECT_EQ(trail.GetDirection(), -1);
    EXPECT_EQ(trail.fading, 0);
  }
}

// 11406 throws three shots at their frames, each aimed 50 nearer; 33408 one from high above.
// Each flies toward its mark on the character's level over as many frames as pixels across.
TEST_F(SkillMotionTest, FollowThroughShotsFlyTowardTheirMarks) {
  Skill(11406, 2);
  player_.m_wActionStep = 2;
  player_.m_hitCount = 3;
  player_.m_targetKind = 2;
  // 10012 is 12 plus the 10000 offset; the effects must carry 12.
  player_.m_targetIds = {10012, -1, -1, -1, -1, -1};
  struct Shot {
    int32_t frame, delay, kind;
    float speed;
    double tx;
  };
  for (const Shot& s : {Shot{1, 3, 1941, 21.0f, 300.0 + 250.0}, Shot{3, 4, 1942, 18.0f, 500.0},
                        Shot{4, 1, 1942, 15.0f, 450.0}}) {
    SCOPED_TRACE(s.frame);
    spawner_.effects.clear();
    At(12, s.frame, s.delay);
    player_.UpdateSkillFollowMotion();
    ASSERT_EQ(spawner_.effects.size(), 1u);
    const jObject_Effect& e = *spawner_.effects[0];
    EXPECT_EQ(e.typeId, s.kind);
    EXPECT_FLOAT_EQ(e.moveSpeed, s.speed);
    EXPECT_DOUBLE_EQ(e.GetX(), 330.0);
    EXPECT_DOUBLE_EQ(e.GetY(), 150.0);
    EXPECT_FLOAT_EQ(e.aimX, static_cast<float>(s.tx));
    EXPECT_FLOAT_EQ(e.aimY, 200.0f);
    // For the first shot this is 550 - 330 = 220, and the same number serves as flight time and
    // wait.
    const auto span = static_cast<int32_t>(s.tx - 330.0);
    EXPECT_EQ(e.workA, span);
    EXPECT_EQ(e.workB, span);
    EXPECT_EQ(e.fxIntD, span) << "the wait frames";
    // 2500 is the square of the 50 between the start at y 150 and the mark at 200. With a span of
    // 220 the length is the root of 50900, about 225.6, so the direction has length 1.
    const float len = std::sqrt(static_cast<float>(span * span) + 2500.0f);
    EXPECT_FLOAT_EQ(e.dirX, static_cast<float>(span) / len);
    EXPECT_FLOAT_EQ(e.dirY, 50.0f / len);
    EXPECT_EQ(e.targetKind, 2);
    EXPECT_EQ(e.targetId, 12);
    EXPECT_EQ(e.fxState, 3);
  }
  spawner_.effects.clear();
  At(12, 2, 3);
  player_.UpdateSkillFollowMotion();
  EXPECT_TRUE(spawner_.effects.empty()) << "no shot between the frames";

  // With kind 0 the 10012 still in the first slot must be ignored. This shot then carries id 0,
  // not the -1 that other effects use for no target.
  player_.m_targetKind = 0;
  At(12, 1, 3);
  player_.UpdateSkillFollowMotion();
  ASSERT_EQ(spawner_.effects.size(), 1u);
  EXPECT_EQ(spawner_.effects[0]->targetKind, 0);
  EXPECT_EQ(spawner_.effects[0]->targetId, 0) << "no target: kind 0 and id 0";

  spawner_.effects.clear();
  Skill(33408, 2);
  player_.m_wActionStep = 3;
  player_.m_targetKind = 4;
  player_.m_targetIds = {10007, -1, -1, -1, -1, -1};
  At(12, 1, 3);
  player_.UpdateSkillFollowMotion();
  ASSERT_EQ(spawner_.effects.size(), 1u);
  const jObject_Effect& high = *spawner_.effects[0];
  EXPECT_EQ(high.typeId, 1956);
  EXPECT_EQ(high.targetKind, 4);
  EXPECT_EQ(high.targetId, 7);
  EXPECT_EQ(high.fxState, 2);
  EXPECT_FLOAT_EQ(high.moveSpeed, 21.0f);
  EXPECT_DOUBLE_EQ(high.GetY(), 50.0);
  // The mark lies 100 ahead of the player. workA is 70 because the shot starts 30 ahead, as above.
  EXPECT_FLOAT_EQ(high.aimX, 400.0f);
  EXPECT_EQ(high.workA, 70);
}

TEST_F(SkillMotionTest, RepeatingFollowThroughPlaysTwiceAndThenFinishes) {
  Skill(32411, 2);
  // One repeat means two passes: the first end of motion 12 uses it up and restarts, and the
  // second finds 0 and finishes.
  player_.m_nSkillRepeats = 1;
  At(12, 1, 1);
  player_.UpdateSkillFollowMotion();
  std::vector<int32_t> kinds;
  for (const auto& r : spawner_.requests) kinds.push_back(r.kind);
  EXPECT_EQ(kinds, (std::vector<int32_t>{2580, 1531, 2581}));
  EXPECT_DOUBLE_EQ(spawner_.effects[1]->GetX(), 300.0);
  AtEnd(12);
  player_.UpdateSkillFollowMotion();
  EXPECT_EQ(player_.GetMotion(), 12);
  EXPECT_EQ(player_.GetFrame(), 0);
  EXPECT_EQ(player_.m_nSkillRepeats, 0);
  // Only the log is emptied. The effects of the first pass remain, so the newest one has to be
  // read with back().
  spawner_.requests.clear();
  At(12, 1, 1);
  player_.UpdateSkillFollowMotion();
  ASSERT_EQ(spawner_.requests.size(), 2u);
  EXPECT_DOUBLE_EQ(spawner_.effects.back()->GetX(), 550.0);  // 250 ahead on the last pass
  AtEnd(12);
  player_.UpdateSkillFollowMotion();
  EXPECT_EQ(player_.GetMotion(), 9);
}

// Through the frame: the wind-up of step 32 leads to the follow-through and the end of the
// skill, with its two effects spawned once.
TEST_F(SkillMotionTest, FramesRunTheChainToTheEndAndSpawnOnce) {
  pools_.scene = true;
  Skill(500, 32, 2300, 1400);
  player_.SetAction(10);
  int32_t frames = 0;
  // The limit of 200 frames makes a chain that gets stuck fail the check below instead of hanging
  // the run.
  while (player_.GetMotion() != 9 && frames < 200) {
    player_.Process();
    ++frames;
  }
  EXPECT_EQ(player_.GetMotion(), 9);
  EXPECT_EQ(spawner_.Of(Call::kHit).size(), 1u);
  EXPECT_EQ(spawner_.Of(Call::kMine).size(), 1u);
  ExpectSkillCleared();
}

// The own skill use and the own attack echo.
TEST_F(SkillMotionTest, OwnSkillUseStartsTheWindUpOrTheSpell) {
  jObject_MyPlayer::OwnSkillUse use;
  use.targetKind = 2;
  use.targetIds = {5, -1, -1, -1, -1, -1};
  use.reportedSkillId = 888;
  use.actionStep = 3;
  use.effectA = 1201;
  use.skillState = 4;
  use.useSkillId = 10111;
  use.useSkillLevel = 7;
  use.attackKind = 1;
  use.value = 1.5f;
  use.step = 9;
  // Set beforehand so that the check below proves that a new skill use resets it.
  player_.m_nHideState = 3;
  // The second argument is the selected skill, and 0 means none. Skill 10111 charges for 20 frames
  // even so, whereas 500 below charges only when it is selected.
  player_.StartOwnSkillUse(use, 0);
  EXPECT_EQ(player_.GetMotion(), 10);
  EXPECT_EQ(player_.GetSkillStep(), 9);
  EXPECT_EQ(player_.m_nChargeFrames, 20);
  EXPECT_EQ(player_.m_nHideState, 0);
  EXPECT_EQ(player_.GetSkillId(), 888);
  EXPECT_EQ(player_.m_nUseSkillId, 10111);
  EXPECT_EQ(player_.m_targetIds[0], 5);

  use.useSkillId = 500;
  // The first use left 20 here, which would hide whether this one sets a charge.
  player_.m_nChargeFrames = 0;
  player_.StartOwnSkillUse(use, 0);
  EXPECT_EQ(player_.m_nChargeFrames, 0);  // no skill selected: no charge
  player_.StartOwnSkillUse(use, 500);
  EXPECT_EQ(player_.m_nChargeFrames, 10);  // the selected skill's shorter charge

  use.useSkillId = 29999;
  player_.moveSpeed = 8.0f;
  player_.StartOwnSkillUse(use, 0);
  EXPECT_EQ(player_.GetMotion(), 28);
  EXPECT_FLOAT_EQ(player_.speed, -16.0f);
  EXPECT_FLOAT_EQ(player_.m_fBrakeSpeed, 10.0f);

  use.useSkillId = 500;
  // Attack kind 2 takes the spell path: the 9 in use.step goes into the spell serial, and the
  // skill step stays 0.
  use.attackKind = 2;
  player_.StartOwnSkillUse(use, 0);
  EXPECT_EQ(player_.GetMotion(), 18);
  EXPECT_EQ(player_.m_nSpellSerial, 9);
  EXPECT_EQ(player_.GetSkillStep(), 0);
}

TEST_F(SkillMotionTest, OwnAttackEchoPicksTheTargetAndKeepsTheSkillInUse) {
  struct Case {
    int16_t first, second;
    uint8_t kind;
    int16_t id;
  };
  // A positive first id wins and gives kind 1; with -1 there, the second id gives kind 2. Two
  // zeros mean no target, while two negatives keep the one already held, kind 4 with id 99.
  const Case cases[] = {{0, 0, 0, -1}, {12, 30, 1, 12}, {-1, 30, 2, 30}, {-1, -1, 4, 99}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first * 100 + c.second);
    player_.m_targetKind = 4;
    // The remaining slots start at 7, so the last one reading -1 shows that they are emptied even
    // when the first target is kept.
    player_.m_targetIds = {99, 7, 7, 7, 7, 7};
    player_.SetPendingAction(9, 2);
    // The row before ended in motion 10, which would make the motion check pass by itself.
    player_.SetAction(0);
    player_.StartOwnAttackEcho(1, c.first, c.second, 3, 9, 2, 1002, 0, 1);
    EXPECT_EQ(player_.m_targetKind, c.kind);
    EXPECT_EQ(player_.m_targetIds[0], c.id);
    EXPECT_EQ(player_.m_targetIds[5], -1);
    EXPECT_EQ(player_.GetMotion(), 10);
    EXPECT_EQ(player_.GetSkillStep(), 3);
    EXPECT_EQ(player_.m_nUseSkillId, 9);
    EXPECT_EQ(player_.m_cUseSkillLevel, 2);
    EXPECT_EQ(player_.m_effectKind, 1002);
  }
  player_.SetAction(20);
  // The echo carries step 3, so a step still at 0 shows that it was dropped entirely and not just
  // its motion.
  player_.SetSkillStep(0);
  player_.StartOwnAttackEcho(1, 12, 0, 3, 9, 2, 1002, 0, 1);
  EXPECT_EQ(player_.GetMotion(), 20);  // the dead do not attack
  EXPECT_EQ(player_.GetSkillStep(), 0);
}

}  // namespace
}  // namespace vaelmoor::test
