#pragma once

#include <cstdint>

#include "ui/events/battle_server_port.h"

namespace vaelmoor::test {

// Answers with the values set and counts the server moves; installs itself while it lives.
class BattleServerPortFake final : public BattleServerPort {
 public:
  BattleServerPortFake() { SetBattleServerPort(this); }
  ~BattleServerPortFake() override { SetBattleServerPort(nullptr); }
  BattleServerPortFake(const BattleServerPortFake&) = delete;
  BattleServerPortFake& operator=(const BattleServerPortFake&) = delete;

  bool MessengerRoomFlagSet() override { return room_flag; }
  bool BattleEntryFlag() override { return entry_flag; }
  int32_t BattleServerState() override { return state; }
  void BeginServerMove() override { ++moves; }

  bool room_flag = false;
  bool entry_flag = false;
  int32_t state = 0;
  int moves = 0;
};

}  // namespace vaelmoor::test
