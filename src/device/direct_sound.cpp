/*
 * Plays one music file at a time on a single sample of an audio output. PlayMusic drops the
 * previous sample, allocates a new one, gives it the file's bytes and starts it; the other
 * controls act on that sample and do nothing while graph_ is kNoAudioSample. state_ is 1 after a
 * start, 2 after Pause and 0 after Stop.
 */
#include "device/direct_sound.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/log_sink.h"
#include "platform/paths.h"
#include "platform/wide_text.h"

namespace vaelmoor {
namespace {

constexpr int32_t kRate = 44100;
constexpr int32_t kBits = 16;
constexpr int32_t kChannels = 2;

// Hundredths of a decibel as a gain factor.
float GainOfLevel(int32_t level) {
  // The divisor is 100 hundredths per decibel times 20 for an amplitude: level 0 gives 1.0, -2000
  // gives 0.1 and -5000 about 0.003.
  return static_cast<float>(std::pow(10.0, static_cast<double>(level) / 2000.0));
}

}  // namespace

CDirectSound::CDirectSound(std::unique_ptr<AudioOutput> output)
    : output_(output ? std::move(output) : CreateAudioOutput()) {}

CDirectSound::~CDirectSound() {
  // The destructor body runs before the members are destroyed, so output_ still exists to take the
  // sample back.
  ReleaseGraph();
}

int32_t CDirectSound::Init(PlatformWindow* /*window*/) {
  return output_->Open(kRate, kBits, kChannels) ? 1 : 0;
}

int32_t CDirectSound::PlayMusic(const char16_t* path, PlatformWindow* /*window*/) {
  if (path == path_) return 1;
  Stop();
  ReleaseGraph();
  graph_ = output_->AllocateSample();
  if (path != nullptr && graph_ != kNoAudioSample) {
    const std::u16string text(path);
    const std::optional<std::filesystem::path> file = ResolveDataPath(text);
    std::optional<std::vector<uint8_t>> bytes;
    if (file) bytes = ReadFileBytes(*file);
    if (bytes) {
      const bool wave = text.size() >= 4 && (text.ends_with(u".wav") || text.ends_with(u".WAV"));
      output_->SetSampleData(graph_,
                             std::make_shared<const std::vector<uint8_t>>(std::move(*bytes)),
                             wave ? AudioFormat::kWave : AudioFormat::kMp3, Utf16ToUtf8(text));
    } else {
      PlatformLog("music: cannot read " + Utf16ToUtf8(text));
    }
    output_->Start(graph_);
  }
  state_ = 1;
  // Volume is set per sample, so the stored one has to be put on the new sample again.
  SetVolume(volume_);
  path_ = path != nullptr ? path : u"";
  return 1;
}

void CDirectSound::Stop() {
  if (graph_ == kNoAudioSample) return;
  output_->Stop(graph_);
  state_ = 0;
  // Forgetting the path lets PlayMusic start the same pointer again instead of returning early.
  // The sample itself stays allocated.
  path_ = u"";
}

void CDirectSound::Pause() {
  if (graph_ == kNoAudioSample) return;
  // path_ is kept, unlike in Stop, so PlayMusic with the same pointer still returns early while
  // paused; Resume starts the sample again.
  output_->Stop(graph_);
  state_ = 2;
}

void CDirectSound::Resume() {
  if (graph_ == kNoAudioSample) return;
  output_->Start(graph_);
  state_ = 1;
}

int32_t CDirectSound::SetVolume(float v) {
  if (graph_ == kNoAudioSample) return 0;
  volume_ = v;
  // For v = 0.5 the level is -2500, a gain of about 0.056. For v = 1.2 it would be 1000, so the
  // level is held to 0 and volume_ to 1.0.
  int32_t level = static_cast<int32_t>((v - 1.0f) * 5000.0f);
  if (level >= 1) {
    level = 0;
    volume_ = 1.0f;
  } else if (level < kMinLevel) {
    level = kMinLevel;
    volume_ = 0.0f;
  }
  level_ = level;
  output_->SetVolumePan(graph_, GainOfLevel(level), 0.5f);
  return 1;
}

int32_t CDirectSound::ReleaseGraph() {
  if (graph_ != kNoAudioSample) {
    output_->Stop(graph_);
    output_->ReleaseSample(graph_);
    graph_ = kNoAudioSample;
  }
  return 1;
}

}  // namespace vaelmoor
