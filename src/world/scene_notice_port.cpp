/*
 * Keeps the installed notice port, starting with the null one so that GetSceneNoticePort can
 * dereference it unchecked.
 */
#include "world/scene_notice_port.h"

namespace vaelmoor {

namespace {

NullSceneNoticePort null_port;
SceneNoticePort* installed = &null_port;

}  // namespace

void SetSceneNoticePort(SceneNoticePort* port) {
  installed = port != nullptr ? port : &null_port;
}

SceneNoticePort& GetSceneNoticePort() {
  return *installed;
}

}  // namespace vaelmoor
