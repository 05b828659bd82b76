#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio_output.h"

namespace vaelmoor {

// Head-less output: plays nothing, records what each start asked for and tracks each channel's
// status itself (playing from Start until Stop, InitSample or FinishAll). Main thread.
class RecordingAudioOutput final : public AudioOutput {
 public:
  struct Play {
    AudioSample sample = kNoAudioSample;
    std::string label;
    AudioFormat format = AudioFormat::kWave;
    size_t bytes = 0;
    float gain = 1.0f;
    float pan = 0.5f;
    int32_t loop_count = 1;
  };

  // Open fails when told to (a machine without sound).
  explicit RecordingAudioOutput(bool open_succeeds = true) : open_succeeds_(open_succeeds) {}

  bool Open(int32_t rate, int32_t bits, int32_t channels) override;
  void Shutdown() override;
  bool IsOpen() const override { return open_; }
  AudioSample AllocateSample() override;
  void ReleaseSample(AudioSample sample) override;
  void InitSample(AudioSample sample) override;
  bool SetSampleData(AudioSample sample, AudioImage image, AudioFormat format,
                     std::string_view label) override;
  void SetVolumePan(AudioSample sample, float gain, float pan) override;
  void SetLoopCount(AudioSample sample, int32_t count) override;
  void Start(AudioSample sample) override;
  void Stop(AudioSample sample) override;
  int32_t Status(AudioSample sample) override;

  // Every start so far, in order.
  const std::vector<Play>& plays() const { return plays_; }
  // The current settings of a channel (as the next or running play has them).
  const Play* Channel(AudioSample sample) const;
  // Ends every playing one-shot sample as if its data had run out; looping samples go on.
  void FinishAll();
  size_t live_samples() const { return channels_.size(); }
  int32_t shutdowns() const { return shutdowns_; }
  int32_t open_rate() const { return rate_; }
  int32_t open_bits() const { return bits_; }
  int32_t open_channels() const { return channel_count_; }

 private:
  struct ChannelState {
    Play settings;
    AudioImage image;
    int32_t status = kAudioDone;
  };
  ChannelState* Find(AudioSample sample);

  bool open_succeeds_;
  bool open_ = false;
  int32_t rate_ = 0, bits_ = 0, channel_count_ = 0;
  int32_t shutdowns_ = 0;
  AudioSample next_ = 1;
  std::map<AudioSample, ChannelState> channels_;
  std::vector<Play> plays_;
};

}  // namespace vaelmoor
