/*
 * Hands out the installed cut-scene port, or a shared null one, so callers need no null check.
 */
#include "device/cut_scene_port.h"

namespace vaelmoor {

namespace {

NullCutScenePort& NullPort() {
  static NullCutScenePort port;
  return port;
}

CutScenePort* g_port = nullptr;

}  // namespace

void SetCutScenePort(CutScenePort* port) {
  g_port = port;
}

CutScenePort& GetCutScenePort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
