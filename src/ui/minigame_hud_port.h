#pragma once

#include <cstdint>

namespace vaelmoor {

// The mini-game HUD as the party answers ask it: the two party match values (-1 while unset)
// and its reset (score slots and player names cleared). Main thread.
// Implemented by: features/
class MinigameHudPort {
 public:
  virtual ~MinigameHudPort() = default;
  // Value 0 or 1 of the party match state; -1 while unset.
  virtual int32_t PartyMatchValue(int32_t index) = 0;
  virtual void Reset() = 0;
};

// No HUD: no party match is under way, and there is nothing to reset.
class NullMinigameHudPort final : public MinigameHudPort {
 public:
  int32_t PartyMatchValue(int32_t) override { return -1; }
  void Reset() override {}
};

// Not owned; null restores the null port. Main thread.
void SetMinigameHudPort(MinigameHudPort* port);
MinigameHudPort& GetMinigameHudPort();

}  // namespace vaelmoor
