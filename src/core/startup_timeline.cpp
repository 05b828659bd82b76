/*
 * Records start-up steps in a fixed array behind one mutex; marks are appended until the slots are
 * full, and readers get a copy they can use without the lock.
 */
#include "core/startup_timeline.h"

#include <array>
#include <chrono>
#include <mutex>

#include "platform/process_memory.h"

namespace vaelmoor {

namespace {

constexpr size_t kStartupMarkSlots = 64;

struct StartupTimeline {
  std::mutex lock;
  std::array<StartupMark, kStartupMarkSlots> marks{};
  size_t count = 0;
};

StartupTimeline& Timeline() {
  // Built on first use, so a mark made during static initialization finds it ready.
  static StartupTimeline timeline;
  return timeline;
}

}  // namespace

void MarkStartupStep(const char* step) {
  // The clock and the heap are read before locking, so a wait for another thread does not count in
  // them.
  const double now =
      std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  const uint64_t heap = HeapInUseBytes();
  StartupTimeline& timeline = Timeline();
  const std::lock_guard<std::mutex> hold(timeline.lock);
  if (timeline.count == kStartupMarkSlots) return;
  // Only the pointer is stored, so the step text must outlive the timeline.
  timeline.marks[timeline.count++] = StartupMark{step, now, heap};
}

std::vector<StartupMark> StartupMarks() {
  StartupTimeline& timeline = Timeline();
  const std::lock_guard<std::mutex> hold(timeline.lock);
  return std::vector<StartupMark>(timeline.marks.begin(),
                                  timeline.marks.begin() + static_cast<ptrdiff_t>(timeline.count));
}

void ResetStartupTimeline() {
  StartupTimeline& timeline = Timeline();
  const std::lock_guard<std::mutex> hold(timeline.lock);
  // The old entries stay in the array but lie beyond the count, and new marks overwrite them.
  timeline.count = 0;
}

}  // namespace vaelmoor
