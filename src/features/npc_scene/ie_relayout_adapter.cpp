/*
 * Lays the NPC scene window out again, but only once it has been created.
 */
#include "features/npc_scene/ie_relayout_adapter.h"

#include "features/npc_scene/ie_dialog.h"

namespace vaelmoor {

void IeRelayoutAdapter::BuildIeDialog() {
  IEDialog& window = TheIEDialog();
  if (window.created) window.Build();
}

}  // namespace vaelmoor
