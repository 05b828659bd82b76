#include "platform/late_audio_output.h"

#include <utility>

#include "platform/log_sink.h"

namespace vaelmoor {

// Opens nothing yet. A null output makes Open return false, and an empty `library_ready` leaves
// the output waiting.
LateAudioOutput::LateAudioOutput(std::unique_ptr<AudioOutput> output,
                                 std::function<bool()> library_ready)
    : output_(std::move(output)), library_ready_(std::move(library_ready)) {}

LateAudioOutput::~LateAudioOutput() {
  Shutdown();
}

bool LateAudioOutput::Open(int32_t rate, int32_t bits, int32_t channels) {
  // A second Open while waiting or open keeps the first format; after a failure or Shutdown it
  // starts afresh.
  if (IsOpen()) return true;
  if (!output_) return false;
  rate_ = rate;
  bits_ = bits;
  channels_ = channels;
  samples_.clear();
  state_ = State::kWaiting;
  // The library may be in already, in which case the real output opens within this call. Should
  // that fail, Open still returns true and IsOpen tells the difference.
  FinishOpening();
  return true;
}

void LateAudioOutput::FinishOpening() {
  // Does nothing once open or failed, so it can be called repeatedly.
  if (state_ != State::kWaiting || !library_ready_ || !library_ready_()) return;
  if (!output_->Open(rate_, bits_, channels_)) {
    PlatformLog("Sound: the output did not open once its library was in; the game goes on silent");
    // Handles given out while waiting become unknown: Find returns null for them from here on.
    samples_.clear();
    state_ = State::kFailed;
    return;
  }
  state_ = State::kOpen;
  HandOver();
}

// Records stay in their places and only gain a real handle, so the callers' handles remain valid.
void LateAudioOutput::HandOver() {
  for (Kept& kept : samples_) {
    if (!kept.used) continue;
    kept.real = output_->AllocateSample();
    // With no real sample to be had, the record stays in use but silent, and Status reports it as
    // done.
    if (kept.real == kNoAudioSample) continue;
    if (kept.image) output_->SetSampleData(kept.real, kept.image, kept.format, kept.label);
    output_->SetVolumePan(kept.real, kept.gain, kept.pan);
    output_->SetLoopCount(kept.real, kept.loops);
    // Starting comes last, so that data, gain, pan and loop count are in place before playback.
    if (kept.started) output_->Start(kept.real);
    // The real output holds the data from here on.
    kept.image.reset();
  }
}

void LateAudioOutput::Shutdown() {
  // Only in this state has the real output been opened; its samples are released before it shuts
  // down.
  if (state_ == State::kOpen) {
    for (Kept& kept : samples_)
      if (kept.used && kept.real != kNoAudioSample) output_->ReleaseSample(kept.real);
    output_->Shutdown();
  }
  samples_.clear();
  state_ = State::kClosed;
}

LateAudioOutput::Kept* LateAudioOutput::Find(AudioSample sample) {
  // Handles count from 1, so handle 3 is samples_[2]. The pointer returned holds only until
  // samples_ grows or is cleared.
  if (!IsOpen() || sample < 1 || sample > static_cast<AudioSample>(samples_.size())) return nullptr;
  Kept& kept = samples_[sample - 1];
  return kept.used ? &kept : nullptr;
}

AudioSample LateAudioOutput::Real(AudioSample sample) {
  const Kept* kept = Find(sample);
  return kept != nullptr && state_ == State::kOpen ? kept->real : kNoAudioSample;
}

AudioSample LateAudioOutput::AllocateSample() {
  if (!IsOpen()) return kNoAudioSample;
  size_t index = 0;
  while (index < samples_.size() && samples_[index].used) ++index;
  // The scan stops at the lowest free slot. With all 64 in use the index reaches 64 and the
  // request is refused, also after the real output is open.
  if (index == kMaxWaitingSamples) return kNoAudioSample;
  AudioSample real = kNoAudioSample;
  if (state_ == State::kOpen) {
    // Asked before the list is touched, so a refusal leaves nothing to undo.
    real = output_->AllocateSample();
    if (real == kNoAudioSample) return kNoAudioSample;
  }
  if (index == samples_.size()) samples_.emplace_back();
  samples_[index] = Kept{};
  samples_[index].used = true;
  samples_[index].real = real;
  return static_cast<AudioSample>(index + 1);
}

void LateAudioOutput::ReleaseSample(AudioSample sample) {
  Kept* kept = Find(sample);
  if (kept == nullptr) return;
  // The slot is emptied below but not erased, since erasing would shift the handles after it.
  if (const AudioSample real = Real(sample); real != kNoAudioSample) output_->ReleaseSample(real);
  *kept = Kept{};
}

void LateAudioOutput::InitSample(AudioSample sample) {
  Kept* kept = Find(sample);
  if (kept == nullptr) return;
  if (state_ == State::kOpen) {
    if (kept->real != kNoAudioSample) output_->InitSample(kept->real);
    return;
  }
  const AudioSample real = kept->real;
  *kept = Kept{};
  kept->used = true;
  kept->real = real;
}

bool LateAudioOutput::SetSampleData(AudioSample sample, AudioImage image, AudioFormat format,
                                    std::string_view label) {
  Kept* kept = Find(sample);
  // While waiting, true means only that the data was kept.
  if (kept == nullptr || !image || image->empty()) return false;
  if (state_ == State::kOpen)
    return kept->real != kNoAudioSample &&
           output_->SetSampleData(kept->real, std::move(image), format, label);
  // Decoded when the real output takes it; new data stops what the sample played.
  kept->image = std::move(image);
  kept->format = format;
  kept->label = std::string(label);
  kept->started = false;
  kept->stopped = false;
  return true;
}

void LateAudioOutput::SetVolumePan(AudioSample sample, float gain, float pan) {
  if (const AudioSample real = Real(sample); real != kNoAudioSample) {
    output_->SetVolumePan(real, gain, pan);
  } else if (Kept* kept = Find(sample); kept != nullptr && state_ == State::kWaiting) {
    kept->gain = gain;
    kept->pan = pan;
  }
}

void LateAudioOutput::SetLoopCount(AudioSample sample, int32_t count) {
  if (const AudioSample real = Real(sample); real != kNoAudioSample) {
    output_->SetLoopCount(real, count);
  } else if (Kept* kept = Find(sample); kept != nullptr && state_ == State::kWaiting) {
    kept->loops = count;
  }
}

void LateAudioOutput::Start(AudioSample sample) {
  if (const AudioSample real = Real(sample); real != kNoAudioSample) {
    output_->Start(real);
  } else if (Kept* kept = Find(sample);
             kept != nullptr && state_ == State::kWaiting && kept->image) {
    kept->started = true;
    kept->stopped = false;
  }
}

void LateAudioOutput::Stop(AudioSample sample) {
  if (const AudioSample real = Real(sample); real != kNoAudioSample) {
    output_->Stop(real);
  } else if (Kept* kept = Find(sample);
             kept != nullptr && state_ == State::kWaiting && kept->started) {
    kept->started = false;
    kept->stopped = true;
  }
}

int32_t LateAudioOutput::Status(AudioSample sample) {
  if (const AudioSample real = Real(sample); real != kNoAudioSample) return output_->Status(real);
  const Kept* kept = Find(sample);
  if (kept == nullptr || state_ != State::kWaiting) return kAudioDone;
  // Asked for and not stopped: it plays as soon as the output is open.
  if (kept->started) return kAudioPlaying;
  return kept->stopped ? kAudioStopped : kAudioDone;
}

}  // namespace vaelmoor
