/*
 * Drives an audio output that accepts calls before its library is loaded, placed over a recording
 * output that shows what was passed on. While the load is pending, Open succeeds and samples,
 * data, volumes and starts are only remembered. FinishOpening, called once loaded_ is true, opens
 * the real output and hands over what should still be playing; later calls go straight through.
 * The tests cover that handover, the limits of the waiting state, a late open that fails and a
 * library that is ready from the start.
 */
#include "platform/late_audio_output.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio_recording.h"
#include "platform/log_sink.h"

namespace vaelmoor {
namespace {

// The contents do not matter here; differing sizes merely keep the images apart.
AudioImage Bytes(size_t count) {
  return std::make_shared<const std::vector<uint8_t>>(count, uint8_t{1});
}

// The late output over a recording one, with the library's load ended when the test says so.
class LateAudioOutputTest : public ::testing::Test {
 protected:
  // late_ takes ownership of the recording output, so real_ is a borrowed pointer, taken before
  // the move and valid only while late_ lives. The callback reads loaded_ at each call, which lets
  // a test end the load later by setting the flag.
  void Make(bool real_opens = true) {
    auto real = std::make_unique<RecordingAudioOutput>(real_opens);
    real_ = real.get();
    late_ = std::make_unique<LateAudioOutput>(std::move(real), [this] { return loaded_; });
  }
  // Runs even when an ASSERT ends a test early, so no sink keeps a reference to that test's dead
  // local vector.
  void TearDown() override { SetPlatformLogSink(nullptr); }

