/*
 * Keeps a table of channels keyed by handle and a log of starts. Setters change a channel's stored
 * settings, and Start copies them into the log, so later changes leave logged plays as they were.
 * A handle missing from the table makes a call do nothing; that also covers a closed output,
 * because Shutdown empties the table. CreateAudioOutput picks this output or the mixer one by
 * IsHeadless.
 */
#include "platform/audio_recording.h"

#include "platform/backend.h"
#include "platform/late_audio_output.h"

namespace vaelmoor {

bool RecordingAudioOutput::Open(int32_t rate, int32_t bits, int32_t channels) {
  rate_ = rate;
  bits_ = bits;
  channel_count_ = channels;
  open_ = open_succeeds_;
  return open_;
}

void RecordingAudioOutput::Shutdown() {
  // Closing an already closed output is not counted. The log and the handle counter survive, so
  // plays can still be read afterwards.
  if (open_) ++shutdowns_;
  open_ = false;
  channels_.clear();
}

AudioSample RecordingAudioOutput::AllocateSample() {
  if (!open_) return kNoAudioSample;
  // Handles are not reused, so a stale one finds nothing instead of another channel.
  const AudioSample sample = next_++;
  channels_[sample].settings.sample = sample;
  return sample;
}

void RecordingAudioOutput::ReleaseSample(AudioSample sample) {
  channels_.erase(sample);
}

RecordingAudioOutput::ChannelState* RecordingAudioOutput::Find(AudioSample sample) {
  auto it = channels_.find(sample);
  return it == channels_.end() ? nullptr : &it->second;
}

const RecordingAudioOutput::Play* RecordingAudioOutput::Channel(AudioSample sample) const {
  auto it = channels_.find(sample);
  return it == channels_.end() ? nullptr : &it->second.settings;
}

void RecordingAudioOutput::InitSample(AudioSample sample) {
  if (ChannelState* c = Find(sample)) {
    c->settings = Play{};
    c->settings.sample = sample;
    c->image.reset();
    c->status = kAudioDone;
  }
}

bool RecordingAudioOutput::SetSampleData(AudioSample sample, AudioImage image, AudioFormat format,
                                         std::string_view label) {
  ChannelState* c = Find(sample);
  if (c == nullptr || !image) return false;
  c->settings.label = std::string(label);
  c->settings.format = format;
  // The size must be read before the move below empties the pointer.
  c->settings.bytes = image->size();
  c->image = std::move(image);
  return true;
}

void RecordingAudioOutput::SetVolumePan(AudioSample sample, float gain, float pan) {
  if (ChannelState* c = Find(sample)) {
    c->settings.gain = gain;
    c->settings.pan = pan;
  }
}

void RecordingAudioOutput::SetLoopCount(AudioSample sample, int32_t count) {
  if (ChannelState* c = Find(sample)) c->settings.loop_count = count;
}

void RecordingAudioOutput::Start(AudioSample sample) {
  ChannelState* c = Find(sample);
  if (c == nullptr || !c->image) return;
  c->status = kAudioPlaying;
  plays_.push_back(c->settings);
}

void RecordingAudioOutput::Stop(AudioSample sample) {
  // A sample that has already finished keeps kAudioDone.
  if (ChannelState* c = Find(sample); c != nullptr && c->status == kAudioPlaying)
    c->status = kAudioStopped;
}

int32_t RecordingAudioOutput::Status(AudioSample sample) {
  const ChannelState* c = Find(sample);
  return c == nullptr ? kAudioDone : c->status;
}

void RecordingAudioOutput::FinishAll() {
  // A loop count of 3 ends at once too; only 0 goes on.
  for (auto& [sample, c] : channels_)
    if (c.status == kAudioPlaying && c.settings.loop_count != 0) c.status = kAudioDone;
}

std::unique_ptr<AudioOutput> CreateRecordingAudioOutput() {
  return std::make_unique<RecordingAudioOutput>();
}

std::unique_ptr<AudioOutput> CreateAudioOutput() {
  if (IsHeadless()) return CreateRecordingAudioOutput();
  return std::make_unique<LateAudioOutput>(CreateMixerAudioOutput(), SoundLibraryLoadEnded);
}

}  // namespace vaelmoor
