/*
 * Checks UpdateMotion2, the tick of the run motion: the dust it raises, the sounds it starts and
 * the ways a run ends. Dust and run sounds depend on the frame and its remaining delay, so the
 * tests set action, frame and delay by hand before a call. Fakes stand in for the map, pool,
 * stage, events and particles; stage and events are inputs, while the particle fake records what
 * was emitted. Both recordings grow with each call, so tests clear them or compare with an earlier
 * count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "objects/player_object.h"
#include "support/event_map_port_fake.h"
#include "support/object_map_port_fake.h"
#include "support/object_pool_port_fake.h"
#include "support/object_stage_port_fake.h"
#include "support/particle_emit_port_fake.h"
#include "support/recording_sound_player.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

// The sound recorder is built with the paths a test expects to hear: the two run sounds in one
// test and the dash's closing sound in another.
constexpr std::string_view kRun = "sound/Cha_Effect/Cha_run.wav";
constexpr std::string_view kSoulRun = "sound/JQV_SND/gha_03.wav";
constexpr std::string_view kDashEnd = "sound/Skill_Effect/Skill_2B_1.wav";

// A running player at (300, 200) in view; the run motion has two frames of delay 2.
class PlayerRunTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    motions_ = test::MakeUniformMotionSet(32);
    player_.motionSet = motions_.get();
    player_.SetPos(300.0, 200.0);
    player_.layer = 1;
    player_.moveSpeed = 7.0f;
    player_.SetAction(2);
    player_.SetDelay(1);  // the first frame's last tick
  }
  void TearDown() override { ResetObjectsState(); }
  std::vector<int32_t> Kinds() const {
    std::vector<int32_t> kinds;
    for (const auto& e : particles_.emissions) kinds.push_back(e.kind);
    return kinds;
  }

  // player_ takes a raw pointer to this set, so the set is declared before it and outlives it.
  std::unique_ptr<jMotionSet> motions_;
  test::ObjectMapPortFake map_;
  test::ObjectPoolPortFake pool_;
  test::ObjectStagePortFake stage_;
  test::EventMapPortFake events_;
  test::ParticleEmitPortFake particles_;
  jObject_Player player_;
};

TEST_F(PlayerRunTest, DustFollowsTheStyleTheWeatherAndTheTheme) {
  struct Case {
    uint8_t style;
    uint8_t variant;
    int32_t weather;
    int32_t theme;
    int32_t kind;
    size_t count;
  };
  // With style and variant 0, weather and theme choose the dust. Weather 0 leaves it to the theme
  // (5, 1 and 9 differ), weather 1 and 4 give 1014, and weather 7 raises dust in theme 42 but not
  // in theme 1. Variant 2 gives the same dust as style 16. The other styles shown have a kind of
  // their own, except 17, which raises none.
  const Case cases[] = {
      {0, 0, 0, 5, 1013, 4},  {0, 0, 1, 5, 1014, 3},  {0, 0, 0, 1, 1008, 3}, {0, 0, 0, 9, 1014, 3},
      {0, 0, 4, 1, 1014, 3},  {0, 0, 7, 42, 1008, 3}, {0, 0, 7, 1, 0, 0},    {0, 0, 9, 42, 0, 0},
      {0, 2, 0, 5, 1031, 6},  {16, 0, 0, 5, 1031, 6}, {3, 0, 0, 5, 1036, 5}, {4, 0, 0, 5, 1038, 1},
      {6, 0, 0, 5, 1052, 10}, {8, 0, 0, 5, 1063, 1},  {17, 0, 0, 5, 0, 0},
  };
  for (const Case& c : cases) {
    particles_.emissions.clear();
    player_.m_jumpEffectStyle = c.style;
    player_.m_jumpDustVariant = c.variant;
    stage_.weather = c.weather;
    stage_.theme = c.theme;
    // Dust comes on the last tick of a frame, so each case puts the delay back to 1 before the
    // call.
    player_.SetDelay(1);
    player_.UpdateMotion2();
    EXPECT_EQ(particles_.emissions.size(), c.count)
        << "style " << int{c.style} << " weather " << c.weather << " theme " << c.theme;
    // Rows with count 0 have no first emission to look at, and their kind 0 is just a filler.
    if (c.count > 0) {
      EXPECT_EQ(particles_.emissions[0].kind, c.kind) << "style " << int{c.style};
      EXPECT_EQ(particles_.emissions[0].layer, 1u);
      EXPECT_EQ(particles_.emissions[0].noCull, 0);
    }
  }
}

TEST_F(PlayerRunTest, DustOnlyOnAFramesLastTickAndNotWhereItIsBarred) {
  player_.SetDelay(2);
  player_.UpdateMotion2();
  EXPECT_TRUE(particles_.emissions.empty());
  struct Case {
    uint8_t untargetable;
    bool quiz, battle;
    int32_t theme, stage;
  };
  // Each row switches on one bar: the untargetable flag, the quiz, the battle, or stage 2 of theme
  // 12. The first three use theme 1, which raises dust when nothing bars it.
  for (const Case& c : {Case{1, false, false, 1, 1}, Case{0, true, false, 1, 1},
                        Case{0, false, true, 1, 1}, Case{0, false, false, 12, 2}}) {
    player_.m_untargetable = c.untargetable;
    events_.ox_quiz = c.quiz;
    events_.whisper_battle = c.battle;
    stage_.theme = c.theme;
    stage_.stage = c.stage;
    player_.SetDelay(1);
    player_.UpdateMotion2();
    EXPECT_TRUE(particles_.emissions.empty()) << c.theme << " " << c.stage;
  }
}

// Facing does more than mirror the place. The first and third puffs are 0.6 and 1.0 in size when
// running left, but 0.4 and 0.8 when running right.
TEST_F(PlayerRunTest, DustRecipesTurnWithTheFacing) {
  stage_.theme = 1;  // recipe A
  player_.direction = -1;
  player_.UpdateMotion2();
  ASSERT_EQ(particles_.emissions.size(), 3u);
  EXPECT_FLOAT_EQ(particles_.emissions[0].scale, 0.6f);
  EXPECT_FLOAT_EQ(particles_.emissions[2].scale, 1.0f);
  EXPECT_EQ(particles_.emissions[0].facing, -1);
  EXPECT_GT(particles_.emissions[0].x, 300.0f) << "dust stays behind the runner";

  // Without clearing, index 0 would still be the first puff of the leftward run.
  particles_.emissions.clear();
  player_.direction = 1;
  player_.SetDelay(1);
  player_.UpdateMotion2();
  EXPECT_FLOAT_EQ(particles_.emissions[0].scale, 0.4f);
  EXPECT_FLOAT_EQ(particles_.emissions[2].scale, 0.8f);
  EXPECT_LT(particles_.emissions[0].x, 300.0f);

  particles_.emissions.clear();
  // The runner still faces right here, so facing -1 on the first two puffs is the recipe's own
  // turn and the third follows the runner.
  player_.m_jumpEffectStyle = 6;  // recipe H: the first two face the other way
  player_.SetDelay(1);
  player_.UpdateMotion2();
  ASSERT_EQ(particles_.emissions.size(), 10u);
  EXPECT_EQ(particles_.emissions[0].facing, -1);
  EXPECT_EQ(particles_.emissions[1].facing, -1);
  EXPECT_EQ(particles_.emissions[2].facing, 1);
}

TEST_F(PlayerRunTest, RunSoundOnTheFirstFrameByForm) {
  test::RecordingSoundPlayer sound({kRun, kSoulRun});
  struct Case {
    uint8_t untargetable;
    uint8_t soul;
    const char16_t* name;
    std::string_view path;  // empty: none
  };
  // The soul form has its own sound while the player is targetable. An untargetable player gets
  // the plain run sound even in soul form, and the untargetable one named GMx gets none.
  for (const Case& c : {Case{0, 0, u"Ann", kRun}, Case{0, 1, u"Ann", kSoulRun},
                        Case{1, 1, u"Ann", kRun}, Case{1, 0, u"GMx", ""}}) {
    const size_t before = sound.Started().size();
    player_.m_untargetable = c.untargetable;
    player_.m_soulForm = c.soul;
    player_.name.Assign(c.name);
    // Setting the action again returns to frame 0, the frame that starts the sound.
    player_.SetAction(2);
    player_.SetDelay(1);
    player_.UpdateMotion2();
    const auto started = sound.Started();
    if (c.path.empty()) {
      EXPECT_EQ(started.size(), before);
    } else {
      ASSERT_EQ(started.size(), before + 1);
      EXPECT_EQ(started.back().path, c.path);
    }
  }
  const size_t before = sound.Started().size();
  // The flag is cleared first, so that the silence does not come from the bar of the last row.
  player_.m_untargetable = 0;
  player_.SetFrame(1);
  player_.SetDelay(1);
  player_.UpdateMotion2();
  EXPECT_EQ(sound.Started().size(), before) << "not on a later frame";
}

// A dash of 10 at speed 6 outlasts one tick (6 covered) but not two (12 covered). The second call
// therefore goes to motion 13 and starts the closing sound.
TEST_F(PlayerRunTest, DashRunEndsAfterItsDistanceAndAStillRunnerStands) {
  test::RecordingSoundPlayer sound({kDashEnd});
  player_.SetDelay(2);
  player_.m_actionStep = 15;
  player_.m_motionParamA = 10.0f;
  player_.moveSpeed = 6.0f;
  player_.UpdateMotion2();
  EXPECT_EQ(player_.GetMotion(), 2);
  player_.UpdateMotion2();
  EXPECT_EQ(player_.GetMotion(), 13);
  ASSERT_EQ(sound.Started().size(), 1u);
  EXPECT_EQ(sound.Started()[0].id, 656);

  player_.SetAction(2);
  player_.moveSpeed = 0.0f;
  // The distance is already below zero, so it is the missing speed alone that keeps this dash from
  // ending. With the step back at 0, the same standstill puts the player in motion 0.
  player_.m_motionParamA = -5.0f;
  player_.UpdateMotion2();
  EXPECT_EQ(player_.GetMotion(), 2) << "a dash without speed neither ends nor stands";
  player_.m_actionStep = 0;
  player_.UpdateMotion2();
  EXPECT_EQ(player_.GetMotion(), 0);
}

TEST_F(PlayerRunTest, OverlayStyleCountsEveryTick) {
  player_.m_jumpEffectStyle = 16;
  // At delay 2 no dust is due, yet the overlay counter rises on both calls, so it does not wait
  // for a frame's last tick.
  player_.SetDelay(2);
  player_.UpdateMotion2();
  player_.UpdateMotion2();
  EXPECT_EQ(player_.m_runEffectTick, 2);
  EXPECT_EQ(player_.m_runEffectShown, 1);
  // A state byte left at 3 and a loop flag left off are both put right by the next tick of the
  // run.
  player_.m_stateByte = 3;
  player_.SetLoop(0);
  player_.UpdateMotion2();
  EXPECT_EQ(player_.m_stateByte, 0);
  EXPECT_EQ(player_.IsLoop(), 1);
}

}  // namespace
}  // namespace vaelmoor
