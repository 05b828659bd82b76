/*
 * Checks that a stage's world update hands its in-use effects to the effect update port. The
 * fixture starts a stage with a local player and one-frame art. The test then creates three
 * effects, ends one, makes another wait, runs a single update and inspects the calls the fake port
 * recorded.
 */
#include <gtest/gtest.h>

#include <memory>

#include "objects/effect_object.h"
#include "resources/sprite.h"
#include "stage/my_stage_characters.h"
#include "stage/my_stage_spawning.h"
#include "stage_test_fixture.h"
#include "support/effect_update_port_fake.h"

namespace vaelmoor::test {
namespace {

class StageEffectUpdateTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    LoadBodyLookPack();
    LoadMap(1, 1);
    MyCharacterId = 3;
    FieldMsg30 own = Appearance(3, 200, 300);
    OnCharacterAppear(*stage_, own);
    ASSERT_NE(stage_->LocalPlayer, nullptr);
    stage_->StageStarted = 1;
    sprite_.frameCount = 1;
    sprite_.frames = std::make_unique<jSpriteFrame[]>(1);
    motions_.motionCount = 1;
    motions_.motions = std::make_unique<jMotion[]>(1);
    motions_.motions[0].frameCount = 1;
    motions_.motions[0].frames = std::make_unique<MotionFrame[]>(1);
  }

  // Created effects are given the addresses of these two, so they are members and outlive the test
  // body.
  jSprite sprite_;
  jMotionSet motions_;
};

TEST_F(StageEffectUpdateTest, EveryInUseEffectReachesTheUpdateInSlotOrderWithItsWaitingFlag) {
  EffectUpdatePortFake port;
  jObject_Effect* first = CreateEffectObject(*stage_, &sprite_, &motions_, 1300, 0, 210, 300, 0, 1);
  jObject_Effect* second =
      CreateEffectObject(*stage_, &sprite_, &motions_, 1301, 0, 220, 300, 0, 1);
  jObject_Effect* ended = CreateEffectObject(*stage_, &sprite_, &motions_, 1302, 0, 230, 300, 0, 1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(ended, nullptr);
  // Ended by hand before the update, so its slot is skipped and two calls remain for three
  // effects.
  ended->inUse = 0;
  second->soundPending = 1;  // dormant
  second->soundDelay = 5;
  stage_->UpdateWorld();
  // Fatal, because the indexing below needs both calls.
  ASSERT_EQ(port.calls.size(), 2u);
  EXPECT_EQ(port.calls[0].effect, first);
  EXPECT_FALSE(port.calls[0].wasWaiting);
  EXPECT_EQ(port.calls[1].effect, second);
  EXPECT_TRUE(port.calls[1].wasWaiting);
}

}  // namespace
}  // namespace vaelmoor::test
