#include <string_view>
#include <vector>

#include "my_player_test_support.h"
#include "platform/crt_random.h"
#include "support/particle_emit_port_fake.h"
#include "support/recording_sound_player.h"
#include "support/scratch_dir.h"

namespace vaelmoor::test {
namespace {

constexpr std::string_view kCast = "sound/ETC/fishing1.wav";
constexpr std::string_view kCaught = "sound/ETC/fishing4.wav";
constexpr std::string_view kFind = "sound/ETC/mining1.wav";
constexpr std::string_view kSwingA = "sound/ETC/mining2-1.wav";
constexpr std::string_view kSwingB = "sound/ETC/mining2-2.wav";
constexpr std::string_view kFound = "sound/ETC/mining3.wav";

// The skill motions' character (every motion five frames of delay 4) with its sounds recorded.
class MyPlayerFishingTest : public MyPlayerTest {
 protected:
  void SetUp() override {
    MyPlayerTest::SetUp();
    UseFiveFrameSkillMotions();
  }
  // The sounds started since the last mark.
  void MarkSounds() { mark_ = sound_.Started().size(); }
  std::vector<int32_t> SoundIds() const {
    std::vector<int32_t> ids;
    const auto started = sound_.Started();
    for (size_t i = mark_; i < started.size(); ++i) ids.push_back(started[i].id);
    return ids;
  }
  size_t mark_ = 0;
  // Ticks until the frame step reaches `frame` of motion 12; false when it never does.
  bool RunToFrame(int32_t frame) {
    for (int32_t i = 0; i < 200; ++i) {
      player_.Process();
      if (player_.GetMotion() == 12 && player_.GetFrame() == frame) return true;
    }
    return false;
  }
  void StartMining() {
    player_.m_gatherState = 1;
    player_.SetAction(12);
    player_.SetLoop(1);
  }

