/*
 * Checks how a spell echo puts the local player into a motion and how that motion ends the spell.
 * StartOwnSpellEcho copies the echo and picks the motion by its phase; UpdateSpellMotion17 and
 * UpdateSpellMotion18 finish the spell once the last frame's delay has run out, clearing its
 * fields and choosing a stance. Leaving motion 19 through SetAction ends a phase 3 spell as well.
 * The moving spells skip the echo: Spell sets up the end of motion 18 directly, and the tests read
 * the landing spot, the dash distances and the target searches.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "objects/my_player_test_support.h"
#include "platform/crt_random.h"
#include "support/event_map_port_fake.h"
#include "support/field_stage_port_fake.h"
#include "support/nearest_target_port_fake.h"
#include "support/object_map_port_fake.h"
#include "support/particle_emit_port_fake.h"
#include "support/skill_effect_spawn_port_fake.h"

namespace vaelmoor::test {
namespace {

using Echo = jObject_MyPlayer::OwnSpellEcho;

// A local player at (300, 200), every motion five frames of delay 4.
class SpellMotionTest : public MyPlayerTest {
 protected:
  void SetUp() override {
    MyPlayerTest::SetUp();
    UseFiveFrameSkillMotions();
    player_.inUse = 1;
  }
  // Several fields land under other names on the player: phase in m_nSpellSerial, counterState in
  // m_wActionStep, effectA in m_effectKind, and skillDamage is what GetSkillId returns. The
  // position differs from the fixture's (300, 200), so a copy shows.
  static Echo SpellOf(int32_t phase, int32_t skillId = 4) {
    Echo echo;
    echo.phase = phase;
    echo.skillDamage = 120;
    echo.x = 310.0;
    echo.y = 190.0;
    echo.targetKind = 2;
    echo.targetIds = {8, -1, -1, -1, -1, -1};
    echo.counterState = 2;
    echo.effectA = 1201;
    echo.skillId = skillId;
    echo.skillLevel = 3;
    return echo;
  }

  ParticleEmitPortFake particles_;
};

TEST_F(SpellMotionTest, TheEchoCopiesTheSpellAndPlaysTheMotionOfItsPhase) {
  for (const auto& [phase, motion] :
       {std::pair{1, 17}, std::pair{2, 18}, std::pair{3, 19}, std::pair{0, 0}}) {
    // Non-zero values first, so the zeros checked below show that the echo resets both.
    player_.SetSkillStep(6);
    player_.m_nHitState = 2;
    player_.SetAction(9);
    player_.StartOwnSpellEcho(SpellOf(phase));
    EXPECT_EQ(player_.m_nSpellSerial, phase);
    EXPECT_EQ(player_.GetMotion(), motion) << phase;
    EXPECT_EQ(player_.GetSkillId(), 120);
    EXPECT_DOUBLE_EQ(player_.GetX(), 310.0);
    EXPECT_EQ(player_.m_targetKind, 2);
    EXPECT_EQ(player_.m_targetIds[0], 8);
    EXPECT_EQ(player_.m_wActionStep, 2);
    EXPECT_EQ(player_.m_effectKind, 1201);
    EXPECT_EQ(player_.m_nUseSkillId, 4);
    EXPECT_EQ(player_.m_cUseSkillLevel, 3);
    EXPECT_EQ(player_.GetSkillStep(), 0);
    EXPECT_EQ(player_.m_nHitState, 0);
  }
  // Dead: nothing.
  player_.SetAction(20);
  // Skill 77 differs from the 4 left by the loop, so reading 4 again shows that nothing was
  // copied.
  player_.StartOwnSpellEcho(SpellOf(1, 77));
  EXPECT_EQ(player_.m_nUseSkillId, 4);
  EXPECT_EQ(player_.GetMotion(), 20);
}

TEST_F(SpellMotionTest, PhaseZeroStandsWalksOrRunsByTheSpeed) {
  struct Row {
    float move;
    int32_t motion;
  };
  for (const Row r : {Row{0.0f, 0}, Row{5.0f, 1}, Row{9.5f, 2}, Row{12.0f, 9}}) {
    player_.SetAction(9);
    player_.moveSpeed = r.move;
    player_.StartOwnSpellEcho(SpellOf(0));
    EXPECT_EQ(player_.GetMotion(), r.motion) << r.move;
  }
  // The air state wins over the ground speed: 3.0 alone would not give a jump. A negative speed
  // means moving up.
  player_.moveSpeed = 3.0f;
  player_.m_airState = 1;
  player_.speed = -2.0f;
  player_.StartOwnSpellEcho(SpellOf(0));
  EXPECT_EQ(player_.GetMotion(), 3) << "still rising: the jump";
}

TEST_F(SpellMotionTest, MotionSeventeenFinishesTheSpellAtTheEndOfItsAnimation) {
  player_.StartOwnSpellEcho(SpellOf(1));
  player_.m_bFrameEffectMode = 1;
  player_.m_hitCount = 3;
  // Has to come after the echo, which sets the skill step to 0.
  player_.SetSkillStep(5);
  player_.SetFrame(4);
  player_.SetDelay(1);
  player_.UpdateSpellMotion17();
  EXPECT_EQ(player_.m_nSpellSerial, 1) << "not at the end yet";
  player_.SetDelay(0);
  player_.UpdateSpellMotion17();
  EXPECT_EQ(player_.m_nSpellSerial, 0);
  EXPECT_EQ(player_.m_bFrameEffectMode, 0);
  EXPECT_EQ(player_.m_targetKind, 0);
  EXPECT_EQ(player_.m_targetIds[0], -1);
  EXPECT_EQ(player_.m_hitCount, 0);
  EXPECT_EQ(player_.m_nUseSkillId, 0);
  EXPECT_EQ(player_.m_cUseSkillLevel, 1);
  EXPECT_EQ(player_.m_effectKind, 0);
  EXPECT_EQ(player_.GetSkillStep(), 5) << "the skill step is not the spell's";
  EXPECT_EQ(player_.GetMotion(), 9) << "standing still: the stop stance";
}

TEST_F(SpellMotionTest, ASoulFormSpellWaitsForItsChargeAndTwoSpellsEmitTheirParticle) {
  player_.StartOwnSpellEcho(SpellOf(1, 2011));
  EXPECT_EQ(player_.m_nChargeFrames, 20);
  // Two conditions must hold at once: the animation at its end and the charge count at 0. With 3
  // left the update keeps the spell and stays at the end, so the next call finishes it without the
  // frame or delay being set again.
  player_.m_nChargeFrames = 3;
  player_.SetFrame(4);
  player_.SetDelay(0);
  player_.UpdateSpellMotion17();
  EXPECT_EQ(player_.m_nSpellSerial, 1);
  player_.m_nChargeFrames = 0;
  player_.UpdateSpellMotion17();
  EXPECT_EQ(player_.m_nSpellSerial, 0);

  player_.StartOwnSpellEcho(SpellOf(1, 10306));
  player_.SetDelay(3);
  player_.UpdateSpellMotion17();
  ASSERT_EQ(particles_.emissions.size(), 1u);
  EXPECT_EQ(particles_.emissions[0].kind, 1015);
  EXPECT_FLOAT_EQ(particles_.emissions[0].scale, 0.7f);
  player_.SetDelay(2);
  player_.UpdateSpellMotion17();
  player_.SetFrame(1);
  player_.SetDelay(3);
  player_.UpdateSpellMotion17();
  EXPECT_EQ(particles_.emissions.size(), 1u) << "only with delay 3 on the first frame";
}

TEST_F(SpellMotionTest, LeavingTheRestOfATimedBuffFinishesItsSpell) {
  player_.StartOwnSpellEcho(SpellOf(3));
  ASSERT_EQ(player_.GetMotion(), 19);
  // The pose is already 19, so this does not count as leaving it and the counter is not cleared.
  player_.StartOwnSpellEcho(SpellOf(3));
  EXPECT_EQ(player_.m_nSpellSerial, 3) << "a second rest echo keeps the pose and its counter";
  player_.SetAction(1);
  EXPECT_EQ(player_.m_nSpellSerial, 0) << "walking off ends the buff's spell";
  // A spell echoed out of the rest keeps its own counter, and so does any other counter.
  player_.StartOwnSpellEcho(SpellOf(3));
  player_.StartOwnSpellEcho(SpellOf(1));
  EXPECT_EQ(player_.m_nSpellSerial, 1);
  EXPECT_EQ(player_.GetMotion(), 17);
  player_.SetAction(19);
  // Clearing needs both the step out of motion 19 and a counter of 3; a counter of 2 survives the
  // same step.
  player_.m_nSpellSerial = 2;
  player_.SetAction(0);
  EXPECT_EQ(player_.m_nSpellSerial, 2);
}

// Motion 18 on a flat map at its end: the spell of `skill` with distance count `s`, effect A
// 2100, facing right at (300, 200) on floor layer 1.
class MoveSpellTest : public SpellMotionTest {
 protected:
  // SetAction comes first because it restarts the animation, and the frame and delay set at the
  // end must stand. Position and facing are set again on every call, since an earlier spell may
  // have moved or turned the player.
  void Spell(int32_t skill, int32_t s) {
    player_.SetAction(18);
    player_.m_nUseSkillId = skill;
    player_.m_cUseSkillLevel = 2;
    player_.m_nSpellSerial = 2;
    player_.m_wActionStep = static_cast<uint16_t>(s);
    player_.m_effectKind = 2100;
    player_.m_targetKind = 2;
    player_.layer = 1;
    player_.SetPos(300.0, 200.0);
    player_.SetDirection(1);
    player_.SetFrame(4);
    player_.SetDelay(0);
  }
  void ExpectFinished() {
    EXPECT_EQ(player_.m_nSpellSerial, 0);
    EXPECT_EQ(player_.m_nUseSkillId, 0);
    EXPECT_EQ(player_.m_wActionStep, 0);
    EXPECT_EQ(player_.m_targetKind, 0);
    EXPECT_EQ(player_.m_effectKind, 0);
    EXPECT_EQ(player_.GetMotion(), 9);
  }
  void SetUp() override {
    SpellMotionTest::SetUp();
    SetFieldStagePort(&field_);
  }
  // The port is a global pointer to field_, a member of this fixture, so it is cleared before the
  // member is destroyed and the pointer dangles.
  void TearDown() override {
    SetFieldStagePort(nullptr);
    SpellMotionTest::TearDown();
  }
  ObjectMapPortFake map_;
  SkillEffectSpawnPortFake spawns_;
  NearestTargetPortFake targets_;
  FieldStagePortFake field_;
  EventMapPortFake events_;
};

TEST_F(MoveSpellTest, TheBlinkStepsBetweenAAndTwiceAAlongTheFloor) {
  // A is 25 times the count: 2 gives 50 and a distance from 50 to 99, 3 gives 75 and 75 to 149.
  // The landing x is 300 plus the drawn distance, and y goes 10 up, from 200 to 190.
  for (const auto& [s, a] : {std::pair{2, 50}, std::pair{3, 75}}) {
    std::vector<int32_t> seen;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      CrtSrand(seed);
      Spell(10308, s);
      map_.dash_distances.clear();
      player_.UpdateSpellMotion18();
      ASSERT_EQ(map_.dash_distances.size(), 1u);
      const int32_t d = map_.dash_distances[0];
      ASSERT_GE(d, a);
      ASSERT_LT(d, 2 * a);
      EXPECT_DOUBLE_EQ(player_.GetX(), 300.0 + d);
      EXPECT_DOUBLE_EQ(player_.GetY(), 190.0);
      seen.push_back(d);
    }
    // Over 40 seeds the shortest and longest blink must differ, which rules out a fixed distance.
    EXPECT_NE(*std::min_element(seen.begin(), seen.end()),
              *std::max_element(seen.begin(), seen.end()));
    EXPECT_EQ(map_.dash_layers.back(), 1);
    EXPECT_EQ(player_.m_bPassWall, 1);
    ExpectFinished();
  }
  // The hit effect lands where the blink ended.
  ASSERT_FALSE(spawns_.effects.empty());
  EXPECT_EQ(spawns_.effects.back()->typeId, 2100);
}

// A count of 0 has no blink distance: the character stays and the spell still finishes.
TEST_F(MoveSpellTest, ABlinkOfCountZeroStaysWhereItIs) {
  Spell(13309, 0);
  player_.UpdateSpellMotion18();
  EXPECT_DOUBLE_EQ(player_.GetX(), 300.0);
  ExpectFinished();
}

TEST_F(MoveSpellTest, WithoutAMapViewTheMovingSpellsWait) {
  map_.has_map_view = false;
  for (const int32_t skill : {10308, 115}) {
    Spell(skill, 2);
    player_.UpdateSpellMotion18();
    EXPECT_EQ(player_.m_nSpellSerial, 2) << skill;
    EXPECT_EQ(player_.GetMotion(), 18) << skill;
  }
  // Another spell finishes at its end whatever the view.
  Spell(4, 2);
  player_.UpdateSpellMotion18();
  ExpectFinished();
}

TEST_F(MoveSpellTest, TheJumpLandsBeyondTheTargetAndTurns) {
  targets_.finds = {NearestTargetPort::kMonsters};
  targets_.x = 400.0;
  // The target is 100 ahead at x 400 and the dash is 260, so the player lands at 560, which is 160
  // past it, and turns to face back. On this path y rises by 14, not the 10 of a plain step.
  Spell(115, 4);
  player_.UpdateSpellMotion18();
  ASSERT_EQ(targets_.searches.size(), 1u);
  EXPECT_EQ(targets_.searches[0].range, 200);
  // Y grows downward, so the search reaches 50 below the player and 70 above.
  EXPECT_EQ(targets_.searches[0].yLow, 50);
  EXPECT_EQ(targets_.searches[0].yHigh, -70);
  EXPECT_EQ(map_.dash_distances, (std::vector<int32_t>{260}));
  EXPECT_DOUBLE_EQ(player_.GetX(), 560.0);
  EXPECT_DOUBLE_EQ(player_.GetY(), 186.0);
  EXPECT_EQ(player_.GetDirection(), -1);
  EXPECT_EQ(player_.m_bPassWall, 1);
  ExpectFinished();
}

TEST_F(MoveSpellTest, TheJumpSearchesByTheMapsRules) {
  // Players may be attacked: one search over both.
  field_.can_attack = true;
  Spell(115, 2);
  player_.UpdateSpellMotion18();
  ASSERT_EQ(targets_.searches.size(), 1u);
  // The fake has no kinds to find here, so this one search fails and the jump falls back to a
  // plain step: 50 for each count, 100 for 2.
  EXPECT_EQ(targets_.searches[0].kinds, NearestTargetPort::kMonstersAndPlayers);
  // Not found: the plain step of d, 10 up, no turn.
  EXPECT_EQ(map_.dash_distances, (std::vector<int32_t>{100}));
  EXPECT_DOUBLE_EQ(player_.GetY(), 190.0);
  EXPECT_EQ(player_.GetDirection(), 1);
  // Otherwise monsters first, then players.
  field_.can_attack = false;
  targets_.searches.clear();
  // The monster search comes back empty and the player search succeeds; the turn at the end shows
  // its result was used.
  targets_.finds = {NearestTargetPort::kPlayers};
  targets_.x = 350.0;
  Spell(115, 2);
  player_.UpdateSpellMotion18();
  ASSERT_EQ(targets_.searches.size(), 2u);
  EXPECT_EQ(targets_.searches[0].kinds, NearestTargetPort::kMonsters);
  EXPECT_EQ(targets_.searches[1].kinds, NearestTargetPort::kPlayers);
  EXPECT_EQ(player_.GetDirection(), -1);
}

TEST_F(MoveSpellTest, OnTheEventMapsTheJumpGoesToTheFixedSpot) {
  events_.whisper_battle = true;
  Spell(115, 4);
  player_.UpdateSpellMotion18();
  EXPECT_DOUBLE_EQ(player_.GetX(), 1714.0);
  EXPECT_DOUBLE_EQ(player_.GetY(), 2555.0);
  // The fixed spot replaces both the search and the dash, and the facing is kept.
  EXPECT_TRUE(map_.dash_distances.empty());
  EXPECT_TRUE(targets_.searches.empty());
  EXPECT_EQ(player_.GetDirection(), 1);
  // Count 5 has no spot: the character stays, the hit effect is still placed.
  spawns_.requests.clear();
  Spell(115, 5);
  player_.UpdateSpellMotion18();
  EXPECT_DOUBLE_EQ(player_.GetX(), 300.0);
  ASSERT_EQ(spawns_.requests.size(), 1u);
  EXPECT_EQ(spawns_.requests[0].x, 300);
  ExpectFinished();
}

}  // namespace
}  // namespace vaelmoor::test
