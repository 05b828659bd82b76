#include "skills/combat/map_object_behaviours.h"

#include <gtest/gtest.h>

#include "net/net_state.h"
#include "objects/map_object.h"
#include "platform/crt_random.h"
#include "skills/combat/combat_test_fixture.h"
#include "skills/combat/map_object_hooks.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_war.h"

namespace vaelmoor::test {
namespace {

class MapObjectBehavioursTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    object_motions_ = MakeUniformMotionSet(4);
    object_sprite_ = MakeSprite({{40, 30}}, nullptr);
    MessengerWarState = {};
  }
  void TearDown() override {
    SetMapObjectBehaviourPort(nullptr);
    MessengerWarState = {};
    CombatTest::TearDown();
  }

  // An in-use object of `kind` in slot 0 of `pool` at (x, 300), standing in motion 0.
  jObject_Object& Object(int32_t pool, int32_t kind, double x = 500.0) {
    jObject_Object& o = (*g_pProject->MapObjectPool(pool))[0];
    o.Reset();
    o.inUse = 1;
    o.typeId = kind;
    o.sprite = object_sprite_.get();
    o.motionSet = object_motions_.get();
    o.SetPos(x, 300.0);
    o.SetAction(0);
    return o;
  }
  void Step(jObject_Object& o, int32_t pool) { ProcessMapObject(*stage_, &o, pool); }

  std::unique_ptr<jMotionSet> object_motions_;
  std::unique_ptr<jSprite> object_sprite_;
};

// The done-when: a forward spinner shows 359, 360, 0; a backward one 1, 0, 360.
TEST_F(MapObjectBehavioursTest, SpinnersWrapTheirAngle) {
  jObject_Object& forward = Object(4, 102);
  forward.SetAngle(358.0f);
  jObject_Object& backward = Object(5, 107);
  backward.SetAngle(2.0f);
  for (float want : {359.0f, 360.0f, 0.0f}) {
    Step(forward, 4);
    EXPECT_FLOAT_EQ(forward.GetAngle(), want);
  }
  for (float want : {1.0f, 0.0f, 360.0f}) {
    Step(backward, 5);
    EXPECT_FLOAT_EQ(backward.GetAngle(), want);
  }
  // Without a started stage nothing moves.
  stage_->StageStarted = 0;
  Step(forward, 4);
  EXPECT_FLOAT_EQ(forward.GetAngle(), 0.0f);
}

// A patrol heads for its region's right edge; in pool 6 it only faces right.
TEST_F(MapObjectBehavioursTest, APatrolWalksItsRegion) {
  jObject_Object& fixed = Object(6, 3031015);
  fixed.SetDirection(-1);
  Step(fixed, 6);
  Step(fixed, 6);
  EXPECT_EQ(fixed.GetDirection(), 1);
  EXPECT_DOUBLE_EQ(fixed.GetX(), 500.0);
  jObject_Object& walker = Object(4, 3031015, 2047.8);
  Step(walker, 4);
  EXPECT_FLOAT_EQ(walker.moveSpeed, 0.5f);
  EXPECT_FLOAT_EQ(walker.targetX, 2048.0f);
  Step(walker, 4);  // reaches the edge
  EXPECT_DOUBLE_EQ(walker.GetX(), 2048.0);
  Step(walker, 4);  // arrived: turns back toward x = 0
  EXPECT_EQ(walker.GetDirection(), -1);
  EXPECT_FLOAT_EQ(walker.targetX, 0.0f);
  Step(walker, 4);
  EXPECT_DOUBLE_EQ(walker.GetX(), 2047.5);
}

TEST_F(MapObjectBehavioursTest, AFlightReturnsToItsStart) {
  jObject_Object& fast = Object(6, 3900003);
  Step(fast, 6);
  EXPECT_FLOAT_EQ(fast.moveSpeed, 8.0f);
  EXPECT_EQ(fast.targetActive, 0);
  jObject_Object& slow = Object(4, 3900004, 2040.0);
  Step(slow, 4);
  EXPECT_FLOAT_EQ(slow.targetX, 2048.0f);
  EXPECT_FLOAT_EQ(slow.targetY, 270.0f);
  for (int i = 0; i < 20 && slow.targetActive != 0; ++i) Step(slow, 4);
  EXPECT_DOUBLE_EQ(slow.GetX(), 0.0);
  EXPECT_DOUBLE_EQ(slow.GetY(), 300.0);
}

// Once started, a swing's first step adds 0.1; it brakes past 1 degree and turns at 2.
TEST_F(MapObjectBehavioursTest, ASwingRocksBetweenItsEnds) {
  jObject_Object& o = Object(4, 3146001);
  o.kindFlag = 1;
  o.accel = 1.0f;
  Step(o, 4);
  EXPECT_FLOAT_EQ(o.GetAngle(), 0.1f);
  float highest = 0.0f, lowest = 0.0f;
  for (int i = 0; i < 400; ++i) {
    Step(o, 4);
    highest = std::max(highest, o.GetAngle());
    lowest = std::min(lowest, o.GetAngle());
  }
  EXPECT_GE(highest, 2.0f);
  EXPECT_LT(highest, 2.2f);
  EXPECT_LE(lowest, -2.0f);
  EXPECT_GT(lowest, -2.2f);
}

