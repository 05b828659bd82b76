#pragma once

#include <atomic>

#include "net/stage_port.h"

namespace vaelmoor::test {

// Answers with the values set; counts the connects and steps asked for (any thread).
class StagePortFake : public StagePort {
 public:
  void ReentryConnect() override { ++reentry_connects; }
  void StepGameClock() override { ++clock_steps; }
  void StepCountdowns() override { ++countdown_steps; }
  bool OwnPlayerExists() override {
    ++own_player_asks;
    return own_player;
  }
  bool StageLoaded() override { return stage_loaded; }
  bool Leaving() override { return leaving; }

  std::atomic<int> reentry_connects{0};
  std::atomic<int> clock_steps{0};
  std::atomic<int> countdown_steps{0};
  std::atomic<bool> own_player{false};
  std::atomic<int> own_player_asks{0};
  std::atomic<bool> stage_loaded{false};
  std::atomic<bool> leaving{false};
};

}  // namespace vaelmoor::test
