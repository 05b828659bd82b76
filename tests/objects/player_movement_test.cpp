/*
 * Moves a player over a faked map and checks where it ends up. WalkStep handles ground movement
 * with its walls, floor edges and wall monsters; AirStep handles rising, falling and landing; the
 * barrier calls run after a move and compare the new position with the previous one. The fixture
 * gives a flat floor, and tests add cells, remove floors or fill monster slots before they take a
 * step. The plain tests at the end of an action use a player with no map or motions set up.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "objects/monster_object.h"
#include "objects/object_fixtures.h"
#include "objects/player_object.h"
#include "support/frame_box_hit_port_fake.h"
#include "support/object_map_port_fake.h"
#include "support/object_pool_port_fake.h"

namespace vaelmoor {
namespace {

using test::DrawCall;
using test::MakeSprite;
using test::MakeUniformMotionSet;

// A walking player facing right at (100, 300) on a floor line of layer 1 at row 301.
class PlayerMovementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    motions_ = MakeUniformMotionSet(32);
    map_.AddFloor(1, 0, 2000, 301);
    player_.motionSet = motions_.get();
    player_.layer = 1;
    player_.SetPos(100.0, 300.0);
    player_.SetAction(1);
  }

  // Declared before the player, which points into it, and therefore destroyed after it.
  std::unique_ptr<jMotionSet> motions_;
  test::ObjectMapPortFake map_;
  test::ObjectPoolPortFake pool_;
  jObject_Player player_;
};

TEST_F(PlayerMovementTest, NoHorizontalSpeedNoWalkEvenWithoutAFloor) {
  // With no floor a walking step would start a fall, so the unchanged motion shows that speed 0
  // returns before the floor is looked at.
  map_.floors.clear();
  player_.moveSpeed = 0.0f;
  player_.WalkStep();
  EXPECT_EQ(player_.GetMotion(), 1);
  EXPECT_EQ(player_.m_airState, 0);
  EXPECT_DOUBLE_EQ(player_.x, 100.0);
}

TEST_F(PlayerMovementTest, WalkMovesAlongTheFacingOrBackWhenPushed) {
  player_.moveSpeed = 3.0f;
  player_.WalkStep();
  EXPECT_DOUBLE_EQ(player_.x, 103.0);
  // Push state 2 reverses the step but not the facing: 103 goes back to 100 while the direction
  // stays 1.
  player_.m_pushState = 2;
  player_.SetAction(0);
  player_.WalkStep();
  EXPECT_DOUBLE_EQ(player_.x, 100.0) << "pushed back against the facing";
  EXPECT_EQ(player_.GetDirection(), 1);
}

TEST_F(PlayerMovementTest, WallAheadStopsTheWalk) {
  player_.SetPos(28.0, 300.0);
  // The step from 28 at speed 5 ends in column 33, exactly where this cell stands, one row above
  // the feet.
  map_.SetCell(1, 33, 299, 4);
  player_.moveSpeed = 5.0f;
  player_.WalkStep();
  EXPECT_DOUBLE_EQ(player_.x, 28.0);
  EXPECT_EQ(player_.m_walkBlocked, 1);
  // With the cell gone the same step reaches 33, and the walk itself clears the blocked flag.
  map_.cells.clear();
  player_.WalkStep();
  EXPECT_DOUBLE_EQ(player_.x, 33.0);
  EXPECT_EQ(player_.m_walkBlocked, 0);
}

TEST_F(PlayerMovementTest, WalkingOffTheFloorStartsAFall) {
  map_.floors.clear();
  player_.moveSpeed = 3.0f;
  player_.WalkStep();
  EXPECT_EQ(player_.GetMotion(), 4);
  EXPECT_EQ(player_.m_airState, 1);
  player_.SetAction(1);
  player_.m_airState = 2;
  // With an action step running, the missing floor must change neither the motion nor the air
  // state, or the skill would be cut off.
  player_.m_actionStep = 8;
  player_.WalkStep();
  EXPECT_EQ(player_.GetMotion(), 1) << "a skill step keeps its motion";
  EXPECT_EQ(player_.m_airState, 2);
}

TEST_F(PlayerMovementTest, LandingMotionFollowsTheJumpAndTheSpeed) {
  struct Case {
    int32_t airState;
    float h;
    int32_t motion;
  };
  // Only air state 1 lands by horizontal speed: 0 gives motion 0, 5 gives 1 and 6 gives 2. States
  // 2, 5 and 7 land in motion 8 whatever the speed, as 9 and 3 show.
  for (const Case& c : {Case{1, 5.0f, 1}, Case{1, 0.0f, 0}, Case{1, 6.0f, 2}, Case{2, 0.0f, 8},
                        Case{5, 9.0f, 8}, Case{7, 3.0f, 8}}) {
    // AirStep changes the motion and the air fields on landing, so they are set anew for each
    // case.
    player_.SetAction(4);
    player_.m_airborne = 1;
    player_.m_airState = c.airState;
    player_.moveSpeed = c.h;
    player_.speed = 4.0f;
    player_.AirStep();
    EXPECT_EQ(player_.GetMotion(), c.motion) << c.airState << " " << c.h;
  }
}

TEST_F(PlayerMovementTest, FallingPlayerReachesTheFloorLine) {
  player_.SetPos(100.0, 290.0);
  player_.SetAction(4);
  player_.m_airborne = 1;
  player_.m_airState = 1;
  player_.moveSpeed = 2.0f;
  // A fall of 20 from 290 would end at 310, past the floor line at 301; the player must stop at
  // 300, the row above the line.
  player_.speed = 20.0f;
  player_.AirStep();
  EXPECT_DOUBLE_EQ(player_.x, 102.0);
  EXPECT_DOUBLE_EQ(player_.y, 300.0) << "the farthest column's floor within reach";
  // At 200 the floor is far out of reach, so an unchanged y can't be mistaken for a landing.
  player_.SetPos(100.0, 200.0);
  player_.m_soulState = 1;
  player_.AirStep();
  EXPECT_DOUBLE_EQ(player_.y, 200.0) << "the soul-warrior change holds the player in the air";
  EXPECT_FLOAT_EQ(player_.speed, 0.0f);
}

TEST_F(PlayerMovementTest, RisingStopsUnderACeiling) {
  player_.SetPos(100.0, 200.0);
  player_.m_airborne = 1;
  player_.speed = -8.0f;
  player_.moveSpeed = 0.0f;
  player_.AirStep();
  EXPECT_DOUBLE_EQ(player_.y, 192.0);
  // The first step rose from 200 to 192. This cell is 80 rows above that, so the probe that finds
  // it looks well above the player's position, not at its feet. The blocked step keeps y and sets
  // the speed to 0.
  map_.SetCell(1, 100, 112, 5);
  player_.AirStep();
  EXPECT_DOUBLE_EQ(player_.y, 192.0);
  EXPECT_FLOAT_EQ(player_.speed, 0.0f);
}

// Adds one living barrier monster to the walking fixture. Its sprite is 80 wide and stands at 500,
// which gives the edges 460 and 540.
class PlayerBarrierTest : public PlayerMovementTest {
 protected:
  void SetUp() override {
    PlayerMovementTest::SetUp();
    monsterMotions_ = MakeUniformMotionSet(1);
    monsterSprite_ = MakeSprite({{80, 50}}, &calls_);
    jObject_Monster& wall = (*pool_.monsters)[3];
    wall.inUse = 1;
    wall.typeId = 1060016;
    wall.hp = 100;
    wall.sprite = monsterSprite_.get();
    wall.motionSet = monsterMotions_.get();
    wall.SetPos(500.0, 300.0);
  }
  // Declared ahead of the sprite that is given its address, so it is destroyed after that sprite.
  std::vector<DrawCall> calls_;
  std::unique_ptr<jMotionSet> monsterMotions_;
  std::unique_ptr<jSprite> monsterSprite_;
};

TEST_F(PlayerBarrierTest, CrossingTheBarrierEdgePutsThePlayerBack) {
  struct Case {
    double from, to;
    bool putBack;
  };
  // The barrier's left edge is at 460, its right edge at 540.
  for (const Case& c : {Case{459, 460, true}, Case{460, 461, false}, Case{541, 540, true},
                        Case{540, 539, false}, Case{300, 310, false}}) {
    // Only a move that reaches an edge from outside is undone: 459 to 460 goes back to 459, while
    // 460 to 461 starts on the edge and passes. The right side mirrors this with 541 to 540. The
    // previous y of 280 differs on purpose, to show that y stays at 300 here.
    player_.m_prevX = c.from;
    player_.m_prevY = 280.0;
    player_.SetPos(c.to, 300.0);
    player_.StopAtBarriers();
    EXPECT_DOUBLE_EQ(player_.x, c.putBack ? c.from : c.to) << c.from << " -> " << c.to;
    EXPECT_DOUBLE_EQ(player_.y, 300.0);
  }
  player_.m_stateByte = 1;
  // The last case above left the previous x at 300, so the crossing from 459 is set up again; the
  // previous y is still 280.
  player_.m_prevX = 459.0;
  player_.SetPos(460.0, 300.0);
  player_.StopAtBarrier(1060016);
  EXPECT_DOUBLE_EQ(player_.y, 280.0) << "with the state byte the whole start point comes back";
  EXPECT_EQ(player_.m_stateByte, 0);
  (*pool_.monsters)[3].hp = 0;
  // The same crossing was undone while the barrier had hit points; with 0 it no longer blocks.
  player_.SetPos(460.0, 300.0);
  player_.StopAtBarrier(1060016);
  EXPECT_DOUBLE_EQ(player_.x, 460.0) << "a destroyed barrier lets the player pass";
}

TEST(PlayerActionEndTest, EndActionClearsTheSkillState) {
  jObject_Player player;
  player.m_actionStep = 17;
  player.m_attackKind = player.m_spawnMode = player.m_targetKind = 1;
  player.m_targetIds.fill(12);
  player.m_hitCount = 3;
  player.m_skillId = 32201;
  player.m_skillLevel = 9;
  player.m_effectKind = 1101;
  player.m_effectKind2 = 1102;
  player.EndAction();
  EXPECT_EQ(player.m_actionStep, 0);
  EXPECT_EQ(player.m_attackKind + player.m_spawnMode + player.m_targetKind + player.m_hitCount, 0);
  for (int16_t id : player.m_targetIds) EXPECT_EQ(id, -1);
  EXPECT_EQ(player.m_skillId, 0);
  // The level goes back to 1, the same default that Reset gives, while the other skill fields go
  // to 0.
  EXPECT_EQ(player.m_skillLevel, 1);
  EXPECT_EQ(player.m_effectKind, 0);
  EXPECT_EQ(player.m_effectKind2, 0);
}

TEST(PlayerActionEndTest, SlideDecaysToAStop) {
  jObject_Player player;
  player.m_sliding = 1;
  player.m_slideSpeed = 1.2f;
  // The slide speed drops first and is then copied to the walking speed: 1.2 becomes 0.7, then
  // 0.2, and the third call would give -0.3, so it stops at 0 and clears the flag.
  player.SlideDecay(0.5f);
  EXPECT_FLOAT_EQ(player.moveSpeed, 0.7f);
  EXPECT_EQ(player.m_sliding, 1);
  player.SlideDecay(0.5f);
  player.SlideDecay(0.5f);
  EXPECT_FLOAT_EQ(player.moveSpeed, 0.0f);
  EXPECT_EQ(player.m_sliding, 0);
  player.moveSpeed = 4.0f;
  player.SlideDecay(0.5f);
  EXPECT_FLOAT_EQ(player.moveSpeed, 4.0f) << "no slide: nothing changes";
}

TEST(PlayerActionEndTest, RemoveAuraEffectDropsOnlyThatKind) {
  jObject_Player player;
  for (int32_t kind : {2901, 2902, 2903}) {
    player.m_auraEffects.push_back(std::make_unique<jObject_Effect>());
    player.m_auraEffects.back()->typeId = kind;
  }
  // Neither -1 nor 2999 is in the list, so nothing may be removed.
  player.RemoveAuraEffect(-1);
  player.RemoveAuraEffect(2999);
  EXPECT_EQ(player.m_auraEffects.size(), 3u);
  player.RemoveAuraEffect(2902);
  ASSERT_EQ(player.m_auraEffects.size(), 2u);
  // The effect behind the removed one moves up and the order is kept.
  EXPECT_EQ(player.m_auraEffects[1]->GetTypeId(), 2903);
}

// A position far below the int range (-9.2e18 reached another player before the relay checked
// its numbers) clamps where it becomes pixels: the wall and floor probes ask for a row inside
// the int range, and the walk and the air step end without arithmetic past its limits.
// A walking player meets the wall monsters through their boxes: met from the side it is pushed
// out by the overlap, met from above or below it keeps its step, and the first contact ends the
// search; freed slots and other monsters are not asked.
TEST_F(PlayerMovementTest, AWallMonsterPushesTheWalkingPlayerOut) {
  // What the faked box test answers for the monster in slot 4, and the x expected after the step.
  // For results 0 and 1 the x is not compared, since the search goes on to slot 7.
  struct Case {
    int32_t result;
    int32_t overlap;
    double x;
  };
  for (const Case& c : {Case{0, 0, 103.0}, Case{1, 9, 103.0}, Case{2, 7, 93.0}, Case{3, 5, 105.0},
                        Case{4, 6, 103.0}, Case{5, 6, 103.0}}) {
    test::FrameBoxHitPortFake boxes;
    auto& monsters = *pool_.monsters;
    const auto wall = [&monsters](size_t slot, int32_t type, int32_t id, uint8_t inUse) {
      monsters[slot].typeId = type;
      monsters[slot].serverId = id;
      monsters[slot].inUse = inUse;
    };
    wall(1, 1060030, 11, 0);  // freed: not a wall any more
    wall(2, 1000001, 12, 1);  // an ordinary monster
    wall(4, 1060009, 14, 1);
    wall(7, 1000033, 17, 1);
    // The freed slot and the ordinary monster would push the player 50 to the side, so asking
    // either of them by mistake shows up in x.
    boxes.contacts[11] = {2, 50};
    boxes.contacts[12] = {2, 50};
    boxes.contacts[14] = {c.result, c.overlap};
    boxes.contacts[17] = {3, 40};
    player_.SetPos(100.0, 300.0);
    player_.moveSpeed = 3.0f;
    player_.WalkStep();
    // Result 2 pushes left and 3 pushes right, counted from the start at 100 and not from the
    // step's end at 103: 100 - 7 = 93 and 100 + 5 = 105. Results 4 and 5 keep the step at 103.
    // With 0 or 1 there is no contact, and slot 7 answers with a push of 40 to the right, giving
    // 140.
    EXPECT_DOUBLE_EQ(player_.x, c.result >= 2 ? c.x : 140.0) << c.result;
    ASSERT_FALSE(boxes.asked_contacts.empty());
    EXPECT_EQ(boxes.asked_contacts[0].blocker, 14) << c.result;
    // The box is widened on both sides by 3, which equals the walking speed here.
    EXPECT_FLOAT_EQ(boxes.asked_contacts[0].widenLeft, 3.0f);
    EXPECT_FLOAT_EQ(boxes.asked_contacts[0].widenRight, 3.0f);
    EXPECT_EQ(boxes.asked_contacts.size(), c.result >= 2 ? 1u : 2u)
        << "the first contact ends the search";
  }
}

TEST_F(PlayerMovementTest, ProbesOfAFarPositionStayInsideTheIntRange) {
  // Far below the int range, far above it and infinite. Converting such a double straight to int
  // is undefined in C++, so the clamp has to come before the conversion.
  for (double y : {-9.2e18, 1.8e28, -std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(y);
    player_.SetPos(28.0, y);
    player_.moveSpeed = 5.0f;
    player_.SetAction(1);
    player_.WalkStep();
    player_.m_airborne = 1;
    // One air step upwards and one downwards, so that the probes of both directions are covered.
    player_.SetSpeed(-5.0f);
    player_.AirStep();
    player_.SetSpeed(5.0f);
    player_.AirStep();
    player_.m_airborne = 0;
    // Without a recorded probe the loop below would pass without checking anything.
    EXPECT_FALSE(map_.attribute_ys.empty());
    for (int32_t row : map_.attribute_ys) {
      // The margin of 1000 leaves room for offsets added to a row after the clamp.
      EXPECT_GT(row, std::numeric_limits<int32_t>::min() + 1000);
      EXPECT_LT(row, std::numeric_limits<int32_t>::max() - 1000);
    }
    map_.attribute_ys.clear();
  }
}

}  // namespace
}  // namespace vaelmoor
