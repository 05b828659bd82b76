/*
 * Keeps one pointer to the port in use, which starts at the null port and returns to it, so the
 * getter can hand out a reference without a test.
 */
#include "world/equip_npc_parts_port.h"

namespace vaelmoor {

namespace {

NullEquipNpcPartsPort null_port;
EquipNpcPartsPort* installed = &null_port;

}  // namespace

void SetEquipNpcPartsPort(EquipNpcPartsPort* port) {
  installed = port != nullptr ? port : &null_port;
}

EquipNpcPartsPort& GetEquipNpcPartsPort() {
  return *installed;
}

}  // namespace vaelmoor
