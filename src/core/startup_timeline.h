#pragma once

#include <cstdint>
#include <vector>

namespace vaelmoor {

// The start-up's steps as each ends: when, and how much heap the process held then. The
// benchmark's start-up and memory cases read them; a mark costs a clock read and a heap count.
struct StartupMark {
  const char* step = "";
  // Monotonic seconds (the clock every process of the machine shares).
  double seconds = 0;
  uint64_t heap_bytes = 0;
};

// Records the end of a step; `step` is a literal. Marks past the last slot are dropped.
void MarkStartupStep(const char* step);

// The marks so far, in order. Any thread.
std::vector<StartupMark> StartupMarks();

void ResetStartupTimeline();

}  // namespace vaelmoor
