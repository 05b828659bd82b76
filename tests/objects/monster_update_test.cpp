/*
 * Runs jObject_Monster::Update against fake map, pool and stage ports and checks where the monster
 * stands, which way it faces and what motion it is in afterwards. The tests build a monster
 * through the fixture, adjust its flags and the ports, and then call Update once or several times.
 * They cover the conditions that stop a tick, walking and falling on floors, the map bounds, and
 * the turning of monsters whose serverId is negative. Object and field state is global, so the
 * fixture resets it after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "field/field_state.h"
#include "objects/monster_object.h"
#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "support/object_map_port_fake.h"
#include "support/object_pool_port_fake.h"
#include "support/object_stage_port_fake.h"

namespace vaelmoor {
namespace {

class MonsterUpdateTest : public ::testing::Test {
 protected:
  // Runs before the fixture's members are destroyed, so the fakes and the monsters still exist
  // while the global state is reset.
  void TearDown() override {
    ResetObjectsState();
    ResetFieldState();
  }

  // The monsters are held through unique_ptr, so a returned reference stays valid when a later
  // call grows the vector. Direction is not set here: a new monster walks toward larger x, and
  // tests that need it facing left set -1 themselves.
  jObject_Monster& Make(int32_t motion, double x, double y, float walkSpeed) {
    monsters_.push_back(std::make_unique<jObject_Monster>());
    jObject_Monster& m = *monsters_.back();
    m.motionSet = set_.get();
    m.typeId = 1000100;
    m.serverId = 3;
    m.inUse = 1;
    m.active = 1;
    m.layer = 1;
    m.workFlagC = 1;
    m.SetAction(motion);
    m.SetPos(x, y);
    m.moveSpeed = walkSpeed;
    return m;
  }

  // Declared before monsters_, so it is destroyed after the monsters that point at it.
  std::unique_ptr<jMotionSet> set_ = test::MakeUniformMotionSet(20);
  std::vector<std::unique_ptr<jObject_Monster>> monsters_;
  test::ObjectMapPortFake map_;
  test::ObjectPoolPortFake pools_;
  test::ObjectStagePortFake stage_;
};

TEST_F(MonsterUpdateTest, NoSceneOrAPausedFieldStopsTheUpdate) {
  map_.AddFloor(1, 0, 1000, 201);
  jObject_Monster& m = Make(1, 100.0, 200.0, 2.0f);
  pools_.scene = false;
  EXPECT_FALSE(m.Update());
  pools_.scene = true;
  stage_.paused = true;
  EXPECT_FALSE(m.Update());
  // The two stopped ticks leave no trace, so the tick that runs makes exactly one step: 100 + 2 =
  // 102.
  EXPECT_EQ(m.updateCounter, 0);
  EXPECT_DOUBLE_EQ(m.GetX(), 100.0);
  stage_.paused = false;
  EXPECT_TRUE(m.Update());
  EXPECT_EQ(m.updateCounter, 1);
  EXPECT_DOUBLE_EQ(m.GetX(), 102.0);
}

TEST_F(MonsterUpdateTest, MonsterWalkedPastAPlatformEndStaysTurned) {
  map_.AddFloor(1, 0, 103, 201);
  map_.AddFloor(1, 103, 300, 203);  // a step down the walk takes
  jObject_Monster& m = Make(1, 101.0, 200.0, 3.0f);
  // A step of 3 from x 101 would reach 104, past the first floor's end at 103. The monster keeps
  // its old position and its motion, and only the direction flips.
  EXPECT_TRUE(m.Update());
  EXPECT_DOUBLE_EQ(m.GetX(), 101.0);
  EXPECT_DOUBLE_EQ(m.GetY(), 200.0);
  EXPECT_EQ(m.direction, -1);
  EXPECT_EQ(m.GetMotion(), 1);

  // A knocked monster is held at the edge without turning.
  jObject_Monster& knocked = Make(1, 101.0, 200.0, 3.0f);
  knocked.workFlagE = 1;
  knocked.hitDamage = 5;
  knocked.direction = -1;  // thrown backwards, to the right
  knocked.Update();
  EXPECT_DOUBLE_EQ(knocked.GetX(), 101.0);
  EXPECT_EQ(knocked.direction, -1);
}

TEST_F(MonsterUpdateTest, GravityAccumulatesInTheAirAndLandingResetsIt) {
  map_.AddFloor(1, 0, 1000, 210);
  jObject_Monster& m = Make(6, 100.0, 200.0, 0.0f);
  m.workFlagC = 1;
  m.Update();
  EXPECT_FLOAT_EQ(m.speed, 1.4f);
  EXPECT_EQ(m.workFlagD, 1);
  // The fall gains 1.4 per tick: 1.4 + 2.8 + 4.2 = 8.4 takes y from 200 to 208.4 before the
  // landing. The bound of 10 ends the loop if the monster never lands, and the next check then
  // fails.
  for (int i = 0; i < 10 && m.workFlagD != 0; ++i) m.Update();
  EXPECT_EQ(m.workFlagD, 0);
  EXPECT_FLOAT_EQ(m.speed, 0.0f);
  EXPECT_DOUBLE_EQ(m.GetY(), 209.4);  // the search steps whole pixels from y 208.4
  EXPECT_EQ(m.GetMotion(), 0);
  EXPECT_EQ(m.airborne, 0);

  // Motions 5 and 9 keep gaining speed even on a floor line.
  jObject_Monster& jumper = Make(9, 100.0, 209.0, 0.0f);
  jumper.Update();
  jumper.Update();
  // Two ticks of 1.4 each; a landing would have put the speed back to 0.
  EXPECT_FLOAT_EQ(jumper.speed, 2.8f);
}

TEST_F(MonsterUpdateTest, MapBoundsPutTheMonsterBack) {
  struct Case {
    double x, y, ex, ey;
  };
  // World 2048 x 1024; the monsters ignore floors here.
  const Case cases[] = {{10.0, 100.0, 15.0, 100.0},   {2040.0, 100.0, 2033.0, 100.0},
                        {500.0, 1015.0, 500.0, 0.0},  {20.0, -5.0, 31.0, -5.0},
                        {2030.0, -5.0, 2017.0, -5.0}, {500.0, 1014.0, 500.0, 1014.0}};
  // At y 100 the side margin is 15, so x 10 becomes 15 and 2040 becomes 2048 - 15 = 2033. With y
  // at -5 the margin is 31, which gives 31 and 2017. At the bottom, y 1014 stays and 1015 is sent
  // to 0.
  for (const Case& c : cases) {
    jObject_Monster& m = Make(19, c.x, c.y, 0.0f);  // no routine for motion 19
    m.workFlagC = 0;
    EXPECT_TRUE(m.Update());
    EXPECT_DOUBLE_EQ(m.GetX(), c.ex) << c.x << "," << c.y;
    EXPECT_DOUBLE_EQ(m.GetY(), c.ey) << c.x << "," << c.y;
    EXPECT_EQ(m.GetMotion(), 19);
    EXPECT_EQ(m.updateCounter, 1);
  }
}

TEST_F(MonsterUpdateTest, ClientSideMonsterTurnsAtTheWorldEdges) {
  struct Case {
    double x;
    int8_t start, expected;
  };
  // The limits mirror each other, 13 and 2048 - 13 = 2035. The row at 14 keeps its direction,
  // which fixes the left limit between 13 and 14.
  for (const Case c : {Case{13.0, -1, 1}, Case{2035.0, 1, -1}, Case{14.0, -1, -1}}) {
    jObject_Monster& m = Make(19, c.x, 100.0, 0.0f);
    m.serverId = -2;
    m.workFlagC = 0;
    m.direction = c.start;
    m.Update();
    EXPECT_EQ(m.direction, c.expected) << c.x;
  }
}

TEST_F(MonsterUpdateTest, ClientSideMonsterTurnsToItsChaseTarget) {
  (*pools_.players)[5].inUse = 1;
  (*pools_.players)[5].serverId = 77;
  (*pools_.players)[5].SetPos(450.0, 300.0);
  jObject_Monster& m = Make(19, 400.0, 300.0, 0.0f);
  m.serverId = -3;
  m.workFlagC = 0;
  m.direction = -1;
  m.chaseTargetId = 77;
  m.Update();
  EXPECT_EQ(m.direction, 1);

  // Not found: the target is (0, 0), close enough to turn to.
  jObject_Monster& lost = Make(19, 50.0, 40.0, 0.0f);
  lost.serverId = -3;
  lost.workFlagC = 0;
  // No player has id 99. The point (0, 0) lies to the left, so a monster that began facing right
  // shows by its turn that this point was used.
  lost.chaseTargetId = 99;
  lost.Update();
  EXPECT_EQ(lost.direction, -1);

  // The local player is its own target.
  MyCharacterId = 12;
  pools_.has_my_player = true;
  pools_.my_player.inUse = 1;
  pools_.my_player.active = 1;
  pools_.my_player.SetPos(300.0, 300.0);
  jObject_Monster& own = Make(19, 350.0, 300.0, 0.0f);
  own.serverId = -3;
  own.workFlagC = 0;
  own.chaseTargetId = 12;
  own.Update();
  EXPECT_EQ(own.direction, -1);
}

// A hidden or faded chase target is not found: the monster then turns toward (0, 0) only.
TEST_F(MonsterUpdateTest, AClientSideMonsterIgnoresAnUntargetableOrFadedChaseTarget) {
  MyCharacterId = 12;
  pools_.has_my_player = true;
  struct Case {
    const char* what;
    int32_t target;
    uint8_t untargetable;
    float ownAlpha;
    int8_t expected;  // the target stands to the right; not found, (0, 0) is out of reach
  };
  // Both players stand at x 450 in every row, so only the chased id and the one varied property
  // decide. Alpha 251 is still found and 250 is not.
  for (const Case& c : {Case{"another player", 77, 0, 255.0f, 1},
                        Case{"another player who cannot be targeted", 77, 1, 255.0f, -1},
                        Case{"the local player", 12, 0, 251.0f, 1},
                        Case{"the local player faded to 250", 12, 0, 250.0f, -1}}) {
    jObject_Player& other = (*pools_.players)[5];
    other.inUse = 1;
    other.serverId = 77;
    other.m_untargetable = c.untargetable;
    other.SetPos(450.0, 300.0);
    pools_.my_player.inUse = 1;
    pools_.my_player.active = 1;
    pools_.my_player.m_alpha = c.ownAlpha;
    pools_.my_player.SetPos(450.0, 300.0);
    jObject_Monster& m = Make(19, 400.0, 300.0, 0.0f);
    m.serverId = -3;
    m.workFlagC = 0;
    // Facing left at the start makes the result readable: 1 means the target was found, -1 means
    // no turn was made.
    m.direction = -1;
    m.chaseTargetId = c.target;
    m.Update();
    EXPECT_EQ(m.direction, c.expected) << c.what;
  }
}

}  // namespace
}  // namespace vaelmoor
