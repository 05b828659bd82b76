// The stage's cut-scenes: the movie of each code, the opening's chain and what the end does.
#include "stage/my_stage_flash_scenes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "device/flash_run.h"
#include "device/sound_player.h"
#include "gui/system_message.h"
#include "platform/wide_text.h"
#include "stage/my_stage_map.h"
#include "stage_link_fixture.h"
#include "support/recording_sound_player.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::test {
namespace {

// Drives the cut-scene functions with a fake movie player and checks the movie chosen, the running
// code, the map music and what is sent at the end. A test puts a request in the map's
// FlashPlaying, StartFlashScene plays the matching file, and AdvanceFlashScene reacts once the
// player reports its movie finished. The stage owns the player, so the fake writes what happens to
// it into a SceneLog kept by the fixture, which stays readable after the player is gone.
constexpr std::string_view kMapMusic = "sound/bgm/BGM_chungumgwan.mp3";

// A player whose control exists; its movie ends when the test says so.
struct SceneLog {
  std::vector<std::u16string> played;
  int32_t draws = 0;
  // Set by the player's destructor, which is how a test sees that the stage let go of it.
  bool deleted = false;
  bool finished = false;
};

// Holds only a reference to the log, so the log must outlive the player.
class TestPlayer final : public PFlashRun {
 public:
  explicit TestPlayer(SceneLog& log, bool created = true) : log_(log), created_(created) {}
  ~TestPlayer() override { log_.deleted = true; }
  void Create() override {}
  void Play(const std::u16string& path, int32_t, int32_t, int32_t, int32_t,
            PlatformWindow*) override {
    log_.played.push_back(path);
    // A new movie starts unfinished; otherwise the next movie of a chain would count as ended on
    // the very next step.
    log_.finished = false;
  }
  void UploadFrame() override {}
  void Draw() override { ++log_.draws; }
  bool IsFinished() const override { return log_.finished; }
  bool IsCreated() const override { return created_; }
  void Release() override {}

 private:
  SceneLog& log_;
  bool created_;
};

class FlashScenesTest : public StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    GetStageState().CurrentTheme = 1;
    GetStageState().CurrentStage = 3;
    ClearRecentSystemMessages();
  }
  void TearDown() override {
    // The player must go while log_ still exists: the fixture's own members are destroyed before
    // the base's stage_, and the player's destructor writes to the log.
    DeleteFlashPlayer(*stage_);
    StageLinkTest::TearDown();
  }
  void Start(uint8_t request, bool created = true) {
    // FlashPlaying carries the request in and the running code out: request 6, for example, reads
    // back as code 5 once its movie plays.
    stage_->Map().FlashPlaying = request;
    StartFlashScene(*stage_, std::make_unique<TestPlayer>(log_, created));
  }
  // The movie ends; the next frame's step sees it.
  void End() {
    log_.finished = true;
    AdvanceFlashScene(*stage_);
  }
  std::u16string LastFile() const {
    if (log_.played.empty()) return u"";
    const std::u16string& path = log_.played.back();
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is returned.
    return path.substr(path.rfind(u'/') + 1);
  }
  // Counts starts rather than asking for the status, so a restart can be told from music that
  // simply went on.
  size_t MusicStarts() const {
    size_t n = 0;
    for (const RecordingAudioOutput::Play& play : sound_.output()->plays())
      if (play.label == kMapMusic) ++n;
    return n;
  }
  bool MusicPlaying() const { return g_pMSound->GetMusicStatus() == kAudioPlaying; }

  RecordingSoundPlayer sound_{{kMapMusic}};
  SceneLog log_;
};

TEST_F(FlashScenesTest, TheOpeningPlaysItsThreeMoviesOnOnePlayerThenTheMapMusicReturns) {
  PlayMapBgm(*stage_, 1, 3);
  ASSERT_TRUE(MusicPlaying());
  Start(0);
  EXPECT_EQ(LastFile(), u"Cartoon.fls");
  const std::u16string expected_folder = u"/zChina/Flash/Cartoon.fls";
  EXPECT_EQ(log_.played.back().substr(log_.played.back().size() - expected_folder.size()),
            expected_folder);
  EXPECT_EQ(IsFlashPlaying(*stage_), 1);
  EXPECT_FALSE(MusicPlaying());
  // Kept to show that the chain reuses this player; it is compared only before the last movie
  // ends, while the object still exists.
  PFlashRun* player = stage_->Map().FlashPlayer.get();
  // A frame that is not the end changes nothing; the frame is drawn.
  AdvanceFlashScene(*stage_);
  DrawFlashMovie(*stage_);
  EXPECT_EQ(IsFlashPlaying(*stage_), 1);
  EXPECT_EQ(log_.draws, 1);
  End();
  EXPECT_EQ(LastFile(), u"Cartoon2.fls");
  EXPECT_EQ(IsFlashPlaying(*stage_), 2);
  End();
  EXPECT_EQ(LastFile(), u"OP01.fls");
  EXPECT_EQ(IsFlashPlaying(*stage_), 3);
  EXPECT_EQ(stage_->Map().FlashPlayer.get(), player);
  EXPECT_FALSE(log_.deleted);
  // Taken just before the last movie ends, so the one extra start can only come from that step.
  const size_t starts = MusicStarts();
  End();
  EXPECT_EQ(log_.played.size(), 3u);
  EXPECT_TRUE(log_.deleted);
  EXPECT_EQ(stage_->Map().FlashPlayer, nullptr);
  EXPECT_EQ(IsFlashPlaying(*stage_), 0);
  EXPECT_EQ(MusicStarts(), starts + 1);
  EXPECT_TRUE(MusicPlaying());
  DrawFlashMovie(*stage_);
  EXPECT_EQ(log_.draws, 1);
}