// Drifters keep a speed set elsewhere; 3190014 pauses 400 calls after each wrap.
TEST_F(MapObjectBehavioursTest, DriftersWrapBackFromTheRight) {
  jObject_Object& o = Object(4, 3190014, 100.0);
  o.moveSpeed = 3.0f;
  Step(o, 4);
  EXPECT_DOUBLE_EQ(o.GetX(), 97.0);
  EXPECT_FLOAT_EQ(o.moveSpeed, 3.0f);
  o.SetPos(-200.0, 300.0);
  Step(o, 4);
  EXPECT_DOUBLE_EQ(o.GetX(), 2048.0 + 20.0 - 1.0);
  EXPECT_EQ(GetSkillsState().DriftPauseCount, 400);
  Step(o, 4);
  EXPECT_DOUBLE_EQ(o.GetX(), 2067.0);
  EXPECT_EQ(GetSkillsState().DriftPauseCount, 399);
  // A fresh drifter takes a speed of 1.0 to about 2.0.
  jObject_Object& fresh = Object(5, 3084201);
  Step(fresh, 5);
  EXPECT_GE(fresh.moveSpeed, 1.0f);
  EXPECT_LE(fresh.moveSpeed, 2.0001f);
  // 3213001 spins and travels right, wrapping once x less its width passes the map width.
  jObject_Object& spinner = Object(7, 3213001, 2085.0);
  Step(spinner, 7);
  EXPECT_FLOAT_EQ(spinner.GetAngle(), 5.0f);
  EXPECT_NEAR(spinner.GetX(), 2087.3, 1e-9);
  Step(spinner, 7);
  EXPECT_DOUBLE_EQ(spinner.GetX(), -40.0);
}

TEST_F(MapObjectBehavioursTest, LayerScrollsComeBackOnTheFarSide) {
  g_pProject->layerExtents[3] = {0, 0, 1000, 600};
  jObject_Object& o = Object(8, 3251006, -30.0);
  Step(o, 8);
  EXPECT_DOUBLE_EQ(o.GetX(), 2048.0 + 20.0);
  jObject_Object& right = Object(8, 3251008, 1030.0);
  Step(right, 8);
  EXPECT_DOUBLE_EQ(right.GetX(), -20.0);
}

// The done-when of the puff: 169 frames a cycle, the alpha at 86 when it restarts.
TEST_F(MapObjectBehavioursTest, APuffRisesFadesAndStartsAgain) {
  jObject_Object& o = Object(4, 3145016);
  o.SetScale(0.1f);
  int frames = 0;
  float alpha_before = 0.0f;
  do {
    alpha_before = o.alpha;
    Step(o, 4);
    ++frames;
  } while (o.GetScale() != 0.1f && frames < 400);
  EXPECT_EQ(frames, 169);
  EXPECT_FLOAT_EQ(alpha_before, 87.0f);
  EXPECT_EQ(o.color, -1);
  EXPECT_NEAR(o.GetX(), 500.0, 0.001);
  EXPECT_NEAR(o.GetY(), 300.0, 0.001);
}

TEST_F(MapObjectBehavioursTest, RaidAndWarLooks) {
  jObject_Object& white = Object(4, 3110401);
  white.SetScale(3.0f);
  stage_->Map().AmbientTint = {10, 20, 30};
  Step(white, 4);
  EXPECT_EQ(stage_->Map().AmbientTint, (std::array<int32_t, 3>{255, 255, 255}));
  EXPECT_FLOAT_EQ(white.GetScale(), 2.0f);

  jObject_Object& scaled = Object(5, 3219301);
  stage_->War().RaidCounter = 38400;
  Step(scaled, 5);
  EXPECT_FLOAT_EQ(scaled.GetScale(), 1.0f);
  stage_->War().RaidCounter = -1;
  Step(scaled, 5);
  EXPECT_FLOAT_EQ(scaled.GetScale(), 0.0f);

  jObject_Object& fading = Object(7, 3219109);
  Step(fading, 7);
  EXPECT_FLOAT_EQ(fading.alpha, 0.0f);
  games_.raid_phase = 2;
  Step(fading, 7);
  EXPECT_FLOAT_EQ(fading.alpha, 6.375f);
  fading.alpha = 250.0f;
  Step(fading, 7);
  EXPECT_FLOAT_EQ(fading.alpha, 255.0f);

  // The done-when of the war machine: G 20 from motion 0 starts action 3; 21 starts 1, then 2.
  jObject_Object& war = Object(6, 3105030);
  MessengerWarState.stage = 20;
  Step(war, 6);
  EXPECT_EQ(war.GetMotion(), 3);
  war.SetAction(0);
  MessengerWarState.stage = 21;
  Step(war, 6);
  EXPECT_EQ(war.GetMotion(), 1);
  Step(war, 6);
  EXPECT_EQ(war.GetMotion(), 2);
  EXPECT_EQ(war.IsVisible(), 1);
}

// The world update runs each pool's objects through the hooks after their own processing, and
// holds a delayed-start object until its start fires.
TEST_F(MapObjectBehavioursTest, TheWorldUpdateRunsTheBehaviours) {
  MapObjectHooks hooks;
  SetMapObjectBehaviourPort(&hooks);
  g_pProject->loaded = 1;
  jObject_Object& spinner = Object(6, 102);
  jObject_Object& held = Object(4, 3800117);
  EXPECT_TRUE(hooks.HoldsMapObject(held));
  stage_->UpdateWorld();
  EXPECT_FLOAT_EQ(spinner.GetAngle(), 1.0f);
  // Seeded so that the 1-in-500 start fires within the frames below.
  CrtSrand(1);
  for (int i = 0; i < 5000 && held.kindFlag == 0; ++i) stage_->UpdateWorld();
  EXPECT_EQ(held.kindFlag, 1);
  EXPECT_FALSE(hooks.HoldsMapObject(held));
}

}  // namespace
}  // namespace vaelmoor::test
