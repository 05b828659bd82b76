/*
 * Calls the player's air, take-off, skill-air and recovery handlers directly and checks dashes,
 * knock-backs, jumps and the point at which each skill is cleared. The Skill helper sets up a
 * running skill by id, step and count, and AtTheEnd puts the motion on its last frame for handlers
 * that wait for it. The map fake records each distance asked for, and the other fakes record dash
 * target lookups and spawned effects. The skill table is shared by all tests, so the fixture
 * empties it before and after each one.
 */
#include <vector>

#include "gamedata/skill_tables.h"
#include "my_player_test_support.h"
#include "player_skill_file.h"
#include "support/dash_target_port_fake.h"
#include "support/object_map_port_fake.h"
#include "support/skill_effect_spawn_port_fake.h"

namespace vaelmoor::test {
namespace {

// The skill motions' character at (300, 200) facing right on a flat map.
class MyPlayerAirTest : public MyPlayerTest {
 protected:
  void SetUp() override {
    MyPlayerTest::SetUp();
    GetSkillTable().Clear();
    UseFiveFrameSkillMotions();
  }
  void TearDown() override {
    GetSkillTable().Clear();
    MyPlayerTest::TearDown();
  }
  // The level is always set to 3 here, so a test that needs another level must write it after this
  // call. The step selects the phase the handler runs, and the count is the number of moves it has
  // left.
  void Skill(int32_t id, int32_t step, uint16_t count) {
    player_.m_nUseSkillId = id;
    player_.m_cUseSkillLevel = 3;
    player_.m_actionStep = step;
    player_.m_wActionStep = count;
  }
  // The last frame with its delay run out.
  void AtTheEnd() {
    // The skill motions have five frames, 0 to 4, which makes 4 the last.
    player_.SetFrame(4);
    player_.SetDelay(0);
  }