TEST_F(FlashScenesTest, EachRequestPlaysItsMovieAndCodesOfAPlayingSceneStartNothing) {
  struct Case {
    uint8_t request;
    const char16_t* file;
    uint8_t code;
  };
  // Requests 6 to 10 run under the code one lower, while 11 and 12 keep their own number.
  const Case cases[] = {{6, u"3thJob.fls", 5},  {7, u"NewJob.fls", 6},   {8, u"OP03.fls", 7},
                        {9, u"OP04.fls", 8},    {10, u"NewJob2.fls", 9}, {11, u"NewJob3.fls", 11},
                        {12, u"4thJob.fls", 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    log_ = {};
    Start(c.request);
    EXPECT_EQ(LastFile(), c.file);
    EXPECT_EQ(IsFlashPlaying(*stage_), c.code);
    End();
    EXPECT_EQ(log_.played.size(), 1u) << "a single movie does not chain";
    EXPECT_EQ(IsFlashPlaying(*stage_), 0);
    EXPECT_TRUE(log_.deleted);
  }
  // These requests have no movie to start, so FlashPlaying must keep the value it was given.
  for (uint8_t request : {1, 2, 3, 4, 5, 13}) {
    log_ = {};
    Start(request);
    EXPECT_TRUE(log_.played.empty()) << int{request};
    EXPECT_EQ(stage_->Map().FlashPlaying, request);
  }
}

TEST_F(FlashScenesTest, TheThirdJobMovieEndsWithItsNoticeAndTheSecondNewJobMovieWithMessage757) {
  StringTableFixture strings({1015498});
  Start(6);
  End();
  const auto popups = RecentSystemMessages();
  ASSERT_FALSE(popups.empty());
  EXPECT_EQ(popups.back().text, u"T1015498");
  // The result is dropped on purpose: this takes away what was sent so far, so the later check
  // sees the second movie's message alone.
  Sent();
  Start(10);
  ASSERT_EQ(IsFlashPlaying(*stage_), 9);
  End();
  // Little-endian fields: F5 02 is 0x02F5 = 757, and 18 00 is 24, the length of the whole message.
  const std::vector<uint8_t> expected = {0x05, 0x01, 0xF5, 0x02, 0x18, 0x00, 0x12, 0x04,
                                         0,    0,    0,    0,    0,    0,    0,    0,
                                         0,    0,    0,    0,    0xFF, 0,    0,    0};
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], expected);
}

TEST_F(FlashScenesTest, WithoutAFlashControlNoSceneCountsAsPlayingAndTheMusicGoesOn) {
  PlayMapBgm(*stage_, 1, 3);
  ASSERT_TRUE(MusicPlaying());
  Start(0, false);
  EXPECT_EQ(LastFile(), u"Cartoon.fls");
  EXPECT_EQ(IsFlashPlaying(*stage_), 0);
  EXPECT_TRUE(MusicPlaying());
  // The next frame's step does nothing; the player stays until the next start.
  End();
  // Still one path: the finished movie does not lead on to Cartoon2.fls, because the scene never
  // counted as playing.
  EXPECT_EQ(log_.played.size(), 1u);
  EXPECT_NE(stage_->Map().FlashPlayer, nullptr);
  // The platform's own player has no control either.
  DeleteFlashPlayer(*stage_);
  StartFlashScene(*stage_);
  EXPECT_EQ(IsFlashPlaying(*stage_), 0);
  EXPECT_TRUE(MusicPlaying());
  // No player at all: no scene.
  StartFlashScene(*stage_, nullptr);
  EXPECT_EQ(stage_->Map().FlashPlayer, nullptr);
  EXPECT_EQ(IsFlashPlaying(*stage_), 0);
}

}  // namespace
}  // namespace vaelmoor::test
