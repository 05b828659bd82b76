/*
 * Routes questions about mini-games and events to one replaceable port, with neutral answers until
 * another is installed.
 */
#include "world/scene_event_state_port.h"

namespace vaelmoor {

namespace {

NullSceneEventStatePort null_port;
SceneEventStatePort* installed = &null_port;

}  // namespace

void SetSceneEventStatePort(SceneEventStatePort* port) {
  installed = port != nullptr ? port : &null_port;
}

SceneEventStatePort& GetSceneEventStatePort() {
  return *installed;
}

}  // namespace vaelmoor
