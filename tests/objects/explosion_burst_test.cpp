#include "objects/explosion_burst.h"

#include <gtest/gtest.h>

#include "../resources/resource_test_files.h"
#include "objects/objects_state.h"
#include "platform/crt_random.h"
#include "support/particle_emit_port_fake.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

class ExplosionBurstTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ResetObjectsState();
    CrtSrand(1);
  }

  test::ScratchDir dir_;
  test::ParticleEmitPortFake particles_;
};

TEST_F(ExplosionBurstTest, StartsWithoutResourcesWhenTheFilesDoNotLoad) {
  ExplosionBurst& burst = MonsterExplosionBurst;
  burst.Start(100, 50, 1, 40, ExplosionBurst::kSpritePath, ExplosionBurst::kMotionPath);
  EXPECT_EQ(burst.sprite, nullptr);
  EXPECT_EQ(burst.motionSet, nullptr);
  burst.Update();
  EXPECT_EQ(burst.ticks, 40);
  EXPECT_EQ(burst.active, 1);
  EXPECT_TRUE(particles_.emissions.empty());

  // A sprite without its motion file keeps neither.
  test::WriteTestSprite("Data/OBJ/Other/Explosion.spr", "/Data/OBJ/Other/Explosion.spr");
  burst.Start(100, 50, 1, 40, ExplosionBurst::kSpritePath, ExplosionBurst::kMotionPath);
  EXPECT_EQ(burst.sprite, nullptr);
  EXPECT_EQ(burst.motionSet, nullptr);
}

TEST_F(ExplosionBurstTest, LoadsWhateverTheCaseOfTheFilesAndRunsFortyFrames) {
  test::WriteTestSprite("data/obj/other/explosion.spr", "/Data/OBJ/Other/Explosion.spr");
  test::WriteTestMotion("data/obj/other/explosion.mot", "/Data/OBJ/Other/Explosion.mot", 1);
  ExplosionBurst& burst = MonsterExplosionBurst;
  burst.Start(100, 50, 1, 40, ExplosionBurst::kSpritePath, ExplosionBurst::kMotionPath);
  ASSERT_NE(burst.sprite, nullptr);
  ASSERT_NE(burst.motionSet, nullptr);

  // Replay the draws: tick 40 has its centre group, and 40, 30, 20 and 10 their random groups.
  CrtSrand(77);
  struct Group {
    float x, y, scale;
  };
  std::vector<Group> expected;
  for (int tick = 40; tick >= 1; --tick) {
    if (tick == 40) expected.push_back({100.0f, 50.0f, 1.0f});
    if (tick % 10 != 0) continue;
    const int n = CrtRand() % 5 + 1;
    for (int i = 0; i < n; ++i) {
      const int dy = CrtRand() % 400 - 200;
      const int dx = CrtRand() % 600 - 300;
      expected.push_back({static_cast<float>(100 + dx), static_cast<float>(50 + dy), 1.5f});
    }
  }
  CrtSrand(77);
  for (int frame = 0; frame < 45; ++frame) burst.Update();
  EXPECT_EQ(burst.ticks, 0);
  EXPECT_EQ(burst.active, 0);
  ASSERT_EQ(particles_.emissions.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(particles_.emissions[i].kind, 1046);
    EXPECT_EQ(particles_.emissions[i].sprite, burst.sprite.get());
    EXPECT_FLOAT_EQ(particles_.emissions[i].x, expected[i].x) << i;
    EXPECT_FLOAT_EQ(particles_.emissions[i].y, expected[i].y) << i;
    EXPECT_FLOAT_EQ(particles_.emissions[i].scale, expected[i].scale) << i;
    EXPECT_EQ(particles_.emissions[i].noCull, 1);
  }
}

}  // namespace
}  // namespace vaelmoor