  ObjectMapPortFake map_;
  SkillEffectSpawnPortFake spawns_;
  DashTargetPortFake dash_;
};

TEST_F(MyPlayerAirTest, TheAirDashStepsToItsTargetsThenEnds) {
  struct Case {
    uint8_t kind;
    int16_t first;
    std::vector<int32_t> distances;
    std::vector<double> ys;
  };
  // With targets the dash rises 32 a step and the last step follows the floor (dy 0 here).
  const Case cases[] = {
      {2, 7, {60, 60, 95}, {168.0, 136.0, 136.0}},
      {2, 0, {0, 0, 35}, {168.0, 136.0, 136.0}},
      {0, -1, {60, 60, 60}, {168.0, 136.0, 104.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.kind) << " " << c.first);
    player_.SetPos(300.0, 200.0);
    map_.dash_distances.clear();
    dash_.own_ids.clear();
    player_.SetAction(4);
    Skill(13108, 31, 3);
    player_.m_targetKind = c.kind;
    player_.m_targetIds = {c.first, 2, 3, 10044, 5, 6};
    std::vector<double> ys;
    for (int32_t i = 0; i < 3; ++i) {
      player_.UpdateAirMotion();
      ys.push_back(player_.GetY());
      EXPECT_EQ(player_.moveSpeed, 60.0f);
      EXPECT_EQ(player_.m_bTrailOn, 1);
      EXPECT_EQ(player_.m_actionStep, 31);
    }
    EXPECT_EQ(map_.dash_distances, c.distances);
    EXPECT_EQ(ys, c.ys);
    EXPECT_DOUBLE_EQ(player_.GetX(), 300.0 + c.distances[0] + c.distances[1] + c.distances[2]);
    EXPECT_EQ(dash_.own_ids.size(), c.kind != 0 ? 3u : 0u);
    if (!dash_.own_ids.empty()) {
      // The first lookup uses the fourth entry of the target ids, 10044, not the first. There is
      // one lookup a step, and none when the target kind is 0.
      EXPECT_EQ(dash_.own_ids[0], 10044);
    }
    // Step 3 of 3 done: the next frame ends the dash.
    player_.UpdateAirMotion();
    EXPECT_EQ(player_.m_actionStep, 13);
    EXPECT_EQ(player_.moveSpeed, 0.0f);
    EXPECT_EQ(map_.dash_distances.size(), 3u);
    EXPECT_EQ(player_.m_nUseSkillId, 13108);  // the tail leaves step 13 alone
  }
}

TEST_F(MyPlayerAirTest, WithoutAMapViewTheDashWaits) {
  map_.has_map_view = false;
  player_.SetAction(4);
  Skill(13108, 31, 2);
  player_.m_nHitState = 2;
  // A frame without a map view uses up no step: the count stays at 2 and x at 300. Once the view
  // is back, the same dash goes on and the count falls to 1.
  player_.UpdateAirMotion();
  EXPECT_EQ(player_.m_wActionStep, 2);
  EXPECT_DOUBLE_EQ(player_.GetX(), 300.0);
  EXPECT_EQ(player_.m_nHitState, 2);  // the frame ended before the hit fields
  map_.has_map_view = true;
  player_.UpdateAirMotion();
  EXPECT_EQ(player_.m_wActionStep, 1);
  EXPECT_EQ(player_.m_nHitState, 0);
}

TEST_F(MyPlayerAirTest, TheAirKnockBackStepsBackThenStops) {
  player_.SetAction(4);
  Skill(33105, 23, 2);
  for (int32_t i = 0; i < 2; ++i) {
    player_.UpdateAirMotion();
    EXPECT_EQ(player_.GetTimer(), 6);
    EXPECT_EQ(player_.GetMotion(), 4);
  }
  EXPECT_EQ(map_.dash_distances, (std::vector<int32_t>{12, 12}));
  // Two steps of 12 against the facing direction give 300 - 24 = 276. The third frame finds the
  // count used up, returns to motion 9 and clears the skill and the timer.
  EXPECT_DOUBLE_EQ(player_.GetX(), 276.0);  // backwards
  player_.UpdateAirMotion();
  EXPECT_EQ(player_.GetMotion(), 9);
  EXPECT_EQ(player_.m_nUseSkillId, 0);
  EXPECT_EQ(player_.GetTimer(), 0);
  EXPECT_TRUE(spawns_.effects.empty());
}

// The level skills take their distance from column 2 of the record; without the record, or at a
// level the record has no column for, the knock-back is over at once.
TEST_F(MyPlayerAirTest, TheLevelKnockBackReadsItsRecord) {
  LoadSkill(13511, 4, 100.0, 0, 1.0);  // column 2 at level 3: 203
  player_.SetAction(4);
  Skill(13511, 23, 1);
  player_.m_effectKind = 2100;
  player_.UpdateAirMotion();
  EXPECT_EQ(map_.dash_distances, (std::vector<int32_t>{203}));
  EXPECT_EQ(player_.GetMotion(), 4);
  for (const int8_t level : {3, 41}) {
    SCOPED_TRACE(int(level));
    player_.SetAction(4);
    // Level 3 is paired with 10509, which has no record loaded, and level 41 with 13511, whose
    // record has no such column. Both must end without asking the map for any distance.
    Skill(level == 3 ? 10509 : 13511, 23, 2);
    player_.m_cUseSkillLevel = level;
    map_.dash_distances.clear();
    player_.UpdateAirMotion();
    EXPECT_TRUE(map_.dash_distances.empty());
    EXPECT_EQ(player_.GetMotion(), 9);
    EXPECT_EQ(player_.m_nUseSkillId, 0);
  }
}

TEST_F(MyPlayerAirTest, TheStepSixteenJumpRisesBrakesAndStandsWithTheSkill) {
  player_.SetAction(27);
  Skill(777, 16, 0);
  AtTheEnd();
  player_.UpdateSkillTakeOffMotion();
  EXPECT_EQ(player_.GetMotion(), 28);
  EXPECT_EQ(player_.speed, -16.0f);
  EXPECT_EQ(player_.m_fBrakeSpeed, 10.0f);
  // The brake value loses 1.0 a frame, 10 to 9 here, and the motion stays 28 as long as the
  // vertical speed is still upward.
  player_.UpdateSkillAirMotion();
  EXPECT_FLOAT_EQ(player_.m_fBrakeSpeed, 9.0f);
  EXPECT_EQ(player_.GetMotion(), 28);
  // The rise is over.
  player_.speed = 0.0f;
  player_.UpdateSkillAirMotion();
  // Step 16 ends its rise in the stand and keeps skill 777 running, unlike the step 11 rise in the
  // next test, which falls and clears the skill.
  EXPECT_EQ(player_.GetMotion(), 0);
  EXPECT_EQ(player_.m_airState, 5);
  EXPECT_EQ(player_.m_nSentActState, 5);
  EXPECT_EQ(player_.m_nUseSkillId, 777);
}

TEST_F(MyPlayerAirTest, TheRiseEndsInTheFallAndClearsTheSkill) {
  player_.SetAction(28);
  Skill(31103, 11, 0);
  player_.speed = 2.0f;
  // Messages sent while entering the motion are dropped, so the single one counted below belongs
  // to the end of the rise.
  sent_.sent.clear();
  player_.UpdateSkillAirMotion();
  EXPECT_EQ(player_.GetMotion(), 7);
  EXPECT_EQ(player_.m_bAirborne, 1);
  EXPECT_EQ(player_.m_nUseSkillId, 0);
  ASSERT_EQ(sent_.sent.size(), 1u);
  EXPECT_EQ(sent_.sent[0].to, 'r');
  // Riding, the rise never ends here.
  player_.SetAction(28);
  player_.m_riding = 1;
  player_.UpdateSkillAirMotion();
  EXPECT_EQ(player_.GetMotion(), 28);
}

TEST_F(MyPlayerAirTest, TheTakeOffOfStepSeventeenBrakesBeforeItsEnd) {
  player_.SetAction(27);
  Skill(777, 17, 0);
  player_.SetFrame(0);
  player_.SetDelay(3);
  // Step 17 launches and starts braking on frame 0, with delay left. Step 16 above is launched
  // from the last frame.
  player_.UpdateSkillTakeOffMotion();
  EXPECT_EQ(player_.speed, -13.0f);
  EXPECT_FLOAT_EQ(player_.m_fBrakeSpeed, 8.5f);
  // Being on the last frame is not enough to leave the take-off here, because the brake has not
  // yet run down.
  AtTheEnd();
  player_.UpdateSkillTakeOffMotion();
  EXPECT_EQ(player_.GetMotion(), 27);  // still braking
}

TEST_F(MyPlayerAirTest, SkillThirtyThreeTwoOEightTakesOffWithTwoFadingEffects) {
  player_.SetAction(27);
  Skill(33208, 11, 0);
  player_.m_teamA = 2;
  AtTheEnd();
  player_.UpdateSkillTakeOffMotion();
  ASSERT_EQ(spawns_.effects.size(), 2u);
  EXPECT_EQ(spawns_.effects[0]->typeId, 1763);
  // Both effects are spawned in one frame but fade in opposite directions: the first has an alpha
  // step of +200, the second one of -10 with its fading flag set.
  EXPECT_FLOAT_EQ(spawns_.effects[0]->alphaStep, 200.0f);
  EXPECT_FLOAT_EQ(spawns_.effects[1]->alphaStep, -10.0f);
  EXPECT_EQ(spawns_.effects[1]->fading, 1);
  EXPECT_EQ(spawns_.effects[1]->fxIntF, 2);
  EXPECT_EQ(player_.speed, -16.0f);
  EXPECT_EQ(player_.m_bBraking, 1);
  EXPECT_EQ(player_.GetMotion(), 28);
}

TEST_F(MyPlayerAirTest, TheRushEndBrakesAndEndsTheSkill) {
  player_.SetAction(8);
  Skill(31210, 3, 0);
  player_.StartBraking(1.2f);
  // Frame 2 is not the last one, so it is the end of the braking and not of the animation that
  // clears the skill. The speed loses 0.5 a frame: 1.2, 0.7, 0.2, then 0 instead of -0.3.
  player_.SetFrame(2);
  std::vector<float> speeds;
  for (int32_t i = 0; i < 3; ++i) {
    player_.UpdateSkillRecoveryMotion();
    speeds.push_back(player_.moveSpeed);
  }
  EXPECT_FLOAT_EQ(speeds[0], 0.7f);
  EXPECT_FLOAT_EQ(speeds[1], 0.2f);
  EXPECT_FLOAT_EQ(speeds[2], 0.0f);
  EXPECT_EQ(player_.m_bBraking, 0);
  EXPECT_EQ(player_.m_nUseSkillId, 0);
  // Another skill's end walks, runs or stands by the speed left.
  Skill(555, 3, 0);
  // A speed of 6 lies above the walk limit of 5 and within the run limit of 9.5, hence motion 2.
  player_.moveSpeed = 6.0f;
  AtTheEnd();
  player_.UpdateSkillRecoveryMotion();
  EXPECT_EQ(player_.GetMotion(), 2);
}

TEST_F(MyPlayerAirTest, TheAirTailClearsOnlyItsListedSkills) {
  // 33208 dashes but the tail never clears it; 53505 never dashes but the tail clears it.
  player_.SetAction(4);
  Skill(33208, 0, 0);
  player_.speed = 3.0f;
  player_.UpdateAirMotion();
  EXPECT_EQ(player_.m_nUseSkillId, 33208);
  Skill(53505, 0, 0);
  // The trail flag is set by hand, so the test can see the tail clear it together with the skill.
  player_.m_bTrailOn = 1;
  player_.UpdateAirMotion();
  EXPECT_EQ(player_.m_nUseSkillId, 0);
  EXPECT_EQ(player_.m_bTrailOn, 0);
  // At rest a set step, then a spell counter, go first, one a frame.
  Skill(13108, 5, 0);
  // Step 5 and counter 2 are each dropped to 0 at once, not counted down, so the skill id goes on
  // the third frame. Clearing all three in one frame would fail the checks in between.
  player_.speed = 0.0f;
  player_.m_airState = 0;
  player_.m_nSpellSerial = 2;
  player_.UpdateAirMotion();
  EXPECT_EQ(player_.m_actionStep, 0);
  EXPECT_EQ(player_.m_nUseSkillId, 13108);
  player_.UpdateAirMotion();
  EXPECT_EQ(player_.m_nSpellSerial, 0);
  EXPECT_EQ(player_.m_nUseSkillId, 13108);
  player_.UpdateAirMotion();
  EXPECT_EQ(player_.m_nUseSkillId, 0);
}

}  // namespace
}  // namespace vaelmoor::test
