// The sprite cursor's update: following the mouse, the held look and the idle animation.
#include "app/cursor_animation.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/main_window.h"
#include "core/app_globals.h"
#include "objects/game_object.h"
#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "platform/crt_random.h"
#include "stage/stage_startup_steps.h"

namespace vaelmoor::test {
namespace {

// A seed whose first draw starts the idle animation, and one whose first draw does not.
uint32_t SeedWithFirstDraw(bool idle) {
  for (uint32_t seed = 1;; ++seed) {
    CrtSrand(seed);
    if ((CrtRand() % 500 == 0) == idle) return seed;
  }
}

class CursorAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetObjectsState();
    // Normal and hover loop two frames; the idle animation ends on its last frame, whose delay
    // is spent at once (a looping motion with a longer last frame rewinds before it is seen).
    motions_ = MakeMotionSet({{u"normal", {Frame(2), Frame(2)}},
                              {u"idle", {Frame(2), Frame(2), Frame(0)}},
                              {u"hover", {Frame(2), Frame(2)}},
                              {u"click", {Frame(2), Frame(2)}}});
    StageStartupSteps steps;
    ASSERT_TRUE(steps.CreateCursorObject(nullptr, motions_.get()));
  }
  void TearDown() override {
    ResetObjectsState();
    MouseButtonHeld.store(0);
    MouseX.store(0);
    MouseY.store(0);
  }
  jObject& Cursor() { return *CursorObject; }
  std::unique_ptr<jMotionSet> motions_;
};

TEST_F(CursorAnimationTest, TheStartUpCreatesItVisibleInTheMiddleOfA800By600Screen) {
  EXPECT_EQ(Cursor().GetTypeId(), 101);
  EXPECT_EQ((std::tuple{Cursor().GetX(), Cursor().GetY()}), (std::tuple{400.0, 300.0}));
  EXPECT_EQ((std::tuple{Cursor().GetMotion(), Cursor().GetFrame(), Cursor().IsVisible(),
                        Cursor().inUse, Cursor().active}),
            (std::tuple{0, 0, uint8_t{1}, uint8_t{1}, uint8_t{1}}));
}

TEST_F(CursorAnimationTest, WithoutTheObjectNothingHappens) {
  CursorObject.reset();
  MouseButtonHeld.store(1);
  UpdateCursorAnimation();
  EXPECT_EQ(CursorObject, nullptr);
}

TEST_F(CursorAnimationTest, AHeldButtonKeepsTheHiddenClickLookAndNeverStartsTheIdle) {
  MouseX.store(120);
  MouseY.store(80);
  MouseButtonHeld.store(1);
  CrtSrand(SeedWithFirstDraw(true));
  for (int i = 0; i < 600; ++i) {
    UpdateCursorAnimation();
    ASSERT_EQ(Cursor().GetMotion(), kCursorHeld) << i;
    ASSERT_EQ(Cursor().IsVisible(), 0) << i;
  }
  EXPECT_EQ((std::tuple{Cursor().GetX(), Cursor().GetY()}), (std::tuple{120.0, 80.0}));
  // Let go: the normal look comes back, shown.
  MouseButtonHeld.store(0);
  CrtSrand(SeedWithFirstDraw(false));
  UpdateCursorAnimation();
  EXPECT_EQ((std::tuple{Cursor().GetMotion(), Cursor().IsVisible()}),
            (std::tuple{int32_t{kCursorNormal}, uint8_t{1}}));
}

TEST_F(CursorAnimationTest, TheIdleAnimationStartsByChanceAndEndsOnItsLastFrame) {
  CrtSrand(SeedWithFirstDraw(true));
  UpdateCursorAnimation();
  EXPECT_EQ((std::tuple{Cursor().GetMotion(), Cursor().IsVisible()}),
            (std::tuple{int32_t{kCursorIdle}, uint8_t{0}}));
  // It plays on, hidden, until its last frame's delay ran out.
  int updates = 0;
  while (Cursor().GetMotion() == kCursorIdle && updates < 50) {
    ASSERT_EQ(Cursor().IsVisible(), 0);
    CrtSrand(SeedWithFirstDraw(false));
    UpdateCursorAnimation();
    ++updates;
  }
  EXPECT_GT(updates, 1) << "the idle animation plays more than one update";
  EXPECT_LT(updates, 50);
  EXPECT_EQ((std::tuple{Cursor().GetMotion(), Cursor().IsVisible()}),
            (std::tuple{int32_t{kCursorNormal}, uint8_t{1}}));
}

TEST_F(CursorAnimationTest, TheHoverLookIsLeftToItsOwner) {
  Cursor().SetMotion(kCursorHover);
  Cursor().SetVisible(1);
  CrtSrand(SeedWithFirstDraw(true));
  UpdateCursorAnimation();
  EXPECT_EQ(Cursor().GetMotion(), kCursorHover);
  // Without a chance draw the normal look stays normal.
  Cursor().SetMotion(kCursorNormal);
  CrtSrand(SeedWithFirstDraw(false));
  UpdateCursorAnimation();
  EXPECT_EQ((std::tuple{Cursor().GetMotion(), Cursor().IsVisible()}),
            (std::tuple{int32_t{kCursorNormal}, uint8_t{1}}));
}

}  // namespace
}  // namespace vaelmoor::test
