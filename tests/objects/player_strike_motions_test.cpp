/*
 * Steps the player's strike motions 13 and 29 and checks the effects, targets and motion changes
 * they cause. Show places the player at a motion, frame and tick, one update call runs the rule
 * for the current skill, and the fakes keep what was spawned or steered. Skill id, stage and the
 * per-frame hold values select the rule, so each test sets what it needs before the update.
 */
#include <gtest/gtest.h>

#include "objects/player_motion_fixture.h"

namespace vaelmoor {
namespace {

class PlayerStrikeMotionsTest : public test::PlayerMotionTest {};

TEST_F(PlayerStrikeMotionsTest, ThreeHitsTakeTheirOwnTargetOrTheFirst) {
  struct Case {
    std::array<int16_t, 6> ids;
    std::array<int16_t, 3> want;
  };
  // A missing second or third id, -1, falls back to the first, so 12 alone serves all three hits.
  for (const Case& c : {Case{{12, -1, -1, -1, -1, -1}, {12, 12, 12}},
                        Case{{12, 30, 41, -1, -1, -1}, {12, 30, 41}}}) {
    spawner_.effects.clear();
    player_.m_skillId = 31510;
    player_.m_effectKind = 2300;
    player_.m_effectKind2 = 2301;
    player_.m_targetIds = c.ids;
    Show(29, 1, 1);
    player_.UpdateMotion29();
    const auto hits = EffectsOf(2301);
    ASSERT_EQ(hits.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(hits[i]->targetId, c.want[i]) << i;
      // The hits stand at y 240, 270 and 300, from the top down.
      EXPECT_DOUBLE_EQ(hits[i]->GetY(), 300.0 - 30.0 * (2 - static_cast<double>(i)));
    }
    EXPECT_EQ(EffectsOf(2300).size(), 1u);
  }
}

TEST_F(PlayerStrikeMotionsTest, TwoShotsAtTheirSlotsWhileTheFrameIsHeld) {
  player_.m_skillId = 32504;
  player_.m_targetKind = 4;
  player_.m_targetIds = {10007, 25, -1, -1, -1, -1};
  player_.m_effectKind2 = 1600;
  Show(29, 2, 4);
  // The hold value is fed by hand from 20 down to 0; over these 21 updates just two shots may
  // appear, one per target id.
  for (int32_t hold = 20; hold >= 0; --hold) {
    player_.m_frameValues[2] = hold;
    player_.UpdateMotion29();
  }
  const auto shots = EffectsOf(1600);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0]->targetKind, 2);
  EXPECT_EQ(shots[0]->targetId, 7);
  EXPECT_EQ(shots[1]->targetKind, 1);
  EXPECT_EQ(shots[1]->targetId, 25);
  EXPECT_DOUBLE_EQ(shots[0]->GetX(), 440.0);
  EXPECT_DOUBLE_EQ(shots[0]->GetY(), 265.0);
}

TEST_F(PlayerStrikeMotionsTest, ChasingShotWithoutATargetFliesFromBehind) {
  player_.m_skillId = 31504;
  player_.m_skillStage = 2;
  player_.m_effectKind = 1700;
  player_.m_effectKind2 = 1701;
  Show(29, 0, 4);
  player_.m_frameValues[0] = 11;
  player_.UpdateMotion29();
  EXPECT_EQ(player_.m_effectKind, 0);
  const auto shots = EffectsOf(1701);
  ASSERT_EQ(shots.size(), 1u);
  // 130 ahead of the player at 400, then 300 back, gives x 230.
  EXPECT_DOUBLE_EQ(shots[0]->GetX(), 400.0 + 130.0 - 300.0);
  EXPECT_DOUBLE_EQ(shots[0]->GetY(), 286.0);
  EXPECT_EQ(F::ParamA(*shots[0]), 0);
  EXPECT_EQ(steering_.chased.size(), 1u);
}

TEST_F(PlayerStrikeMotionsTest, Motion13HitsEveryTickAndDashesBackward) {
  player_.m_skillId = 33208;
  for (int32_t d : {4, 2}) {
    Show(13, 1, d);
    player_.UpdateMotion13();
  }
  EXPECT_EQ(EffectsOf(2627).size(), 2u) << "on every tick, not only on frame ticks";
  EXPECT_EQ(player_.GetMotion(), 13);

  player_.m_skillId = 13209;
  player_.m_skillStage = 2;
  Show(13, 2, 3);
  player_.UpdateMotion13();
  // The dash goes 100 back from 400.
  EXPECT_DOUBLE_EQ(player_.GetX(), 300.0) << "against the facing";
  EXPECT_EQ(EffectsOf(2613).size(), 1u);

  // Without a map view the dash cannot place the player, so x stays at the 300 reached above while
  // the motion still changes to 27.
  map_.has_map_view = false;
  player_.m_skillId = 33208;
  Show(13, 2, 3);
  player_.UpdateMotion13();
  EXPECT_EQ(player_.GetMotion(), 27) << "the leap without the dash";
  EXPECT_DOUBLE_EQ(player_.GetX(), 300.0);
}

TEST_F(PlayerStrikeMotionsTest, EndsAtTheLastFrameEvenWhileSliding) {
  player_.m_skillId = 500;
  player_.m_sliding = 1;
  player_.m_slideSpeed = 8.0f;
  AtEnd(29);
  player_.UpdateMotion29();
  EXPECT_EQ(player_.m_skillId, 0);
  EXPECT_NE(player_.GetMotion(), 29);

  player_.m_skillId = 31607;
  player_.m_effectKind = 2648;
  Show(13, 1, 1);
  player_.UpdateMotion13();
  EXPECT_EQ(player_.GetFrame(), 0) << "the motion starts again";
  EXPECT_EQ(player_.m_effectKind, 1835);
}

}  // namespace
}  // namespace vaelmoor
