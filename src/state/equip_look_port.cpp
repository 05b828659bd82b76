/*
 * Hands out the installed look-options port; passing null to the setter detaches it, after which
 * the option and preview ids read 0.
 */
#include "state/equip_look_port.h"

namespace vaelmoor {
namespace {

NullEquipLookPort& NullPort() {
  static NullEquipLookPort port;
  return port;
}

EquipLookPort*& Installed() {
  static EquipLookPort* port = &NullPort();
  return port;
}

}  // namespace

void SetEquipLookPort(EquipLookPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

EquipLookPort& GetEquipLookPort() {
  return *Installed();
}

}  // namespace vaelmoor