  bool loaded_ = false;
  RecordingAudioOutput* real_ = nullptr;
  // Declared last and so destroyed first, while loaded_, which its callback reads, still exists.
  std::unique_ptr<LateAudioOutput> late_;
};

TEST_F(LateAudioOutputTest, WhatIsAskedForBeforeTheLibraryPlaysOnceItIsIn) {
  Make();
  ASSERT_TRUE(late_->Open(44100, 16, 2));
  EXPECT_TRUE(late_->waiting());
  EXPECT_TRUE(late_->IsOpen());
  // Open has already reported success although the real output is untouched.
  EXPECT_FALSE(real_->IsOpen());
  const AudioSample music = late_->AllocateSample();
  const AudioSample effect = late_->AllocateSample();
  const AudioSample stopped = late_->AllocateSample();
  const AudioSample idle = late_->AllocateSample();
  ASSERT_NE(music, kNoAudioSample);
  ASSERT_NE(idle, kNoAudioSample);

  ASSERT_TRUE(late_->SetSampleData(music, Bytes(300), AudioFormat::kMp3, "login music"));
  late_->SetVolumePan(music, 0.5f, 0.5f);
  late_->SetLoopCount(music, 0);
  late_->Start(music);
  ASSERT_TRUE(late_->SetSampleData(effect, Bytes(20), AudioFormat::kWave, "401 click"));
  late_->SetVolumePan(effect, 1.0f, 0.25f);
  late_->Start(effect);
  ASSERT_TRUE(late_->SetSampleData(stopped, Bytes(20), AudioFormat::kWave, "7 error"));
  late_->Start(stopped);
  late_->Stop(stopped);
  late_->Start(idle);  // no data: nothing to play

  // Asked for reads as playing, as it will be once the output opens.
  EXPECT_EQ(late_->Status(music), kAudioPlaying);
  // A stopped sample is told apart from one that never had anything to play, even before there is
  // a real output.
  EXPECT_EQ(late_->Status(stopped), kAudioStopped);
  EXPECT_EQ(late_->Status(idle), kAudioDone);
  // With the library still loading this changes nothing, so it can be called again until the load
  // ends.
  late_->FinishOpening();
  EXPECT_TRUE(late_->waiting());
  EXPECT_TRUE(real_->plays().empty());

  loaded_ = true;
  late_->FinishOpening();
  EXPECT_FALSE(late_->waiting());
  EXPECT_EQ(real_->open_rate(), 44100);
  EXPECT_EQ(real_->open_bits(), 16);
  EXPECT_EQ(real_->open_channels(), 2);
  // All four samples are carried over, also the idle and the stopped one, so handles given out
  // earlier stay usable. Only the two still due to play are started, in the order they were asked
  // for.
  EXPECT_EQ(real_->live_samples(), 4u);
  ASSERT_EQ(real_->plays().size(), 2u);
  EXPECT_EQ(real_->plays()[0].label, "login music");
  EXPECT_EQ(real_->plays()[0].format, AudioFormat::kMp3);
  EXPECT_EQ(real_->plays()[0].bytes, 300u);
  EXPECT_FLOAT_EQ(real_->plays()[0].gain, 0.5f);
  EXPECT_EQ(real_->plays()[0].loop_count, 0);
  EXPECT_EQ(real_->plays()[1].label, "401 click");
  EXPECT_FLOAT_EQ(real_->plays()[1].pan, 0.25f);
  // No loop count was set for this sample, so it gets the default of 1, while the 0 set for the
  // music arrives unchanged.
  EXPECT_EQ(real_->plays()[1].loop_count, 1);
  EXPECT_EQ(late_->Status(music), kAudioPlaying);
  EXPECT_EQ(late_->Status(stopped), kAudioDone);  // never played on the real output

  // From here on every call goes straight through.
  late_->Stop(effect);
  EXPECT_EQ(late_->Status(effect), kAudioStopped);
  ASSERT_TRUE(late_->SetSampleData(idle, Bytes(10), AudioFormat::kWave, "9 door"));
  late_->Start(idle);
  EXPECT_EQ(real_->plays().back().label, "9 door");
  const AudioSample later = late_->AllocateSample();
  EXPECT_NE(later, kNoAudioSample);
  EXPECT_EQ(real_->live_samples(), 5u);
  late_->ReleaseSample(later);
  EXPECT_EQ(real_->live_samples(), 4u);
  late_->Shutdown();
  EXPECT_FALSE(late_->IsOpen());
  EXPECT_EQ(real_->shutdowns(), 1);
  EXPECT_EQ(late_->AllocateSample(), kNoAudioSample);
}

TEST_F(LateAudioOutputTest, ChangesBeforeTheOpenKeepOnlyTheLatestOfEach) {
  Make();
  ASSERT_TRUE(late_->Open(44100, 16, 2));
  const AudioSample s = late_->AllocateSample();
  ASSERT_TRUE(late_->SetSampleData(s, Bytes(5), AudioFormat::kWave, "first"));
  late_->Start(s);
  // New data stops what the sample was to play; InitSample forgets it all.
  ASSERT_TRUE(late_->SetSampleData(s, Bytes(6), AudioFormat::kWave, "second"));
  // The earlier Start does not carry over to the new data; it takes another Start to play it.
  EXPECT_EQ(late_->Status(s), kAudioDone);
  late_->InitSample(s);
  // Missing data is refused at once, not when the output opens.
  EXPECT_FALSE(late_->SetSampleData(s, nullptr, AudioFormat::kWave, "none"));
  ASSERT_TRUE(late_->SetSampleData(s, Bytes(7), AudioFormat::kWave, "third"));
  late_->SetVolumePan(s, 0.2f, 0.9f);
  late_->SetVolumePan(s, 0.3f, 0.1f);
  late_->Start(s);
  // A released sample is gone and its number comes back.
  const AudioSample gone = late_->AllocateSample();
  ASSERT_TRUE(late_->SetSampleData(gone, Bytes(8), AudioFormat::kWave, "gone"));
  late_->Start(gone);
  late_->ReleaseSample(gone);
  EXPECT_EQ(late_->Status(gone), kAudioDone);
  loaded_ = true;
  late_->FinishOpening();
  ASSERT_EQ(real_->plays().size(), 1u);
  EXPECT_EQ(real_->plays()[0].label, "third");
  EXPECT_FLOAT_EQ(real_->plays()[0].gain, 0.3f);
  EXPECT_FLOAT_EQ(real_->plays()[0].pan, 0.1f);
  // Only s is created on the real output; the sample released while waiting leaves no trace there.
  EXPECT_EQ(real_->live_samples(), 1u);
  // The freed handle is handed out again even though the real output has opened in between.
  EXPECT_EQ(late_->AllocateSample(), gone);
}

TEST_F(LateAudioOutputTest, NoMoreSamplesWaitThanTheMixerHasChannels) {
  Make();
  ASSERT_TRUE(late_->Open(44100, 16, 2));
  // Handles count up from 1, and the call after the last free one is refused rather than queued.
  for (size_t i = 0; i < LateAudioOutput::kMaxWaitingSamples; ++i)
    ASSERT_EQ(late_->AllocateSample(), static_cast<AudioSample>(i + 1));
  EXPECT_EQ(late_->AllocateSample(), kNoAudioSample);
  // 0 lies below the first handle, so Status has to answer for numbers that were never given out.
  EXPECT_EQ(late_->Status(0), kAudioDone);
  EXPECT_EQ(late_->Status(65), kAudioDone);
}

TEST_F(LateAudioOutputTest, AnOutputThatDoesNotOpenLateIsLoggedAndStaysSilent) {
  Make(false);
  std::vector<std::string> logged;
  SetPlatformLogSink([&logged](std::string_view line) { logged.emplace_back(line); });
  ASSERT_TRUE(late_->Open(44100, 16, 2));
  const AudioSample s = late_->AllocateSample();
  ASSERT_TRUE(late_->SetSampleData(s, Bytes(5), AudioFormat::kMp3, "login music"));
  late_->Start(s);
  loaded_ = true;
  late_->FinishOpening();
  // Open returned true long before, so the log line is how the failure gets reported.
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("silent"), std::string::npos);
  EXPECT_FALSE(late_->IsOpen());
  EXPECT_FALSE(late_->waiting());
  // The pending start is dropped: a caller waiting for the music to end sees it as done instead of
  // playing forever.
  EXPECT_EQ(late_->Status(s), kAudioDone);
  EXPECT_EQ(late_->AllocateSample(), kNoAudioSample);
  EXPECT_FALSE(late_->SetSampleData(s, Bytes(5), AudioFormat::kWave, "x"));
  // Calls on the failed output are ignored and need no check by the caller.
  late_->Start(s);
  late_->FinishOpening();  // tried once only
  EXPECT_EQ(logged.size(), 1u);
  EXPECT_TRUE(real_->plays().empty());
}

TEST_F(LateAudioOutputTest, ALibraryAlreadyInOpensAtOnce) {
  Make();
  // Set before Open, so the waiting state is skipped and the sample plays without any
  // FinishOpening.
  loaded_ = true;
  ASSERT_TRUE(late_->Open(22050, 8, 1));
  EXPECT_FALSE(late_->waiting());
  EXPECT_TRUE(real_->IsOpen());
  EXPECT_EQ(real_->open_rate(), 22050);
  const AudioSample s = late_->AllocateSample();
  ASSERT_TRUE(late_->SetSampleData(s, Bytes(5), AudioFormat::kWave, "5 now"));
  late_->Start(s);
  ASSERT_EQ(real_->plays().size(), 1u);
  EXPECT_EQ(late_->Status(s), kAudioPlaying);
}

}  // namespace
}  // namespace vaelmoor
