/*
 * Checks an item that owns an attached effect, here called the sparkle, and decides when that
 * effect ends. The fixture prepares an item in motion 0, AttachSparkle hands it a counted effect,
 * and Process, Reset or Draw on the item then drives both. The item's motion decides whether it
 * starts to fade, and the end of the fade takes the effect with it. The deletion counter shows
 * that each effect is destroyed exactly once.
 */
#include "objects/instant_item_object.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "objects/counted_effect.h"
#include "objects/object_fixtures.h"
#include "support/object_map_port_fake.h"
#include "support/object_pool_port_fake.h"

namespace vaelmoor {
namespace {

using test::CountedEffect;
using test::Frame;
using test::MakeMotionSet;
using test::MakeSprite;

class InstantItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    item_.motionSet = set_.get();
    item_.sprite = sprite_.get();
    item_.typeId = 8899005;
    item_.inUse = 1;
    item_.SetAction(0);
    item_.SetPos(400.0, 200.0);
  }
  void AttachSparkle(int32_t motion) {
    item_.attachedEffect = std::make_unique<CountedEffect>(&deletions_);
    jObject_Effect& e = *item_.attachedEffect;
    e.motionSet = set_.get();
    e.typeId = 167;
    e.inUse = 1;
    e.SetAction(motion);
  }

  int deletions_ = 0;  // outlives the item and its effect
  std::unique_ptr<jMotionSet> set_ = MakeMotionSet(
      {{u"a", {Frame(1), Frame(1)}}, {u"b", {Frame(1), Frame(1)}}, {u"c", {Frame(1)}}});
  std::vector<test::DrawCall> calls_;
  std::unique_ptr<jSprite> sprite_ = MakeSprite({{20, 20}}, &calls_);
  test::ObjectMapPortFake map_;
  test::ObjectPoolPortFake pools_;
  // Declared last and so destroyed first, while the motion set, the sprite and the fakes it may
  // refer to still exist.
  jObject_Instantly_Item item_;
};

TEST_F(InstantItemTest, SparkleLoopsThenEndsAfterItsClosingMotion) {
  AttachSparkle(0);
  item_.attachedEffect->SetLoop(0);
  item_.Process();
  ASSERT_NE(item_.attachedEffect, nullptr);
  // Looping was switched off just before the step, so the 1 shows that the item's own Process
  // turns it on again while the effect plays motion 0.
  EXPECT_EQ(item_.attachedEffect->IsLoop(), 1);
  item_.attachedEffect->SetAction(1);
  // The pointer becomes null as soon as the closing motion ends, so it is tested before each step.
  // Two frames of one tick fit easily into four steps.
  for (int i = 0; i < 4 && item_.attachedEffect; ++i) item_.Process();
  EXPECT_EQ(item_.attachedEffect, nullptr);
  EXPECT_EQ(deletions_, 1);
}

TEST_F(InstantItemTest, TheFadeEndsTheSparkleAndResetDeletesIt) {
  AttachSparkle(0);
  item_.fading = 1;
  item_.alpha = 3.0f;
  item_.alphaStep = -6.0f;
  // 3 - 6 falls below zero, so this single step finishes the fade, releases the item and deletes
  // the effect.
  item_.Process();
  EXPECT_EQ(item_.inUse, 0);
  EXPECT_EQ(item_.attachedEffect, nullptr);
  EXPECT_EQ(deletions_, 1);

  AttachSparkle(0);
  item_.Reset();
  EXPECT_EQ(item_.attachedEffect, nullptr);
  EXPECT_EQ(deletions_, 2);
  // With no effect left, a second Reset deletes nothing and the count stays at 2.
  item_.Reset();
  EXPECT_EQ(deletions_, 2);
}

TEST_F(InstantItemTest, PickedUpItemFadesAtOnce) {
  item_.SetAction(1);  // lying: no fade of its own
  item_.Process();
  EXPECT_EQ(item_.fading, 0);
  item_.SetAction(2);
  item_.Process();
  EXPECT_EQ(item_.fading, 1);
  EXPECT_FLOAT_EQ(item_.alphaStep, -6.0f);
  // Other kinds have no behaviour step.
  jObject_Instantly_Item other;
  other.motionSet = set_.get();
  other.typeId = 8899100;
  other.inUse = 1;
  other.SetAction(2);
  other.Process();
  EXPECT_EQ(other.fading, 0);
}

TEST_F(InstantItemTest, DrawCarriesTheSparkleBelowTheFramePoint) {
  AttachSparkle(0);
  item_.Draw(Rect{0, 0, 1024, 768}, -1);
  ASSERT_EQ(calls_.size(), 1u);
  // Draw moves the effect, not Process: it goes to the item's x and to 200 + 9 = 209. The effect
  // has no sprite, so the one recorded call is the item's own.
  EXPECT_DOUBLE_EQ(item_.attachedEffect->GetX(), 400.0);
  EXPECT_DOUBLE_EQ(item_.attachedEffect->GetY(), 209.0);
}

}  // namespace
}  // namespace vaelmoor
