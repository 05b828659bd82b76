#include "skills/firecrackers.h"

#include <gtest/gtest.h>

#include "device/sound_player.h"
#include "platform/crt_random.h"
#include "skills/effect_kind_fixture.h"
#include "support/particle_emit_port_fake.h"
#include "support/recording_sound_player.h"

namespace vaelmoor::test {
namespace {

class FirecrackersTest : public EffectKindTest {
 protected:
  // A seed whose first draw gives burst pattern `pattern` for a kind with its own sprite.
  static uint32_t SeedForPattern(int32_t pattern) {
    for (uint32_t seed = 1; seed < 1000; ++seed) {
      CrtSrand(seed);
      if (CrtRand() % 4 == pattern) return seed;
    }
    return 0;
  }
  // A rising shell at (500, 300) whose move target is its own place.
  jObject_Effect& ReadyShell(int32_t kind) {
    jObject_Effect& e = Parent(kind);
    Show(e, 2, 0, 3);
    e.SetMoveTarget(500.0f, 300.0f);
    return e;
  }
};

TEST_F(FirecrackersTest, ShellWaitsLaunchesWithItsSoundAndRisesSlowing) {
  RecordingSoundPlayer sounds({"sound/ETC/firecracker_s.wav"});
  jObject_Effect& e = Parent(101);
  Update(e);  // startDelay 0: the launch at once
  EXPECT_EQ(e.GetMotion(), 1);

  jObject_Effect& late = Parent(185);
  late.phase = 2;
  Update(late);
  Update(late);
  EXPECT_EQ(late.GetMotion(), 0);
  Update(late);
  EXPECT_EQ(late.GetMotion(), 1);
  Show(late, 1, 2, 0);
  Update(late);
  EXPECT_EQ(late.GetMotion(), 2);
  ASSERT_EQ(sounds.Started().size(), 1u);
  EXPECT_EQ(sounds.Started()[0].id, 470);
  late.moveSpeed = 15.0f;
  late.SetMoveTarget(500.0f, 100.0f);
  Update(late);
  EXPECT_FLOAT_EQ(late.moveSpeed, 14.7f);
  EXPECT_EQ(late.IsLoop(), 1);
  EXPECT_LT(late.GetY(), 300.0);
  EXPECT_EQ(late.inUse, 1);
}

TEST_F(FirecrackersTest, SpiralBurstEmitsThirtyTwoParticlesEachWithItsBang) {
  RecordingSoundPlayer sounds({"sound/ETC/firecracker_e2.wav"});
  ParticleEmitPortFake particles;
  const uint32_t seed = SeedForPattern(1);
  ASSERT_NE(seed, 0u);
  jObject_Effect& e = ReadyShell(130);
  CrtSrand(seed);
  Update(e);
  EXPECT_EQ(e.inUse, 0);
  ASSERT_EQ(particles.emissions.size(), 32u);
  for (const auto& p : particles.emissions) {
    EXPECT_EQ(p.kind, 1017);
    EXPECT_FLOAT_EQ(p.x, 500.0f);
    EXPECT_FLOAT_EQ(p.scale, 1.5f);
    EXPECT_EQ(p.gravity, 0.0f);
  }
  // Every bang is asked for: the sound bank starts one on each of its channels; the last eight
  // find no idle channel in the same frame.
  const auto started = sounds.Started();
  ASSERT_EQ(started.size(), static_cast<size_t>(CMSound::kBankChannels));
  for (const auto& s : started) EXPECT_EQ(s.id, 472);
}

TEST_F(FirecrackersTest, RingAndClusterBursts) {
  ParticleEmitPortFake particles;
  struct Case {
    int32_t pattern;
    size_t particles;
  };
  for (const Case c : {Case{0, 12}, Case{2, 30}, Case{3, 25}}) {
    particles.emissions.clear();
    const uint32_t seed = SeedForPattern(c.pattern);
    ASSERT_NE(seed, 0u);
    jObject_Effect& e = ReadyShell(131);
    CrtSrand(seed);
    Update(e);
    EXPECT_EQ(particles.emissions.size(), c.particles) << c.pattern;
  }
}

}  // namespace
}  // namespace vaelmoor::test
