/*
 * Checks an item placed in screen coordinates that can grow or shrink, be tossed, fade out and be
 * drawn without a view rectangle. The behaviour is switched on by plain fields set before Process,
 * which then advances whatever is active by one step. Motion 0 is the item in the air and motion 1
 * the item after landing.
 */
#include "objects/interface_item_object.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "objects/object_fixtures.h"

namespace vaelmoor {
namespace {

using test::Frame;
using test::MakeMotionSet;
using test::MakeSprite;

class InterfaceItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    item_.motionSet = set_.get();
    item_.sprite = sprite_.get();
    item_.inUse = 1;
    item_.SetAction(0);
    item_.SetPos(100.0, 50.0);
  }

  std::unique_ptr<jMotionSet> set_ = MakeMotionSet({{u"air", {Frame(2)}}, {u"land", {Frame(2)}}});
  std::vector<test::DrawCall> calls_;
  std::unique_ptr<jSprite> sprite_ = MakeSprite({{30, 20}}, &calls_);
  jObject_ItemInterface item_;
};

TEST_F(InterfaceItemTest, GrowthReachesExactlyTheMaximumInTheSecondFrame) {
  item_.scaleMode = 1;
  item_.scaleStep = 0.5f;
  // 0.2 + 0.5 gives 0.7, and the next step would give 1.2 but is cut to 1.0. The limit is stored
  // exactly, which is why it is compared without tolerance.
  item_.scale = 0.2f;
  item_.Process();
  EXPECT_FLOAT_EQ(item_.scale, 0.7f);
  item_.Process();
  EXPECT_EQ(item_.scale, 1.0f);

  item_.scaleMode = -1;
  item_.minScale = 0.5f;
  item_.Process();
  EXPECT_EQ(item_.scale, 0.5f);
}

TEST_F(InterfaceItemTest, TossedItemSpinsFallsAndLandsPastItsLine) {
  item_.workFlagC = 1;
  item_.workFlagD = 1;
  item_.moveSpeed = 10.0f;
  item_.speed = -3.0f;
  item_.landY = 60;
  item_.Process();
  EXPECT_DOUBLE_EQ(item_.GetX(), 101.0);  // 10 * 0.1 sideways
  EXPECT_DOUBLE_EQ(item_.GetY(), 47.0);   // rising by the speed alone
  EXPECT_FLOAT_EQ(item_.angle, 15.0f);
  // The move used the old speed of -3, and only then was 1.4 added.
  EXPECT_FLOAT_EQ(item_.speed, -1.6f);
  item_.speed = 2.0f;
  item_.Process();
  EXPECT_DOUBLE_EQ(item_.GetY(), 59.0);  // falling by speed + moveSpeed
  item_.Process();
  // This step carries the item from 59 past the line at 60, yet it still counts as airborne.
  // Landing is noticed on the following step, so the item overshoots its line first.
  ASSERT_EQ(item_.GetMotion(), 0);
  EXPECT_GT(item_.GetY(), 60.0);
  item_.Process();
  EXPECT_EQ(item_.GetMotion(), 1);
  EXPECT_FLOAT_EQ(item_.moveSpeed, 0.0f);
  EXPECT_FLOAT_EQ(item_.angle, 0.0f);
}

TEST_F(InterfaceItemTest, WithoutTheLandingSwitchNoGravityAndNoLanding) {
  // workFlagC stays unset here. The item then sinks at a constant 1 per step, from 50 to 53,
  // although it is already below its line at 10.
  item_.workFlagD = 1;
  item_.speed = 1.0f;
  item_.landY = 10;
  for (int i = 0; i < 3; ++i) item_.Process();
  EXPECT_EQ(item_.GetMotion(), 0);
  EXPECT_FLOAT_EQ(item_.speed, 1.0f);
  EXPECT_DOUBLE_EQ(item_.GetY(), 53.0);
}

TEST_F(InterfaceItemTest, HitBoxSurroundsThePositionAndFadeSwitchesTheItemOff) {
  item_.Process();
  EXPECT_EQ(item_.hitBox, (Rect{85, 40, 115, 60}));
  item_.fading = 1;
  item_.alpha = 5.0f;
  item_.alphaStep = -6.0f;
  // The step that ends the fade still returns true. Only the next call, on an item no longer in
  // use, returns false.
  EXPECT_TRUE(item_.Process());
  EXPECT_EQ(item_.inUse, 0);
  EXPECT_FALSE(item_.Process());
}

TEST_F(InterfaceItemTest, DrawPlainUsesTheScreenPositionUnmirrored) {
  item_.direction = -1;
  item_.DrawPlain(-1);
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0].x, 85);  // centred 30 x 20 image at (100, 50)
  EXPECT_EQ(calls_[0].y, 40);
  // The same value as for an item facing the other way: direction -1 has no influence on this
  // drawing path.
  EXPECT_EQ(calls_[0].mirror, 1);
  EXPECT_EQ(calls_[0].colour, 0xFFFFFFFFu);
}

}  // namespace
}  // namespace vaelmoor
