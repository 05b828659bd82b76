#include "features/features_state.h"

#include "features/cash_shop/limited_edition.h"
#include "features/guild_war/guild_war_ui.h"

namespace vaelmoor {

FeaturesState& GetFeaturesState() {
  static FeaturesState state;
  return state;
}

void ResetFeaturesState() {
  GetFeaturesState() = {};
  GetGuildWarUI().Reset();
  GetLimitedEdition().ReleaseSprites();
}

}  // namespace vaelmoor
