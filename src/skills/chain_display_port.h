#pragma once

namespace vaelmoor {

// The stage dialogs' chain display, which the pinned skill marks reset once they play out.
// Main thread.
// Implemented by: features/
class ChainDisplayPort {
 public:
  virtual ~ChainDisplayPort() = default;
  // The chain flag is set.
  virtual bool ChainShown() = 0;
  // The chain counter and its saved copy to 0, the flag cleared.
  virtual void ResetChain() = 0;
};

// Without the stage dialogs: no chain is shown, nothing to reset.
class NullChainDisplayPort final : public ChainDisplayPort {
 public:
  bool ChainShown() override { return false; }
  void ResetChain() override {}
};

// Not owned; null restores the null port.
void SetChainDisplayPort(ChainDisplayPort* port);
ChainDisplayPort& GetChainDisplayPort();

}  // namespace vaelmoor
