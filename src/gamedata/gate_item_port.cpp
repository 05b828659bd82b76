#include "gamedata/gate_item_port.h"

#include "gamedata/item_database.h"
#include "gamedata/item_gates.h"

namespace vaelmoor {

std::optional<BuffItemInfo> NullGateItemPort::BuffItem(int32_t) {
  return std::nullopt;
}

int32_t NullGateItemPort::CheckItemUse(int32_t item_id) {
  return GetItemDatabase().CheckItemUse(item_id);
}

namespace {

NullGateItemPort& NullPort() {
  static NullGateItemPort port;
  return port;
}

GateItemPort*& Installed() {
  static GateItemPort* port = &NullPort();
  return port;
}

}  // namespace

void SetGateItemPort(GateItemPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

GateItemPort& GetGateItemPort() {
  return *Installed();
}

}  // namespace vaelmoor
