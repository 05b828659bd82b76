#include "features/features_state.h"

#include "features/guild_war/guild_war_ui.h"

namespace vaelmoor {

FeaturesState& GetFeaturesState() {
  static FeaturesState state;
  return state;
}

void ResetFeaturesState() {
  GetFeaturesState() = {};
  GetGuildWarUI().Reset();
}

}  // namespace vaelmoor
