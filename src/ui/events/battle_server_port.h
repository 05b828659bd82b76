#pragma once

#include <cstdint>

namespace vaelmoor {

// What the battle-server flows read of the messenger, the own state and the stage, and the
// stage's part of a move to the all-server battle. Main thread, inside a GUI event.
// Implemented by: features/
class BattleServerPort {
 public:
  virtual ~BattleServerPort() = default;
  // Either of the two messenger room flags is set.
  virtual bool MessengerRoomFlagSet() = 0;
  // The stage's battle-entry flag.
  virtual bool BattleEntryFlag() = 0;
  // The battle-server state the field server last reported (message 668); 0 and 1 are acted on.
  virtual int32_t BattleServerState() = 0;
  // The stage's side of the server move: connect reason 9, the transfer countdown of 400
  // updates started, the messenger's effect object made inactive.
  virtual void BeginServerMove() = 0;
};

// No battle server yet: no room flag, no entry flag, state 0, and a move does nothing.
class NullBattleServerPort final : public BattleServerPort {
 public:
  bool MessengerRoomFlagSet() override { return false; }
  bool BattleEntryFlag() override { return false; }
  int32_t BattleServerState() override { return 0; }
  void BeginServerMove() override {}
};

// Not owned; null restores the null port.
void SetBattleServerPort(BattleServerPort* port);
BattleServerPort& GetBattleServerPort();

}  // namespace vaelmoor
