#include "features/events/feature_windows_adapter.h"

#include "features/events/gt_event.h"
#include "features/minigame/minigame_timer.h"

namespace vaelmoor {

bool FeatureWindowsAdapter::GtEventActive() {
  return GetGtEvent().Running != 0;
}

bool FeatureWindowsAdapter::MiniGameRunning() {
  return minigame::TheMinigameHud().Running();
}

}  // namespace vaelmoor
