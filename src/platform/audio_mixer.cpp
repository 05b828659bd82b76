// The real sound output: SDL2_mixer. Effects are decoded into mixer chunks, one per sample
// channel; mp3 data plays as the mixer's streamed music, which has one voice: the sample that
// started last owns it.

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

#include "platform/audio_output.h"
#include "platform/format.h"
#include "platform/log_sink.h"

namespace vaelmoor {
namespace {

constexpr int kMixChannels = 64;

class MixerAudioOutput final : public AudioOutput {
 public:
  ~MixerAudioOutput() override { Shutdown(); }

  bool Open(int32_t rate, int32_t bits, int32_t channels) override {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      PlatformLog(FormatA("Sound: no audio device (%s)", SDL_GetError()));
      return false;
    }
    Mix_Init(MIX_INIT_MP3);
    const Uint16 format = bits == 8 ? AUDIO_U8 : AUDIO_S16SYS;
    if (Mix_OpenAudio(rate, format, channels, 1024) != 0) {
      PlatformLog(FormatA("Sound: output did not open (%s)", Mix_GetError()));
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    Mix_AllocateChannels(kMixChannels);
    slots_.assign(kMixChannels, Slot{});
    open_ = true;
    return true;
  }

  void Shutdown() override {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (Slot& s : slots_) Clear(s);
    slots_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
  }

  bool IsOpen() const override { return open_; }

  AudioSample AllocateSample() override {
    if (!open_) return kNoAudioSample;
    for (size_t i = 0; i < slots_.size(); ++i) {
      if (!slots_[i].used) {
        slots_[i] = Slot{};
        slots_[i].used = true;
        return static_cast<AudioSample>(i + 1);
      }
    }
    return kNoAudioSample;
  }

  void ReleaseSample(AudioSample sample) override {
    if (Slot* s = Find(sample)) {
      Halt(sample, *s);
      Clear(*s);
      s->used = false;
    }
  }

  void InitSample(AudioSample sample) override {
    if (Slot* s = Find(sample)) {
      Halt(sample, *s);
      Clear(*s);
      s->gain = 1.0f;
      s->pan = 0.5f;
      s->loops = 1;
      s->stopped = false;
    }
  }

  bool SetSampleData(AudioSample sample, AudioImage image, AudioFormat format,
                     std::string_view label) override {
    Slot* s = Find(sample);
    if (s == nullptr || !image || image->empty()) return false;
    Halt(sample, *s);
    Clear(*s);
    SDL_RWops* rw = SDL_RWFromConstMem(image->data(), static_cast<int>(image->size()));
    if (format == AudioFormat::kMp3) {
      s->music = Mix_LoadMUSType_RW(rw, MUS_MP3, 1);
    } else {
      s->chunk = Mix_LoadWAV_RW(rw, 1);
    }
    if (s->music == nullptr && s->chunk == nullptr) {
      PlatformLog(FormatA("Sound: %s could not be decoded (%s)", label, Mix_GetError()));
      return false;
    }
    s->image = std::move(image);  // the mixer's music reads the bytes while it streams
    return true;
  }

  void SetVolumePan(AudioSample sample, float gain, float pan) override {
    Slot* s = Find(sample);
    if (s == nullptr) return;
    s->gain = std::clamp(gain, 0.0f, 1.0f);
    s->pan = std::clamp(pan, 0.0f, 1.0f);
    Apply(sample, *s);
  }

  void SetLoopCount(AudioSample sample, int32_t count) override {
    if (Slot* s = Find(sample)) s->loops = count;
  }

  void Start(AudioSample sample) override {
    Slot* s = Find(sample);
    if (s == nullptr) return;
    const int loops = s->loops <= 0 ? -1 : s->loops - 1;
    s->stopped = false;
    if (s->music != nullptr) {
      if (Mix_PlayMusic(s->music, loops) == 0) music_owner_ = sample;
    } else if (s->chunk != nullptr) {
      Mix_PlayChannel(sample - 1, s->chunk, loops);
    }
    Apply(sample, *s);
  }

  void Stop(AudioSample sample) override {
    Slot* s = Find(sample);
    if (s == nullptr) return;
    if (Status(sample) == kAudioPlaying) s->stopped = true;
    Halt(sample, *s);
  }

  int32_t Status(AudioSample sample) override {
    Slot* s = Find(sample);
    if (s == nullptr) return kAudioDone;
    bool playing = false;
    if (s->music != nullptr)
      playing = music_owner_ == sample && Mix_PlayingMusic() != 0;
    else if (s->chunk != nullptr)
      playing = Mix_Playing(sample - 1) != 0;
    if (playing) return kAudioPlaying;
    return s->stopped ? kAudioStopped : kAudioDone;
  }

 private:
  struct Slot {
    bool used = false;
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
    AudioImage image;
    float gain = 1.0f;
    float pan = 0.5f;
    int32_t loops = 1;
    bool stopped = false;
  };

  Slot* Find(AudioSample sample) {
    if (!open_ || sample < 1 || sample > static_cast<AudioSample>(slots_.size())) return nullptr;
    Slot& s = slots_[sample - 1];
    return s.used ? &s : nullptr;
  }

  void Halt(AudioSample sample, Slot& s) {
    if (s.chunk != nullptr) Mix_HaltChannel(sample - 1);
    if (s.music != nullptr && music_owner_ == sample) {
      Mix_HaltMusic();
      music_owner_ = kNoAudioSample;
    }
  }

  void Clear(Slot& s) {
    if (s.chunk != nullptr) Mix_FreeChunk(s.chunk);
    if (s.music != nullptr) Mix_FreeMusic(s.music);
    s.chunk = nullptr;
    s.music = nullptr;
    s.image.reset();
  }

  void Apply(AudioSample sample, const Slot& s) {
    const int volume = static_cast<int>(s.gain * MIX_MAX_VOLUME);
    if (s.music != nullptr) {
      if (music_owner_ == sample) Mix_VolumeMusic(volume);
      return;
    }
    const int channel = sample - 1;
    Mix_Volume(channel, volume);
    // Centre keeps both sides at full level; moving away fades the other side out.
    const float left = std::min(1.0f, 2.0f * (1.0f - s.pan));
    const float right = std::min(1.0f, 2.0f * s.pan);
    Mix_SetPanning(channel, static_cast<Uint8>(left * 255.0f), static_cast<Uint8>(right * 255.0f));
  }

  bool open_ = false;
  std::vector<Slot> slots_;
  AudioSample music_owner_ = kNoAudioSample;
};

}  // namespace

std::unique_ptr<AudioOutput> CreateMixerAudioOutput() {
  return std::make_unique<MixerAudioOutput>();
}

}  // namespace vaelmoor
