#pragma once

#include <chrono>
#include <cstdint>

#include "platform/clock.h"

namespace vaelmoor::test {

// A bound on a wait for another thread or process, in real time (the test clock does not stop
// it). It is wide because a loaded machine may take seconds to run the other side; a passing
// wait ends as soon as what it waits for is there.
class Deadline {
 public:
  explicit Deadline(uint32_t timeout_ms = 15000)
      : end_(std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms)) {}
  bool Passed() const { return std::chrono::steady_clock::now() >= end_; }

 private:
  std::chrono::steady_clock::time_point end_;
};

// Asks `done` every few milliseconds until it answers true or the deadline passed; answers its
// last answer.
template <class Done>
bool PollUntil(Done&& done, uint32_t timeout_ms = 15000) {
  const Deadline deadline(timeout_ms);
  while (!done()) {
    if (deadline.Passed()) return done();
    SleepMs(5);
  }
  return true;
}

}  // namespace vaelmoor::test
