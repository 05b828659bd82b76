/*
 * Reads the shared chain count to answer the port, and resets it together with the effect display.
 */
#include "features/timers/chain_display_adapter.h"

#include "features/timers/chain_effect_display.h"

namespace vaelmoor {

bool ChainDisplayAdapter::ChainShown() {
  return ChainCount() > 0;
}

void ChainDisplayAdapter::ResetChain() {
  SetChainCount(0);
  GetChainEffectDisplay().Reset();
}

}  // namespace vaelmoor
