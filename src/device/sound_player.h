#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio_output.h"

namespace vaelmoor {

// The volume curve in hundredths of a decibel, indexed 0..64.
const std::array<int16_t, 65>& SoundVolumeTable();
// The caller's volume 0..100 as an output gain (values outside clamp to the table's ends).
float SoundVolumeToGain(int32_t volume);
// A pan -100 (left) .. 100 (right) as 0.0 .. 1.0; not clamped.
float SoundPanToUnit(int32_t pan);

// The process's sound effects and music. Effects are whole files cached by sound id (0..4999)
// and play on bank A (first idle channel) or bank B (a channel the caller names); music plays
// from whole mp3 images. Owned by start-up through g_pMSound; main thread only. Without an open
// output every operation does nothing and returns its failure value.
class CMSound {
 public:
  static constexpr int32_t kSoundIdCount = 5000;
  static constexpr int32_t kBankChannels = 24;
  static constexpr size_t kMusicNameBytes = 260;
  static constexpr float kMaxHearingDistance = 700.0f;
  static constexpr int32_t kTwoFileSoundId = 1519;
  // Ids that two families of files share (a skill effect, and the walking pets' K and salra
  // sounds): they are cached by path too, so each file plays as itself.
  static bool IsTwoFileSoundId(int32_t id) {
    return id == kTwoFileSoundId || id == 813 || id == 815 || id == 818 || id == 820;
  }

  using OutputFactory = std::function<std::unique_ptr<AudioOutput>()>;

  // `factory` makes the output that Init opens; the default picks the mixer or, head-less, the
  // recording output.
  explicit CMSound(OutputFactory factory = CreateAudioOutput);
  virtual ~CMSound();
  CMSound(const CMSound&) = delete;
  CMSound& operator=(const CMSound&) = delete;

  // Opens 44100 Hz, 16-bit stereo and allocates both banks and the two music samples.
  // 1 when the output opened, 0 when there is no sound.
  int32_t Init();
  bool HasDriver() const { return output_ != nullptr && output_->IsOpen(); }
  // Lets an output that Init left waiting for its library open for real; each frame.
  void FinishOpening() {
    if (output_) output_->FinishOpening();
  }

  // Bank A. Channel 0..23, -1 when every channel is busy, 0 when nothing could start.
  int32_t PlayEffect(int32_t id, std::string_view path, int32_t volume, int32_t pan, int32_t loop);
  int32_t PlayCached(int32_t id, int32_t volume, int32_t pan, int32_t loop);
  int32_t PlayEffectAt(int32_t id, std::string_view path, float x1, float y1, float x2, float y2,
                       int32_t loop, int32_t volume);
  int32_t PlayCachedAt(int32_t id, float x1, float y1, float x2, float y2, int32_t loop,
                       int32_t volume);
  int32_t FindIdleChannel();
  bool IsCached(int32_t id) const;
  // Files are read on their first play instead.
  int32_t PreloadSample(int32_t id, std::string_view path) { return 1; }
  // 0..23 stops that channel, -1 every playing one.
  void StopEffects(int32_t channel);
  void SetEffectVolume(int32_t volume);

  // Bank B.
  int32_t PlayEffectBIfIdle(int32_t channel, std::string_view path, int32_t id, int32_t volume,
                            int32_t pan, int32_t loop);
  int32_t PlayEffectB(int32_t id, std::string_view path, int32_t channel, int32_t volume,
                      int32_t pan, int32_t loop);
  int32_t CheckChannelB(int32_t channel);
  void StopEffectsB(int32_t channel);
  // Bank B's channels stopped and given new handles (map change); bank A and the cache stay.
  void ResetEffectsB();
  // New handles for both banks and an empty cache (map change).
  void ResetAllEffects();

  // Music channel 1 (index 0 only).
  int32_t ChangeMusic(int32_t index, std::string_view path, int32_t volume, int32_t loop);
  void PlayMusic(int32_t index, int32_t volume, int32_t loop);
  bool HasMusicImage(int32_t index) const;
  bool LoadMusicImage(int32_t index, std::string_view path);
  int32_t GetMusicStatus();
  void StopMusic();
  void SetMusicVolume(int32_t volume);
  // Music channel 2: the same, never loaded by the game.
  bool HasMusic2Image(int32_t index) const;
  bool LoadMusic2Image(int32_t index, std::string_view path);
  void PlayMusic2(int32_t index, int32_t volume, int32_t loop);
  int32_t GetMusic2Status();
  void StopMusic2();
  void SetMusic2Volume(int32_t volume);

  uint64_t bytes_loaded() const { return bytes_loaded_; }
  const std::string& music_name() const { return music_[0].name; }
  // The output's handle of a bank channel (tests and diagnostics).
  AudioSample BankA(int32_t channel) const { return bank_a_.at(channel); }
  AudioSample BankB(int32_t channel) const { return bank_b_.at(channel); }

 private:
  struct MusicRecord {
    AudioImage image;  // the data after its u32 length word
    AudioSample sample = kNoAudioSample;
    std::string name;
  };

  bool LoadIntoCache(int32_t id, std::string_view path);
  void StartEffect(AudioSample sample, int32_t id, float gain, float pan, int32_t loop);
  bool IsIdle(AudioSample sample);
  bool LoadMusic(MusicRecord& record, std::string_view path);
  void StartMusic(MusicRecord& record, int32_t volume, int32_t loop);
  int32_t MusicStatus(MusicRecord& record);
  void StopMusicRecord(MusicRecord& record);
  void SetMusicRecordVolume(MusicRecord& record, int32_t volume);

  OutputFactory factory_;
  std::unique_ptr<AudioOutput> output_;
  uint64_t bytes_loaded_ = 0;
  std::array<AudioImage, kSoundIdCount> cache_{};
  std::array<std::string, kSoundIdCount> cache_names_{};
  std::array<AudioSample, kBankChannels> bank_a_{};
  std::array<AudioSample, kBankChannels> bank_b_{};
  std::array<MusicRecord, 2> music_{};
};

// The sound-on flag (initially on): EnableSound sets it, StopAllSounds clears it; PlayEffect
// and the bank-B plays start nothing while it is clear.
extern bool& SoundOnFlag;

// The one sound object, created by start-up ("WinShell 3D Init") and deleted at shutdown.
extern CMSound* g_pMSound;

// Sets g_pMSound to a new, initialised object (deleting any previous one); returns Init's result.
int32_t CreateSoundSystem(CMSound::OutputFactory factory = CreateAudioOutput);
void ReleaseSoundSystem();

}  // namespace vaelmoor
