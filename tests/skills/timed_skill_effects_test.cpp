/*
 * Steps single skill effects one update at a time and checks when they change motion, fade, drift,
 * throw particles or end. A test creates an effect of one kind with Parent, uses Show to place it
 * on a motion and frame with some ticks left, then calls Update, so a case can begin at the
 * decisive frame instead of playing up to it. The glow kinds also read shared alphas and the own
 * player's countdowns, and the sparks of the emitting kinds are collected by a
 * ParticleEmitPortFake.
 */
#include "skills/timed_skill_effects.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "skills/effect_kind_fixture.h"
#include "state/my_info_state.h"
#include "state/own_buffs.h"
#include "state/state_state.h"
#include "support/particle_emit_port_fake.h"

namespace vaelmoor::test {
namespace {

class TimedSkillEffectsTest : public EffectKindTest {
 protected:
  // Updates until the motion leaves `motion` or the effect ends; the number of updates.
  static int32_t UpdatesIn(jObject_Effect& e, int32_t motion) {
    // The update that leaves the motion is counted too. The cap of 500 turns an effect that never
    // moves on into a failed expectation instead of an endless loop.
    int32_t n = 0;
    while (e.inUse != 0 && e.GetMotion() == motion && n < 500) {
      Update(e);
      ++n;
    }
    return n;
  }
};

TEST_F(TimedSkillEffectsTest, ThreeStageTimerChangesMotionAt300And150AndEndsAt0) {
  jObject_Effect& e = Parent(1796);
  e.workA = 500;
  // The timer loses 10 an update: 500 to 300 takes 20 updates, 300 to 150 takes 15 and 150 to 0
  // another 15. Each call goes on from where the one before it stopped, so their order matters.
  EXPECT_EQ(UpdatesIn(e, 0), 20);
  EXPECT_EQ(UpdatesIn(e, 1), 15);
  EXPECT_EQ(UpdatesIn(e, 2), 15);
  EXPECT_EQ(e.inUse, 0);
}

TEST_F(TimedSkillEffectsTest, SlideVanishesNineteenFramesAfterItsLastFrameAndAlsoFades) {
  own_->SetDirection(1);
  jObject_Effect& e = Parent(1512);
  e.moveSpeed = 4.0f;
  Show(e, 0, 0, 3);
  e.alpha = 200.0f;
  Update(e);
  EXPECT_EQ(e.alpha, 240.0f);
  EXPECT_DOUBLE_EQ(e.GetX(), 404.0);  // pinned at the caster, then drifted
  Update(e);
  EXPECT_EQ(e.alpha, 280.0f);
  Update(e);
  EXPECT_EQ(e.alpha, 295.0f);  // raised from the value read capped at 255
  Show(e, 0, 2, 3);
  int32_t n = 0;
  while (e.inUse != 0 && n < 50) {
    Update(e);
    ++n;
  }
  // A fade of 10 a frame takes off only 190 in this time, less than a full alpha of 255, so the
  // end does not wait for the fade to finish.
  EXPECT_EQ(n, 19);
  EXPECT_EQ(e.fading, 1);
  EXPECT_EQ(e.alphaStep, -10.0f);

  // 1330 waits for its last frame before it fades.
  jObject_Effect& flash = Parent(1330);
  Show(flash, 0, 1, 3);
  Update(flash);
  EXPECT_EQ(flash.alpha, 255.0f);
  Show(flash, 0, 2, 3);
  Update(flash);
  EXPECT_EQ(flash.alpha, 241.0f);
}

TEST_F(TimedSkillEffectsTest, DelayedStartsWaitAndAPositiveCounterHolds) {
  jObject_Effect& e = Parent(1632);
  // The phase is a start delay in updates: with 2 the first update still shows motion 0 and the
  // second one starts motion 1.
  e.phase = 2;
  Update(e);
  EXPECT_EQ(e.GetMotion(), 0);
  Update(e);
  EXPECT_EQ(e.GetMotion(), 1);

  jObject_Effect& held = Parent(1636);
  held.phase = 1;
  held.workA = 5;
  for (int32_t n = 0; n < 10; ++n) Update(held);
  EXPECT_EQ(held.GetMotion(), 0);
  EXPECT_EQ(held.workA, 5);
  // A negative counter releases the start that a positive one held, and is reset to 0 in the same
  // update.
  held.workA = -3;
  Update(held);
  EXPECT_EQ(held.GetMotion(), 1);
  EXPECT_EQ(held.workA, 0);
  Show(held, 1, 2, 3);
  Update(held);
  EXPECT_EQ(held.inUse, 0);
}

TEST_F(TimedSkillEffectsTest, StateGlowsKeepTheirAlphaWhileACountdownRuns) {
  MyInfoState& info = InstallOwnInfo();
  auto& alphas = TheAreaEffectState().areaEffectAlpha;
  alphas[5] = 120.0f;
  info.factionAreaTime(2) = 30;  // the second countdown of 2739
  jObject_Effect& e = Parent(2739);
  Update(e);
  EXPECT_EQ(e.alpha, 120.0f);
  EXPECT_EQ(e.workFlagC, 1);
  EXPECT_EQ(e.fading, 0);
  // With the countdown at 0 the glow stops holding the shared alpha and fades by 8 a frame while
  // it grows slightly.
  info.factionAreaTime(2) = 0;
  Update(e);
  EXPECT_EQ(e.fading, 1);
  EXPECT_EQ(e.alphaStep, -8.0f);
  EXPECT_EQ(e.growing, 1);
  EXPECT_EQ(e.scaleStep, 0.001f);

  info.Buffs().areaTimes[4] = 9;  // the fifth countdown: kind 2608
  alphas[4] = 33.0f;
  jObject_Effect& glow = Parent(2608);
  Update(glow);
  EXPECT_EQ(glow.alpha, 33.0f);
}

TEST_F(TimedSkillEffectsTest, SparkTrailThrowsFourSparksFromAFrameTallEnoughAndMovesOn) {
  ParticleEmitPortFake particles;
  jObject_Effect& e = Parent(1325);
  e.SetDirection(-1);
  e.layer = 3;
  Show(e, 0, 0, 3);
  Update(e);
  ASSERT_EQ(particles.emissions.size(), 4u);
  for (const auto& p : particles.emissions) {
    EXPECT_EQ(p.kind, 1059);
    // The sparks appear 30 pixels from the starting x of 500 on the facing side, while the trail
    // itself moves only 10 an update.
    EXPECT_FLOAT_EQ(p.x, 470.0f);
    EXPECT_LE(p.y, 285.0f);
    EXPECT_GE(p.y, 271.0f);  // at most H / 2 - 1 = 14 above
    EXPECT_LE(p.vx, -10.0f);
    EXPECT_EQ(p.layer, 3u);
    EXPECT_EQ(p.facing, -1);
  }
  EXPECT_DOUBLE_EQ(e.GetX(), 490.0);
  // No sparks from the last frame; the trail still moves.
  Show(e, 0, 2, 3);
  Update(e);
  EXPECT_EQ(particles.emissions.size(), 4u);
  EXPECT_DOUBLE_EQ(e.GetX(), 480.0);
}

TEST_F(TimedSkillEffectsTest, FramesWithoutAHeightToDivideEmitNothing) {
  ParticleEmitPortFake particles;
  std::vector<DrawCall> calls;
  auto flat = MakeSprite({{40, 1}}, &calls);  // half height 0
  auto thin = MakeSprite({{0, 10}}, &calls);  // width 0
  for (const int32_t kind : {1325, 1295}) {
    jObject_Effect& e = Parent(kind);
    e.sprite = kind == 1325 ? flat.get() : thin.get();
    // Kind 1295 skips about half of its frames by chance, so a single quiet update would prove
    // little; six in a row make the check meaningful.
    for (int32_t n = 0; n < 6; ++n) {
      Show(e, 0, 0, 3);
      Update(e);
    }
    EXPECT_TRUE(particles.emissions.empty()) << kind;
    e.inUse = 0;
  }
}

TEST_F(TimedSkillEffectsTest, SparkleThrowsPairsOnAboutHalfTheFrames) {
  ParticleEmitPortFake particles;
  jObject_Effect& e = Parent(1295);
  Show(e, 0, 0, 3);
  for (int32_t n = 0; n < 40; ++n) {
    e.SetFrame(0);
    e.SetDelay(3);
    Update(e);
  }
  EXPECT_EQ(particles.emissions.size() % 2, 0u);
  EXPECT_GT(particles.emissions.size(), 0u);
  // Forty updates with a pair each would give 80, so staying below that shows that some frames
  // threw nothing.
  EXPECT_LT(particles.emissions.size(), 80u);
  for (const auto& p : particles.emissions) {
    EXPECT_EQ(p.kind, 1022);
    EXPECT_GE(p.x, 500.0f);
    EXPECT_LT(p.x, 640.0f);
    EXPECT_GE(p.y, 285.0f);
    EXPECT_LT(p.y, 315.0f);
  }
}

}  // namespace
}  // namespace vaelmoor::test
