/*
 * Holds the current port in a pointer that starts at null_port and is never null, so callers need
 * no check.
 */
#include "charselect/scene_objects_drawing_port.h"

namespace vaelmoor {

namespace {

NullSceneObjectsDrawingPort null_port;
SceneObjectsDrawingPort* installed = &null_port;

}  // namespace

void SetSceneObjectsDrawingPort(SceneObjectsDrawingPort* port) {
  installed = port != nullptr ? port : &null_port;
}

SceneObjectsDrawingPort& GetSceneObjectsDrawingPort() {
  return *installed;
}

}  // namespace vaelmoor
