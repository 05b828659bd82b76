#include "features/features_state.h"

namespace vaelmoor {

FeaturesState& GetFeaturesState() {
  static FeaturesState state;
  return state;
}

void ResetFeaturesState() {
  GetFeaturesState() = {};
}

}  // namespace vaelmoor
