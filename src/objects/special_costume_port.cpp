/*
 * Holds the one installed port, starting at the null twin, so the getter has an object from the
 * start.
 */
#include "objects/special_costume_port.h"

namespace vaelmoor {

namespace {

NullSpecialCostumePort null_port;
SpecialCostumePort* installed = &null_port;

}  // namespace

void SetSpecialCostumePort(SpecialCostumePort* port) {
  installed = port != nullptr ? port : &null_port;
}

SpecialCostumePort& GetSpecialCostumePort() {
  return *installed;
}

}  // namespace vaelmoor
