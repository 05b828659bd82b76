// The local player's particle auras, skill trails and low-health pulse.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

#include "objects/my_player_object.h"
#include "objects/objects_state.h"
#include "platform/crt_random.h"
#include "support/event_map_port_fake.h"
#include "support/object_stage_port_fake.h"
#include "support/own_vitals_port_fake.h"
#include "support/particle_emit_port_fake.h"

namespace vaelmoor {
namespace {

// The Case tables below hold lambdas that reach stage_ and events_ through a reference to this
// fixture, so its members have to be public: protected ones could not be reached that way from a
// test's derived class.
class MyPlayerAurasTest : public ::testing::Test {
 public:
  // The random source gets a fixed seed because emission is partly by chance. Full health, 100 of
  // 100, keeps the low-health pulse off until a test lowers it.
  void SetUp() override {
    ResetObjectsState();
    CrtSrand(1);
    player_.x = 500.0;
    player_.y = 400.0;
    player_.layer = 2;
    own_.hp = 100;
    own_.max_hp = 100;
  }
  // The kinds and effect scales emitted over many ticks of the aura step.
  std::set<float> AuraScales(int ticks = 400) { return AuraScalesOf(player_, ticks); }
  // Clears the record first, so the result covers this call alone. The raw emissions stay in
  // particles_ afterwards, and a test can go on to inspect the ones behind the last result.
  std::set<float> AuraScalesOf(jObject_MyPlayer& player, int ticks = 400) {
    particles_.emissions.clear();
    for (int i = 0; i < ticks; ++i) player.EmitAuraParticles();
    std::set<float> scales;
    for (const auto& e : particles_.emissions) scales.insert(e.scale);
    return scales;
  }