  ScratchDir dir_;
  RecordingSoundPlayer sound_{kCast, kCaught, kFind, kSwingA, kSwingB, kFound};
  ParticleEmitPortFake particles_;
};

TEST_F(MyPlayerFishingTest, TheCatchShowsItsItemThenRecasts) {
  for (const int32_t item : {8000001, 0}) {
    SCOPED_TRACE(item);
    MarkSounds();
    player_.m_fishingState = 1;
    player_.m_fishingNextState = 2;
    player_.m_catchItemId = item;
    player_.m_catchTimer = 280;
    player_.m_rodAngle = -7.0f;
    int32_t caughtAt = -1;
    int32_t recastAt = -1;
    for (int32_t tick = 1; tick <= 280; ++tick) {
      const size_t before = sound_.Started().size();
      player_.UpdateFishing();
      for (size_t i = before; i < sound_.Started().size(); ++i) {
        if (sound_.Started()[i].id == 482) caughtAt = tick;
        if (sound_.Started()[i].id == 479) recastAt = tick;
      }
      if (tick < 280) {
        ASSERT_EQ(player_.m_rodAngle, 0.0f) << tick;
      }
    }
    EXPECT_EQ(caughtAt, item != 0 ? 160 : -1);
    EXPECT_EQ(recastAt, 280);
    EXPECT_EQ(player_.GetMotion(), 12);
    EXPECT_EQ(player_.m_rodAngle, -30.0f);
    EXPECT_EQ(player_.m_fishingState, 2);
    EXPECT_EQ(player_.m_fishingNextState, 0);
    EXPECT_EQ(player_.m_catchItemId, 0);
    EXPECT_EQ(player_.m_catchTimer, 0);
  }
}

TEST_F(MyPlayerFishingTest, TheLineBobsBetweenItsBands) {
  player_.m_fishingState = 1;
  struct Case {
    float from;
    uint8_t up;
    float to;
    uint8_t upAfter;
  };
  const Case cases[] = {
      {-5.0f, 1, -4.88f, 1},  {-0.96f, 1, -0.86f, 0}, {-30.0f, 0, -30.2f, 1},
      {-20.0f, 1, -19.8f, 1}, {-3.0f, 0, -3.08f, 0},  {-9.98f, 0, -10.02f, 1},
  };
  for (const Case& c : cases) {
    player_.m_rodAngle = c.from;
    player_.m_bobUp = c.up;
    player_.UpdateFishing();
    EXPECT_NEAR(player_.m_rodAngle, c.to, 1e-4) << c.from;
    EXPECT_EQ(player_.m_bobUp, c.upAfter) << c.from;
  }
  // Not fishing: the rod rests.
  player_.m_fishingState = 0;
  player_.UpdateFishing();
  EXPECT_EQ(player_.m_rodAngle, 0.0f);
}

TEST_F(MyPlayerFishingTest, TheCaughtIconSwingsAndSettles) {
  // A seed whose first five draws start no new swing.
  uint32_t seed = 1;
  for (;; ++seed) {
    CrtSrand(seed);
    bool quiet = true;
    for (int32_t i = 0; i < 5; ++i) quiet = quiet && CrtRand() % 50 != 0;
    if (quiet) break;
  }
  CrtSrand(seed);
  player_.m_fishingState = 1;
  player_.m_catchTimer = 200;
  player_.m_catchAngle = 45.0f;
  player_.m_catchSwingFrames = 4;
  std::vector<float> angles;
  for (int32_t i = 0; i < 5; ++i) {
    player_.UpdateFishing();
    angles.push_back(player_.m_catchAngle);
  }
  // The last swing frame settles at once; then the icon rests at 45.
  EXPECT_EQ(angles, (std::vector<float>{30.0f, 15.0f, 30.0f, 45.0f, 45.0f}));
}

// Theme 20 without a find: frame 3 throws three pairs of chips, one pair per start frame, and
// plays one of the two swing sounds.
TEST_F(MyPlayerFishingTest, TheSwingThrowsChipsAndSoundsOnFrameThree) {
  struct Case {
    int32_t theme;
    size_t chips;
  };
  for (const Case c : {Case{20, 6u}, Case{21, 6u}, Case{5, 0u}}) {
    SCOPED_TRACE(c.theme);
    stage_.theme = c.theme;
    particles_.emissions.clear();
    MarkSounds();
    StartMining();
    ASSERT_TRUE(RunToFrame(3));
    EXPECT_EQ(player_.GetDelay(), 4);
    ASSERT_EQ(particles_.emissions.size(), c.chips);
    std::vector<int32_t> frames;
    for (const auto& e : particles_.emissions) {
      frames.push_back(e.motion);
      EXPECT_EQ(e.kind, 1014);
      EXPECT_GE(e.gravity, 3.0f);
      EXPECT_LE(e.gravity, 8.0f);
      EXPECT_EQ(e.vx < 0.0f, e.facing == 1);
      EXPECT_LE(e.vy, -5.0f);
    }
    if (c.chips != 0) {
      EXPECT_EQ(frames, (std::vector<int32_t>{0, 0, 1, 1, 2, 2}));
    }
    const auto ids = SoundIds();
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_TRUE(ids[0] == 488 || ids[0] == 489);
  }
}

// The other frames of the swing run at half speed; a restart waits 12 ticks on its first frame.
TEST_F(MyPlayerFishingTest, TheSwingDoublesItsFrameDelays) {
  StartMining();
  ASSERT_TRUE(RunToFrame(1));
  EXPECT_EQ(player_.GetDelay(), 8);
  ASSERT_TRUE(RunToFrame(0));
  EXPECT_EQ(player_.GetDelay(), 12);
}

TEST_F(MyPlayerFishingTest, AnOreFindChipsItsOreThenPosesAndSwingsOn) {
  stage_.theme = 20;
  StartMining();
  player_.m_gatherItemId = 8920011;
  player_.m_gatherTimer = 40;
  ASSERT_TRUE(RunToFrame(3));
  ASSERT_EQ(particles_.emissions.size(), 2u);
  EXPECT_EQ(particles_.emissions[0].motion, 3);
  EXPECT_EQ(particles_.emissions[0].gravity, 9.0f);
  EXPECT_EQ(player_.GetDelay(), 14);
  EXPECT_EQ(SoundIds(), (std::vector<int32_t>{487}));
  // The end of the swing plays the find, and the pose holds for the find's 40 ticks.
  int32_t poseTicks = 0;
  for (int32_t i = 0; i < 200 && player_.m_gatherItemId != 0; ++i) {
    player_.Process();
    if (player_.GetMotion() == 8) ++poseTicks;
  }
  EXPECT_EQ(SoundIds(), (std::vector<int32_t>{487, 490}));
  EXPECT_EQ(poseTicks, 40);
  EXPECT_EQ(player_.GetMotion(), 12);
  EXPECT_EQ(player_.m_gatherSoundDone, 0);
}

// A find after frame 3: the first swing end only clears the late byte, the second plays the find.
TEST_F(MyPlayerFishingTest, ALateFindWaitsOneSwing) {
  StartMining();
  ASSERT_TRUE(RunToFrame(4));
  player_.m_gatherItemId = 8920011;
  player_.m_gatherTimer = 40;
  player_.m_gatherLate = 1;
  MarkSounds();
  for (int32_t i = 0; i < 100 && player_.m_gatherLate != 0; ++i) player_.Process();
  EXPECT_EQ(player_.m_gatherLate, 0);
  EXPECT_TRUE(SoundIds().empty());
  for (int32_t i = 0; i < 200 && player_.GetMotion() != 8; ++i) player_.Process();
  EXPECT_EQ(player_.GetMotion(), 8);
  const auto ids = SoundIds();
  ASSERT_FALSE(ids.empty());
  EXPECT_EQ(ids.back(), 490);
}

}  // namespace
}  // namespace vaelmoor::test
