#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vaelmoor {

// The game masters' traffic recording: four buffers of samples under one title, allocated by the
// first InitTextBuffers of a run; the stage then adds the four traffic counters every 40 frames
// until the buffers are full. Main thread.
struct TextBuffers {
  static constexpr size_t kBufferCount = 4;
  static constexpr size_t kSamples = 1800;  // 7200 bytes a buffer
  static constexpr int32_t kFramesPerSample = 40;

  // Empty until the first InitTextBuffers; then kBufferCount x kSamples values.
  std::array<std::vector<uint32_t>, kBufferCount> buffers;
  size_t fillCount = 0;
  int32_t frameCount = 0;
  std::u16string title;

  bool Allocated() const { return !buffers[0].empty(); }
};

// Allocates and zeroes the buffers and keeps the title; later calls in the run change nothing.
void InitTextBuffers(std::u16string_view title);
// One frame of the stage: every 40th frame after the buffers exist adds the four values, until
// kSamples have been added.
void StepTextBuffers(const std::array<uint32_t, TextBuffers::kBufferCount>& counters);
const TextBuffers& GetTextBuffers();

}  // namespace vaelmoor
