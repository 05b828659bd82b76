/*
 * Keeps one process-wide pointer to the stage port; it starts at a do-nothing port and returns
 * there on null, so it is never null itself.
 */
#include "gamedata/gate_stage_port.h"

#include "gamedata/shared_lookups.h"

namespace vaelmoor {

StateWords NullGateStagePort::StageEvent() {
  return {};
}

namespace {

NullGateStagePort& NullPort() {
  static NullGateStagePort port;
  return port;
}

GateStagePort*& Installed() {
  static GateStagePort* port = &NullPort();
  return port;
}

}  // namespace

void SetGateStagePort(GateStagePort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

GateStagePort& GetGateStagePort() {
  return *Installed();
}

}  // namespace vaelmoor
