/*
 * Checks the player's per-tick step: what stops it, when a frame event fires, and how soul change
 * and a temporary weapon show. Some tests call UpdateAction alone, others Process, which also
 * advances the animation and fires frame events. The guards read shared state, the global
 * WorldLeaving and the pool's scene, so the test that sets them puts them back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "objects/player_object.h"
#include "support/object_map_port_fake.h"
#include "support/object_pool_port_fake.h"
#include "support/object_stage_port_fake.h"
#include "support/particle_emit_port_fake.h"

namespace vaelmoor {
namespace {

using test::Frame;
using test::MakeMotionSet;

// A player lying down (motion 20, which plays once) on a floor line; its motion is a one-tick
// frame followed by a three-tick frame with frame code 501.
class PlayerUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Motions 0 to 19 are fillers, so that index 20 exists and can be given the special frames.
    std::vector<test::MotionSpec> specs(20, {u"m", {Frame(2), Frame(2)}});
    specs.resize(21, {u"m", {Frame(2), Frame(2)}});
    specs[20] = {u"down", {Frame(1), Frame(3, 0, 0, 0, 501)}};
    motions_ = MakeMotionSet(specs);
    map_.AddFloor(1, 0, 2048, 301);
    player_.motionSet = motions_.get();
    player_.layer = 1;
    player_.SetPos(300.0, 300.0);
    player_.SetAction(20);
  }
  void TearDown() override { ResetObjectsState(); }

  std::unique_ptr<jMotionSet> motions_;
  test::ObjectMapPortFake map_;
  test::ObjectPoolPortFake pool_;
  test::ObjectStagePortFake stage_;
  test::ParticleEmitPortFake particles_;
  jObject_Player player_;
};

TEST_F(PlayerUpdateTest, InvalidSkillStateOrLeavingTheWorldSkipsTheStep) {
  player_.m_prevX = 11.0;
  player_.moveSpeed = 3.0f;
  player_.m_effectKind = -1;
  EXPECT_FALSE(player_.UpdateAction());
  // A refused step leaves even the previous position alone: 11.0 stays until the accepted step
  // stores 300 and moves x by 3 to 303.
  EXPECT_DOUBLE_EQ(player_.m_prevX, 11.0);
  EXPECT_DOUBLE_EQ(player_.x, 300.0) << "no move";
  player_.m_effectKind = 0;
  WorldLeaving = 1;
  EXPECT_FALSE(player_.UpdateAction());
  WorldLeaving = 0;
  pool_.scene = false;
  EXPECT_FALSE(player_.UpdateAction());
  pool_.scene = true;
  EXPECT_TRUE(player_.UpdateAction());
  EXPECT_DOUBLE_EQ(player_.m_prevX, 300.0);
  EXPECT_DOUBLE_EQ(player_.x, 303.0);
}

TEST_F(PlayerUpdateTest, AmbientFrameCodeNeedsTheWeather) {
  struct Case {
    int32_t weather;
    uint8_t untargetable;
    size_t emissions;
  };
  // Weather 3 and 4 emit, 2 does not, and an untargetable value of 2 mutes the player even in
  // weather 4.
  for (const Case& c : {Case{4, 0, 1}, Case{3, 0, 1}, Case{2, 0, 0}, Case{4, 2, 0}}) {
    particles_.emissions.clear();
    stage_.weather = c.weather;
    player_.m_untargetable = c.untargetable;
    // This restarts the motion, which plays once; without it the later cases would stay on the
    // held last frame and emit nothing.
    player_.SetAction(20);
    // One tick ends the first frame and three run the code frame, so four ticks reach the event.
    for (int tick = 0; tick < 4; ++tick) player_.Process();
    ASSERT_EQ(particles_.emissions.size(), c.emissions) << "weather " << c.weather;
    if (c.emissions == 0) continue;
    EXPECT_EQ(particles_.emissions[0].kind, 1027);
    EXPECT_EQ(particles_.emissions[0].motion, 1);
  }
}

TEST_F(PlayerUpdateTest, AFrameEventFiresOnTheThirdTickOfItsFrame) {
  stage_.weather = 4;
  player_.Process();  // the one-tick frame ends: the code frame begins
  ASSERT_EQ(player_.GetFrame(), 1);
  player_.Process();
  EXPECT_TRUE(particles_.emissions.empty());
  player_.Process();
  EXPECT_EQ(particles_.emissions.size(), 1u) << "third tick of the frame";
  player_.Process();
  player_.Process();
  EXPECT_EQ(particles_.emissions.size(), 1u) << "the held last frame does not fire again";
}

TEST_F(PlayerUpdateTest, SoulChangeHoldsTheRestingMotion) {
  player_.m_soulState = 1;
  player_.UpdateAction();
  EXPECT_EQ(player_.GetMotion(), 19);
  player_.SetAction(0);
  player_.m_soulState = 0;
  player_.UpdateAction();
  EXPECT_EQ(player_.GetMotion(), 0);
}

TEST_F(PlayerUpdateTest, TemporaryWeaponIsShownAndPutBackAfterTheSkill) {
  player_.active = 1;
  player_.Layer(jObject_Player::kWeaponLayer).value = 8010012u;
  player_.UpdateAction();
  EXPECT_EQ(player_.Layer(jObject_Player::kWeaponLayer).value, 8010012u) << "untouched";
  player_.m_tempWeaponId = 8010099;
  player_.m_skillId = 31101;
  player_.UpdateAction();
  EXPECT_EQ(player_.Layer(jObject_Player::kWeaponLayer).value, 8010099u);
  EXPECT_EQ(player_.m_savedWeaponId, 8010012);
  // Taking off the temporary weapon needs two updates: the first sees the ended skill and clears
  // the id, the second puts back the saved weapon and clears that in turn.
  player_.m_skillId = 0;
  player_.UpdateAction();
  EXPECT_EQ(player_.m_tempWeaponId, 0) << "the skill is over";
  EXPECT_EQ(player_.Layer(jObject_Player::kWeaponLayer).value, 8010099u);
  player_.UpdateAction();
  EXPECT_EQ(player_.Layer(jObject_Player::kWeaponLayer).value, 8010012u);
  EXPECT_EQ(player_.m_savedWeaponId, 0);
}

}  // namespace
}  // namespace vaelmoor
