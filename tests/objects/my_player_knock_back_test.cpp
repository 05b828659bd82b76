#include <vector>

#include "gamedata/skill_tables.h"
#include "my_player_test_support.h"
#include "objects/skill_effect_fields.h"
#include "player_skill_file.h"
#include "support/object_map_port_fake.h"
#include "support/own_vitals_port_fake.h"
#include "support/skill_effect_spawn_port_fake.h"

namespace vaelmoor::test {
namespace {

// A character standing on a floor at row 400, facing right, struck: motion 15 with the damage
// pending and the slide braking from the given speed, as the hit's handler leaves it.
class MyPlayerKnockBackTest : public MyPlayerTest {
 protected:
  void SetUp() override {
    MyPlayerTest::SetUp();
    map_.AddFloor(1, 0, 2048, 400);
    player_.layer = 1;
    player_.SetPos(300.0, 399.0);
    player_.UpdateAction();
  }
  void Strike(int32_t motion, float brake, int32_t damage = 50) {
    player_.SetDirection(1);
    player_.SetAction(motion);
    player_.SetLockState(damage);
    player_.StartBraking(brake);
  }
  ObjectMapPortFake map_;
  SkillEffectSpawnPortFake spawns_;
};

TEST_F(MyPlayerKnockBackTest, TheSlideBrakesDownAndEndsInTheStopStance) {
  Strike(15, 1.0f);
  std::vector<float> brakes;
  for (int i = 0; i < 3; ++i) {
    player_.UpdateAction();
    brakes.push_back(player_.m_fBrakeSpeed);
    EXPECT_EQ(player_.GetMotion(), 15) << i;
    EXPECT_EQ(player_.GetLockState(), 50) << i;
  }
  EXPECT_FLOAT_EQ(brakes[0], 0.7f);
  EXPECT_FLOAT_EQ(brakes[1], 0.4f);
  EXPECT_FLOAT_EQ(brakes[2], 0.1f);
  // Pushed back against the facing while the damage is pending.
  EXPECT_LT(player_.x, 300.0);
  player_.UpdateAction();
  EXPECT_EQ(player_.GetLockState(), 0);
  EXPECT_EQ(player_.m_nSentDamage, 0);
  EXPECT_EQ(player_.m_bBraking, 0);
  EXPECT_EQ(player_.GetMotion(), 9);
  EXPECT_EQ(player_.moveSpeed, 0.0f);
}

// After a hit the character is the player's again: walking goes the way it faces.
TEST_F(MyPlayerKnockBackTest, AfterTheSlideWalkingFollowsTheFacingAgain) {
  for (const int32_t motion : {15, 16}) {
    player_.SetPos(600.0, 399.0);
    Strike(motion, 6.0f);
    int frames = 0;
    while (player_.GetLockState() != 0 && frames < 100) {
      player_.UpdateAction();
      ++frames;
    }
    EXPECT_EQ(player_.GetLockState(), 0) << motion;
    // 6.0 braked by 0.3 a frame: twenty frames, a short slide.
    EXPECT_EQ(frames, 20) << motion;
    EXPECT_GT(player_.x, 600.0 - 80.0) << motion;
    EXPECT_LT(player_.x, 600.0) << motion;
    EXPECT_EQ(player_.GetMotion(), 9) << motion;

    const double before = player_.x;
    player_.SetDirection(1);
    player_.moveSpeed = 3.0f;
    player_.SetAction(1);
    player_.UpdateAction();
    EXPECT_EQ(player_.x, before + 3.0) << motion;
    player_.SetDirection(-1);
    player_.UpdateAction();
    EXPECT_EQ(player_.x, before) << motion;
  }
}

TEST_F(MyPlayerKnockBackTest, AnArmedStopPointTurnsTheCharacterAndStunsIt) {
  for (const int32_t distance : {99, 100}) {
    spawns_.requests.clear();
    player_.SetPos(300.0, 399.0);
    Strike(15, 3.0f);
    player_.m_bEdgeStop = 1;
    player_.m_targetX = 300 - distance;
    player_.UpdateAction();
    const bool stopped = distance < 100;
    EXPECT_EQ(player_.GetDirection(), stopped ? -1 : 1) << distance;
    EXPECT_EQ(player_.m_bEdgeStop, stopped ? 0 : 1) << distance;
    EXPECT_EQ(player_.m_nCondition, stopped ? 39 : 0) << distance;
    EXPECT_EQ(player_.m_wConditionFrames, stopped ? 40 : 0) << distance;
    const auto held = spawns_.Of(SkillEffectSpawnPortFake::Call::kMineHeldB);
    ASSERT_EQ(held.size(), stopped ? 1u : 0u) << distance;
    if (stopped) {
      EXPECT_EQ(held[0].kind, 2916);
      // The stop ends the slide at once: the speed is gone.
      EXPECT_EQ(player_.GetLockState(), 0);
    }
    player_.m_nCondition = 0;
    player_.m_wConditionFrames = 0;
    player_.m_bEdgeStop = 0;
  }
}

TEST_F(MyPlayerKnockBackTest, TheProcOfTheOwnFactionPlacesItsEffectOnceInFront) {
  struct Case {
    uint8_t faction;
    bool placed;
    float scale;
  };
  for (const Case c : {Case{1, true, 2.0f}, Case{0, false, 0.0f}, Case{2, false, 0.0f}}) {
    spawns_.requests.clear();
    spawns_.effects.clear();
    player_.SetPos(300.0, 399.0);
    Strike(15, 3.0f);
    player_.m_nFaction = c.faction;
    player_.m_procFlags = {1, 0, 0};  // the first proc: faction 1's
    player_.m_bProcEffectPending = 1;
    player_.SetPendingSkillA(1500);
    player_.UpdateAction();
    player_.UpdateAction();
    const auto mine = spawns_.Of(SkillEffectSpawnPortFake::Call::kMine);
    ASSERT_EQ(mine.size(), c.placed ? 1u : 0u) << int{c.faction};
    EXPECT_EQ(player_.m_bProcEffectPending, c.placed ? 0 : 1) << int{c.faction};
    if (c.placed) {
      const jObject_Effect& e = *spawns_.effects.back();
      EXPECT_EQ(e.typeId, 1500);
      EXPECT_EQ(e.GetScale(), c.scale);
      EXPECT_DOUBLE_EQ(e.GetX(), 400.0);
    }
    player_.m_procFlags = {0, 0, 0};
  }
}

TEST_F(MyPlayerKnockBackTest, TheEndOfTheSlideInTheAirFallsAndASideCodeKeepsTheMotion) {
  // Falling when the slide ends: the fall motion.
  player_.SetPos(300.0, 100.0);
  Strike(15, 0.2f);
  player_.m_airState = 1;
  player_.speed = 3.0f;
  player_.m_bAirborne = 1;
  player_.UpdateAction();
  EXPECT_EQ(player_.GetMotion(), 4);
  EXPECT_EQ(player_.GetLockState(), 0);

  // Side code 1 while standing: the damage is gone but motion 15 stays.
  player_.SetPos(300.0, 399.0);
  player_.m_airState = 0;
  player_.m_bAirborne = 0;
  player_.speed = 0.0f;
  player_.UpdateAction();
  player_.SetAction(15);
  player_.m_cSideCode = 1;
  player_.SetPendingAction(500, 3);
  player_.UpdateAction();
  EXPECT_EQ(player_.GetMotion(), 15);
  EXPECT_EQ(player_.m_nUseSkillId, 0);
  EXPECT_EQ(player_.m_cUseSkillLevel, 1);
}

TEST_F(MyPlayerKnockBackTest, MotionSixteenOfTheHeldSkillsWaitsForItsFrameHold) {
  player_.SetAction(16);
  player_.SetPendingAction(31506, 2);
  player_.SetFrameHold(0, 3);
  // The frame step counts the hold down.
  player_.Process();
  EXPECT_EQ(player_.GetMotion(), 16);
  for (int i = 0; i < 5 && player_.GetMotion() == 16; ++i) player_.Process();
  EXPECT_EQ(player_.GetMotion(), 9);
  EXPECT_EQ(player_.m_nUseSkillId, 0);
}

// Motion 16's stop also stuns the own state's copy; motion 15's does not.
TEST_F(MyPlayerKnockBackTest, MotionSixteensStopStunsTheOwnStateToo) {
  OwnVitalsPortFake own;
  for (const int32_t motion : {15, 16}) {
    own.condition_kind = 0;
    player_.SetPos(300.0, 399.0);
    Strike(motion, 3.0f);
    player_.m_bEdgeStop = 1;
    player_.m_targetX = 250;
    player_.UpdateAction();
    EXPECT_EQ(player_.m_nCondition, 39) << motion;
    EXPECT_EQ(own.condition_kind, motion == 16 ? 39 : 0) << motion;
    EXPECT_EQ(own.condition_frames, motion == 16 ? 40 : 0) << motion;
    player_.m_nCondition = 0;
  }
}

// While the tutorial guide freezes the character motion 16 only brakes (when reversed) and ends
// in the stop stance once the brake is gone.
TEST_F(MyPlayerKnockBackTest, TheTutorialsFreezeHoldsMotionSixteen) {
  stage_.tutorial_freeze = true;
  Strike(16, 0.5f);
  player_.m_procFlags = {1, 1, 1};
  player_.m_bProcEffectPending = 1;
  player_.UpdateKnockBackMotion16();
  EXPECT_EQ(player_.m_fBrakeSpeed, 0.5f);
  EXPECT_EQ(player_.m_bProcEffectPending, 1);
  stage_.tutorial_reverse = true;
  player_.UpdateKnockBackMotion16();
  EXPECT_FLOAT_EQ(player_.m_fBrakeSpeed, 0.2f);
  EXPECT_EQ(player_.GetMotion(), 16);
  player_.UpdateKnockBackMotion16();
  EXPECT_EQ(player_.m_bBraking, 0);
  EXPECT_EQ(player_.GetMotion(), 9);
  EXPECT_EQ(player_.GetLockState(), 0);  // leaving motion 16 clears the damage
}

// The faction-2 proc reads the record at the level above the skill's; at level 40 there is no
// such column and the effect keeps the value the spawner gave it.
TEST_F(MyPlayerKnockBackTest, TheFactionTwoProcReadsItsRecordWithinItsLevels) {
  LoadSkill(1700, 4, 100.0, 0, 1.0);
  for (const int8_t level : {4, 40}) {
    spawns_.effects.clear();
    player_.SetPos(300.0, 399.0);
    Strike(15, 3.0f);
    player_.m_nFaction = 2;
    player_.m_procFlags = {0, 0, 1};
    player_.m_bProcEffectPending = 1;
    player_.SetPendingSkillA(1500);
    player_.SetPendingAction(1700, level);
    player_.UpdateAction();
    ASSERT_FALSE(spawns_.effects.empty()) << int(level);
    jObject_Effect& e = *spawns_.effects.back();
    EXPECT_FLOAT_EQ(SkillEffectFields::SkillParamF(e), level == 4 ? 205.0f : 0.0f) << int(level);
    player_.m_procFlags = {0, 0, 0};
  }
  GetSkillTable().Clear();
}

}  // namespace
}  // namespace vaelmoor::test
