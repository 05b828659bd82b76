#include "gamedata/gate_dialog_port.h"

#include "gui/item_drag_state.h"

namespace vaelmoor {

void NullGateDialogPort::ClearDragSelection() {
  HeldItemRef.Clear();
}

namespace {

NullGateDialogPort& NullPort() {
  static NullGateDialogPort port;
  return port;
}

GateDialogPort*& Installed() {
  static GateDialogPort* port = &NullPort();
  return port;
}

}  // namespace

void SetGateDialogPort(GateDialogPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

GateDialogPort& GetGateDialogPort() {
  return *Installed();
}

}  // namespace vaelmoor
