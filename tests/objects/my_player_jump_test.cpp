/*
 * Drives the player's jump by hand, from take-off in motion 5 through the rise in motion 6 to
 * motion 7, one UpdateAction call at a time. The particle fake collects the dust each step throws,
 * and flags on the event map fake choose the maps that suppress it. Emissions pile up within a
 * test unless cleared, so the later counts are running totals.
 */
#include "my_player_test_support.h"
#include "support/event_map_port_fake.h"
#include "support/particle_emit_port_fake.h"

namespace vaelmoor::test {
namespace {

class MyPlayerJumpTest : public MyPlayerTest {
 protected:
  // Motion 5 on its last frame with its time run out.
  void TakeOff() {
    player_.SetAction(5);
    player_.SetFrame(1);
    player_.SetDelay(0);
    player_.UpdateAction();
  }
  ParticleEmitPortFake particles_;
  EventMapPortFake events_;
};

TEST_F(MyPlayerJumpTest, TakeOffDustByFootstepKind) {
  struct Case {
    uint8_t kind;
    size_t particles;
    int32_t firstKind;
  };
  // Kinds 16 and 17 still take off but throw nothing, so firstKind goes unchecked for them.
  const Case cases[] = {{0, 2, 1009},  {1, 24, 1032}, {3, 18, 1037}, {4, 4, 1039},
                        {6, 40, 1052}, {9, 2, 1064},  {16, 0, 0},    {17, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    particles_.emissions.clear();
    player_.m_nFootEffectKind = c.kind;
    TakeOff();
    EXPECT_EQ(player_.GetMotion(), 6);
    ASSERT_EQ(particles_.emissions.size(), c.particles);
    if (c.particles > 0) {
      EXPECT_EQ(particles_.emissions[0].kind, c.firstKind);
      EXPECT_EQ(particles_.emissions[0].count, 1);
    }
  }
}

TEST_F(MyPlayerJumpTest, TakeOffWaitsForTheAnimationAndSomeStatesThrowNoDust) {
  player_.SetAction(5);
  player_.SetLoop(1);
  player_.UpdateAction();
  EXPECT_EQ(player_.GetMotion(), 5);
  EXPECT_EQ(player_.IsLoop(), 0);  // hidden during the take-off

  // Each state is set alone and reset before the next, so one empty check at the end covers them
  // all.
  player_.m_actionStep = 25;
  TakeOff();
  EXPECT_EQ(player_.GetMotion(), 6);
  player_.m_actionStep = 0;
  player_.m_nHideState = 1;
  TakeOff();
  player_.m_nHideState = 0;
  events_.whisper_battle = true;
  TakeOff();
  EXPECT_TRUE(particles_.emissions.empty());
}

TEST_F(MyPlayerJumpTest, RiseTrailsDustOnlyWhileFasterThanFifteen) {
  player_.m_nFootEffectKind = 16;
  player_.SetAction(6);
  // The limit is strict: exactly 15 upward (negative speed) leaves no trail, 15.1 does.
  player_.speed = -15.0f;
  player_.UpdateAction();
  EXPECT_TRUE(particles_.emissions.empty());
  player_.speed = -15.1f;
  player_.UpdateAction();
  ASSERT_EQ(particles_.emissions.size(), 2u);
  EXPECT_EQ(particles_.emissions[0].kind, 1031);
  EXPECT_EQ(particles_.emissions[0].scale, 0.8f);
  EXPECT_EQ(player_.GetMotion(), 6);

  // The battle maps keep the trail; the quiz map stops it.
  events_.whisper_battle = true;
  player_.UpdateAction();
  // Two more on top of the first two; the quiz map then adds none.
  EXPECT_EQ(particles_.emissions.size(), 4u);
  events_.ox_quiz = true;
  player_.UpdateAction();
  EXPECT_EQ(particles_.emissions.size(), 4u);

  player_.speed = 0.0f;
  player_.UpdateAction();
  EXPECT_EQ(player_.GetMotion(), 7);
}

}  // namespace
}  // namespace vaelmoor::test
