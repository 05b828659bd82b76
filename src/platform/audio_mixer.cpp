// The real sound output: SDL2_mixer. Effects are decoded into mixer chunks, one per sample
// channel; mp3 data plays as the mixer's streamed music, which has one voice: the sample that
// started last owns it.

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio_output.h"
#include "platform/backend.h"
#include "platform/format.h"
#include "platform/log_sink.h"

namespace vaelmoor {
namespace {

// Used for both the mixer's channels and the slots, which must match because sample n plays on
// channel n - 1.
constexpr int kMixChannels = 64;

// SDL2_mixer brings some sixty libraries of its own (its decoders' and theirs). Linked, the
// program's load would map them all before the first start-up step; opened here, on a thread of
// its own once the first frame is shown, the load holds none of the start-up's steps (the
// dynamic loader runs one load at a time).
struct MixerLibrary {
  // decltype takes only the type from the mixer's header, so no symbol is referenced at link time.
  // Each mixer function called below needs a member here and a Bind line; Mix_GetError is a macro
  // for SDL_GetError and needs neither.
  decltype(&Mix_Init) Init = nullptr;
  decltype(&Mix_Quit) Quit = nullptr;
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_HaltMusic) HaltMusic = nullptr;
  decltype(&Mix_LoadMUSType_RW) LoadMUSType_RW = nullptr;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&Mix_PlayMusic) PlayMusic = nullptr;
  decltype(&Mix_PlayChannel) PlayChannel = nullptr;
  decltype(&Mix_PlayingMusic) PlayingMusic = nullptr;
  decltype(&Mix_Playing) Playing = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_FreeMusic) FreeMusic = nullptr;
  decltype(&Mix_VolumeMusic) VolumeMusic = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;
  decltype(&Mix_SetPanning) SetPanning = nullptr;
};

