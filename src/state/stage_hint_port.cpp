/*
 * Passes hint requests to the current stage port; an owner going away must first set null, or the
 * pointer dangles.
 */
#include "state/stage_hint_port.h"

namespace vaelmoor {
namespace {

NullStageHintPort& NullPort() {
  static NullStageHintPort port;
  return port;
}

StageHintPort*& Installed() {
  static StageHintPort* port = &NullPort();
  return port;
}

}  // namespace

void SetStageHintPort(StageHintPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

StageHintPort& GetStageHintPort() {
  return *Installed();
}

}  // namespace vaelmoor