  // The fakes are declared before player_, so they are constructed before it and destroyed after
  // it.
  test::ParticleEmitPortFake particles_;
  test::EventMapPortFake events_;
  test::ObjectStagePortFake stage_;
  test::OwnVitalsPortFake own_;
  jObject_MyPlayer player_;
};

// Emitter 1 scales by 4, 2 by 2, 3 by 3 and the sparkle by 1.
TEST_F(MyPlayerAurasTest, ThePetAuraGivesWayToTheSecondPetAura) {
  player_.m_auraMode = 2;
  EXPECT_EQ(AuraScales(), (std::set<float>{4.0f}));
  player_.m_auraKindB = 1;
  EXPECT_EQ(AuraScales(), (std::set<float>{2.0f})) << "kind B above 0 skips emitter 1";
  // These are the emissions of the second AuraScales call, so they belong to kind B alone. Around
  // a player at (500, 400) they lie within 40 px to either side and 50 to just under 100 px above,
  // on the player's own layer 2.
  for (const auto& e : particles_.emissions) {
    EXPECT_EQ(e.kind, 1029);
    EXPECT_EQ(e.layer, 2u);
    EXPECT_GE(e.x, 460.0f);
    EXPECT_LT(e.x, 540.0f);
    EXPECT_LE(e.y, 350.0f);
    EXPECT_GT(e.y, 300.0f);
    EXPECT_EQ(e.noCull, 0);
  }
}

TEST_F(MyPlayerAurasTest, EachStopConditionSilencesThePetAuras) {
  // apply is a plain function pointer, so its lambdas cannot capture; the fixture and the player
  // under test are passed in instead.
  struct Case {
    const char* what;
    void (*apply)(MyPlayerAurasTest&, jObject_MyPlayer&);
  };
  const Case cases[] = {
      {"stealth", [](MyPlayerAurasTest&, jObject_MyPlayer& p) { p.m_stealth = 1; }},
      {"view mode 2",
       [](MyPlayerAurasTest& t, jObject_MyPlayer&) { t.stage_.screen_view_mode = 2; }},
      {"blocked", [](MyPlayerAurasTest&, jObject_MyPlayer& p) { p.m_auraBlocked = 1; }},
      {"battle map",
       [](MyPlayerAurasTest& t, jObject_MyPlayer&) { t.events_.whisper_battle = true; }},
      {"gt event map", [](MyPlayerAurasTest& t, jObject_MyPlayer&) { t.events_.gt_event = true; }},
  };
  for (const Case& c : cases) {
    for (uint8_t kindB : {uint8_t{0}, uint8_t{1}}) {
      // A new player in each pass drops the stealth and blocked bytes of the case before, while
      // the shared fakes must be reset by hand.
      jObject_MyPlayer player;
      stage_.screen_view_mode = 0;
      events_.whisper_battle = events_.gt_event = false;
      player.m_auraMode = 2;
      player.m_auraKindB = kindB;
      // The same setup must emit before the condition is applied, or the empty result after it
      // would prove nothing.
      ASSERT_FALSE(AuraScalesOf(player).empty());
      c.apply(*this, player);
      EXPECT_TRUE(AuraScalesOf(player).empty()) << c.what << ", kind B " << int{kindB};
    }
  }
  // Neither mode 2 nor the force byte: no first aura.
  stage_.screen_view_mode = 0;
  // The last case leaves gt_event true, which would silence player_ for the wrong reason.
  events_.whisper_battle = events_.gt_event = false;
  EXPECT_TRUE(AuraScales().empty());
  // The force byte alone is enough for emitter 1: m_auraMode of player_ was not set in this test.
  player_.m_auraForce = 1;
  EXPECT_EQ(AuraScales(), (std::set<float>{4.0f}));
}

TEST_F(MyPlayerAurasTest, TheEventAuraStopsOnEventStateThirteen) {
  player_.m_auraTimerC = 5;
  EXPECT_EQ(AuraScales(), (std::set<float>{3.0f}));
  stage_.event_mode_b = 13;
  EXPECT_TRUE(AuraScales().empty());
}

TEST_F(MyPlayerAurasTest, TheSparkleCountsDownOnlyWhileTheViewModeIsBelowTwo) {
  player_.m_sparkleTimer = 50;
  // At view mode 2 the timer is held, not just hidden: ten ticks leave it at 50.
  stage_.screen_view_mode = 2;
  EXPECT_TRUE(AuraScales(10).empty());
  EXPECT_EQ(player_.m_sparkleTimer, 50);
  stage_.screen_view_mode = 1;
  const std::set<float> scales = AuraScales(10);
  EXPECT_EQ(player_.m_sparkleTimer, 40);
  // Ten ticks may emit nothing by chance, so an empty set is accepted too; only a scale other than
  // 1 fails.
  EXPECT_TRUE(scales.empty() || scales == std::set<float>{1.0f});
  // A hundred more ticks on a timer of 40 show that it stops at 0 and does not go negative.
  AuraScales(100);
  EXPECT_EQ(player_.m_sparkleTimer, 0);
}

TEST_F(MyPlayerAurasTest, SkillTrailsFollowTheAuraBytes) {
  // Reduces each emission to its kind and the sign of vy, since the speed itself varies. The raw
  // emissions of the last run remain for the range checks at the end.
  auto kinds = [&] {
    particles_.emissions.clear();
    for (int i = 0; i < 300; ++i) player_.EmitSkillTrails();
    std::set<std::pair<int32_t, float>> out;  // (kind, vertical motion)
    for (const auto& e : particles_.emissions) out.insert({e.kind, e.vy < 0.0f ? -1.0f : 1.0f});
    return out;
  };
  EXPECT_TRUE(kinds().empty());
  player_.m_auraFlags.flag403 = 1;
  EXPECT_EQ(kinds(), (std::set<std::pair<int32_t, float>>{{1049, -1.0f}}));
  EXPECT_EQ(player_.m_trailFlags[4], 1);
  // Cleared so that the next set comes from the other byte alone.
  player_.m_auraFlags.flag403 = 0;
  player_.m_byAuraOn842 = 1;
  EXPECT_EQ(kinds(), (std::set<std::pair<int32_t, float>>{{1049, 1.0f}}))
      << "the first four bytes rise with b above 10";
  for (const auto& e : particles_.emissions) {
    EXPECT_GE(e.vy, 10.0f);
    EXPECT_LT(e.vy, 12.0f);
    // Trails go to layer 0, although the player stands on layer 2.
    EXPECT_EQ(e.layer, 0u);
  }
}

// Each stance and value the 402 and 702 handlers keep lights its trail byte, and so the rising
// trail; a cleared player has none.
TEST_F(MyPlayerAurasTest, The402StancesAnd702ValuesLightTheRisingTrail) {
  // byte is the index in m_trailFlags that the setter must light. Three of the sources share index
  // 2.
  struct Case {
    const char* what;
    void (*set)(jObject_MyPlayer&);
    size_t byte;
  };
  const Case cases[] = {
      {"10410", [](jObject_MyPlayer& p) { p.m_auraFlags.stance402[0] = 1; }, 0},
      {"13411", [](jObject_MyPlayer& p) { p.m_auraFlags.stance402[2] = 1; }, 1},
      {"11410", [](jObject_MyPlayer& p) { p.m_auraFlags.stance402[1] = 1; }, 2},
      {"14411", [](jObject_MyPlayer& p) { p.m_auraFlags.stance402[3] = 1; }, 2},
      {"recoil", [](jObject_MyPlayer& p) { p.m_combat.recoilLevel = 5; }, 2},
      {"33203", [](jObject_MyPlayer& p) { p.m_auraActiveB = 90; }, 3},
  };
  // Each case needs its own player, as a source set by an earlier case would keep its byte lit.
  for (const Case& c : cases) {
    jObject_MyPlayer player;
    player.x = 500.0;
    player.y = 400.0;
    c.set(player);
    particles_.emissions.clear();
    for (int i = 0; i < 200; ++i) player.EmitSkillTrails();
    // All four bytes are compared, so a source that lights a wrong or an additional one fails as
    // well.
    for (size_t b = 0; b < 4; ++b)
      EXPECT_EQ(player.m_trailFlags[b], b == c.byte ? 1 : 0) << c.what << " byte " << b;
    ASSERT_FALSE(particles_.emissions.empty()) << c.what;
    for (const auto& e : particles_.emissions) EXPECT_GE(e.vy, 10.0f) << c.what;
  }
}

TEST_F(MyPlayerAurasTest, TheLowHealthPulseStartsBelowAFifthAndRunsFrom255) {
  // A fifth of 100 is 20 and the comparison is strict: 19 starts the pulse, and 20 further down
  // ends it.
  own_.hp = 19;
  player_.StepLowHealthPulse();
  EXPECT_EQ(player_.m_lowHpPulse, 1);
  EXPECT_EQ(player_.m_lowHpAlpha, 255) << "from 50 straight to 255";
  player_.StepLowHealthPulse();
  EXPECT_EQ(player_.m_lowHpAlpha, 247);
  // Each step takes 8 off. From 247, 24 steps lead to 55, and the 25th restarts at 255 instead of
  // going to 47.
  for (int i = 0; i < 25; ++i) player_.StepLowHealthPulse();
  EXPECT_EQ(player_.m_lowHpAlpha, 255) << "back to 255 after 55";
  own_.hp = 20;
  // Stopping also puts the alpha back to its resting value of 50.
  player_.StepLowHealthPulse();
  EXPECT_EQ(player_.m_lowHpPulse, 0);
  EXPECT_EQ(player_.m_lowHpAlpha, 50);
}

TEST_F(MyPlayerAurasTest, AMaximumHealthOfZeroStopsThePulse) {
  // The pulse has to be running first, so that the stop at a maximum of 0 can be seen.
  own_.hp = 1;
  player_.StepLowHealthPulse();
  ASSERT_EQ(player_.m_lowHpPulse, 1);
  own_.hp = 0;
  own_.max_hp = 0;
  player_.StepLowHealthPulse();
  EXPECT_EQ(player_.m_lowHpPulse, 0);
  EXPECT_EQ(player_.m_lowHpAlpha, 50);
  // 0 of 100 would start the pulse if the own state were there, so a pulse still at 0 shows that
  // the step left early.
  own_.has_state = false;
  own_.max_hp = 100;
  player_.StepLowHealthPulse();
  EXPECT_EQ(player_.m_lowHpPulse, 0) << "without the own state nothing changes";
}

}  // namespace
}  // namespace vaelmoor
