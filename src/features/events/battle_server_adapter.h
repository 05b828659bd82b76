#pragma once

#include <cstdint>

#include "ui/events/battle_server_port.h"

namespace vaelmoor {

// The battle-server flows' refusal inputs and the stage's part of the move to the all-server
// battle.
class BattleServerAdapter final : public BattleServerPort {
 public:
  // Waits for: the own state's two messenger room flags; nothing names their fields or the
  // messenger messages that set them.
  bool MessengerRoomFlagSet() override { return false; }
  // Waits for: a handler that sets the stage's battle-entry flag (none is named).
  bool BattleEntryFlag() override { return false; }
  // The word at byte 16 of the field's message 668 (kept there as the duel target).
  int32_t BattleServerState() override;
  // Connect reason 9 and the transfer countdown of 400 updates started.
  void BeginServerMove() override;
};

}  // namespace vaelmoor
