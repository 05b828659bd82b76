#include "features/feature_windows/relayout_feature_adapter.h"

#include "features/couples/couple_system.h"
#include "features/minigame/autohunt/auto_hunt.h"
#include "features/npc_scene/ie_dialog.h"

namespace vaelmoor {

void RelayoutFeatureAdapter::RelayoutAutoHunt() {
  if (AutoHunt* hunt = GetAutoHunt()) hunt->CenterMainDialog();
}

void RelayoutFeatureAdapter::BuildIeDialog() {
  IEDialog& window = TheIEDialog();
  if (window.created) window.Build();
}

void RelayoutFeatureAdapter::RelayoutStageDialogGroup() {
  GetCoupleSystem().RecenterDialogs();
}

}  // namespace vaelmoor
