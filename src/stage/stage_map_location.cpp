/*
 * Reads the theme and stage from the shared stage state on each call.
 */
#include "stage/stage_map_location.h"

#include "stage/stage_state.h"

namespace vaelmoor {

int32_t StageMapLocation::CurrentTheme() {
  return GetStageState().CurrentTheme;
}

int32_t StageMapLocation::CurrentStage() {
  return GetStageState().CurrentStage;
}

}  // namespace vaelmoor
