#pragma once

// Installed while it lives; an omok game with the phase and board the test sets, recording what
// the buttons and replies did in order.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/omok_game_port.h"

namespace vaelmoor::test {

class OmokGamePortFake final : public OmokGamePort {
 public:
  OmokGamePortFake() { SetOmokGamePort(this); }
  ~OmokGamePortFake() override { SetOmokGamePort(nullptr); }
  OmokGamePortFake(const OmokGamePortFake&) = delete;
  OmokGamePortFake& operator=(const OmokGamePortFake&) = delete;

  int32_t Phase() override { return phase; }
  void SetGameId(int32_t id) override { calls.push_back("game id " + std::to_string(id)); }
  void SetResignFlag() override { calls.push_back("resign"); }
  void ResetRecord() override { calls.push_back("reset"); }
  void ClearInviter() override { calls.push_back("inviter"); }
  bool BoardExists() override { return board; }
  void ClearBoard() override { calls.push_back("clear"); }
  void SetStoneKinds() override { calls.push_back("stones"); }
  void ResetTimer() override { calls.push_back("timer"); }

  int32_t phase = 0;
  bool board = false;
  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
