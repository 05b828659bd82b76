#include "gamedata/gate_player_port.h"

#include "gamedata/item_gates.h"

namespace vaelmoor {

std::optional<GatePlayerState> NullGatePlayerPort::LocalPlayer() {
  return std::nullopt;
}

std::optional<GateOtherPlayer> NullGatePlayerPort::OtherPlayer(int32_t) {
  return std::nullopt;
}

namespace {

NullGatePlayerPort& NullPort() {
  static NullGatePlayerPort port;
  return port;
}

GatePlayerPort*& Installed() {
  static GatePlayerPort* port = &NullPort();
  return port;
}

}  // namespace

void SetGatePlayerPort(GatePlayerPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

GatePlayerPort& GetGatePlayerPort() {
  return *Installed();
}

}  // namespace vaelmoor