template <typename Function>
bool Bind(void* library, const char* name, Function& function) {
  // A missing symbol leaves the pointer null and returns false, which ends the chain of binds in
  // OpenMixerLibrary.
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

// Opened once per process, by whichever thread comes first; null when absent or incomplete.
const MixerLibrary* OpenMixerLibrary() {
  static std::once_flag once;
  static MixerLibrary library;
  static bool bound = false;
  // Callers that arrive during the load wait here until it is done. A failed attempt counts as the
  // one attempt, so later calls return null without trying again. The handle is never closed,
  // which keeps the bound pointers valid for the whole process.
  std::call_once(once, [] {
    void* handle = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return;
    bound = Bind(handle, "Mix_Init", library.Init) && Bind(handle, "Mix_Quit", library.Quit) &&
            Bind(handle, "Mix_OpenAudio", library.OpenAudio) &&
            Bind(handle, "Mix_CloseAudio", library.CloseAudio) &&
            Bind(handle, "Mix_AllocateChannels", library.AllocateChannels) &&
            Bind(handle, "Mix_HaltChannel", library.HaltChannel) &&
            Bind(handle, "Mix_HaltMusic", library.HaltMusic) &&
            Bind(handle, "Mix_LoadMUSType_RW", library.LoadMUSType_RW) &&
            Bind(handle, "Mix_LoadWAV_RW", library.LoadWAV_RW) &&
            Bind(handle, "Mix_PlayMusic", library.PlayMusic) &&
            Bind(handle, "Mix_PlayChannel", library.PlayChannel) &&
            Bind(handle, "Mix_PlayingMusic", library.PlayingMusic) &&
            Bind(handle, "Mix_Playing", library.Playing) &&
            Bind(handle, "Mix_FreeChunk", library.FreeChunk) &&
            Bind(handle, "Mix_FreeMusic", library.FreeMusic) &&
            Bind(handle, "Mix_VolumeMusic", library.VolumeMusic) &&
            Bind(handle, "Mix_Volume", library.Volume) &&
            Bind(handle, "Mix_SetPanning", library.SetPanning);
  });
  return bound ? &library : nullptr;
}

// Maps numbered samples to slots, each with either a decoded chunk on its own channel or an mp3 on
// the mixer's single music voice. Open must succeed before samples can be allocated, and every
// sample call goes through Find, so calls with a released or unknown number do nothing. The class
// takes no lock of its own.
class MixerAudioOutput final : public AudioOutput {
 public:
  ~MixerAudioOutput() override { Shutdown(); }

  bool Open(int32_t rate, int32_t bits, int32_t channels) override {
    // An output that is already open keeps its format; the new arguments are ignored.
    if (open_) return true;
    lib_ = OpenMixerLibrary();
    if (lib_ == nullptr) {
      PlatformLog("Sound: the mixer library did not load");
      return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      PlatformLog(FormatA("Sound: no audio device (%s)", SDL_GetError()));
      return false;
    }
    // The result is not checked: without an mp3 decoder the output still opens, and a later mp3
    // fails in SetSampleData instead.
    lib_->Init(MIX_INIT_MP3);
    // Any depth other than 8 is opened as signed 16 bit in the machine's byte order.
    const Uint16 format = bits == 8 ? AUDIO_U8 : AUDIO_S16SYS;
    if (lib_->OpenAudio(rate, format, channels, 1024) != 0) {
      // Logged before the clean-up, whose own calls could replace the error text.
      PlatformLog(FormatA("Sound: output did not open (%s)", Mix_GetError()));
      lib_->Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    // The mixer starts with 8 channels; without this call the higher samples would have none to
    // play on.
    lib_->AllocateChannels(kMixChannels);
    slots_.assign(kMixChannels, Slot{});
    open_ = true;
    return true;
  }

  void Shutdown() override {
    // The destructor calls this too, so a second call must do nothing.
    if (!open_) return;
    // Playback ends before the chunks and music are freed, and they are freed while the device is
    // still open.
    lib_->HaltChannel(-1);
    lib_->HaltMusic();
    for (Slot& s : slots_) Clear(s);
    slots_.clear();
    lib_->CloseAudio();
    lib_->Quit();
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
        // Sample numbers start at 1, so slot 0 is sample 1.
        return static_cast<AudioSample>(i + 1);
      }
    }
    return kNoAudioSample;
  }

  void ReleaseSample(AudioSample sample) override {
    if (Slot* s = Find(sample)) {
      // Halt looks at the chunk and music pointers to know what to silence, so it has to run
      // before Clear sets them to null.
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
    // The old sound is dropped before the new one is decoded, so after a failed decode the sample
    // is allocated but empty and Start plays nothing. Volume, pan and loop count are kept.
    Halt(sample, *s);
    Clear(*s);
    SDL_RWops* rw = SDL_RWFromConstMem(image->data(), static_cast<int>(image->size()));
    if (format == AudioFormat::kMp3) {
      // The final 1 hands rw to the mixer, which closes it on success and on failure.
      s->music = lib_->LoadMUSType_RW(rw, MUS_MP3, 1);
    } else {
      s->chunk = lib_->LoadWAV_RW(rw, 1);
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
    // Read only by Start, so a sound that is already playing keeps its old count.
    if (Slot* s = Find(sample)) s->loops = count;
  }

  void Start(AudioSample sample) override {
    Slot* s = Find(sample);
    if (s == nullptr) return;
    // The count is the number of plays, while PlayChannel wants the repeats after the first: 3
    // becomes 2 and 1 becomes 0. A count of 0 or less becomes -1, which loops without end.
    const int loops = s->loops <= 0 ? -1 : s->loops - 1;
    s->stopped = false;
    if (s->music != nullptr) {
      // Starting music replaces the music that was playing, so the earlier owner no longer reports
      // playing. If the start fails, the owner stays as it was.
      if (lib_->PlayMusic(s->music, loops) == 0) music_owner_ = sample;
    } else if (s->chunk != nullptr) {
      lib_->PlayChannel(sample - 1, s->chunk, loops);
    }
    // Comes after the start because music volume is set only for the owner, and because the mixer
    // drops a channel's panning when its sound ends.
    Apply(sample, *s);
  }

  void Stop(AudioSample sample) override {
    Slot* s = Find(sample);
    if (s == nullptr) return;
    // Asked before Halt, which would end the playback. A sample that had already finished keeps
    // reporting done rather than stopped.
    if (Status(sample) == kAudioPlaying) s->stopped = true;
    Halt(sample, *s);
  }

  int32_t Status(AudioSample sample) override {
    Slot* s = Find(sample);
    if (s == nullptr) return kAudioDone;
    bool playing = false;
    if (s->music != nullptr)
      playing = music_owner_ == sample && lib_->PlayingMusic() != 0;
    else if (s->chunk != nullptr)
      playing = lib_->Playing(sample - 1) != 0;
    if (playing) return kAudioPlaying;
    return s->stopped ? kAudioStopped : kAudioDone;
  }

 private:
  // At most one of chunk and music is set, since SetSampleData clears the slot before it loads
  // either.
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
    if (s.chunk != nullptr) lib_->HaltChannel(sample - 1);
    // Without the owner test, releasing one mp3 sample would silence another one that has since
    // taken the voice.
    if (s.music != nullptr && music_owner_ == sample) {
      lib_->HaltMusic();
      music_owner_ = kNoAudioSample;
    }
  }

  void Clear(Slot& s) {
    if (s.chunk != nullptr) lib_->FreeChunk(s.chunk);
    if (s.music != nullptr) lib_->FreeMusic(s.music);
    s.chunk = nullptr;
    s.music = nullptr;
    // The bytes go last, after the music that may still be reading them is freed.
    s.image.reset();
  }

  void Apply(AudioSample sample, const Slot& s) {
    // The mixer's full volume is 128, so a gain of 0.5 gives 64. Pan has no effect on music, which
    // returns before the panning.
    const int volume = static_cast<int>(s.gain * MIX_MAX_VOLUME);
    if (s.music != nullptr) {
      if (music_owner_ == sample) lib_->VolumeMusic(volume);
      return;
    }
    const int channel = sample - 1;
    lib_->Volume(channel, volume);
    // Centre keeps both sides at full level; moving away fades the other side out.
    const float left = std::min(1.0f, 2.0f * (1.0f - s.pan));
    const float right = std::min(1.0f, 2.0f * s.pan);
    // A pan of 0.25 gives left 1.0 and right 0.5, passed on as 255 and 127.
    lib_->SetPanning(channel, static_cast<Uint8>(left * 255.0f),
                     static_cast<Uint8>(right * 255.0f));
  }

  const MixerLibrary* lib_ = nullptr;
  bool open_ = false;
  std::vector<Slot> slots_;
  // Can still name a sample whose music ended by itself, which is why Status also asks
  // PlayingMusic.
  AudioSample music_owner_ = kNoAudioSample;
};

}  // namespace

