/*
 * Runs single calls of WalkStep and FallStep against a fake map and stage and checks the position,
 * direction, layer and motion they leave. Tests lay out floors and wall cells in map_, then place
 * a monster with Make. y grows downwards and a monster stands one pixel above its line, so a floor
 * added at 201 carries it at 200. moveSpeed is the sideways pace, while speed is vertical,
 * positive when falling and negative when rising.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "objects/monster_object.h"
#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "platform/crt_random.h"
#include "support/object_map_port_fake.h"
#include "support/object_stage_port_fake.h"

namespace vaelmoor {
namespace {

class MonsterMovementTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ResetObjectsState();
    CrtSrand(1);
  }

  jObject_Monster& Make(int32_t motion, double x, double y, float walkSpeed) {
    monsters_.push_back(std::make_unique<jObject_Monster>());
    jObject_Monster& m = *monsters_.back();
    m.motionSet = set_.get();
    m.typeId = 1000100;
    m.serverId = 3;
    m.inUse = 1;
    m.layer = 1;
    // The walking tests keep this at 1; the test of the free monster clears it so that WalkStep
    // may leave the floor lines and head for a target.
    m.workFlagC = 1;
    m.SetAction(motion);
    m.SetPos(x, y);
    m.moveSpeed = walkSpeed;
    return m;
  }

  // The monsters keep a raw pointer to this set, so it must outlive them and is declared first.
  std::unique_ptr<jMotionSet> set_ = test::MakeUniformMotionSet(19);
  std::vector<std::unique_ptr<jObject_Monster>> monsters_;
  test::ObjectMapPortFake map_;
  test::ObjectStagePortFake stage_;
};

TEST_F(MonsterMovementTest, WalkingMonsterFollowsItsLine) {
  map_.AddFloor(1, 0, 1000, 201);
  jObject_Monster& m = Make(1, 100.0, 200.0, 2.0f);
  m.WalkStep();
  EXPECT_DOUBLE_EQ(m.GetX(), 102.0);
  m.direction = -1;
  m.WalkStep();
  m.WalkStep();
  EXPECT_DOUBLE_EQ(m.GetX(), 98.0);
  // A monster that sank into its line is lifted first.
  jObject_Monster& sunk = Make(1, 300.0, 201.0, 2.0f);
  // At 201 the monster is level with the line itself. The same call lifts it to 200 and still
  // takes the full step of 2.
  sunk.WalkStep();
  EXPECT_DOUBLE_EQ(sunk.GetY(), 200.0);
  EXPECT_DOUBLE_EQ(sunk.GetX(), 302.0);
}

TEST_F(MonsterMovementTest, WallAtTheCellEdgeTurnsAWalkerAndStopsAKnockedMonster) {
  map_.AddFloor(1, 0, 1000, 201);
  map_.SetCell(1, 32, 199, 4);
  // A step of 2 from 29 would end on 31, in front of the wall cell that begins at column 32. The
  // walker is stopped all the same, so the wall test looks beyond the column where the step ends.
  jObject_Monster& walker = Make(1, 29.0, 200.0, 2.0f);
  walker.WalkStep();
  EXPECT_EQ(walker.direction, -1);
  EXPECT_DOUBLE_EQ(walker.GetX(), 29.0);

  // In motion 8 the monster is stopped but keeps its direction.
  jObject_Monster& knocked = Make(8, 29.0, 200.0, 2.0f);
  knocked.WalkStep();
  EXPECT_EQ(knocked.direction, 1);
  EXPECT_DOUBLE_EQ(knocked.GetX(), 29.0);
}

TEST_F(MonsterMovementTest, DropDeeperThanTheSpeedHoldsTheWalkerAtTheEdge) {
  map_.AddFloor(1, 0, 103, 201);
  // The second floor lies 10 lower, more than the speed of 3, so the whole step is refused and x
  // stays at 100.
  map_.AddFloor(1, 103, 300, 211);
  jObject_Monster& m = Make(1, 100.0, 200.0, 3.0f);
  m.WalkStep();
  EXPECT_DOUBLE_EQ(m.GetX(), 100.0);
  EXPECT_DOUBLE_EQ(m.GetY(), 200.0);
  // A step down of at most the speed is taken.
  map_.floors.back().y = 203;
  m.WalkStep();
  EXPECT_DOUBLE_EQ(m.GetX(), 103.0);
  EXPECT_DOUBLE_EQ(m.GetY(), 203.0);
}

TEST_F(MonsterMovementTest, WalkingOffAFloorFallsUnlessKnocked) {
  jObject_Monster& m = Make(1, 100.0, 150.0, 2.0f);
  m.WalkStep();
  EXPECT_EQ(m.GetMotion(), 6);
  EXPECT_EQ(m.airborne, 1);

  jObject_Monster& hit = Make(3, 100.0, 150.0, 2.0f);
  // The hit reaction keeps its motion although the floor is gone; only airborne records it. The
  // handler of motion 8 reads that flag when a knock-back ends and goes on to motion 6.
  hit.hitDamage = 5;
  hit.WalkStep();
  EXPECT_EQ(hit.GetMotion(), 3);
  EXPECT_EQ(hit.airborne, 1);
}

TEST_F(MonsterMovementTest, FreeMonsterWithoutFloorHeadsForItsTarget) {
  jObject_Monster& m = Make(0, 100.0, 150.0, 2.0f);
  m.workFlagC = 0;
  m.SetMoveTarget(40.0f, 150.0f);
  m.WalkStep();
  EXPECT_EQ(m.direction, -1);
  EXPECT_LT(m.GetX(), 100.0);
}

TEST_F(MonsterMovementTest, FallingMonsterLandsAheadInOneFrame) {
  // There is no floor below x 100. The landing is found only because the drop is searched at the
  // column reached by the sideways step, 103; the fall of 10 would pass the line at 204, so it
  // ends at 203.
  map_.AddFloor(1, 103, 110, 204);
  for (const int8_t d : {int8_t{1}, int8_t{-1}}) {
    jObject_Monster& m = Make(6, 100.0, 200.0, 3.0f);
    if (d < 0) {
      map_.AddFloor(1, 91, 98, 204);
      m.direction = -1;
    }
    m.workFlagD = 1;
    m.speed = 10.0f;
    m.FallStep();
    EXPECT_DOUBLE_EQ(m.GetX(), 100.0 + 3 * d) << int{d};
    EXPECT_DOUBLE_EQ(m.GetY(), 203.0) << int{d};
  }
}

// A server's move with a speed of 1e30 or infinity ends its frame: the searches stop at the
// map's width and height instead of testing a cell per pixel of the speed.
TEST_F(MonsterMovementTest, FallingMonsterWithAHugeSpeedEndsItsFrame) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const float speed : {1e30f, inf, -inf, nan}) {
    // Layer 2 is tried as well because a fall from there also looks at the lines of layer 1.
    for (const bool onLayerTwo : {false, true}) {
      jObject_Monster& m = Make(6, 100.0, 200.0, speed);
      m.layer = onLayerTwo ? 2 : 1;
      m.workFlagD = 1;
      m.speed = speed;
      m.FallStep();
      EXPECT_FALSE(std::isnan(m.GetX())) << speed;
      EXPECT_LE(std::fabs(m.GetX() - 100.0), 2048.0) << speed;
      // A comparison with NaN is false, so this line also fails if y has become NaN.
      EXPECT_LE(std::fabs(m.GetY() - 200.0), 1024.0) << speed;
    }
  }
}

TEST_F(MonsterMovementTest, FallingMonsterOnLayerTwoLandsOnALayerOneLine) {
  map_.AddFloor(1, 0, 300, 206);
  jObject_Monster& m = Make(6, 100.0, 200.0, 0.0f);
  m.layer = 2;
  m.workFlagD = 1;
  m.speed = 8.0f;
  m.FallStep();
  // The monster changes to the layer of the line that caught it, so that its next steps are tested
  // against the same layer.
  EXPECT_EQ(m.layer, 1);
  EXPECT_DOUBLE_EQ(m.GetY(), 205.0);
}

TEST_F(MonsterMovementTest, RisingMonsterMovesUpAndStopsShortOfAWall) {
  jObject_Monster& up = Make(5, 100.0, 200.0, 0.0f);
  up.workFlagD = 1;
  up.speed = -6.0f;
  up.FallStep();
  EXPECT_DOUBLE_EQ(up.GetX(), 100.0);
  EXPECT_DOUBLE_EQ(up.GetY(), 194.0);

  map_.SetCell(1, 32, 201, 4);  // the cell of columns 32 to 63
  jObject_Monster& side = Make(5, 30.0, 200.0, 4.0f);
  side.workFlagD = 1;
  side.speed = -6.0f;
  side.FallStep();
  EXPECT_DOUBLE_EQ(side.GetX(), 31.0);  // the wall two columns ahead: one step
  // The wall shortens only the sideways part; the rise keeps its full 6.
  EXPECT_DOUBLE_EQ(side.GetY(), 194.0);
}

TEST_F(MonsterMovementTest, LandingTakesWalkOrStand) {
  map_.AddFloor(1, 0, 300, 201);
  struct Case {
    float walkSpeed;
    int32_t techNo;
    int32_t expected;
  };
  // With a technique number the monster lands at 200 but stays in motion 6, leaving the choice of
  // the next motion to OnMotion6.
  for (const Case c : {Case{2.0f, 0, 1}, Case{0.0f, 0, 0}, Case{2.0f, 1, 6}}) {
    jObject_Monster& m = Make(6, 100.0, 200.0, c.walkSpeed);
    m.workFlagD = 1;
    m.speed = 3.0f;
    m.techNo = c.techNo;
    m.FallStep();
    EXPECT_EQ(m.GetMotion(), c.expected) << c.walkSpeed << " " << c.techNo;
    EXPECT_DOUBLE_EQ(m.GetY(), 200.0);
  }
}

TEST_F(MonsterMovementTest, ClientSideMonsterPicksAnAttackWhileFallingNearThePlayer) {
  stage_.has_local_player = true;
  stage_.local_x = 150.0;
  stage_.local_y = 220.0;
  for (uint32_t seed : {1u, 2u, 3u, 4u}) {
    CrtSrand(seed);
    // The technique is 1 or 2 from a single draw. Reseeding afterwards gives FallStep the same
    // draw, so no other draw may come before it.
    const int32_t expected = 1 + CrtRand() % 2;
    CrtSrand(seed);
    jObject_Monster& m = Make(6, 100.0, 200.0, 0.0f);
    m.serverId = -4;
    m.workFlagD = 1;
    m.speed = 2.0f;
    m.SetMoveTarget(150.0f, 220.0f);
    m.FallStep();
    EXPECT_EQ(m.techNo, expected) << seed;
  }
  // Too far sideways: no attack.
  stage_.local_x = 250.0;
  // The player is now 150 away sideways instead of 50, while the move target is unchanged, so the
  // choice depends on the player and not on the target.
  jObject_Monster& far = Make(6, 100.0, 200.0, 0.0f);
  far.serverId = -4;
  far.workFlagD = 1;
  far.SetMoveTarget(150.0f, 220.0f);
  far.FallStep();
  EXPECT_EQ(far.techNo, 0);
}

TEST_F(MonsterMovementTest, FlyingMonsterDriftsBackWhenHitAndRestsWithoutATarget) {
  // A hit flyer moves against its facing: it looks right and goes from 100 to 97.
  jObject_Monster& hit = Make(3, 100.0, 100.0, 3.0f);
  hit.moveKind = 3;
  hit.WalkStep();
  EXPECT_DOUBLE_EQ(hit.GetX(), 97.0);

  jObject_Monster& idle = Make(1, 100.0, 100.0, 3.0f);
  idle.moveKind = 3;
  // The flag is raised but no target was given through SetMoveTarget. The step drops the flag and
  // lets the monster rest in motion 0.
  idle.targetActive = 1;
  idle.WalkStep();
  EXPECT_EQ(idle.targetActive, 0);
  EXPECT_EQ(idle.GetMotion(), 0);

  jObject_Monster& flyer = Make(1, 100.0, 100.0, 3.0f);
  flyer.moveKind = 3;
  flyer.SetMoveTarget(20.0f, 100.0f);
  flyer.WalkStep();
  EXPECT_EQ(flyer.direction, -1);
  EXPECT_LT(flyer.GetX(), 100.0);
}

TEST_F(MonsterMovementTest, WithoutAMapViewNothingMoves) {
  map_.has_map_view = false;
  jObject_Monster& m = Make(1, 100.0, 200.0, 2.0f);
  // Both steps have a speed to apply and there is no floor, so without the early end the monster
  // would walk off or fall.
  m.workFlagD = 1;
  m.speed = 5.0f;
  m.WalkStep();
  m.FallStep();
  EXPECT_DOUBLE_EQ(m.GetX(), 100.0);
  EXPECT_DOUBLE_EQ(m.GetY(), 200.0);
}

}  // namespace
}  // namespace vaelmoor
