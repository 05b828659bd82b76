#pragma once

// A second sound back end beside CMSound: an output opened at 44100 Hz, 16-bit stereo, and one
// music file played through it, whose volume is a level in hundredths of a decibel (0 to
// -5000). The DirectSound device and the DirectShow graph stand as the platform's audio output
// and one of its sample channels. Nothing in the client constructs it. Main thread.

#include <cstdint>
#include <memory>

#include "platform/audio_output.h"

namespace vaelmoor {

class PlatformWindow;

class CDirectSound {
 public:
  static constexpr int32_t kMinLevel = -5000;

  // With no output given, the platform's own (the mixer, or the recording one head-less).
  explicit CDirectSound(std::unique_ptr<AudioOutput> output = nullptr);
  virtual ~CDirectSound();
  CDirectSound(const CDirectSound&) = delete;
  CDirectSound& operator=(const CDirectSound&) = delete;

  // Opens the output; 1, or 0 when it cannot.
  int32_t Init(PlatformWindow* window);
  // Plays the file at `path` from its start; the same pointer as the current path does nothing
  // (the text is not compared, and not copied: it must outlive the play). Returns 1.
  int32_t PlayMusic(const char16_t* path, PlatformWindow* window);
  void Stop();
  void Pause();
  void Resume();
  // 0 without a playing graph; else stores v and sets the level (v - 1) x 5000, held to
  // 0 (volume 1.0) and -5000 (volume 0.0). Returns 1.
  int32_t SetVolume(float v);
  int32_t ReleaseGraph();

  int32_t state() const { return state_; }
  float volume() const { return volume_; }
  // The level last put on the graph, in hundredths of a decibel.
  int32_t level() const { return level_; }
  const char16_t* path() const { return path_; }
  AudioOutput* output() const { return output_.get(); }

 private:
  std::unique_ptr<AudioOutput> output_;
  AudioSample graph_ = kNoAudioSample;  // the music's channel while a graph exists
  int32_t state_ = 1;
  float volume_ = 1.0f;
  int32_t level_ = 0;
  const char16_t* path_ = u"";
};

}  // namespace vaelmoor