namespace {

// The library's load thread; joined at the process's end so that it never outlives the loader.
struct SoundLibraryLoad {
  ~SoundLibraryLoad() {
    // Destroying a thread that is still joinable would terminate the process. Without a started
    // load there is nothing to join.
    if (thread.joinable()) thread.join();
  }
  std::once_flag started;
  std::atomic<bool> ended{false};
  std::thread thread;
};

SoundLibraryLoad& ProcessSoundLibraryLoad() {
  static SoundLibraryLoad load;
  return load;
}

}  // namespace

void StartSoundLibraryLoad() {
  // In headless mode no thread starts, so SoundLibraryLoadEnded stays false there and must not be
  // waited on.
  if (IsHeadless()) return;
  SoundLibraryLoad& load = ProcessSoundLibraryLoad();
  std::call_once(load.started, [&load] {
    load.thread = std::thread([&load] {
      OpenMixerLibrary();
      // Set even when the library could not be loaded; only OpenMixerLibrary tells which. The
      // release pairs with the acquire in SoundLibraryLoadEnded, and once that returns true, Open
      // no longer waits for the load.
      load.ended.store(true, std::memory_order_release);
    });
  });
}

bool SoundLibraryLoadEnded() {
  return ProcessSoundLibraryLoad().ended.load(std::memory_order_acquire);
}

std::unique_ptr<AudioOutput> CreateMixerAudioOutput() {
  return std::make_unique<MixerAudioOutput>();
}

}  // namespace vaelmoor
