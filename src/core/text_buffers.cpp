/*
 * Fills the recording in the shared core state: InitTextBuffers must run first, and until then
 * StepTextBuffers does nothing.
 */
#include "core/text_buffers.h"

#include "core/core_state.h"

namespace vaelmoor {

void InitTextBuffers(std::u16string_view title) {
  TextBuffers& t = g_CoreState.textBuffers;
  if (t.Allocated()) return;
  for (std::vector<uint32_t>& buffer : t.buffers) buffer.assign(TextBuffers::kSamples, 0);
  t.fillCount = 0;
  t.frameCount = 0;
  t.title = std::u16string(title);
}

void StepTextBuffers(const std::array<uint32_t, TextBuffers::kBufferCount>& counters) {
  TextBuffers& t = g_CoreState.textBuffers;
  if (!t.Allocated() || t.fillCount >= TextBuffers::kSamples) return;
  // Calls 1 to 39 stop here and the 40th stores a sample, so 1800 samples take 72000 calls.
  if (++t.frameCount < TextBuffers::kFramesPerSample) return;
  t.frameCount = 0;
  // The four values share one index, so equal positions in the buffers belong to the same frame.
  for (size_t i = 0; i < TextBuffers::kBufferCount; ++i) t.buffers[i][t.fillCount] = counters[i];
  ++t.fillCount;
}

const TextBuffers& GetTextBuffers() {
  return g_CoreState.textBuffers;
}

}  // namespace vaelmoor
