#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/audio_output.h"

namespace vaelmoor {
namespace {

// A mono 16-bit PCM wave of `frames` samples of a square tone, written into its final size.
AudioImage MakeWave(uint32_t frames) {
  std::vector<uint8_t> w(44 + size_t{frames} * 2);
  size_t at = 0;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) w[at++] = static_cast<uint8_t>(v >> (8 * i));
  };
  auto u16 = [&](uint16_t v) {
    w[at++] = static_cast<uint8_t>(v);
    w[at++] = static_cast<uint8_t>(v >> 8);
  };
  auto tag = [&](const char(&t)[5]) {
    for (int i = 0; i < 4; ++i) w[at++] = static_cast<uint8_t>(t[i]);
  };
  tag("RIFF");
  u32(36 + frames * 2);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);
  u16(1);
  u32(22050);
  u32(44100);
  u16(2);
  u16(16);
  tag("data");
  u32(frames * 2);
  for (uint32_t i = 0; i < frames; ++i) u16((i / 50) % 2 ? 0x2000 : 0xE000);
  return std::make_shared<const std::vector<uint8_t>>(std::move(w));
}

// The real output on SDL's dummy driver: opens, plays from memory, reports its status.
TEST(MixerAudioOutputTest, PlaysAWaveFromMemoryOnTheDummyDriver) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto out = CreateMixerAudioOutput();
  ASSERT_TRUE(out->Open(44100, 16, 2));
  std::vector<AudioSample> samples;
  for (int i = 0; i < 50; ++i) {
    samples.push_back(out->AllocateSample());
    ASSERT_NE(samples.back(), kNoAudioSample) << i;  // both banks and the music fit
  }
  const AudioSample s = samples[3];
  EXPECT_EQ(out->Status(s), kAudioDone);
  ASSERT_TRUE(out->SetSampleData(s, MakeWave(22050), AudioFormat::kWave, "1 tone"));
  out->SetVolumePan(s, 0.5f, 0.25f);
  out->SetLoopCount(s, 0);
  out->Start(s);
  EXPECT_EQ(out->Status(s), kAudioPlaying);
  out->Stop(s);
  EXPECT_EQ(out->Status(s), kAudioStopped);
  out->InitSample(s);
  EXPECT_EQ(out->Status(s), kAudioDone);

  const auto junk = std::make_shared<const std::vector<uint8_t>>(16, uint8_t{7});
  EXPECT_FALSE(out->SetSampleData(s, junk, AudioFormat::kWave, "junk"));
  out->Start(s);  // nothing to play
  EXPECT_EQ(out->Status(s), kAudioDone);
  out->Shutdown();
  EXPECT_FALSE(out->IsOpen());
  EXPECT_EQ(out->AllocateSample(), kNoAudioSample);
}

}  // namespace
}  // namespace vaelmoor
