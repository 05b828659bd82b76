/*
 * Keeps the current stage port in one pointer; passing null selects the static null port, never
 * nullptr.
 */
#include "world/scene_draw_stage_port.h"

namespace vaelmoor {

namespace {

NullSceneDrawStagePort null_port;
SceneDrawStagePort* installed = &null_port;

}  // namespace

void SetSceneDrawStagePort(SceneDrawStagePort* port) {
  installed = port != nullptr ? port : &null_port;
}

SceneDrawStagePort& GetSceneDrawStagePort() {
  return *installed;
}

}  // namespace vaelmoor
