/*
 * Runs UpdateMovement on a player over a fake map and checks one step of falling, landing, map
 * edges, arena barriers and riding. Motion, air state and vertical speed decide whether the player
 * falls or lands; horizontal speed and the action fields then choose the landing motion. The
 * barrier rule compares the previous x with the new one, so tests that move sideways set both.
 * Loops reuse one player, so each pass first puts back the position, motion and flags it depends
 * on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "objects/monster_object.h"
#include "objects/object_fixtures.h"
#include "objects/player_object.h"
#include "support/object_map_port_fake.h"
#include "support/object_pool_port_fake.h"
#include "support/object_stage_port_fake.h"

namespace vaelmoor {
namespace {

using test::MakeUniformMotionSet;

// A player at (300, 300) over a floor line of layer 1 at row 301, on a 2048 x 1024 map.
class UpdateMovementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    motions_ = MakeUniformMotionSet(32);
    // Row 301 lies one below the feet at 300, so the player starts out standing.
    map_.AddFloor(1, 0, 2048, 301);
    player_.motionSet = motions_.get();
    player_.layer = 1;
    player_.SetPos(300.0, 300.0);
    player_.m_prevX = 300.0;
    player_.m_prevY = 300.0;
  }
  // In the air at (300, 100) in motion m.
  void Airborne(int32_t m, float v) {
    // Without floors nothing can end the fall, so only the speed changes matter here.
    map_.floors.clear();
    player_.SetPos(300.0, 100.0);
    player_.SetAction(m);
    player_.m_airborne = 1;
    player_.m_airState = 1;
    player_.speed = v;
  }

  std::unique_ptr<jMotionSet> motions_;
  test::ObjectMapPortFake map_;
  test::ObjectPoolPortFake pool_;
  test::ObjectStagePortFake stage_;
  jObject_Player player_;
};

TEST_F(UpdateMovementTest, GravityAddsByMotionUpToThirty) {
  struct Case {
    int32_t motion;
    float before, after;
  };
  // Motions 4 and 7 gain 1.4 per step, 24 and 25 gain 2.0, and 5 gains nothing; 29.5 + 1.4 is cut
  // to 30.
  for (const Case& c :
       {Case{4, 0.0f, 1.4f}, Case{7, 3.0f, 4.4f}, Case{24, 0.0f, 2.0f}, Case{25, 1.0f, 3.0f},
        Case{4, 29.5f, 30.0f}, Case{25, 29.0f, 30.0f}, Case{5, 3.0f, 3.0f}}) {
    Airborne(c.motion, c.before);
    EXPECT_TRUE(player_.UpdateMovement());
    EXPECT_FLOAT_EQ(player_.speed, c.after) << "motion " << c.motion;
    EXPECT_EQ(player_.m_airborne, 1);
  }
}

TEST_F(UpdateMovementTest, LandingMotionFollowsTheHorizontalSpeed) {
  struct Case {
    float h;
    uint8_t pose14;
    int32_t airState;
    int32_t motion;
  };
  // A speed of 5.0 still lands in motion 1 and 5.1 in motion 2. At rest the pose byte picks 14
  // instead of 0, and air state 5 gives 8 even at speed 9.
  for (const Case& c : {Case{5.0f, 0, 1, 1}, Case{5.1f, 0, 1, 2}, Case{0.0f, 0, 1, 0},
                        Case{0.0f, 1, 1, 14}, Case{9.0f, 0, 5, 8}}) {
    player_.SetPos(300.0, 300.0);
    player_.SetAction(4);
    player_.m_airborne = 1;
    player_.m_airState = c.airState;
    player_.moveSpeed = c.h;
    player_.speed = 0.0f;  // on the line: the vertical step does not move
    player_.m_effectRecord.m_landPose14 = c.pose14;
    player_.UpdateMovement();
    EXPECT_EQ(player_.GetMotion(), c.motion) << c.h << " " << int(c.pose14);
    EXPECT_EQ(player_.m_airborne, 0);
    EXPECT_EQ(player_.m_airState, 0);
    EXPECT_FLOAT_EQ(player_.speed, 0.0f);
  }
}

TEST_F(UpdateMovementTest, RisingMotionsNeverLandAndBlockersKeepTheMotion) {
  for (int32_t m : {3, 5, 6, 24, 27, 28}) {
    player_.SetPos(300.0, 300.0);
    player_.SetAction(m);
    player_.m_airborne = 1;
    player_.speed = -1.0f;  // still rising, with the probe point on the floor line
    player_.UpdateMovement();
    EXPECT_EQ(player_.GetMotion(), m);
    EXPECT_EQ(player_.m_airborne, 1) << m;
    // From -1.0, motion 5 keeps its speed, 24 adds 2.0 to reach 1.0, and the others add 1.4 to
    // reach 0.4.
    EXPECT_FLOAT_EQ(player_.speed, m == 5 ? -1.0f : (m == 24 ? 1.0f : 0.4f)) << m;
  }
  player_.SetPos(300.0, 300.0);
  player_.SetAction(4);
  player_.m_airState = 1;
  player_.speed = 0.0f;
  // A running action step is the blocker: the player is grounded and the air state cleared, but
  // motion 4 is not replaced.
  player_.m_actionStep = 3;
  player_.UpdateMovement();
  EXPECT_EQ(player_.GetMotion(), 4) << "a blocker keeps the motion";
  EXPECT_EQ(player_.m_airborne, 0);
  EXPECT_EQ(player_.m_airState, 0);
  player_.SetPos(300.0, 300.0);
  player_.SetAction(7);
  player_.m_airborne = 0;
  player_.UpdateMovement();
  EXPECT_EQ(player_.GetMotion(), 0) << "motion 7 lands whatever blocks it";
}

TEST_F(UpdateMovementTest, SlowFallThroughFloorsPassesThinFloors) {
  map_.SetCell(1, 300, 301, 1);
  player_.SetAction(4);
  player_.m_airborne = 1;
  player_.m_airState = 3;
  player_.speed = 12.0f;
  player_.UpdateMovement();
  EXPECT_EQ(player_.m_airState, 3);
  EXPECT_EQ(player_.m_airborne, 1);
  // The position is put back so that both speeds, 12 and 13, are tried from the same point.
  player_.SetPos(300.0, 300.0);
  player_.speed = 13.0f;
  player_.UpdateMovement();
  EXPECT_EQ(player_.m_airState, 0) << "at 13.0 it lands";
}

TEST_F(UpdateMovementTest, MapRectangleKeepsThePlayerInside) {
  struct Case {
    double x, y;
    double ex, ey;
    uint8_t blocked;
  };
  // On the map x is held between 25 and 2048 - 25 = 2023 and the block flag is set; above the top
  // row the limits are 41 and 2007, without the flag.
  for (const Case& c : {Case{24.9, 300, 25.0, 300, 1}, Case{2030.0, 300, 2023.0, 300, 1},
                        Case{30.0, -50, 41.0, -50, 0}, Case{2010.0, -50, 2007.0, -50, 0},
                        Case{500.0, 300, 500.0, 300, 0}}) {
    player_.SetAction(0);
    player_.m_walkBlocked = 0;
    // Gravity is off so that y stays as set and only the rectangle acts.
    player_.m_gravityOn = 0;
    player_.SetPos(c.x, c.y);
    player_.m_prevX = c.x;
    player_.UpdateMovement();
    EXPECT_DOUBLE_EQ(player_.x, c.ex) << c.x << ", " << c.y;
    EXPECT_DOUBLE_EQ(player_.y, c.ey) << c.x << ", " << c.y;
    EXPECT_EQ(player_.m_walkBlocked, c.blocked) << c.x;
  }
  player_.m_wrapFall = 1;
  player_.SetPos(500.0, 1020.0);
  player_.UpdateMovement();
  EXPECT_DOUBLE_EQ(player_.y, 0.0) << "a wrapping fall comes back in at the top";
}

TEST_F(UpdateMovementTest, ArenaBarrierHoldsBackACrossingFromTheLeft) {
  jObject_Monster& barrier = (*pool_.monsters)[5];
  barrier.inUse = 1;
  barrier.typeId = 1000033;
  barrier.linkA = 3;
  barrier.SetPos(1000.0, 300.0);
  struct Case {
    int32_t theme, stage;
    double from, to;
    bool putBack;
  };
  // The barrier at 1000 reaches 40 to each side: 959 to 960 enters it and is undone, while 960 to
  // 961 starts inside and is let through.
  for (const Case& c : {Case{10, 33, 959, 960, true}, Case{10, 33, 960, 961, false},
                        Case{11, 44, 1041, 1040, true}, Case{12, 33, 959, 960, false}}) {
    stage_.theme = c.theme;
    stage_.stage = c.stage;
    player_.SetAction(0);
    player_.m_gravityOn = 0;
    player_.m_prevX = c.from;
    player_.SetPos(c.to, 300.0);
    player_.UpdateMovement();
    EXPECT_DOUBLE_EQ(player_.x, c.putBack ? c.from : c.to) << c.from << " -> " << c.to;
  }
  stage_.theme = 10;
  stage_.stage = 34;
  player_.m_stateByte = 1;
  player_.m_prevX = 959.0;
  player_.SetPos(960.0, 300.0);
  player_.UpdateMovement();
  EXPECT_DOUBLE_EQ(player_.x, 960.0) << "the state byte lets the player pass once";
  EXPECT_EQ(player_.m_stateByte, 0);
}

TEST_F(UpdateMovementTest, RiderFallsOntoItsPetAndLosesTheRideWithoutAMount) {
  player_.m_airState = 4;
  player_.m_riding = 0;
  player_.UpdateMovement();
  EXPECT_EQ(player_.m_airState, 0);
  player_.SetPos(300.0, 100.0);
  player_.m_airState = 4;
  player_.m_riding = 1;
  player_.speed = 2.0f;
  player_.UpdateMovement();
  // The drop uses the speed from before gravity: 100 + 2 = 102, and only then does 2.0 grow to
  // 3.4.
  EXPECT_DOUBLE_EQ(player_.y, 102.0) << "no pet: the rider keeps dropping";
  EXPECT_FLOAT_EQ(player_.speed, 3.4f);
  EXPECT_EQ(player_.m_airborne, 1);
  EXPECT_EQ(player_.m_airState, 4);
}

}  // namespace
}  // namespace vaelmoor
