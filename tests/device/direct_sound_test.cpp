// The second sound player: its output, the music's graph, its states and its volume levels.
#include "device/direct_sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/audio_recording.h"
#include "support/image_record_bytes.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

// Each test starts with a fresh player on a recording output and a song file in the scratch
// folder; Init is left to the test because some check the player before it.
class DirectSoundTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    // Filler with no MP3 frame sync; the tests look only at the byte count and the reported
    // format.
    test::WriteFile("song.mp3", std::vector<uint8_t>(64, 0x11));
    auto output = std::make_unique<RecordingAudioOutput>();
    out_ = output.get();
    sound_ = std::make_unique<CDirectSound>(std::move(output));
  }
  // Borrowed: SetUp moves the output into the player, so use this only while `sound_` lives.
  RecordingAudioOutput* out_ = nullptr;
  std::unique_ptr<CDirectSound> sound_;
};

TEST_F(DirectSoundTest, InitOpensA44kStereo16BitOutput) {
  EXPECT_EQ(sound_->Init(nullptr), 1);
  EXPECT_EQ(out_->open_rate(), 44100);
  EXPECT_EQ(out_->open_bits(), 16);
  EXPECT_EQ(out_->open_channels(), 2);
  CDirectSound silent(std::make_unique<RecordingAudioOutput>(false));
  EXPECT_EQ(silent.Init(nullptr), 0);
}

TEST_F(DirectSoundTest, VolumeLevelsAreHundredthsOfADecibelHeldToTheirRange) {
  ASSERT_EQ(sound_->Init(nullptr), 1);
  EXPECT_EQ(sound_->SetVolume(0.5f), 0) << "no graph yet";
  static const char16_t kSong[] = u"song.mp3";
  sound_->PlayMusic(kSong, nullptr);
  struct Case {
    float v;
    int32_t level;
    float stored;
  };
  // The volume is clamped to 0..1 before it is stored, and the level is -5000 * (1 - v): 0.5 gives
  // -2500, while 1.5 is held to 1.0 and gives 0.
  for (const Case& c : {Case{0.5f, -2500, 0.5f}, Case{1.5f, 0, 1.0f}, Case{-0.2f, -5000, 0.0f},
                        Case{1.0f, 0, 1.0f}, Case{0.0f, -5000, 0.0f}}) {
    EXPECT_EQ(sound_->SetVolume(c.v), 1);
    EXPECT_EQ(sound_->level(), c.level) << c.v;
    EXPECT_EQ(sound_->volume(), c.stored) << c.v;
  }
  // The loop ended on 0.0, so 0.5 is set again before the gain is read; -2500 becomes 10^(-25/20),
  // about 0.056.
  sound_->SetVolume(0.5f);
  ASSERT_EQ(out_->plays().size(), 1u);
  const RecordingAudioOutput::Play* channel = out_->Channel(out_->plays()[0].sample);
  ASSERT_NE(channel, nullptr);
  EXPECT_NEAR(channel->gain, std::pow(10.0f, -1.25f), 1e-5f);  // -25 dB
}

TEST_F(DirectSoundTest, TheSamePathPointerPlaysOnceAndAnEqualTextRestarts) {
  ASSERT_EQ(sound_->Init(nullptr), 1);
  static const char16_t kSong[] = u"song.mp3";
  // Same text at another address: the player compares the path pointer, not the characters, so
  // this one restarts the music.
  const std::u16string copy = kSong;
  EXPECT_EQ(sound_->PlayMusic(kSong, nullptr), 1);
  EXPECT_EQ(sound_->PlayMusic(kSong, nullptr), 1);
  EXPECT_EQ(out_->plays().size(), 1u);
  EXPECT_EQ(out_->plays()[0].format, AudioFormat::kMp3);
  EXPECT_EQ(out_->plays()[0].bytes, 64u);
  EXPECT_EQ(sound_->PlayMusic(copy.c_str(), nullptr), 1);
  EXPECT_EQ(out_->plays().size(), 2u);
  EXPECT_EQ(out_->live_samples(), 1u) << "the old graph is released";
}

TEST_F(DirectSoundTest, StopPauseAndResumeSetTheirStates) {
  // 1 is the state before anything plays as well as while playing, so it does not prove that a
  // graph exists.
  EXPECT_EQ(sound_->state(), 1);
  sound_->Stop();  // no graph: nothing
  EXPECT_EQ(sound_->state(), 1);
  ASSERT_EQ(sound_->Init(nullptr), 1);
  static const char16_t kSong[] = u"song.mp3";
  sound_->PlayMusic(kSong, nullptr);
  const AudioSample graph = out_->plays()[0].sample;
  EXPECT_EQ(out_->Status(graph), kAudioPlaying);
  sound_->Pause();
  EXPECT_EQ(sound_->state(), 2);
  EXPECT_NE(out_->Status(graph), kAudioPlaying);
  sound_->Resume();
  EXPECT_EQ(sound_->state(), 1);
  EXPECT_EQ(out_->Status(graph), kAudioPlaying);
  sound_->Stop();
  EXPECT_EQ(sound_->state(), 0);
  // Stop also clears the path; otherwise the same pointer would count as already playing below.
  EXPECT_EQ(std::u16string(sound_->path()), u"");
  // After a stop the same pointer plays again.
  sound_->PlayMusic(kSong, nullptr);
  // Two PlayMusic calls but three plays, since Resume starts the paused sample through the output
  // again.
  EXPECT_EQ(out_->plays().size(), 3u);
}

}  // namespace
}  // namespace vaelmoor
