#include "gamedata/gate_dialog_port.h"

#include "gamedata/item_data.h"

namespace vaelmoor {

void NullGateDialogPort::ClearDragSelection() {
  DraggedItem = HeldItemSlot{-1, 255, 255};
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
