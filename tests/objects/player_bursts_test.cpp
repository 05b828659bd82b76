/*
 * Tests the particle bursts a player sends out for its look, its ride mode, its soul change and
 * its weapon. Recording fakes stand in for the particle systems, so a test can count the emissions
 * and check their kind and position, which is relative to the player. The boxes of the current
 * body frame decide where particles may start, and the soul change is stepped tick by tick through
 * its states.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "objects/player_object.h"
#include "platform/crt_random.h"
#include "support/object_map_port_fake.h"
#include "support/object_pool_port_fake.h"
#include "support/sprite_particles_fake.h"

namespace vaelmoor {
namespace {

// A player at (400, 300) inside the view whose body frame has two emission boxes: box 0 wide
// and to the left of the feet, box 1 far to the right.
class PlayerBurstsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CrtSrand(7);
    body_ = test::MakeSprite({{40, 80}}, &calls_);
    jSpriteFrame& f = body_->frames[0];
    f.boxCount = 2;
    f.boxes = std::make_unique<CollisionBox[]>(2);
    // The four values are left, right, top and bottom relative to the feet, so this box spans x
    // from -40 to 0.
    f.boxes[0] = CollisionBox{-40, 0, -100, 0};
    f.boxes[1] = CollisionBox{200, 260, -100, 0};
    motions_ = test::MakeUniformMotionSet(32);
    player_.sprite = body_.get();
    player_.motionSet = motions_.get();
    player_.SetPos(400.0, 300.0);
    auto look = std::make_unique<test::SpriteParticlesFake>();
    // Ownership moves to the player on the next line; this pointer only observes, and stays valid
    // while the player keeps that particle object.
    look_ = look.get();
    player_.m_particles = std::move(look);
  }
  void TearDown() override { ResetObjectsState(); }

  // MakeSprite receives this vector's address, so it is declared before body_ and outlives it.
  std::vector<test::DrawCall> calls_;
  std::unique_ptr<jSprite> body_;
  std::unique_ptr<jMotionSet> motions_;
  test::ObjectMapPortFake map_;
  test::ObjectPoolPortFake pool_;
  test::SpriteParticlesFake* look_ = nullptr;
  jObject_Player player_;
};

TEST_F(PlayerBurstsTest, LookBurstSkipsTheSecondBoxAndPlacesItsParticlesRelative) {
  player_.EmitLookBurst(0, 5, 2.4f);
  ASSERT_EQ(look_->emissions.size(), 5u) << "box 0 only";
  for (const auto& e : look_->emissions) {
    EXPECT_EQ(e.kind, 1021);
    // Positions are relative: the player stands at x 400, yet the values lie between -40 and 0.
    // Any from box 1 would be 200 or more.
    EXPECT_LE(e.x, 0.0f) << "from the left box, never the right one";
    EXPECT_GE(e.x, -40.0f);
    EXPECT_FLOAT_EQ(e.gravity, -1.0f);
    EXPECT_FLOAT_EQ(e.scale, 2.4f);
    EXPECT_EQ(e.noCull, 1);
  }
  look_->emissions.clear();
  player_.EmitLookBurst(1, 1, 1.6f);
  ASSERT_EQ(look_->emissions.size(), 1u);
  EXPECT_EQ(look_->emissions[0].kind, 1020);
  EXPECT_FLOAT_EQ(look_->emissions[0].gravity, -1.5f);
  look_->emissions.clear();
  // Kind 0 maps to particle 1021 with gravity -1 and kind 1 to 1020 with -1.5; kind 2 has no entry
  // and must emit nothing.
  player_.EmitLookBurst(2, 3, 1.0f);
  EXPECT_TRUE(look_->emissions.empty()) << "no third kind";
}

TEST_F(PlayerBurstsTest, APlayerIsMadeWithItsOwnParticles) {
  jObject_Player fresh;
  EXPECT_NE(fresh.m_particles, nullptr);
}

TEST_F(PlayerBurstsTest, LookBurstNeedsTheViewAndNoSoulRide) {
  player_.SetPos(1400.0, 300.0);  // the view's right edge is 800: 300 pixels beyond is 1100
  player_.EmitLookBurst(0, 2, 1.0f);
  EXPECT_TRUE(look_->emissions.empty());
  player_.SetPos(1100.0, 300.0);  // on the margin: still in
  player_.EmitLookBurst(0, 2, 1.0f);
  EXPECT_EQ(look_->emissions.size(), 2u);
  look_->emissions.clear();
  // The player is still on the margin, where a burst has just worked, so the silence that follows
  // is due to ride mode 3.
  player_.m_rideMode = 3;
  player_.EmitLookBurst(0, 2, 1.0f);
  EXPECT_TRUE(look_->emissions.empty());
}

TEST_F(PlayerBurstsTest, RideModeBurstsBeforeItStoresTheMode) {
  struct Case {
    uint8_t before, mode;
    size_t count;
  };
  // The third row shows the order: going from 3 to 1 would give 10 particles if the new mode were
  // stored first, but the old 3 still blocks the burst. Mode 4 is stored without any burst.
  for (const Case& c : {Case{0, 1, 10}, Case{0, 2, 15}, Case{3, 1, 0}, Case{0, 4, 0}}) {
    look_->emissions.clear();
    player_.m_rideMode = c.before;
    player_.SetRideMode(c.mode);
    EXPECT_EQ(look_->emissions.size(), c.count) << int{c.before} << " -> " << int{c.mode};
    EXPECT_EQ(player_.m_rideMode, c.mode);
  }
}

TEST_F(PlayerBurstsTest, SoulChangeWaitsTenTicksThenRunsItsParticlesForForty) {
  player_.m_soulState = 0;
  // Nine ticks leave state 0 in place and the tenth moves to state 1. Another 39 keep it there,
  // and the fortieth moves to state 3.
  for (int tick = 1; tick < 10; ++tick) player_.UpdateSoulState();
  EXPECT_EQ(player_.m_soulState, 0);
  EXPECT_EQ(player_.m_soulParticles, nullptr) << "no particles while waiting";
  player_.UpdateSoulState();
  EXPECT_EQ(player_.m_soulState, 1);
  for (int tick = 1; tick < 40; ++tick) player_.UpdateSoulState();
  EXPECT_EQ(player_.m_soulState, 1);
  ASSERT_NE(player_.m_soulParticles, nullptr) << "made on first use";
  player_.UpdateSoulState();
  EXPECT_EQ(player_.m_soulState, 3);
  player_.UpdateSoulState();
  EXPECT_EQ(player_.m_soulState, 3) << "later steps are not this step's";
}

TEST_F(PlayerBurstsTest, SoulParticlesComeFromEveryNonEmptyBoxOneTimeInFour) {
  auto soul = std::make_unique<test::SpriteParticlesFake>();
  test::SpriteParticlesFake* made = soul.get();
  player_.m_soulParticles = std::move(soul);
  body_->frames[0].boxes[1] = CollisionBox{5, 5, 7, 7};  // empty: skipped
  for (int i = 0; i < 400; ++i) player_.EmitSoulParticles();
  // A chance of one in four over 400 calls and one usable box gives about 100 emissions; the
  // limits of 60 and 140 leave room for the random spread.
  EXPECT_GT(made->emissions.size(), 60u);
  EXPECT_LT(made->emissions.size(), 140u);
  for (const auto& e : made->emissions) {
    EXPECT_EQ(e.kind, 1010);
    EXPECT_LE(e.x, 0.0f);
    EXPECT_FLOAT_EQ(e.vy, 1.0f);
  }
  // A box of no width draws by a modulus of one instead of dividing by zero.
  body_->frames[0].boxes[0] = CollisionBox{3, 3, -50, 0};
  for (int i = 0; i < 8; ++i) player_.EmitSoulParticles();
}

// Hands out recording particle systems to the sprite instances, remembering the last one.
class RecordingWorld final : public SpriteInstanceWorld {
 public:
  // Registers itself as the global world, and the destructor takes it out again, so the global
  // does not point at a dead object once the test ends.
  RecordingWorld() { SetSpriteInstanceWorld(this); }
  ~RecordingWorld() override { SetSpriteInstanceWorld(nullptr); }
  std::unique_ptr<SpriteParticles> CreateParticles() override {
    auto made = std::make_unique<test::SpriteParticlesFake>();
    // Remembered before ownership passes to the caller, so this pointer is valid only while the
    // sprite keeps its particles.
    last = made.get();
    return made;
  }
  int32_t MapViewWidth() const override { return 800; }
  int32_t MapViewHeight() const override { return 600; }
  double CameraX() const override { return 0.0; }
  double CameraY() const override { return 0.0; }
  test::SpriteParticlesFake* last = nullptr;
};

TEST_F(PlayerBurstsTest, ChangingTheMotionClearsTheWeaponParticlesKeepingItDoesNot) {
  // Has to exist before the weapon layer is set, because the layer's particles are requested from
  // the registered world.
  RecordingWorld world;
  player_.SetWeaponLayer(nullptr, nullptr, 1);
  test::SpriteParticlesFake* w = world.last;
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(player_.Layer(jObject_Player::kWeaponLayer).GetParticles(), w);
  player_.SetAction(0);
  // The baseline is taken after SetAction(0), so clears made during set-up do not count.
  const int32_t clears = w->clears;
  // A changed frame and a filled hold make the rewind visible while the particle count stays the
  // same.
  player_.m_frameValues[1] = 9;
  player_.SetFrame(1);
  player_.SetAction(0);
  EXPECT_EQ(w->clears, clears) << "the same motion keeps its particles";
  EXPECT_EQ(player_.GetFrame(), 0) << "but rewinds";
  EXPECT_EQ(player_.m_frameValues[1], 0) << "and clears the holds";
  player_.SetAction(1);
  // A real change of motion clears the weapon's particles exactly once.
  EXPECT_EQ(w->clears, clears + 1);
}

}  // namespace
}  // namespace vaelmoor
