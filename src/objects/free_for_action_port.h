#pragma once

#include <cstdint>

namespace vaelmoor {

// The game and war states that keep the local player from being taken into an outside action.
// The mini-game and war features answer it; the null twin knows no game and no war. Main
// thread.
// Implemented by: features/
class FreeForActionPort {
 public:
  virtual ~FreeForActionPort() = default;
  // The Yut board game's state value (non-zero while a game runs) and its dialog's shown byte.
  virtual int32_t YutGameState() = 0;
  virtual bool YutDialogShown() = 0;
  // The war against the own war list (2 while it is on) and the war of two sides (2 or more).
  virtual int32_t WarListState() = 0;
  virtual int32_t SideWarState() = 0;
};

class NullFreeForActionPort final : public FreeForActionPort {
 public:
  int32_t YutGameState() override { return 0; }
  bool YutDialogShown() override { return false; }
  int32_t WarListState() override { return 0; }
  int32_t SideWarState() override { return 0; }
};

// The installed port (main thread); null restores NullFreeForActionPort. Not owned.
void SetFreeForActionPort(FreeForActionPort* port);
FreeForActionPort& GetFreeForActionPort();

}  // namespace vaelmoor
