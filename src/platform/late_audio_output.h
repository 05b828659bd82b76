#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio_output.h"

namespace vaelmoor {

// An output whose library is still loading when the sound starts. Open only takes the format
// and reports the output open; until the library is in, every call is kept on its own sample
// records (data, gain, pan, loop count, started or stopped), so a sound asked for meanwhile
// reads as playing. FinishOpening, once `library_ready` answers true, opens the real output and
// hands it every kept sample, starting those that were started; from then on each call goes
// straight through. When the real output does not open, that is logged and the output stays
// closed: the game goes on silent. Main thread, like every output.
class LateAudioOutput final : public AudioOutput {
 public:
  // At most as many samples as the mixer has channels can wait for it.
  static constexpr size_t kMaxWaitingSamples = 64;

  LateAudioOutput(std::unique_ptr<AudioOutput> output, std::function<bool()> library_ready);
  ~LateAudioOutput() override;
  LateAudioOutput(const LateAudioOutput&) = delete;
  LateAudioOutput& operator=(const LateAudioOutput&) = delete;

  bool Open(int32_t rate, int32_t bits, int32_t channels) override;
  void FinishOpening() override;
  void Shutdown() override;
  bool IsOpen() const override { return state_ == State::kWaiting || state_ == State::kOpen; }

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

  // True while Open is done but the real output is not open yet.
  bool waiting() const { return state_ == State::kWaiting; }

 private:
  enum class State { kClosed, kWaiting, kOpen, kFailed };

  // What a sample was told while the real output was not open yet.
  struct Kept {
    bool used = false;
    AudioImage image;
    AudioFormat format = AudioFormat::kWave;
    std::string label;
    float gain = 1.0f;
    float pan = 0.5f;
    int32_t loops = 1;
    bool started = false;
    bool stopped = false;
    AudioSample real = kNoAudioSample;  // the real output's sample once it is open
  };

  Kept* Find(AudioSample sample);
  // The real output's sample, or kNoAudioSample while it is not open.
  AudioSample Real(AudioSample sample);
  void HandOver();

  std::unique_ptr<AudioOutput> output_;
  std::function<bool()> library_ready_;
  State state_ = State::kClosed;
  int32_t rate_ = 0, bits_ = 0, channels_ = 0;
  std::vector<Kept> samples_;
};

}  // namespace vaelmoor
