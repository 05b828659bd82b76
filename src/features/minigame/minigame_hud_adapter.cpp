/*
 * Serves the mini-game record in the shared features state; an index outside partyMatch, negative
 * ones included, answers -1 instead of reading past it.
 */
#include "features/minigame/minigame_hud_adapter.h"

#include "features/features_state.h"

namespace vaelmoor {

int32_t MinigameHudAdapter::PartyMatchValue(int32_t index) {
  const auto& values = GetFeaturesState().Minigame.partyMatch;
  return index >= 0 && index < static_cast<int32_t>(values.size())
             ? values[static_cast<size_t>(index)]
             : -1;
}

void MinigameHudAdapter::Reset() {
  GetFeaturesState().Minigame.Reset();
}

}  // namespace vaelmoor
