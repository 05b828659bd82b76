#include "features/events/feature_windows_adapter.h"

#include "features/events/gt_event.h"

namespace vaelmoor {

bool FeatureWindowsAdapter::GtEventActive() {
  return GetGtEvent().Running != 0;
}

}  // namespace vaelmoor
