/*
 * Keeps one pointer to the current port; it starts at the null port and is never null.
 */
#include "objects/minimap_scene_port.h"

namespace vaelmoor {

namespace {

NullMinimapScenePort null_port;
MinimapScenePort* installed = &null_port;

}  // namespace

void SetMinimapScenePort(MinimapScenePort* port) {
  installed = port != nullptr ? port : &null_port;
}

MinimapScenePort& GetMinimapScenePort() {
  return *installed;
}

}  // namespace vaelmoor
