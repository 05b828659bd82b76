/*
 * Selects who handles new damage values; the port passed in must outlive its installation.
 */
#include "objects/own_damage_port.h"

namespace vaelmoor {

namespace {

NullOwnDamagePort null_port;
OwnDamagePort* installed = &null_port;

}  // namespace

void SetOwnDamagePort(OwnDamagePort* port) {
  installed = port != nullptr ? port : &null_port;
}

OwnDamagePort& GetOwnDamagePort() {
  return *installed;
}

}  // namespace vaelmoor
