// The letter bell: its start, its flight to the chat bar, its ring and rest, and its draw.
#include "stage/letter_bell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/screen_size.h"
#include "net/messenger_stage_port.h"
#include "objects/game_object.h"
#include "objects/object_fixtures.h"
#include "stage_test_fixture.h"
#include "support/recording_sound_player.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

constexpr const char* kArrival = "sound/ETC/paperarrive.wav";

class LetterBellTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    saved_resolution_ = ResolutionIndex;
    ResolutionIndex = 0;  // 1024 x 768
    // Flying two frames, ringing three (the last holds), resting one.
    motions_ = MakeMotionSet({{u"fly", {Frame(2), Frame(2)}},
                              {u"ring", {Frame(1), Frame(1), Frame(0)}},
                              {u"rest", {Frame(3)}}});
    sprite_ = MakeSprite({{20, 16}}, &draws_);
    bell_.sprite = sprite_.get();
    bell_.motionSet = motions_.get();
  }
  void TearDown() override {
    if (g_pProject != nullptr) {
      g_pProject->BellLetter = nullptr;
      g_pProject->BellLetterSprite = nullptr;
    }
    ResolutionIndex = saved_resolution_;
    StageTest::TearDown();
  }
  int32_t Arrivals() const {
    int32_t n = 0;
    for (const RecordingSoundPlayer::Sound& s : sound_.Started())
      n += s.id == 464 && s.path == kArrival ? 1 : 0;
    return n;
  }

  int32_t saved_resolution_ = 0;
  std::vector<DrawCall> draws_;
  std::unique_ptr<jMotionSet> motions_;
  std::unique_ptr<jSprite> sprite_;
  jObject bell_;
  RecordingSoundPlayer sound_{{kArrival}};
};

// A start from any earlier state: running, sound not yet played, flying and shown, placed above
// the left edge by the screen height and aimed at the chat bar at speed 48.
TEST_F(LetterBellTest, AStartSendsTheBellFromTheTopLeftTowardsTheChatBar) {
  struct Case {
    int32_t resolution;
    double startX;
    float targetY;
  };
  for (const Case c : {Case{0, 347.0 - 768.0, 733.0f}, Case{4, 347.0 - 1080.0, 1045.0f}}) {
    SCOPED_TRACE(c.resolution);
    ResolutionIndex = c.resolution;
    bell_.active = 0;
    bell_.kindFlag = 1;
    bell_.SetVisible(0);
    bell_.SetAction(kLetterBellResting);
    bell_.SetPos(312.0, 733.0);
    bell_.moveSpeed = 3.0f;
    StartLetterBell(&bell_);
    EXPECT_EQ(bell_.active, 1);
    EXPECT_EQ(bell_.kindFlag, 0);
    EXPECT_EQ(bell_.IsVisible(), 1);
    EXPECT_EQ(bell_.GetMotion(), kLetterBellFlying);
    EXPECT_DOUBLE_EQ(bell_.x, c.startX);
    EXPECT_DOUBLE_EQ(bell_.y, 0.0);
    EXPECT_EQ(bell_.targetActive, 1);
    EXPECT_FLOAT_EQ(bell_.targetX, 312.0f);
    EXPECT_FLOAT_EQ(bell_.targetY, c.targetY);
    EXPECT_FLOAT_EQ(bell_.moveSpeed, 48.0f);
  }
  StartLetterBell(nullptr);  // no bell loaded: nothing to start
}

// At 1024 x 768 the flight runs from (-421, 0) to (312, 733): a diagonal of 733 * sqrt 2, 48
// pixels a frame. The sound plays once, on the first frame within 600 (frame 10), and the bell
// reports its arrival on the frame after it reached the point.
TEST_F(LetterBellTest, TheFlightMovesFortyEightAFrameAndRingsOnceNearTheEnd) {
  StartLetterBell(&bell_);
  const double step = 48.0 / std::sqrt(2.0);
  struct Sample {
    int frame;
    int arrivals;
  };
  int frame = 0;
  for (const Sample s : {Sample{1, 0}, Sample{5, 0}, Sample{9, 0}, Sample{10, 1}, Sample{21, 1}}) {
    while (frame < s.frame) {
      UpdateLetterBell(&bell_);
      ++frame;
    }
    SCOPED_TRACE(frame);
    EXPECT_NEAR(bell_.x, -421.0 + step * frame, 1e-3);
    EXPECT_NEAR(bell_.y, step * frame, 1e-3);
    EXPECT_EQ(bell_.GetMotion(), kLetterBellFlying);
    EXPECT_EQ(Arrivals(), s.arrivals);
    EXPECT_EQ(bell_.IsVisible(), 1) << "the flight is seen";
  }
  UpdateLetterBell(&bell_);  // frame 22 reaches the point
  EXPECT_DOUBLE_EQ(bell_.x, 312.0);
  EXPECT_DOUBLE_EQ(bell_.y, 733.0);
  EXPECT_EQ(bell_.GetMotion(), kLetterBellFlying);
  UpdateLetterBell(&bell_);  // frame 23 reports the arrival
  EXPECT_EQ(bell_.GetMotion(), kLetterBellRinging);
  EXPECT_EQ(bell_.IsVisible(), 0);
  EXPECT_EQ(Arrivals(), 1);
}

