#pragma once

#include <cstdint>

namespace vaelmoor {

// The board game between two players, as the relay broadcast needs it. Main thread.
// Implemented by: features/
class BoardGamePort {
 public:
  virtual ~BoardGamePort() = default;
  // Whether the game object exists.
  virtual bool Exists() = 0;
  // The partner's character index, -1 none.
  virtual int32_t Partner() = 0;
  // The partner left the map: the own player's game state, the omok window and its list, and
  // the game itself are reset.
  virtual void EndWithPartnerGone() = 0;
};

// Installed until the owner installs its own: no game, no partner, nothing reset.
class NullBoardGamePort final : public BoardGamePort {
 public:
  bool Exists() override { return false; }
  int32_t Partner() override { return -1; }
  void EndWithPartnerGone() override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetBoardGamePort(BoardGamePort* port);
BoardGamePort& GetBoardGamePort();

}  // namespace vaelmoor
