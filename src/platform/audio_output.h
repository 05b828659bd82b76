#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vaelmoor {

// The sound output the device layer plays through: one open output with numbered sample
// channels, each playing one whole file image from memory with its own gain, pan and loop
// count. Main thread only. Every call on a closed output or an unknown sample does nothing (the
// status is kAudioDone), so a machine without sound runs the game silently.

using AudioSample = int32_t;  // 0 means none
inline constexpr AudioSample kNoAudioSample = 0;

// Sample status values with the numbers the game reads.
inline constexpr int32_t kAudioDone = 2;
inline constexpr int32_t kAudioPlaying = 4;
inline constexpr int32_t kAudioStopped = 8;

enum class AudioFormat { kWave, kMp3 };

// A whole file in memory, shared between the game's cache and the output while it plays.
using AudioImage = std::shared_ptr<const std::vector<uint8_t>>;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // Opens the output (rate in Hz, bits per sample, channel count). False: no sound.
  virtual bool Open(int32_t rate, int32_t bits, int32_t channels) = 0;
  // An output whose library was still loading at Open opens for real here once it is in; the
  // others have nothing left to do.
  virtual void FinishOpening() {}
  // Stops everything and closes; harmless when closed.
  virtual void Shutdown() = 0;
  virtual bool IsOpen() const = 0;

  // A new sample channel, or kNoAudioSample when none is left.
  virtual AudioSample AllocateSample() = 0;
  virtual void ReleaseSample(AudioSample sample) = 0;
  // Stops the channel and forgets its data, gain, pan and loop count.
  virtual void InitSample(AudioSample sample) = 0;
  // The data to play. `label` names it for logs and tests (the file and sound id). False when
  // the data cannot be decoded; the channel then stays silent.
  virtual bool SetSampleData(AudioSample sample, AudioImage image, AudioFormat format,
                             std::string_view label) = 0;
  // gain 0.0 .. 1.0; pan 0.0 left, 0.5 centre, 1.0 right.
  virtual void SetVolumePan(AudioSample sample, float gain, float pan) = 0;
  // 0 repeats without end; 1 (the default after InitSample) plays once.
  virtual void SetLoopCount(AudioSample sample, int32_t count) = 0;
  virtual void Start(AudioSample sample) = 0;
  virtual void Stop(AudioSample sample) = 0;
  // kAudioDone, kAudioPlaying or kAudioStopped.
  virtual int32_t Status(AudioSample sample) = 0;
};

// The real output through SDL2_mixer (at least 64 mixing channels; with SDL_AUDIODRIVER=dummy
// it opens and plays into nothing).
std::unique_ptr<AudioOutput> CreateMixerAudioOutput();
// Starts the mixer library's load on a thread of its own (once per process; nothing head-less).
void StartSoundLibraryLoad();
// True once that load has ended, whether the library came or not.
bool SoundLibraryLoadEnded();
// The recording output of head-less runs (audio_recording.h).
std::unique_ptr<AudioOutput> CreateRecordingAudioOutput();
// The mixer output, opened once its library's load has ended (late_audio_output.h), or the
// recording one when the client runs head-less.
std::unique_ptr<AudioOutput> CreateAudioOutput();

}  // namespace vaelmoor
