/*
 * Keeps one process-wide port pointer that starts at a do-nothing port and is never set to null,
 * so the getter can dereference it unchecked.
 */
#include "app/stage_update_text_port.h"

namespace vaelmoor {

namespace {

NullStageUpdateTextPort& NullPort() {
  static NullStageUpdateTextPort port;
  return port;
}

StageUpdateTextPort*& Installed() {
  static StageUpdateTextPort* port = &NullPort();
  return port;
}

}  // namespace

void SetStageUpdateTextPort(StageUpdateTextPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

StageUpdateTextPort& GetStageUpdateTextPort() {
  return *Installed();
}

}  // namespace vaelmoor
