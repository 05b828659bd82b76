/*
 * Checks motion 2, the run, one tick at a time: the dust sprite chosen, the particles a tick
 * emits, what silences them, and how a run or a dash ends. The tests write their inputs straight
 * into the player, stage and event fakes, call RunDustSprite or UpdateAction, then read back the
 * result. Emissions pile up in the particle fake until a test clears them.
 */
#include "my_player_test_support.h"
#include "support/event_map_port_fake.h"
#include "support/particle_emit_port_fake.h"

namespace vaelmoor::test {
namespace {

class MyPlayerRunTest : public MyPlayerTest {
 protected:
  // One run tick on a frame whose time runs out (the dust tick).
  void DustTick() {
    player_.SetAction(2);
    player_.SetFrame(1);
    player_.SetDelay(1);
    player_.UpdateAction();
  }
  ParticleEmitPortFake particles_;
  EventMapPortFake events_;
};

TEST_F(MyPlayerRunTest, DustSpriteByFootstepKindWeatherAndTheme) {
  struct Case {
    uint8_t kind;
    int32_t weather;
    int32_t theme;
    uint8_t special;
    int32_t pcBang;
    int32_t dust;
  };
  // Weather 7 gives 0 on theme 1 but 2201 on theme 42, so the theme is part of that choice.
  const Case cases[] = {
      {16, 0, 1, 0, 0, 2268}, {0, 0, 1, 1, 0, 2243},  {0, 0, 9, 0, 0, 2230},  {0, 0, 8, 0, 0, 2222},
      {0, 0, 44, 0, 0, 2220}, {0, 0, 5, 0, 0, 2221},  {0, 0, 1, 0, 0, 2201},  {0, 2, 1, 0, 0, 2223},
      {0, 6, 1, 0, 0, 2233},  {0, 7, 42, 0, 0, 2201}, {0, 7, 1, 0, 0, 0},     {0, 9, 1, 0, 0, 0},
      {0, 0, 1, 0, 2, 2235},  {3, 0, 1, 0, 0, 2236},  {15, 0, 1, 0, 0, 2266}, {17, 0, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // The cast prints the kind as a number, since a uint8_t streams as a character.
    SCOPED_TRACE(testing::Message() << int(c.kind) << " w" << c.weather << " t" << c.theme);
    player_.m_nFootEffectKind = c.kind;
    stage_.weather = c.weather;
    stage_.theme = c.theme;
    own_.special_look = c.special;
    own_.pc_bang_type = c.pcBang;
    EXPECT_EQ(player_.RunDustSprite(), c.dust);
  }
}

TEST_F(MyPlayerRunTest, ParticlesPerFrameByFootstepKind) {
  struct Case {
    uint8_t kind;
    size_t particles;
  };
  const Case cases[] = {{0, 3},  {1, 6}, {2, 6}, {3, 5},  {4, 1}, {5, 6},
                        {6, 10}, {7, 6}, {8, 1}, {15, 1}, {16, 6}};
  // At speed 0 the run would end in motion 0 instead of staying in motion 2.
  player_.moveSpeed = 6.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    particles_.emissions.clear();
    player_.m_nFootEffectKind = c.kind;
    DustTick();
    EXPECT_EQ(particles_.emissions.size(), c.particles);
    EXPECT_EQ(player_.GetMotion(), 2);
  }
  // Only on the tick whose frame time runs out.
  particles_.emissions.clear();
  // Kind 16, the last case, gave 6 particles at delay 1; at delay 2 the same tick gives none.
  player_.SetDelay(2);
  player_.UpdateAction();
  EXPECT_TRUE(particles_.emissions.empty());
}

TEST_F(MyPlayerRunTest, NoDustWhileHiddenOrOnTheQuietMaps) {
  player_.moveSpeed = 6.0f;
  player_.m_nHideState = 1;
  DustTick();
  // Shown again, so the ticks below are quiet because of the map alone. Nothing is cleared between
  // the four ticks, so one emission from any of them fails the final check.
  player_.m_nHideState = 0;
  stage_.theme = 12;
  stage_.stage = 2;
  DustTick();
  stage_.theme = 3;
  events_.ox_quiz = true;
  DustTick();
  events_.ox_quiz = false;
  events_.whisper_battle = true;
  DustTick();
  EXPECT_TRUE(particles_.emissions.empty());
}

TEST_F(MyPlayerRunTest, TheRunEndsAtZeroSpeedAndADashAtItsDistance) {
  player_.SetAction(2);
  player_.moveSpeed = 0.0001f;
  player_.UpdateAction();
  EXPECT_EQ(player_.GetMotion(), 2);
  player_.moveSpeed = 0.0f;
  player_.UpdateAction();
  EXPECT_EQ(player_.GetMotion(), 0);

  player_.SetAction(2);
  // Step 15 makes the run a dash, which spends the speed from its distance each tick: 10 - 6
  // leaves 4, and the next 6 uses that up and leads to motion 13.
  player_.m_actionStep = 15;
  player_.m_fDashDistance = 10.0f;
  player_.UpdateAction();  // no speed: the dash waits
  EXPECT_EQ(player_.GetMotion(), 2);
  EXPECT_EQ(player_.m_fDashDistance, 10.0f);
  player_.moveSpeed = 6.0f;
  player_.UpdateAction();
  EXPECT_EQ(player_.m_fDashDistance, 4.0f);
  EXPECT_EQ(player_.GetMotion(), 2);
  player_.UpdateAction();
  EXPECT_EQ(player_.GetMotion(), 13);

  // Footstep kind 16 marks the run and counts its ticks; other motions clear both.
  player_.m_actionStep = 0;
  player_.m_nFootEffectKind = 16;
  player_.SetAction(2);
  player_.UpdateAction();
  player_.UpdateAction();
  EXPECT_EQ(player_.m_bRunFlag, 1);
  EXPECT_EQ(player_.m_nRunValue, 2);
  player_.SetAction(13);
  player_.UpdateAction();
  EXPECT_EQ(player_.m_bRunFlag, 0);
  EXPECT_EQ(player_.m_nRunValue, 0);
}

}  // namespace
}  // namespace vaelmoor::test
