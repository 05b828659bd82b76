/*
 * Runs the player's particle emitters many times and checks which kinds appear, how often and
 * where. Emission is partly random, so the ambient tests compare counts with loose lower limits,
 * or with exactly zero where a row must be off. The player's fields and the event and stage fakes
 * decide which rows may fire, and the particle fake records what was emitted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "objects/objects_state.h"
#include "objects/player_object.h"
#include "platform/crt_random.h"
#include "support/event_map_port_fake.h"
#include "support/object_stage_port_fake.h"
#include "support/particle_emit_port_fake.h"

namespace vaelmoor {
namespace {

using test::EventMapPortFake;
using test::ObjectStagePortFake;
using test::ParticleEmitPortFake;

// What one emission of the ambient table is, by its kind and its scale.
std::string Row(const ParticleEmitPortFake::Emission& e) {
  if (e.kind == 1030) return "star";
  if (e.kind != 1029) return "other";
  // Kind 1029 is shared by four rows that differ in scale. Comparing floats with == works here
  // because these four values are exactly representable.
  if (e.scale == 4.0f) return "item";
  if (e.scale == 2.0f) return "pet1";
  if (e.scale == 2.5f) return "pet2";
  if (e.scale == 3.0f) return "glow";
  return "other";
}

class PlayerAmbientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetObjectsState();
    // A fixed seed makes the random counts the same on each run.
    CrtSrand(7);
    p_.SetPos(400.0, 300.0);
  }
  // How often each row fired over many ticks; the timed rows are kept running.
  int Count(const std::string& row) {
    particles_.emissions.clear();
    for (int i = 0; i < 600; ++i) {
      // A running timer is topped up to 5 on each pass so that it lasts through all 600, while one
      // at 0 stays off. Afterwards the timer is still above 0, so a test has to clear it to stop
      // that row.
      if (p_.m_auraTimerC > 0) p_.m_auraTimerC = 5;
      if (p_.m_sparkleTimer > 0) p_.m_sparkleTimer = 5;
      p_.EmitAmbientParticles();
    }
    return static_cast<int>(std::count_if(particles_.emissions.begin(), particles_.emissions.end(),
                                          [&](const auto& e) { return Row(e) == row; }));
  }
  ParticleEmitPortFake particles_;
  EventMapPortFake events_;
  ObjectStagePortFake stage_;
  jObject_Player p_;
};

TEST_F(PlayerAmbientTest, AnUntargetableCharacterShowsNoAurasButItsGlowAndStars) {
  p_.m_auraEnabled = 1;
  p_.m_jumpDustVariant = 2;
  EXPECT_GT(Count("item"), 20);
  // From here the item and pet rows must fall silent, while the glow and the stars, started by
  // their timers below, continue.
  p_.m_untargetable = 1;
  p_.m_auraTimerC = 5;
  p_.m_sparkleTimer = 5;
  EXPECT_EQ(Count("item"), 0);
  p_.m_auraKindB = 1;
  EXPECT_EQ(Count("pet1"), 0);
  EXPECT_GT(Count("glow"), 100);
  EXPECT_GT(Count("star"), 60);
}

TEST_F(PlayerAmbientTest, AGlowHidesThePetAuraAndTheQuizMapOnlyTheItemAura) {
  p_.m_auraKindB = 1;
  EXPECT_GT(Count("pet1"), 20);
  p_.m_auraTimerC = 5;
  EXPECT_EQ(Count("pet1"), 0);
  EXPECT_GT(Count("glow"), 100);

  // Count leaves the glow timer running, and a running glow hides the pet aura, so it has to be
  // cleared before the quiz map is tested.
  p_.m_auraTimerC = 0;
  events_.ox_quiz = true;
  EXPECT_GT(Count("pet1"), 20) << "the quiz map keeps the pet aura";
  p_.m_auraKindB = 0;
  p_.m_auraEnabled = 1;
  p_.m_auraForce = 1;
  EXPECT_EQ(Count("item"), 0) << "but not the item aura";
  events_.ox_quiz = false;
  EXPECT_GT(Count("item"), 20);
}

TEST_F(PlayerAmbientTest, OnlyPetAuraKinds1And2EmitAndAMatchStateStopsTheGlow) {
  p_.m_auraKindB = 2;
  EXPECT_GT(Count("pet2"), 20);
  // The glow timer is still 0 here, so the missing pet aura is due to kind 3 and not to a glow
  // hiding it.
  p_.m_auraKindB = 3;
  EXPECT_EQ(Count("pet1") + Count("pet2") + Count("item"), 0);
  p_.m_auraTimerC = 5;
  stage_.event_mode_b = 13;
  EXPECT_EQ(Count("glow"), 0);
}

TEST_F(PlayerAmbientTest, StarTicksCountDownWhetherOrNotASparkIsEmitted) {
  p_.m_sparkleTimer = 3;
  // Five calls on a timer of 3 also show that it stops at 0.
  for (int i = 0; i < 5; ++i) p_.EmitAmbientParticles();
  EXPECT_EQ(p_.m_sparkleTimer, 0);
}

TEST_F(PlayerAmbientTest, StatusSparksFallFromTheRawPosition) {
  p_.bStatusC = 1;
  for (int i = 0; i < 200; ++i) p_.EmitStatusSparks();
  // Without this check an emitter that produced nothing would pass, since the loop below would
  // have no entries to test.
  ASSERT_FALSE(particles_.emissions.empty());
  for (const auto& e : particles_.emissions) {
    EXPECT_EQ(e.kind, 1049);
    EXPECT_EQ(e.layer, 0u);
    EXPECT_GE(e.motion, 3);
    EXPECT_LE(e.motion, 6);
    // Around a player at (400, 300) the sparks start within 30 pixels to either side and between
    // 100 and 50 pixels above.
    EXPECT_GE(e.x, 370.0f);
    EXPECT_LT(e.x, 430.0f);
    EXPECT_GE(e.y, 200.0f);
    EXPECT_LT(e.y, 250.0f);
    EXPECT_GE(e.vy, 10.0f);
  }
}

TEST_F(PlayerAmbientTest, AGatheringHitThrowsDebrisPairsByItemAndTheme) {
  struct Case {
    int32_t item;
    uint8_t quiet;
    int32_t theme;
    size_t particles;
  };
  // With bGatherQuiet at 0 the first two items throw one pair. With it set, the same item gives
  // way to the theme, and theme 20 throws three pairs, as 21 does without an item. Theme 5 without
  // an item, and the last item, give nothing.
  for (const Case& c : {Case{8920011, 0, 0, 2}, Case{8980044, 0, 0, 2}, Case{8920011, 1, 20, 6},
                        Case{0, 0, 21, 6}, Case{0, 0, 5, 0}, Case{8920922, 0, 3, 0}}) {
    particles_.emissions.clear();
    p_.nGatherItem = c.item;
    p_.bGatherQuiet = c.quiet;
    stage_.theme = c.theme;
    p_.EmitGatherDebris();
    EXPECT_EQ(particles_.emissions.size(), c.particles) << c.item << " theme " << c.theme;
    for (size_t i = 0; i < particles_.emissions.size(); ++i) {
      const auto& e = particles_.emissions[i];
      EXPECT_EQ(e.kind, 1014);
      // Even entries face 1 and odd ones -1, so the particles must arrive in strict pairs.
      EXPECT_EQ(e.facing, i % 2 == 0 ? 1 : -1) << "left then right";
      EXPECT_LT(e.vy, -4.0f);
    }
  }
}

}  // namespace
}  // namespace vaelmoor
