#include "gamedata/gate_own_state_port.h"

#include "gamedata/item_gates.h"

namespace vaelmoor {

GateOwnState NullGateOwnStatePort::OwnState() {
  return {};
}

std::optional<DiscardSlotInfo> NullGateOwnStatePort::DiscardSlot(int32_t, int32_t) {
  return std::nullopt;
}

namespace {

NullGateOwnStatePort& NullPort() {
  static NullGateOwnStatePort port;
  return port;
}

GateOwnStatePort*& Installed() {
  static GateOwnStatePort* port = &NullPort();
  return port;
}

}  // namespace

void SetGateOwnStatePort(GateOwnStatePort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

GateOwnStatePort& GetGateOwnStatePort() {
  return *Installed();
}

}  // namespace vaelmoor
