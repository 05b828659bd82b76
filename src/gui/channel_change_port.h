#pragma once

#include <cstdint>

namespace vaelmoor {

// What the channel list 28007 of the stage asks before it moves the player to another channel:
// the states that refuse a move, the channels of the current server and where a confirmed move
// goes. Implemented by the stage and the character selection; main thread.
// Implemented by: stage/
class ChannelChangePort {
 public:
  virtual ~ChannelChangePort() = default;
  virtual bool AutoHuntRunning() = 0;
  // Either whisper-of-monster map kind of the current map.
  virtual bool WhisperOfMonsterMap() = 0;
  virtual int32_t CurrentChannelIndex() = 0;
  // A channel row of the selected server: open, and its load (first count / capacity).
  virtual bool ChannelOpen(int32_t row) = 0;
  virtual double ChannelLoad(int32_t row) = 0;
  virtual bool ChaosWarMap() = 0;
  // A chaos-server-war stage or its lobby.
  virtual bool ChaosServerWar() = 0;
  virtual bool InfinityDungeonMap() = 0;
  // Either of the two mode flags that keep the player where it is.
  virtual bool ModeKeepsChannel() = 0;
  // The channel number (from 1) a confirmed move goes to.
  virtual void SetChannelChangeTarget(int32_t channel) = 0;
};

// Installed until the owner installs its own: no channel is open, nothing stored.
class NullChannelChangePort final : public ChannelChangePort {
 public:
  bool AutoHuntRunning() override { return false; }
  bool WhisperOfMonsterMap() override { return false; }
  int32_t CurrentChannelIndex() override { return -1; }
  bool ChannelOpen(int32_t) override { return false; }
  double ChannelLoad(int32_t) override { return 1.0; }
  bool ChaosWarMap() override { return false; }
  bool ChaosServerWar() override { return false; }
  bool InfinityDungeonMap() override { return false; }
  bool ModeKeepsChannel() override { return false; }
  void SetChannelChangeTarget(int32_t) override {}
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetChannelChangePort(ChannelChangePort* port);
ChannelChangePort& GetChannelChangePort();

}  // namespace vaelmoor
