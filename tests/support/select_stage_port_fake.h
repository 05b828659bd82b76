/*
 * Plays the stage side with two plain flags that a test raises and the code under test reads and
 * clears, while the values given to the two flag setters are kept in call order.
 */
#pragma once

// A recording SelectStagePort for tests: installed while it lives.

#include <cstdint>
#include <vector>

#include "charselect/select_stage_port.h"

namespace vaelmoor::test {

class SelectStagePortFake : public SelectStagePort {
 public:
  SelectStagePortFake() { SetSelectStagePort(this); }
  ~SelectStagePortFake() override { SetSelectStagePort(nullptr); }
  SelectStagePortFake(const SelectStagePortFake&) = delete;
  SelectStagePortFake& operator=(const SelectStagePortFake&) = delete;

  bool ChannelMoveActive() override { return channelMove; }
  void ClearChannelMove() override {
    // Counted even when no move was active, so a test can tell a clear that was called from a flag
    // that was false all along.
    ++channelMoveClears;
    channelMove = false;
  }
  void SetStageFlagA(uint8_t value) override { flagA.push_back(value); }
  void SetStageFlagB(uint8_t value) override { flagB.push_back(value); }
  bool MusicRestartRequested() override { return musicRestart; }
  void ClearMusicRestartRequest() override { musicRestart = false; }

  bool channelMove = false;
  int32_t channelMoveClears = 0;
  bool musicRestart = false;
  std::vector<uint8_t> flagA;
  std::vector<uint8_t> flagB;
};

}  // namespace vaelmoor::test
