/*
 * Checks what one Process call does to a map object: fading, zooming, the timer and frame stepping
 * share a tick, and the tests fix how they affect each other. The fixture gives o a motion of
 * three frames lasting 2 ticks each; tests set fields directly, run a known number of ticks and
 * compare. The closing case checks that another object type's Reset also clears its own record
 * values.
 */
#include "objects/map_object.h"

#include <gtest/gtest.h>

#include <memory>

#include "objects/object_fixtures.h"
#include "objects/other_object.h"

namespace vaelmoor {
namespace {

using test::Frame;

class MapObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    set = test::MakeMotionSet({{u"a", {Frame(2), Frame(2), Frame(2)}}});
    o.motionSet = set.get();
    o.inUse = 1;
    o.active = 1;
    o.SetAction(0);
  }
  // Declared before o, so it is destroyed after the object that points into it.
  std::unique_ptr<jMotionSet> set;
  jObject_Object o;
};

TEST_F(MapObjectTest, ResetGivesFullAlphaAndNoFadeOrZoom) {
  o.alpha = 12.0f;
  o.fading = 1;
  o.fadeStep = -3.0f;
  o.zooming = 1;
  o.zoomStep = 0.5f;
  o.recordValue = 77;
  o.Reset();
  EXPECT_FLOAT_EQ(o.alpha, 255.0f);
  EXPECT_EQ(o.fading, 0);
  EXPECT_FLOAT_EQ(o.fadeStep, 0.0f);
  EXPECT_EQ(o.zooming, 0);
  EXPECT_FLOAT_EQ(o.zoomStep, 0.0f);
  EXPECT_EQ(o.recordValue, 0);
  EXPECT_EQ(o.inUse, 0);
  jObject_Object fresh;
  EXPECT_FLOAT_EQ(fresh.alpha, 255.0f);
}

// The step takes alpha from 20 to -15, which is stored as 0 and ends the object. Scale (1.0 to
// 1.5), timer (3 to 2) and delay (2 to 1) show that the rest of the tick still runs in the same
// call.
TEST_F(MapObjectTest, AFadeReachingZeroEndsTheObjectButFinishesTheTick) {
  o.alpha = 20.0f;
  o.fadeStep = -35.0f;
  o.SetFading(1);
  o.zooming = 1;
  o.zoomStep = 0.5f;
  o.timer = 3;
  EXPECT_TRUE(o.Process());
  EXPECT_FLOAT_EQ(o.alpha, 0.0f);
  EXPECT_EQ(o.fading, 0);
  EXPECT_EQ(o.inUse, 0);
  EXPECT_EQ(o.active, 0);
  EXPECT_FLOAT_EQ(o.scale, 1.5f);
  EXPECT_EQ(o.timer, 2);
  EXPECT_EQ(o.delay, 1);
}

// Alpha has no upper stop here: 255 plus 30 steps of 10 gives 555.
TEST_F(MapObjectTest, APositiveFadeNeverEnds) {
  o.fadeStep = 10.0f;
  o.SetFading(1);
  for (int i = 0; i < 30; ++i) o.Process();
  EXPECT_FLOAT_EQ(o.alpha, 555.0f);
  EXPECT_EQ(o.fading, 1);
  EXPECT_EQ(o.inUse, 1);
}

TEST_F(MapObjectTest, ZoomWrapsToZeroAndKeepsGoing) {
  o.scale = 8.5f;
  o.zooming = 1;
  o.zoomStep = 1.0f;
  o.Process();
  EXPECT_FLOAT_EQ(o.scale, 0.0f);  // 9.5 is 9.0 or more
  o.Process();
  EXPECT_FLOAT_EQ(o.scale, 1.0f);
  o.zoomStep = -2.0f;
  o.Process();
  EXPECT_FLOAT_EQ(o.scale, 0.0f);
  o.Process();
  EXPECT_FLOAT_EQ(o.scale, 0.0f);  // a shrinking object stays at 0
  EXPECT_EQ(o.zooming, 1);
}

// With no motion set there is no current frame, so Process returns false and leaves even the timer
// at 4.
TEST_F(MapObjectTest, WithoutAFrameNeitherFadesNorZooms) {
  o.motionSet = nullptr;
  o.alpha = 20.0f;
  o.fadeStep = -35.0f;
  o.SetFading(1);
  o.zooming = 1;
  o.zoomStep = 1.0f;
  o.timer = 4;
  EXPECT_FALSE(o.Process());
  EXPECT_FLOAT_EQ(o.alpha, 20.0f);
  EXPECT_FLOAT_EQ(o.scale, 1.0f);
  EXPECT_EQ(o.inUse, 1);
  EXPECT_EQ(o.timer, 4);
}

TEST_F(MapObjectTest, FramesStepAsInTheBase) {
  const int expectedFrames[] = {0, 1, 1, 2, 2, 0, 0};
  for (int tick = 1; tick <= 7; ++tick) {
    o.Process();
    EXPECT_EQ(o.frame, expectedFrames[tick - 1]) << tick;
    EXPECT_EQ(o.frameDone, tick % 2 == 0 ? 1 : 0) << tick;
  }
  // Tick 7 left frame 0 with 1 tick to go. Without looping, the next ticks reach frame 1 on the
  // first, frame 2 on the third and use it up on the fifth; the sixth finds the motion held there.
  o.SetLoop(0);
  for (int tick = 0; tick < 6; ++tick) o.Process();
  EXPECT_EQ(o.frame, 2);
  EXPECT_EQ(o.delay, 0);
  EXPECT_EQ(o.frameDone, 1);
}

// Alpha falls from 550 by 15 steps of 35 to 25, and the sixteenth step would give -10, which ends
// the object. Scale grows on the same ticks: 0.01 + 16 x 0.2 = 3.21.
TEST_F(MapObjectTest, LightningFlashGrowsAndEndsItselfAfterSixteenTicks) {
  o.SetScale(0.01f);
  o.alpha = 550.0f;
  o.SetFading(1);
  o.fadeStep = -35.0f;
  o.zooming = 1;
  o.zoomStep = 0.2f;
  for (int tick = 1; tick <= 15; ++tick) {
    o.Process();
    ASSERT_EQ(o.inUse, 1) << tick;
  }
  EXPECT_FLOAT_EQ(o.alpha, 25.0f);
  o.Process();
  EXPECT_EQ(o.inUse, 0);
  EXPECT_EQ(o.active, 0);
  EXPECT_FLOAT_EQ(o.alpha, 0.0f);
  EXPECT_NEAR(o.scale, 3.21f, 1e-4);
}

TEST_F(MapObjectTest, ProcessInViewRunsOnlyInView) {
  o.SetPos(50.0, 50.0);
  EXPECT_FALSE(o.ProcessInViewRect(1000, 1000, 2000, 2000));
  EXPECT_EQ(o.delay, 2);
  EXPECT_TRUE(o.ProcessInView(Rect{0, 0, 200, 200}));
  EXPECT_EQ(o.delay, 1);
}

TEST(OtherObjectTest, ResetClearsBothRecordValues) {
  jObject_Other o;
  EXPECT_EQ(o.recordValueA, 0);
  EXPECT_EQ(o.recordValueB, 0);
  o.recordValueA = 5;
  o.recordValueB = 6;
  o.inUse = 1;
  o.Reset();
  EXPECT_EQ(o.recordValueA, 0);
  EXPECT_EQ(o.recordValueB, 0);
  EXPECT_EQ(o.inUse, 0);
}

}  // namespace
}  // namespace vaelmoor
