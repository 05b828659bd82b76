#include "features/feature_windows/feature_dialogs_adapter.h"

#include "features/infinity_dungeon/infinity_dungeon_1p_ui.h"

namespace vaelmoor {

void FeatureDialogsAdapter::BuildInfinityDungeonDialogs() {
  InfDunDisplay().BuildDialogs();
}

}  // namespace vaelmoor