// The ring plays to its last frame hidden, then the bell rests shown at the chat bar, which
// follows the screen height.
TEST_F(LetterBellTest, AfterTheRingTheBellRestsShownAtTheChatBar) {
  StartLetterBell(&bell_);
  int frames = 0;
  while (bell_.GetMotion() == kLetterBellFlying && frames < 100) {
    UpdateLetterBell(&bell_);
    ++frames;
  }
  ASSERT_EQ(bell_.GetMotion(), kLetterBellRinging);
  int ringing = 0;
  int32_t last_ring_frame = -1;
  while (bell_.GetMotion() == kLetterBellRinging && ringing < 50) {
    EXPECT_EQ(bell_.IsVisible(), 0);
    last_ring_frame = bell_.GetFrame();
    UpdateLetterBell(&bell_);
    ++ringing;
  }
  EXPECT_EQ(bell_.GetMotion(), kLetterBellResting);
  EXPECT_EQ(last_ring_frame, 2) << "the ring plays to its last frame first";
  EXPECT_EQ(bell_.IsVisible(), 1);
  ResolutionIndex = 3;  // 1600 x 900
  UpdateLetterBell(&bell_);
  EXPECT_DOUBLE_EQ(bell_.x, 312.0);
  EXPECT_DOUBLE_EQ(bell_.y, 865.0);
  EXPECT_FLOAT_EQ(bell_.targetY, 865.0f);
  EXPECT_EQ(Arrivals(), 1);
}

// A stopped bell (running flag 0) neither moves nor animates.
TEST_F(LetterBellTest, AStoppedBellStaysWhereItIs) {
  StartLetterBell(&bell_);
  UpdateLetterBell(&bell_);
  const double x = bell_.x, y = bell_.y;
  const int32_t delay = bell_.delay;
  bell_.active = 0;
  for (int i = 0; i < 5; ++i) UpdateLetterBell(&bell_);
  EXPECT_DOUBLE_EQ(bell_.x, x);
  EXPECT_DOUBLE_EQ(bell_.y, y);
  EXPECT_EQ(bell_.delay, delay);
  UpdateLetterBell(nullptr);
}

// The bell draws in screen pixels, whatever part of the map is in view, only while it runs and
// is shown.
TEST_F(LetterBellTest, TheBellDrawsInScreenPixelsOnlyWhileRunningAndShown) {
  StartLetterBell(&bell_);
  for (int i = 0; i < 30 && bell_.GetMotion() != kLetterBellResting; ++i) UpdateLetterBell(&bell_);
  ASSERT_EQ(bell_.GetMotion(), kLetterBellResting);
  DrawLetterBell(&bell_);
  // The 20 x 16 frame is centred on the rest point (312, 733).
  ASSERT_EQ(draws_.size(), 1u);
  EXPECT_EQ(draws_[0].x, 302);
  EXPECT_EQ(draws_[0].y, 725);
  EXPECT_EQ(draws_[0].colour, 0xFFFFFFFFu);
  draws_.clear();
  bell_.SetVisible(0);  // pressed
  DrawLetterBell(&bell_);
  bell_.SetVisible(1);
  bell_.active = 0;  // stopped by a stage leave
  DrawLetterBell(&bell_);
  DrawLetterBell(nullptr);
  EXPECT_TRUE(draws_.empty());
}

// The messenger's letter notice reaches the scene's bell through the installed stage adapter,
// which gives it its own sprite set again; without a bell it does nothing.
TEST_F(LetterBellTest, TheLetterNoticeStartsTheScenesBellWithItsOwnSprites) {
  ASSERT_NE(g_pProject, nullptr);
  GetMessengerStagePort().StartLetterBell();
  std::vector<DrawCall> other_draws;
  std::unique_ptr<jSprite> other = MakeSprite({{4, 4}}, &other_draws);
  bell_.sprite = other.get();
  g_pProject->BellLetter = &bell_;
  g_pProject->BellLetterSprite = sprite_.get();
  GetMessengerStagePort().StartLetterBell();
  EXPECT_EQ(bell_.sprite, sprite_.get());
  EXPECT_EQ(bell_.active, 1);
  EXPECT_DOUBLE_EQ(bell_.x, -421.0);
  EXPECT_EQ(bell_.GetMotion(), kLetterBellFlying);
}

}  // namespace
}  // namespace vaelmoor::test
