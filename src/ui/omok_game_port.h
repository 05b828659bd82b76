#pragma once

#include <cstdint>

namespace vaelmoor {

// The omok game (OmokGame with its record) as the omok buttons and replies ask it: the record's
// phase, its game id (the opponent's character id, -1 none; read through the stage's event
// port), its resign flag and reset, the pending inviter, and the board's clear, stone kinds and
// turn timer. Main thread.
// Implemented by: none yet (subsystem 29, features/)
class OmokGamePort {
 public:
  virtual ~OmokGamePort() = default;
  // 2 while playing.
  virtual int32_t Phase() = 0;
  virtual void SetGameId(int32_t id) = 0;
  virtual void SetResignFlag() = 0;
  // The phase and ids to -1, the other words to 0, and OmokGame::Clear.
  virtual void ResetRecord() = 0;
  // BoardGameInviterId, -1 none.
  virtual void ClearInviter() = 0;
  virtual bool BoardExists() = 0;
  // OmokGame::Clear, both players' stone kinds, OmokGame::ResetTimer.
  virtual void ClearBoard() = 0;
  virtual void SetStoneKinds() = 0;
  virtual void ResetTimer() = 0;
};

// No omok game yet: no board and phase 0; the resets do nothing.
class NullOmokGamePort final : public OmokGamePort {
 public:
  int32_t Phase() override { return 0; }
  void SetGameId(int32_t) override {}
  void SetResignFlag() override {}
  void ResetRecord() override {}
  void ClearInviter() override {}
  bool BoardExists() override { return false; }
  void ClearBoard() override {}
  void SetStoneKinds() override {}
  void ResetTimer() override {}
};

// Not owned; null restores the null port. Main thread.
void SetOmokGamePort(OmokGamePort* port);
OmokGamePort& GetOmokGamePort();

}  // namespace vaelmoor
