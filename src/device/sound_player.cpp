/*
 * Plays sound effects and music through one AudioOutput that Init opens and the destructor shuts
 * down. An effect play makes sure its file is in the cache under its id, finds a channel, turns
 * volume and pan into output units and lets StartEffect hand over the cached image. Bank A takes
 * the first idle channel, bank B the one the caller names. Music bypasses the cache: each of the
 * two records holds its own image, which LoadMusic fills and StartMusic plays. HasDriver guards
 * the output calls, so the object can exist without sound.
 */
#include "device/sound_player.h"

#include <cmath>
#include <optional>
#include <vector>

#include "platform/file_io.h"
#include "platform/format.h"
#include "platform/paths.h"

namespace vaelmoor {

CMSound* g_pMSound = nullptr;

namespace {

constexpr int32_t kOutputRate = 44100;
constexpr int32_t kOutputBits = 16;
constexpr int32_t kOutputChannels = 2;
constexpr float kCentrePan = 0.5f;

// The whole file below the working folder, or nothing when it is missing or empty.
std::optional<std::vector<uint8_t>> ReadSoundFile(std::string_view path) {
  const auto resolved = ResolveDataPath(path);
  if (!resolved) return std::nullopt;
  auto bytes = ReadFileBytes(*resolved);
  if (!bytes || bytes->empty()) return std::nullopt;
  return bytes;
}

// Only A to Z are folded, without the locale, so bytes outside ASCII must match exactly.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

}  // namespace

const std::array<int16_t, 65>& SoundVolumeTable() {
  static const std::array<int16_t, 65> table = [] {
    std::array<int16_t, 65> t{};
    // log2(0) has no finite value, so the silent entry is set by hand. Of the computed ones, 1
    // gives -6000, 32 gives -1000 and 48 gives -415.
    t[0] = -10000;
    // -1000 x log2(64 / i), truncated toward zero; 6 - log2(i) keeps the powers of two exact.
    for (int i = 1; i <= 64; ++i)
      t[i] = static_cast<int16_t>(std::trunc(-1000.0 * (6.0 - std::log2(static_cast<double>(i)))));
    return t;
  }();
  return table;
}

// Integer division scales the volume to 0..64, so volume 1 becomes index 0 and is silent. Two
// straight lines then turn the table value into a gain, meeting at -1000 with 0.5: volume 100
// reads 0 and gives 1.0, 50 reads -1000 and gives 0.5, 25 reads -2000 and gives 8000 / 18000,
// about 0.44.
float SoundVolumeToGain(int32_t volume) {
  int32_t index = 0;
  if (volume < 0)
    index = 0;
  else if (volume > 100)
    index = 64;
  else
    index = volume * 64 / 100;
  const int32_t m = SoundVolumeTable()[index];
  if (m < -1000) return static_cast<float>(m + 10000) / 18000.0f;
  return static_cast<float>(m + 1000) / 2000.0f + 0.5f;
}

float SoundPanToUnit(int32_t pan) {
  return static_cast<float>(pan + 100) / 200.0f;
}

CMSound::CMSound(OutputFactory factory) : factory_(std::move(factory)) {}

CMSound::~CMSound() {
  if (HasDriver()) {
    for (AudioSample& s : bank_a_) output_->ReleaseSample(s);
    for (AudioSample& s : bank_b_) output_->ReleaseSample(s);
    for (MusicRecord& m : music_) {
      if (output_->Status(m.sample) == kAudioPlaying) output_->Stop(m.sample);
      output_->ReleaseSample(m.sample);
      m.image.reset();
    }
    output_->Shutdown();
  }
  cache_.fill(nullptr);
  bytes_loaded_ = 0;
}

// An output made by an earlier call is opened again rather than made anew. When Open fails, no
// samples are allocated.
int32_t CMSound::Init() {
  if (!output_ && factory_) output_ = factory_();
  if (!output_ || !output_->Open(kOutputRate, kOutputBits, kOutputChannels)) return 0;
  for (AudioSample& s : bank_a_) s = output_->AllocateSample();
  for (AudioSample& s : bank_b_) s = output_->AllocateSample();
  music_[0].sample = output_->AllocateSample();
  music_[1].sample = output_->AllocateSample();
  bytes_loaded_ = 0;
  return 1;
}

// Needs an output, which the callers check with HasDriver. Any status other than done or stopped
// counts as busy, not just playing.
bool CMSound::IsIdle(AudioSample sample) {
  const int32_t status = output_->Status(sample);
  return status == kAudioDone || status == kAudioStopped;
}

bool CMSound::IsCached(int32_t id) const {
  return id >= 0 && id < kSoundIdCount && cache_[id];
}

// The id must already be in range, since it indexes the arrays directly. A cached id is reused
// whatever the path, except for the two-file ids: 813 played with another path reads that file and
// replaces both image and name. If that read fails, the older image stays cached although the call
// returns false.
bool CMSound::LoadIntoCache(int32_t id, std::string_view path) {
  if (cache_[id] && (!IsTwoFileSoundId(id) || cache_names_[id] == path)) return true;
  auto bytes = ReadSoundFile(path);
  if (!bytes) return false;  // stays uncached: the next play tries the disk again
  if (cache_[id]) bytes_loaded_ -= cache_[id]->size();
  bytes_loaded_ += bytes->size();
  cache_[id] = std::make_shared<const std::vector<uint8_t>>(std::move(*bytes));
  cache_names_[id] = std::string(path);
  return true;
}

void CMSound::StartEffect(AudioSample sample, int32_t id, float gain, float pan, int32_t loop) {
  output_->InitSample(sample);
  output_->SetSampleData(sample, cache_[id], AudioFormat::kWave,
                         FormatA("%d %s", id, cache_names_[id]));
  output_->SetVolumePan(sample, gain, pan);
  if (loop != 0) output_->SetLoopCount(sample, 0);
  output_->Start(sample);
}

int32_t CMSound::FindIdleChannel() {
  if (!HasDriver()) return -1;
  for (int32_t i = 0; i < kBankChannels; ++i)
    if (IsIdle(bank_a_[i])) return i;
  return -1;
}

int32_t CMSound::PlayEffect(int32_t id, std::string_view path, int32_t volume, int32_t pan,
                            int32_t loop) {
  if (!SoundOnFlag || !HasDriver() || id < 0 || id >= kSoundIdCount) return 0;
  // Loading comes before the channel search, so a play refused with -1 because every channel is
  // busy has still cached its file for the next one.
  if (!LoadIntoCache(id, path)) return 0;
  const float gain = SoundVolumeToGain(volume);
  const int32_t channel = FindIdleChannel();
  if (channel < 0) return -1;
  StartEffect(bank_a_[channel], id, gain, SoundPanToUnit(pan), loop);
  return channel;
}

// Reads no file and, unlike PlayEffect, does not test SoundOnFlag.
int32_t CMSound::PlayCached(int32_t id, int32_t volume, int32_t pan, int32_t loop) {
  if (!HasDriver() || !IsCached(id)) return 0;
  const int32_t channel = FindIdleChannel();
  if (channel < 0) return -1;
  StartEffect(bank_a_[channel], id, SoundVolumeToGain(volume), SoundPanToUnit(pan), loop);
  return channel;
}

namespace {

// Distance, attenuated volume and the distance-only pan of a positioned effect; nullopt when the
// points are out of hearing.
struct PlacedSound {
  float distance;
  int32_t volume;
};
// Volume falls in a straight line with distance: at 350 the attenuation is 50, so volume 80
// becomes 50 * 80 / 100 = 40. At exactly 700 the points are still within hearing, but the volume
// is 0.
std::optional<PlacedSound> PlaceSound(float x1, float y1, float x2, float y2, int32_t volume) {
  const float dx = x1 - x2;
  const float dy = y1 - y2;
  float d = std::sqrt(dx * dx + dy * dy);
  if (d > CMSound::kMaxHearingDistance) return std::nullopt;
  if (d < 1.0f) d = 1.0f;
  const int32_t attenuation = static_cast<int32_t>(d * 100.0f / 700.0f);
  return PlacedSound{d, (100 - attenuation) * volume / 100};
}

}  // namespace

// The file is loaded before the distance is looked at, so a sound out of hearing is cached too and
// then answers -1, like a full bank.
int32_t CMSound::PlayEffectAt(int32_t id, std::string_view path, float x1, float y1, float x2,
                              float y2, int32_t loop, int32_t volume) {
  if (!HasDriver() || id < 0 || id >= kSoundIdCount) return 0;
  if (!LoadIntoCache(id, path)) return 0;
  const auto placed = PlaceSound(x1, y1, x2, y2, volume);
  if (!placed) return -1;
  int32_t p = static_cast<int32_t>(-(placed->distance / 300.0f) * 100.0f);
  if (p < -170)
    p = -100;
  else if (p < -100)
    p = -99;
  else if (p > 0)
    p = 0;
  const int32_t channel = FindIdleChannel();
  if (channel < 0) return -1;
  StartEffect(bank_a_[channel], id, SoundVolumeToGain(placed->volume), SoundPanToUnit(p), loop);
  return channel;
}

int32_t CMSound::PlayCachedAt(int32_t id, float x1, float y1, float x2, float y2, int32_t loop,
                              int32_t volume) {
  if (!HasDriver() || !IsCached(id)) return 0;
  const auto placed = PlaceSound(x1, y1, x2, y2, volume);
  if (!placed) return -1;
  // The size of the pan comes from the whole distance, its side from x alone: points 150 apart
  // give 50, or -50 when x2 is the smaller. From 300 on the sound is fully on one side.
  int32_t p = static_cast<int32_t>((placed->distance / 300.0f) * 100.0f);
  if (x2 < x1) p = -p;
  if (p < -100) p = -100;
  if (p > 100) p = 100;
  const int32_t channel = FindIdleChannel();
  if (channel < 0) return -1;
  StartEffect(bank_a_[channel], id, SoundVolumeToGain(placed->volume), SoundPanToUnit(p), loop);
  return channel;
}

void CMSound::StopEffects(int32_t channel) {
  if (!HasDriver()) return;
  if (channel >= 0 && channel < kBankChannels) {
    if (output_->Status(bank_a_[channel]) == kAudioPlaying) output_->Stop(bank_a_[channel]);
  } else if (channel == -1) {
    for (AudioSample s : bank_a_)
      if (output_->Status(s) == kAudioPlaying) output_->Stop(s);
  }
}

// The output takes volume and pan together, so each playing effect also moves to the centre. Idle
// channels need nothing, as StartEffect sets both for the next sound.
void CMSound::SetEffectVolume(int32_t volume) {
  if (!HasDriver()) return;
  const float gain = SoundVolumeToGain(volume);
  for (AudioSample s : bank_a_)
    if (output_->Status(s) == kAudioPlaying) output_->SetVolumePan(s, gain, kCentrePan);
}

int32_t CMSound::CheckChannelB(int32_t channel) {
  if (!HasDriver() || channel >= kBankChannels) return 0;
  if (channel < 0) return -1;
  return IsIdle(bank_b_[channel]) ? channel : -1;
}

// Refuses a bad channel or a playing one before PlayEffectB can read the file, so a play on a busy
// channel costs no disk access.
int32_t CMSound::PlayEffectBIfIdle(int32_t channel, std::string_view path, int32_t id,
                                   int32_t volume, int32_t pan, int32_t loop) {
  if (channel < 0 || channel >= kBankChannels) return -1;
  if (HasDriver() && output_->Status(bank_b_[channel]) == kAudioPlaying) return -1;
  return PlayEffectB(id, path, channel, volume, pan, loop);
}

int32_t CMSound::PlayEffectB(int32_t id, std::string_view path, int32_t channel, int32_t volume,
                             int32_t pan, int32_t loop) {
  if (!SoundOnFlag || !HasDriver() || id < 0 || id >= kSoundIdCount) return 0;
  if (!LoadIntoCache(id, path)) return 0;
  const float gain = SoundVolumeToGain(volume);
  // The channel is tested only after the load, so the file is cached even when the play is refused
  // here or on the next line.
  if (channel < 0 || channel >= kBankChannels) return channel < 0 ? -1 : 0;
  if (CheckChannelB(channel) < 0) return -1;
  StartEffect(bank_b_[channel], id, gain, SoundPanToUnit(pan), loop);
  return channel;
}

void CMSound::StopEffectsB(int32_t channel) {
  if (!HasDriver()) return;
  if (channel >= 0 && channel < kBankChannels) {
    if (output_->Status(bank_b_[channel]) == kAudioPlaying) output_->Stop(bank_b_[channel]);
  } else if (channel == -1) {
    for (AudioSample s : bank_b_)
      if (output_->Status(s) == kAudioPlaying) output_->Stop(s);
  }
}

void CMSound::ResetEffectsB() {
  if (!HasDriver()) return;
  // The loop variable is a reference because the new handle must replace the old one in the bank;
  // a copy would leave released handles there.
  for (AudioSample& s : bank_b_) {
    if (output_->Status(s) == kAudioPlaying) output_->Stop(s);
    output_->ReleaseSample(s);
    s = output_->AllocateSample();
  }
}

void CMSound::ResetAllEffects() {
  if (!HasDriver()) return;
  for (int32_t i = 0; i < kBankChannels; ++i) {
    for (AudioSample* s : {&bank_a_[i], &bank_b_[i]}) {
      if (output_->Status(*s) == kAudioPlaying) output_->Stop(*s);
      output_->ReleaseSample(*s);
    }
    bank_a_[i] = output_->AllocateSample();
    bank_b_[i] = output_->AllocateSample();
  }
  // The names can stay behind: a name is read only for an id whose image is cached, and loading
  // writes both.
  cache_.fill(nullptr);
  bytes_loaded_ = 0;
}

// The old image goes first, so after a failed read StartMusic finds none and returns. The name is
// left for ChangeMusic to set.
bool CMSound::LoadMusic(MusicRecord& record, std::string_view path) {
  record.image.reset();
  auto bytes = ReadSoundFile(path);
  if (!bytes) return false;
  record.image = std::make_shared<const std::vector<uint8_t>>(std::move(*bytes));
  return true;
}

void CMSound::StartMusic(MusicRecord& record, int32_t volume, int32_t loop) {
  if (!HasDriver() || !record.image) return;
  if (output_->Status(record.sample) == kAudioPlaying) output_->Stop(record.sample);
  output_->InitSample(record.sample);
  output_->SetSampleData(record.sample, record.image, AudioFormat::kMp3, record.name);
  output_->SetVolumePan(record.sample, SoundVolumeToGain(volume), kCentrePan);
  if (loop != 0) output_->SetLoopCount(record.sample, 0);
  output_->Start(record.sample);
}

int32_t CMSound::MusicStatus(MusicRecord& record) {
  if (!HasDriver()) return -1;
  return output_->Status(record.sample);
}

void CMSound::StopMusicRecord(MusicRecord& record) {
  if (HasDriver() && output_->Status(record.sample) == kAudioPlaying) output_->Stop(record.sample);
}

void CMSound::SetMusicRecordVolume(MusicRecord& record, int32_t volume) {
  if (HasDriver() && output_->Status(record.sample) == kAudioPlaying)
    output_->SetVolumePan(record.sample, SoundVolumeToGain(volume), kCentrePan);
}

int32_t CMSound::ChangeMusic(int32_t index, std::string_view path, int32_t volume, int32_t loop) {
  if (index != 0 || !HasDriver()) return 0;
  MusicRecord& record = music_[0];
  // The same path in other letter case counts as the same music and is left running, but only
  // while it plays. Once it has ended, the same path loads and starts again.
  if (EqualsIgnoringAsciiCase(record.name, path) && MusicStatus(record) == kAudioPlaying) return 0;
  StopMusic();
  // A missing file leaves the channel silent; the old music is already gone.
  if (!LoadMusic(record, path)) return 0;
  // Set only after a good load. A failed change keeps the older name, but as that music was
  // stopped, asking for it again still reloads it.
  record.name = std::string(path.substr(0, kMusicNameBytes - 1));
  PlayMusic(0, volume, loop);
  return 1;
}

void CMSound::PlayMusic(int32_t index, int32_t volume, int32_t loop) {
  if (index == 0) StartMusic(music_[0], volume, loop);
}
bool CMSound::HasMusicImage(int32_t index) const {
  return index == 0 && music_[0].image;
}
bool CMSound::LoadMusicImage(int32_t index, std::string_view path) {
  return index == 0 && HasDriver() && LoadMusic(music_[0], path);
}
int32_t CMSound::GetMusicStatus() {
  return MusicStatus(music_[0]);
}
void CMSound::StopMusic() {
  StopMusicRecord(music_[0]);
}
void CMSound::SetMusicVolume(int32_t volume) {
  SetMusicRecordVolume(music_[0], volume);
}

// The second music channel runs the same helpers on its own record, so its image and sample are
// separate from the first channel's.
bool CMSound::HasMusic2Image(int32_t index) const {
  return index == 0 && music_[1].image;
}
bool CMSound::LoadMusic2Image(int32_t index, std::string_view path) {
  return index == 0 && HasDriver() && LoadMusic(music_[1], path);
}
void CMSound::PlayMusic2(int32_t index, int32_t volume, int32_t loop) {
  if (index == 0) StartMusic(music_[1], volume, loop);
}
int32_t CMSound::GetMusic2Status() {
  return MusicStatus(music_[1]);
}
void CMSound::StopMusic2() {
  StopMusicRecord(music_[1]);
}
void CMSound::SetMusic2Volume(int32_t volume) {
  SetMusicRecordVolume(music_[1], volume);
}

// The old object goes first, so its output is shut down before a new one opens. g_pMSound stays
// set even when Init returns 0, so a set pointer does not mean that there is an output.
int32_t CreateSoundSystem(CMSound::OutputFactory factory) {
  ReleaseSoundSystem();
  g_pMSound = new CMSound(std::move(factory));
  return g_pMSound->Init();
}

// Deleting null does nothing, so this may be called without a sound object or twice in a row.
void ReleaseSoundSystem() {
  delete g_pMSound;
  g_pMSound = nullptr;
}

}  // namespace vaelmoor
