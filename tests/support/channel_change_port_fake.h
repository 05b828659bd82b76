/*
 * Lets a test describe the channel situation in fields, then check which channels were chosen. The
 * lookups by row work without setup: a row absent from closed is open, and one absent from loads
 * has load 0.0. Storing a target only appends to targets and leaves currentChannel alone, so a
 * test that wants the move to show sets that field itself.
 */
#pragma once

// Installed while it lives; answers the states and channels the test sets and records the
// channel targets stored.

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "gui/channel_change_port.h"

namespace vaelmoor::test {

class ChannelChangePortFake final : public ChannelChangePort {
 public:
  ChannelChangePortFake() { SetChannelChangePort(this); }
  ~ChannelChangePortFake() override { SetChannelChangePort(nullptr); }
  ChannelChangePortFake(const ChannelChangePortFake&) = delete;
  ChannelChangePortFake& operator=(const ChannelChangePortFake&) = delete;

  bool AutoHuntRunning() override { return autoHunt; }
  bool WhisperOfMonsterMap() override { return whisperMap; }
  int32_t CurrentChannelIndex() override { return currentChannel; }
  bool ChannelOpen(int32_t row) override { return closed.count(row) == 0; }
  double ChannelLoad(int32_t row) override {
    // Uses find rather than operator[] so that asking about a row adds no entry to loads.
    auto it = loads.find(row);
    return it == loads.end() ? 0.0 : it->second;
  }
  bool ChaosWarMap() override { return chaosWar; }
  bool ChaosServerWar() override { return chaosServerWar; }
  bool InfinityDungeonMap() override { return infinityDungeon; }
  bool ModeKeepsChannel() override { return modeKeeps; }
  void SetChannelChangeTarget(int32_t channel) override { targets.push_back(channel); }

  bool autoHunt = false;
  bool whisperMap = false;
  int32_t currentChannel = 0;
  std::set<int32_t> closed;
  std::map<int32_t, double> loads;
  bool chaosWar = false;
  bool chaosServerWar = false;
  bool infinityDungeon = false;
  bool modeKeeps = false;
  std::vector<int32_t> targets;
};

}  // namespace vaelmoor::test
