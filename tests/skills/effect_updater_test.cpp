/*
 * Checks what the effect updater does around the code of the single kinds: ending effects that
 * leave the world, doing nothing without a started stage or a map, and playing a sound when a
 * waiting effect wakes. The tests put effects straight into pool slots and run one update at a
 * time. The edge tests call the updater directly, while the sound tests go through the world's
 * update port, whose flag says whether the effect was waiting before this update.
 */
#include "skills/effect_updater.h"

#include <memory>

#include "skills_test_fixture.h"
#include "support/recording_sound_player.h"
#include "world/map_view.h"

namespace vaelmoor::test {
namespace {

constexpr std::string_view kWakeSound = "sound/Mob_Effect/70_Attack2.wav";

class EffectUpdaterTest : public SkillsTest {
 protected:
  // A map of 1000 x 600 pixels.
  void LoadWorldRect() {
    // The edge checks need just the world rectangle, so no tiles are loaded.
    g_pProject->mapView = std::make_unique<jMapView>();
    g_pProject->mapView->worldRect = Rect{0, 0, 1000, 600};
  }
  void TearDown() override {
    // The project may already be gone, hence the null check; the map view is dropped before the
    // base TearDown runs.
    if (g_pProject != nullptr) g_pProject->mapView.reset();
    SkillsTest::TearDown();
  }
};

TEST_F(EffectUpdaterTest, OutOfWorldChecks) {
  LoadWorldRect();
  struct Case {
    int32_t kind;
    int32_t skill;
    double x;
    double y;
    bool ends;
  };
  // The margin is 48 pixels and still counts as inside: x may run from -48 to 1000 + 48 = 1048,
  // and y down to 600 + 48 = 648.
  const Case cases[] = {
      {1990, 0, -48.0, 100.0, false},  // on the margin
      {1990, 0, -48.1, 100.0, true},
      {1990, 0, 1048.0, 100.0, false},
      {1990, 0, 1048.1, 100.0, true},
      {1990, 0, 500.0, 648.1, true},
      {1990, 0, 500.0, 648.0, false},
      {1990, 0, 500.0, -500.0, false},  // above the top alone ends nothing
      {1472, 0, -400.0, 100.0, false},  // kept at the side edges
      {3498, 0, 2000.0, 100.0, false},
      {1990, 13207, -400.0, 100.0, false},
      {1990, 14107, 2000.0, 100.0, false},
      {1472, 0, -400.0, -48.1, true},  // ... but not past a corner
      {3498, 0, 2000.0, -48.1, true},
      {1472, 0, 500.0, 700.0, true},  // nor below the bottom
  };
  for (const Case& c : cases) {
    jObject_Effect& e = PooledEffect(0, c.kind, c.x, c.y);
    e.skillId = c.skill;
    e.workA = 1000;  // projectiles among them are still in flight
    e.moveSpeed = 8.0f;
    EffectUpdater::UpdateEffect(&e);
    EXPECT_EQ(e.inUse == 0, c.ends) << c.kind << " at " << c.x << ", " << c.y;
  }
}

TEST_F(EffectUpdaterTest, InactiveEffectsStillEndAtTheEdge) {
  LoadWorldRect();
  // At x -100 the effect is beyond the -48 margin, so it must end although it is inactive.
  jObject_Effect& e = PooledEffect(0, 1990, -100.0, 10.0);
  e.active = 0;
  EffectUpdater::UpdateEffect(&e);
  EXPECT_EQ(e.inUse, 0);
}

TEST_F(EffectUpdaterTest, NothingHappensBeforeTheStageIsCreatedOrWithoutAMap) {
  LoadWorldRect();
  // This position would end the effect in a normal update, so inUse staying 1 proves that the
  // update stopped early.
  jObject_Effect& e = PooledEffect(0, 1990, -100.0, 10.0);
  stage_->StageStarted = 0;
  EffectUpdater::UpdateEffect(&e);
  EXPECT_EQ(e.inUse, 1);
  EffectUpdater::UpdateEffect(nullptr);

  // The stage is started again, which leaves the missing map as the reason for the second early
  // stop.
  stage_->StageStarted = 1;
  g_pProject->mapView.reset();
  EffectUpdater::UpdateEffect(&e);
  EXPECT_EQ(e.inUse, 1);
}

TEST_F(EffectUpdaterTest, KindsWithoutCodeReachOnlyTheTail) {
  LoadWorldRect();
  for (int32_t kind : {100, 2759, 2800}) {
    jObject_Effect& e = PooledEffect(0, kind, 500.0, 300.0);
    // An arbitrary value that code belonging to a kind would be likely to change.
    e.workA = 33;
    e.motion = 0;
    EffectUpdater::UpdateEffect(&e);
    EXPECT_EQ(e.inUse, 1) << kind;
    EXPECT_EQ(e.active, 1) << kind;
    EXPECT_EQ(e.workA, 33) << kind;
    EXPECT_EQ(e.GetX(), 500.0) << kind;
  }
}

TEST_F(EffectUpdaterTest, WakingKind3970PlaysItsSoundOnceThroughTheWorldUpdatePort) {
  RecordingSoundPlayer sounds({kWakeSound});
  jObject_Effect& e = PooledEffect(0, 3970, 410.0, 300.0);
  e.soundPending = 1;
  EffectUpdatePort& port = GetEffectUpdatePort();
  port.UpdateEffect(e, true);  // still waiting: no sound
  // The test clears the flag itself to stand for the wait running out between two updates.
  e.soundPending = 0;
  port.UpdateEffect(e, true);  // woke in this frame
  port.UpdateEffect(e, false);
  jObject_Effect& other = PooledEffect(1, 3971, 410.0, 300.0);
  port.UpdateEffect(other, true);  // another kind wakes silently
  const auto started = sounds.Started();
  // Four updates give one sound: the waiting one, the one with a false flag and the one of kind
  // 3971 stay silent.
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].id, 243);
  EXPECT_EQ(started[0].path, kWakeSound);
}

// Has no waking update at all, so a sound started too early cannot be mistaken for the proper one.
TEST_F(EffectUpdaterTest, WakingEffectStaysSilentWhileItStillWaits) {
  RecordingSoundPlayer sounds({kWakeSound});
  jObject_Effect& e = PooledEffect(0, 3970, 410.0, 300.0);
  e.soundPending = 1;
  GetEffectUpdatePort().UpdateEffect(e, true);
  EXPECT_TRUE(sounds.Started().empty());
}

}  // namespace
}  // namespace vaelmoor::test
